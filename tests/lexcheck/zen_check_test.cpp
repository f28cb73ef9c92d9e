/*
 * Tests the full-width character and full-width blank checks of narrow members (CP932 bytes, as
 * pointer or std::string) and wide members (UTF-16). Each case builds the narrow form from one
 * wide word with Cp932 and runs every member on it. It then compares the return value, ErrorKazu,
 * the reports in Collected and the captured console text. The expected text is built by PerLine or
 * OneLine, depending on whether a member breaks console lines between its pieces. Every case
 * starts with Reset(lang), so the counts compared are those of that case alone.
 */
#include "lexcheck/zen_check.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

#include "source/stage_fixture.h"

namespace {

using stage_test::kEnglish;
using stage_test::kJapanese;
using stage_test::StageFixture;

class ZenCheck : public StageFixture {
 protected:
  // The console text of text lines printed one console line each, or all on one console line.
  static std::string PerLine(const std::vector<std::wstring>& lines) {
    // PerLine of {"a","b"} is "a\nb\n", while OneLine of the same pieces is "ab\n".
    std::string text;
    for (const std::wstring& line : lines) text += Utf8Of(line) + "\n";
    return text;
  }
  static std::string OneLine(const std::vector<std::wstring>& pieces) {
    std::string text;
    for (const std::wstring& piece : pieces) text += Utf8Of(piece);
    return text + "\n";
  }
  static std::string Utf8Of(const std::wstring& wide) {
    // A failed conversion marks the test failed but still returns what was converted.
    std::string out;
    EXPECT_TRUE(codec::Utf16ToUtf8(wide, out));
    return out;
  }
  // The severity word filed in a report: the Japanese error word, or "Error: " without the blank
  // the English console text has before the colon.
  static const wchar_t* Sev(int lang) { return lang == kJapanese ? L"エラー： " : L"Error: "; }
};

// "ABＣD": a full-width letter in the third place; "ｱｲ" half-width katakana, single-byte.
TEST_F(ZenCheck, FullWidthCharacterResults) {
  // The empty word gives kZenMoziNoText, which differs from kZenMoziNone. Each of the four members
  // counts one error for a find, so ErrorKazu is 4. Only one report is filed, so Collected holds
  // one.
  struct Case {
    const wchar_t* word;
    int result;
  };
  const Case cases[] = {{L"", kZenMoziNoText}, {L"ABC", kZenMoziNone}, {L"ｱｲ", kZenMoziNone}, {L"ABＣD", kZenMoziFound}};
  for (const Case& c : cases) {
    const std::string narrow = Cp932(std::wstring(c.word));
    const int errors = c.result == kZenMoziFound ? 1 : 0;
    Reset(kEnglish);
    console::Capture cap;
    EXPECT_EQ(AnalystZenKMoziA(*pCorrectScode, narrow.c_str(), 0), c.result);
    EXPECT_EQ(AnalystZenKakuMoziStrA(*pCorrectScode, narrow, 0), c.result);
    EXPECT_EQ(AnalystZenKakuMoziStrW(*pCorrectScode, c.word, 0), c.result);
    EXPECT_EQ(AnalystZenKMoziW(*pCorrectScode, c.word, 0), c.result);
    // &c - cases is the index of the failing case.
    EXPECT_EQ(pCorrectScode->ErrorKazu, 4 * errors) << "case " << &c - cases;
    EXPECT_EQ(Collected().size(), static_cast<size_t>(errors)) << "case " << &c - cases;
    EXPECT_EQ(cap.Text().empty(), errors == 0) << "case " << &c - cases;
  }
  // A lead byte without its second byte is no character: nothing to report.
  EXPECT_EQ(AnalystZenKakuMoziStrA(*pCorrectScode, "AB\x82", 0), kZenMoziNoText);
  // Null pointers give kZenMoziNoText just as an empty word does.
  EXPECT_EQ(AnalystZenKMoziA(*pCorrectScode, nullptr, 0), kZenMoziNoText);
  EXPECT_EQ(AnalystZenKMoziW(*pCorrectScode, nullptr, 0), kZenMoziNoText);
}

// A wide character that CP932 cannot hold is a single-byte '?' to the check: the rest of the
// word is still looked at, and the filed position counts the '?' as one byte.
TEST_F(ZenCheck, WideCharacterOutsideCp932IsOneByte) {
  console::Capture cap;
  EXPECT_EQ(AnalystZenKakuMoziStrW(*pCorrectScode, L"CAF\xC9", 0), kZenMoziNone);
  EXPECT_EQ(AnalystZenKMoziW(*pCorrectScode, L"\xD83D\xDE00" L"A", 0), kZenMoziNone);
  EXPECT_EQ(pCorrectScode->ErrorKazu, 0);
  // The position argument 2 is filed as given. ExtraNum[0] is 2 because \xC9 counts as one byte,
  // which puts the full-width letter at byte 2.
  EXPECT_EQ(AnalystZenKMoziW(*pCorrectScode, L"\xC9Ｃ", 2), kZenMoziFound);
  EXPECT_EQ(pCorrectScode->ErrorKazu, 1);
  ASSERT_EQ(Collected().size(), 1u);
  EXPECT_EQ(Collected().front().ExtraNum[0], 2);
}

TEST_F(ZenCheck, FullWidthFoundUnderAnySingleByteLocale) {
  // Under the plain "C" locale the members must still find full-width text, so their CP932
  // decoding does not depend on the locale; each of the three calls counts one error.
  std::setlocale(LC_ALL, "C");
  console::Capture cap;
  EXPECT_EQ(AnalystZenKakuMoziStrA(*pCorrectScode, Cp932(std::wstring(L"ABＣD")), 0), kZenMoziFound);
  EXPECT_EQ(AnalystZenKMoziW(*pCorrectScode, L"ABＣD", 0), kZenMoziFound);
  EXPECT_EQ(AnalystZenKSpace20(*pCorrectScode, Cp932(std::wstring(L"A　B")).c_str(), 0), 1);
  EXPECT_EQ(pCorrectScode->ErrorKazu, 3);
  // Sets the environment's locale; the state from before the test is not restored.
  std::setlocale(LC_ALL, "");
}

TEST_F(ZenCheck, FullWidthCharacterTexts) {
  const std::wstring word = L"ABＣD";
  struct Case {
    int lang;
    std::vector<std::wstring> narrow, wideStr, wideText;
  };
  const Case cases[] = {
      {kJapanese,
       {L"エラー： 5 行目：  \"ABＣD\" : ", L" の中に全角の文字がある。", L" CASL2では全角の文字は使えない。@　"},
       {L"エラー： 5 行目：  \"ABＣD\" : ", L" の中に全角の文字がある。", L" CASL2では全角の文字は使えない。"},
       {L"エラー： 5 行目：  \"ABＣD\" : ", L" の中に全角の文字がある。", L" CASL2では全角の文字は使えない。",
        L" CASL2では半角の空白を使う。"}},
      {kEnglish,
       {L"Error : line 5:  \"ABＣD\" : ", L"There is a 2-byte character in the word. ",
        L"This character is not allowed in an identifier of casl2. @ ", L"Remove off the 2-byte character in the word. "},
       {L"Error : line 5:  \"ABＣD\" : ", L"There is a 2-byte character in the word. ",
        L"This character is not allowed to use in CASL2. ", L"Remove off the 2-byte character. "},
       {L"Error : 5 \"ABＣD\" : ", L"There is a 2-byte character in the word. ", L"This character is not allowed in CASL2. ",
        L"Remove off the 2-byte character. ", L"A 1-byte space is allowed in CASL2.  "}},
  };
  for (const Case& c : cases) {
    Reset(c.lang);
    console::Capture cap;
    AnalystZenKMoziA(*pCorrectScode, Cp932(word).c_str(), 4);
    EXPECT_EQ(cap.Text(), OneLine(c.narrow));
    cap.Clear();
    AnalystZenKakuMoziStrW(*pCorrectScode, word, 4);
    EXPECT_EQ(cap.Text(), OneLine(c.wideStr));
    cap.Clear();
    AnalystZenKMoziW(*pCorrectScode, word.c_str(), 4);
    EXPECT_EQ(cap.Text(), PerLine(c.wideText));
    // Only the wide text member files its report: kind 200 with the error word, the quoted word
    // and the 1-based byte position of the character in the CP932 form.
    ASSERT_EQ(Collected().size(), 1u);
    const TMsgRecW& rec = Collected().front();
    EXPECT_EQ(rec.KindCode, 200);
    EXPECT_EQ(rec.LineIndex, 4);
    EXPECT_EQ(rec.SevWord, Sev(c.lang));
    EXPECT_EQ(rec.Token, L" \"ABＣD\" ");
    // "AB" is two bytes, so the full-width letter starts at byte 3 of the CP932 form.
    EXPECT_EQ(rec.ExtraNum[0], 3);
    // All nine text slots are checked, and the slots past the expected pieces must be empty.
    for (size_t i = 0; i < 9; ++i) EXPECT_EQ(rec.TextLine[i], i < c.wideText.size() ? c.wideText[i] : L"");
  }
}

TEST_F(ZenCheck, FullWidthBlankResults) {
  struct Case {
    const wchar_t* word;
    int found;  // 1-based position, 0 none
  };
  // The first three members in the loop return the 1-based position of the blank. The two pointer
  // members return how many reports they made, 0 or 1, even when the word holds two blanks.
  const Case cases[] = {
      {L"", 0}, {L"ABC", 0}, {L"AB　C", 3},
      {L"　AB", 1},      // found in the first place: reported, and the result says so
      {L"A　B　", 2},    // reported once
      {L"Ａ　B", 2},     // the narrow position counts bytes
  };
  for (const Case& c : cases) {
    const std::string narrow = Cp932(std::wstring(c.word));
    const int narrowPos = c.found == 0 ? 0 : static_cast<int>(narrow.find("\x81\x40")) + 1;
    const int reports = c.found == 0 ? 0 : 1;
    Reset(kEnglish);
    console::Capture cap;
    EXPECT_EQ(AnalystZenKSpace20NA(*pCorrectScode, narrow, 0), narrowPos) << "case " << &c - cases;
    EXPECT_EQ(AnalystZenKSpace20NW(*pCorrectScode, c.word, 0), c.found) << "case " << &c - cases;
    EXPECT_EQ(AnalystZenKSpace20ValNW(*pCorrectScode, c.word, 0), c.found) << "case " << &c - cases;
    EXPECT_EQ(AnalystZenKSpace20(*pCorrectScode, narrow.c_str(), 0), reports) << "case " << &c - cases;
    EXPECT_EQ(AnalystZenKSpace20W(*pCorrectScode, c.word, 0), reports) << "case " << &c - cases;
    // All five members count an error, but only four of them file a report.
    EXPECT_EQ(pCorrectScode->ErrorKazu, 5 * reports) << "case " << &c - cases;
    EXPECT_EQ(Collected().size(), static_cast<size_t>(4 * reports)) << "case " << &c - cases;
    EXPECT_EQ(cap.Text().empty(), reports == 0) << "case " << &c - cases;
  }
  // Null pointers give 0 and report nothing.
  EXPECT_EQ(AnalystZenKSpace20(*pCorrectScode, nullptr, 0), 0);
  EXPECT_EQ(AnalystZenKSpace20W(*pCorrectScode, nullptr, 0), 0);
}

// "ａ@" is 82 81 40: the bytes 81 40 straddle two characters and are no full-width blank.
TEST_F(ZenCheck, NarrowBlankSearchKeepsToWholeCharacters) {
  // A search that steps byte by byte would match the blank at offset 1; the members must step by
  // whole characters and find nothing.
  const std::string word = Cp932(std::wstring(L"ａ@"));
  ASSERT_EQ(word, "\x82\x81\x40");
  console::Capture cap;
  EXPECT_EQ(AnalystZenKSpace20NA(*pCorrectScode, word, 0), 0);
  EXPECT_EQ(AnalystZenKSpace20(*pCorrectScode, word.c_str(), 0), 0);
  EXPECT_EQ(cap.Text(), "");
  EXPECT_EQ(pCorrectScode->ErrorKazu, 0);
}

TEST_F(ZenCheck, FullWidthBlankTexts) {
  const std::wstring word = L"AB　C";
  struct Case {
    int lang;
    std::wstring head;
    std::vector<std::wstring> str, text;
  };
  const Case cases[] = {
      {kJapanese, L"エラー： 5 行目： ",
       {L" \"AB　C\" ", L" の中に全角の空白がある。", L" CASL2には全角の空白は使えない。　", L" CASL2では半角の空白を使う。"},
       {L"エラー： 5 行目： ", L" \"AB　C\"  の中に全角の空白がある。", L"CASL2には全角の空白は使えない。　",
        L"CASL2では半角の空白を使う。", L""}},
      {kEnglish, L"Error : line 5: ",
       {L" \"AB　C\" : ", L"There is a 2-byte space in the word. ", L"A 2-byte space is not allowed to be used in casl2. ",
        L"A 2-byte space should be replaced with 1-byte space.  ", L"Remove off the 2-byte space in the word. "},
       {L"Error : 5:  \"AB　C\" ", L"There is a 2-byte space in the word. ",
        L"A 2-byte space is not allowed to be used in casl2. ", L"A 1-byte space is allowed to be used in casl2.  ",
        L"Remove off the 2-byte space in the word. "}},
  };
  for (const Case& c : cases) {
    // The string members print c.head before the pieces. The filed record of the wide string
    // member holds the pieces without the head and with an empty token.
    std::vector<std::wstring> strLine = {c.head};
    strLine.insert(strLine.end(), c.str.begin(), c.str.end());
    Reset(c.lang);
    console::Capture cap;
    AnalystZenKSpace20NA(*pCorrectScode, Cp932(word), 4);
    EXPECT_EQ(cap.Text(), OneLine(strLine));
    // The narrow string member prints the text but files no report.
    EXPECT_TRUE(Collected().empty());
    cap.Clear();
    AnalystZenKSpace20NW(*pCorrectScode, word, 4);
    EXPECT_EQ(cap.Text(), OneLine(strLine));
    ExpectOneError(4, Sev(c.lang), L"", c.str);
    // Each pointer member gets its own Reset because each one counts and files its own error.
    for (int member = 0; member < 2; ++member) {
      Reset(c.lang);
      cap.Clear();
      if (member == 0) AnalystZenKSpace20(*pCorrectScode, Cp932(word).c_str(), 4);
      else AnalystZenKSpace20W(*pCorrectScode, word.c_str(), 4);
      EXPECT_EQ(cap.Text(), PerLine(c.text)) << "member " << member;
      ExpectOneError(4, Sev(c.lang), L" \"AB　C\" ", c.text);
    }
  }
}

}  // namespace
