/*
 * Tests the character-class helpers in narrow (CP932 byte) and wide forms. They cover the
 * positions of non-alphanumeric and small letters, searches that report a position through an
 * out-parameter, checks of hexadecimal constants after '#', wide text length and address-constant
 * diagnostics. Each test runs on a StageFixture state and compares the text caught by
 * console::Capture with the expected text, and checks the counters on pCorrectScode and the
 * messages returned by Collected().
 */
#include "lexcheck/char_class.h"

#include <gtest/gtest.h>

#include <string>

#include "source/stage_fixture.h"

namespace {

using stage_test::StageFixture;
// The searches write npos into `pos` when nothing is found.
constexpr size_t kNone = std::string::npos;

class CharClass : public StageFixture {};

// Narrow texts are CP932 (the literals are compiled so): "ＡＢ" is 82 60 82 61, whose second
// bytes are '`' and 'a'.
TEST_F(CharClass, PositionsOfNarrowAndWideText) {
  struct Case {
    const char* narrow;
    const wchar_t* wide;
    // The narrow results are 1-based byte positions and the wide ones are 0-based character
    // indexes, with 0 also meaning none. For "LAbel", the small 'b' gives 3 in narrow and 2 in
    // wide. For "AＡB", the full-width letter is the non-alphanumeric one, so narrow gives 2 and
    // wide gives 1.
    int alnumNA, alnumNW, lowerNA, lowerNW;
  };
  const Case cases[] = {
      {"ABC$", L"ABC$", 4, 3, 0, 0},
      {"ABC", L"ABC", 0, 0, 0, 0},
      {"", L"", 0, 0, 0, 0},
      {"LAbel", L"LAbel", 3, 2, 3, 2},
      {"label", L"label", 1, 0, 1, 0},  // the wide index cannot tell "first" from "none"
      {"AＡB", L"AＡB", 2, 1, 0, 0},
      {"ＡＢ", L"ＡＢ", 1, 0, 0, 0},   // a second byte is never a small letter
      {"ｱb", L"ｱb", 1, 0, 2, 1},       // half-width katakana is single-byte
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CkMoziAlnumNA(c.narrow), c.alnumNA) << "case " << &c - cases;
    EXPECT_EQ(CkMoziAlnumNW(c.wide), c.alnumNW) << "case " << &c - cases;
    EXPECT_EQ(CkMoziLowerNA(c.narrow), c.lowerNA) << "case " << &c - cases;
    EXPECT_EQ(CkMoziLowerNW(c.wide), c.lowerNW) << "case " << &c - cases;
    // CkMoziLowerChH only tells whether a small letter exists, so it gives 1 or 0.
    EXPECT_EQ(CkMoziLowerChH(c.narrow), c.lowerNA != 0 ? 1 : 0) << "case " << &c - cases;
  }
}

// These searches return a found flag and put the 0-based position in `pos`, so a hit at 0 is still
// told apart from none. "ＡＢc" gives byte 4 because the two full-width letters take bytes 0 to 3,
// and the empty text resets `pos` to npos.
TEST_F(CharClass, SearchesTellFoundFirstFromNone) {
  size_t pos = 7;
  EXPECT_EQ(FindLowerPosW(L"label", pos), 1);
  EXPECT_EQ(pos, 0u);
  EXPECT_EQ(FindLowerPosW(L"LABEL", pos), 0);
  EXPECT_EQ(pos, kNone);
  EXPECT_EQ(FindLowerPosA("ＡＢc", pos), 1);
  EXPECT_EQ(pos, 4u);
  EXPECT_EQ(FindNonAlnumPosW(L"$AB", pos), 1);
  EXPECT_EQ(pos, 0u);
  EXPECT_EQ(FindNonAlnumPosA("LABEL-1", pos), 1);
  EXPECT_EQ(pos, 5u);
  EXPECT_EQ(FindNonAlnumPosA("", pos), 0);
  EXPECT_EQ(pos, kNone);
}

TEST_F(CharClass, HexadecimalConstants) {
  struct Case {
    const char* narrow;
    const wchar_t* wide;
    // The position of the first non-hex character counts the '#' as index 0, so "#12G4" gives 3;
    // small letters count as non-hex, so "#00ff" gives 3.
    int index;  // CkMozi10NA and CkMoziHexNW
    // The value is 1 when a non-hex character follows the '#' and 0 otherwise.
    int after;  // CkMozi20ACS and CkMozi20WCS
  };
  const Case cases[] = {
      {"#12AB", L"#12AB", 0, 0}, {"#12G4", L"#12G4", 3, 1}, {"#G", L"#G", 1, 1},
      {"#", L"#", 0, 0},         {"#00FF", L"#00FF", 0, 0}, {"#00ff", L"#00ff", 3, 1},
      {"#1Ａ", L"#1Ａ", 2, 1},   // the narrow index counts bytes
  };
  for (const Case& c : cases) {
    console::Capture cap;
    EXPECT_EQ(CkMozi10NA(c.narrow), c.index) << c.narrow;
    EXPECT_EQ(CkMoziHexNW(c.wide), c.index) << c.narrow;
    EXPECT_EQ(CkMozi20ACS(c.narrow), c.after) << c.narrow;
    EXPECT_EQ(CkMozi20WCS(c.wide), c.after) << c.narrow;
    // None of these calls prints anything while the text starts with '#'.
    EXPECT_EQ(cap.Text(), "") << c.narrow;
  }
  // An empty text is never read; a null one neither.
  console::Capture cap;
  EXPECT_EQ(CkMozi10NA(""), 0);
  EXPECT_EQ(CkMoziHexNW(L""), 0);
  EXPECT_EQ(cap.Text(), "");
  EXPECT_EQ(CkMozi20WCS(nullptr), 0);
  EXPECT_EQ(CkMozi20ACS(nullptr), 0);
}

// Given text without a leading '#', each narrow call prints one internal-fault line and still
// returns its search result. CkMozi10NA skips the first character, so "12G" gives 2, while
// CkMozi20ACS reads from the first character. The wide CkMozi20WCS prints nothing, and no call
// counts an error.
TEST_F(CharClass, HexadecimalWithoutHashIsAnInternalFault) {
  const std::string fault = "Prg. Error: This function should have been called at # in such as #8A5F.\n";
  console::Capture cap;
  EXPECT_EQ(CkMozi10NA("12G"), 2);  // searched after the first character all the same
  EXPECT_EQ(cap.Text(), fault);
  cap.Clear();
  EXPECT_EQ(CkMozi20ACS("G12"), 1);  // searched from the first character
  EXPECT_EQ(CkMozi20ACS("12"), 0);
  EXPECT_EQ(cap.Text(), fault + fault);
  cap.Clear();
  EXPECT_EQ(CkMozi20WCS(L"G12"), 1);
  EXPECT_EQ(cap.Text(), "");
  EXPECT_EQ(pCorrectScode->ErrorKazu, 0);
}

TEST_F(CharClass, LengthOfWideText) {
  EXPECT_EQ(LenWCs(L""), 0);
  // The full-width letters count one character each, so the text has 6.
  EXPECT_EQ(LenWCs(L"GR1,ＡＢ"), 6);
  EXPECT_EQ(LenWCs(nullptr), 0);
}

TEST_F(CharClass, AddressConstantCharacters) {
  struct Case {
    int lang;
    const char* narrowConsole;
    const char* wideConsole;
    std::vector<std::wstring> textLines;
  };
  const Case cases[] = {
      {stage_test::kJapanese, u8"6文字目にアドレス定数で使えない文字がある。\n",
       u8"エラー： 4 行目：  \"LABEL-1\" \n6　文字目にアドレス定数で使えない文字がある。\n",
       {L"エラー： 4 行目： ", L" \"LABEL-1\" ", L"6　文字目にアドレス定数で使えない文字がある。"}},
      {stage_test::kEnglish, u8"There is an unsuitable character in the address constant of  \"LABEL-1\" .\n",
       u8"Error : line 4:  \"LABEL-1\" \nThere is an unsuitable character in the address constant of  \"LABEL-1\" .\n",
       {L"Error : line 4:  \"LABEL-1\" ", L"There is an unsuitable character in the address constant of  \"LABEL-1\" ."}},
  };
  for (const Case& c : cases) {
    Reset(c.lang);
    size_t pos = 0;
    console::Capture cap;
    EXPECT_EQ(DetNonLabelMoziPosAW_CS(*pCorrectScode, "LABEL-1", pos), 1);
    EXPECT_EQ(pos, 5u);
    EXPECT_EQ(cap.Text(), c.narrowConsole);
    EXPECT_TRUE(Collected().empty());
    cap.Clear();
    EXPECT_EQ(DetNonLabelMoziPosW_CS(*pCorrectScode, L"LABEL-1", 3, pos), 1);
    EXPECT_EQ(cap.Text(), c.wideConsole);
    EXPECT_EQ(pCorrectScode->ErrorKazu, 2);
    ExpectOneError(3, c.lang == stage_test::kJapanese ? L"エラー： " : L"Error: ", L" \"LABEL-1\" ", c.textLines);
    EXPECT_EQ(Collected().front().ExtraNum[0], 5);
  }
  // A clean address constant: nothing printed, nothing counted.
  Reset(stage_test::kEnglish);
  size_t pos = 0;
  console::Capture cap;
  // A text with only label characters returns 0 and leaves `pos` at npos.
  EXPECT_EQ(DetNonLabelMoziPosAW_CS(*pCorrectScode, "LABEL1", pos), 0);
  EXPECT_EQ(pos, kNone);
  EXPECT_EQ(DetNonLabelMoziPosW_CS(*pCorrectScode, L"LABEL1", 3, pos), 0);
  EXPECT_EQ(cap.Text(), "");
  EXPECT_EQ(pCorrectScode->ErrorKazu, 0);
  EXPECT_TRUE(Collected().empty());
}

}  // namespace
