#include "source/edit_file.h"

#include <gtest/gtest.h>

#include "stage_fixture.h"

namespace {

using stage_test::StageFixture;

class EditFile : public StageFixture {};

struct LineCase {
  const wchar_t* src;
  const wchar_t* work;
  const wchar_t* comment;
  const wchar_t* srcAfter;
};

TEST_F(EditFile, EditsEachLineAndTurnsTabsOutsideConstantsIntoBlanks) {
  const LineCase cases[] = {
      {L"   ;note  \t", L"", L";note", L"   ;note  \t"},
      {L"\t; note", L"", L"; note", L"\t; note"},
      {L"   ", L"", L"", L""},
      {L" \t ", L"", L"", L""},
      {L"\t\tLD GR1,A   ", L" LD GR1,A", L"", L"\t\tLD GR1,A   "},
      {L"\tLD\tGR1,A", L" LD GR1,A", L"", L"\tLD\tGR1,A"},
      {L"    RET", L" RET", L"", L"    RET"},
      {L"LBL  LD GR1,A", L"LBL  LD GR1,A", L"", L"LBL  LD GR1,A"},
      {L"\x3000", L"\x3000", L"", L"\x3000"},
      // A TAB inside a constant stays; those before it and after the closing apostrophe go.
      {L"LBL\tDC\t'A\tB'\t;c", L"LBL DC 'A\tB' ;c", L"", L"LBL\tDC\t'A\tB'\t;c"},
      {L"\tLD\tGR1,='A'\t;c", L" LD GR1,='A' ;c", L"", L"\tLD\tGR1,='A'\t;c"},
      // Between two constants a TAB stays; after the last apostrophe it still becomes a blank.
      {L"\tDC\t'A',\t'B'\t;c", L" DC 'A',\t'B' ;c", L"", L"\tDC\t'A',\t'B'\t;c"},
      // A single apostrophe is the first and the last one.
      {L"\tDC\t'A\tB", L" DC 'A B", L"", L"\tDC\t'A\tB"},
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << &c - cases);
    Reset(stage_test::kEnglish);
    LoadW(std::wstring(c.src) + L"\n NOP\n");
    EXPECT_EQ(RunFileStages(), 0);
    EXPECT_EQ(LineW(0).WorkStr, c.work);
    EXPECT_EQ(LineW(0).CommentStr, c.comment);
    EXPECT_EQ(LineW(0).SrcStr, c.srcAfter);
    EXPECT_EQ(ErrorSum(), 0);
  }
}

TEST_F(EditFile, FirstTabToBlankRunsBeforeAnyWorkingText) {
  LoadW(L"\tNOP\n");
  EXPECT_EQ(TabToBlankNW(), 0);
  EXPECT_EQ(LineW(0).WorkStr, L"");
  EXPECT_EQ(CopyWorkTextAllW(), 0);
  EXPECT_EQ(LineW(0).WorkStr, L"\tNOP");
}

TEST_F(EditFile, RefusesASourceWithoutCode) {
  struct Case {
    int lang;
    const wchar_t* src;
    const char* console;
    const wchar_t* sevWord;
    const wchar_t* text;
  };
  const wchar_t* enu = L"Error: The source code is empty.  The assembler is ready to go!";
  const wchar_t* jpn = L"エラー：　アセンブラは準備完了、 ソースコードの記述がない。 ";
  const char* enuOut = u8"Error: The source code is empty.  The assembler is ready to go!\n";
  const char* jpnOut = u8"エラー：　アセンブラは準備完了、 ソースコードの記述がない。 \n";
  const Case cases[] = {
      {stage_test::kEnglish, L"", enuOut, L"Error: ", enu},
      {stage_test::kEnglish, L"\n\n", enuOut, L"Error: ", enu},
      {stage_test::kEnglish, L"  \t\n\t\n", enuOut, L"Error: ", enu},
      {stage_test::kEnglish, L"; head\n   ;note\n\t\n", enuOut, L"Error: ", enu},
      {stage_test::kJapanese, L"  ;only a comment\n", jpnOut, L"エラー： ", jpn},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ConsoleOfRun(c.lang, c.src, stage_test::kRowLabels - 1), c.console) << "case " << &c - cases;
    EXPECT_EQ(pSessionData->ErrorKazu, 1);
    EXPECT_EQ(pCorrectScode->ErrorKazu + pBasicData->ErrorKazu, 0);
    ExpectOneError(0, c.sevWord, L"", {c.text});
  }
}

}  // namespace
