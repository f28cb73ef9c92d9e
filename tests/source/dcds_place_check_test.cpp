#include "source/dcds_place_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stage_fixture.h"

namespace {

using stage_test::StageFixture;

class DcDsPlace : public StageFixture {};

TEST_F(DcDsPlace, DcAndDsMustCloseTheProgram) {
  struct Case {
    const wchar_t* src;
    int result;
    int reportedLine;  // 0-based; -1 when nothing is reported
  };
  const Case cases[] = {
      {L"P START\n LD GR1,A\n RET\nA DC 1\nB DS 2\n END\n", 0, -1},
      {L"P START\n LD GR1,A\n RET\n END\n", 0, -1},
      {L"P START\nB DS 2\n RET\n NOP\n END\n", -1, 1},
      {L"P START\nA DC 1\n NOP\nB DC 2\n RET\nC DS 1\n END\n", -1, 1},
      {L"P START\n RET\nA DC 1\nL\n END\n", 0, -1},       // a label alone does not count
      {L"P START\n RET\nA DC 1\n IN A,B\n END\n", -1, 2},  // macros are instructions
      {L"P START\n RET\nA DC 1\n END\n RET\n", 0, -1},    // what follows END is not looked at
      {L"P START\nA dc 1\n RET\n END\n", 0, -1},          // only the exact words
  };
  for (const Case& c : cases) {
    Reset(stage_test::kEnglish);
    Prepare(c.src, stage_test::kRowFields);
    console::Capture cap;
    EXPECT_EQ(DetDefLineNWCS(0), c.result) << "case " << &c - cases;
    EXPECT_EQ(pCorrectScode->ErrorKazu, c.result == 0 ? 0 : 1) << "case " << &c - cases;
    EXPECT_EQ(Collected().size(), c.result == 0 ? 0u : 1u) << "case " << &c - cases;
    if (c.reportedLine >= 0) {
      EXPECT_EQ(Collected().front().LineIndex, c.reportedLine) << "case " << &c - cases;
    } else {
      EXPECT_EQ(cap.Text(), "");
    }
  }
}

TEST_F(DcDsPlace, ReportNamesTheFirstDataLineAndTheProgram) {
  struct Case {
    int lang;
    const char* console;
    const wchar_t* sevWord;
    std::vector<std::wstring> textLines;
  };
  const Case cases[] = {
      {stage_test::kEnglish,
       u8"Error : line 5: Prgram Nr. 2: Both DC and DS are assembler instructions. They must be described behind all "
       u8"the machine language instructions and macro instructions, and in front of END assembler instruction. \n",
       L"Error: ",
       {L"Prgram Nr. 2: Both DC and DS are assembler instructions. ",
        L"They must be described behind all the machine language instructions and macro instructions, and in front "
        L"of END assembler instruction. "}},
      {stage_test::kJapanese,
       u8"エラー： 5 行目： 2 番目のプログラム： DC と DS の 非実行文は、ソースコードを読みやすくするために、 END アセンブラ"
       u8"命令の直前にまとめて記述する（独自仕様）。 Ｃ言語でも同様の理由で関数の前半に定義文をまとめる。\n",
       L"エラー： ",
       {L"2 番目のプログラム： DC と DS の 非実行文は、ソースコードを読みやすくするために、 END アセンブラ命令の直前にまと"
        L"めて記述する（独自仕様）。 Ｃ言語でも同様の理由で関数の前半に定義文をまとめる。"}},
  };
  for (const Case& c : cases) {
    Reset(c.lang);
    Prepare(L"P START\n RET\n END\nQ START\nA DC 1\nB DS 1\n RET\n NOP\n END\n", stage_test::kRowFields);
    console::Capture cap;
    EXPECT_EQ(DetDefLineNWCS(0), 0);
    EXPECT_EQ(DetDefLineNWCS(1), -1);
    EXPECT_EQ(cap.Text(), c.console);
    EXPECT_EQ(pCorrectScode->ErrorKazu, 1);
    ExpectOneError(4, c.sevWord, L"", c.textLines);
    EXPECT_EQ(Collected().front().PrgIndex, 1);
  }
}

TEST_F(DcDsPlace, StageLoopStopsThere) {
  EXPECT_EQ(Prepare(L"P START\nA DC 1\n RET\n END\n", stage_test::kRowSecondPass), stage_test::kRowDcDsPlace);
}

}  // namespace
