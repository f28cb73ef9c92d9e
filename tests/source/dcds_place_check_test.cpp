/*
 * Checks that DC and DS lines come after every instruction and before END. The check is
 * DetDefLineNWCS on the wide records and DetDefLineNACS on the narrow ones, each taking a program
 * index. A misplaced line makes the check return -1, count one error and print a report naming the
 * first data line and the program. Only on the wide pipeline does it also collect an error record.
 * The last test shows the stage loop of all four pipelines stopping at the kRowDcDsPlace row.
 */
#include "source/dcds_place_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stage_fixture.h"

namespace {

using stage_test::Pipe;
using stage_test::StageFixture;

class DcDsPlace : public StageFixture {};

// The wide member and the narrow one, each on the records of its pipeline.
struct Member {
  const char* name;
  int (*check)(int);
  Pipe pipe;
};
// Both members run the same cases, differing only in the pipeline the source is prepared for.
const Member kMembers[] = {{"NWCS", DetDefLineNWCS, Pipe::WP}, {"NACS", DetDefLineNACS, Pipe::NA}};

TEST_F(DcDsPlace, DcAndDsMustCloseTheProgram) {
  struct Case {
    const wchar_t* src;
    int result;
    int reportedLine;  // 0-based; -1 when nothing is reported
    bool pastLabels = false;  // the label row refuses the source: split the fields without it
  };
  const Case cases[] = {
      {L"P START\n LD GR1,A\n RET\nA DC 1\nB DS 2\n END\n", 0, -1},
      {L"P START\n LD GR1,A\n RET\n END\n", 0, -1},
      {L"P START\nB DS 2\n RET\n NOP\n END\n", -1, 1},
      {L"P START\nA DC 1\n NOP\nB DC 2\n RET\nC DS 1\n END\n", -1, 1},
      {L"P START\n RET\nA DC 1\nL\n END\n", 0, -1, true},  // a label alone does not count
      {L"P START\n RET\nA DC 1\n IN A,B\n END\n", -1, 2},  // macros are instructions
      {L"P START\n RET\nA DC 1\n END\n RET\n", 0, -1},    // what follows END is not looked at
      {L"P START\nA dc 1\n RET\n END\n", 0, -1},          // only the exact words
  };
  for (const Member& m : kMembers) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << m.name << " case " << static_cast<int>(&c - cases));
      Reset(stage_test::kEnglish);
      // A lone label is refused by the label row, so the rows before it run quietly and the field
      // row then runs on its own.
      if (c.pastLabels) {
        Quietly([&] { return Prepare(c.src, stage_test::kRowLabels - 1, m.pipe); });
        RunRow(stage_test::kRowFields, 0, m.pipe);
      } else {
        Prepare(c.src, stage_test::kRowFields, m.pipe);
      }
      console::Capture cap;
      EXPECT_EQ(m.check(0), c.result);
      EXPECT_EQ(pCorrectScode->ErrorKazu, c.result == 0 ? 0 : 1);
      // Only the wide pipeline collects an error record; the narrow one just prints and counts.
      EXPECT_EQ(Collected().size(), c.result != 0 && m.pipe == Pipe::WP ? 1u : 0u);
      if (c.reportedLine >= 0) {
        const std::string head = "Error : line " + std::to_string(c.reportedLine + 1) + ": Prgram Nr. 1: ";
        EXPECT_EQ(cap.Text().substr(0, head.size()), head);
      } else {
        EXPECT_EQ(cap.Text(), "");
      }
    }
  }
}

TEST_F(DcDsPlace, ReportNamesTheFirstDataLineAndTheProgram) {
  struct Case {
    int lang;
    const char* wideConsole;
    const char* narrowConsole;
    const wchar_t* sevWord;
    std::vector<std::wstring> textLines;
  };
  const Case cases[] = {
      {stage_test::kEnglish,
       u8"Error : line 5: Prgram Nr. 2: Both DC and DS are assembler instructions. They must be described behind all "
       u8"the machine language instructions and macro instructions, and in front of END assembler instruction. \n",
       u8"Error : line 5: Prgram Nr. 2: Both DC and DS are assembler instructions. They must be described between all "
       u8"the machine instructions and END assembler instruction. (Spec. of velmora) It improves readability of the "
       u8"source codes. \n",
       L"Error: ",
       {L"Prgram Nr. 2: Both DC and DS are assembler instructions. ",
        L"They must be described behind all the machine language instructions and macro instructions, and in front "
        L"of END assembler instruction. "}},
      {stage_test::kJapanese,
       u8"エラー： 5 行目： 2 番目のプログラム： DC と DS の 非実行文は、ソースコードを読みやすくするために、 END アセンブラ"
       u8"命令の直前にまとめて記述する（独自仕様）。 Ｃ言語でも同様の理由で関数の前半に定義文をまとめる。\n",
       u8"エラー： 5 行目： 2 番目のプログラム： DC と DS の 非実行文は、ソースコードを読みやすくするために、 END アセンブラ"
       u8"命令の直前にまとめて記述する（独自仕様）。 Ｃ言語でも同様の理由で関数の前半に定義文をまとめる。\n",
       L"エラー： ",
       {L"2 番目のプログラム： DC と DS の 非実行文は、ソースコードを読みやすくするために、 END アセンブラ命令の直前にまと"
        L"めて記述する（独自仕様）。 Ｃ言語でも同様の理由で関数の前半に定義文をまとめる。"}},
  };
  for (const Case& c : cases) {
    for (const Member& m : kMembers) {
      SCOPED_TRACE(testing::Message() << m.name << " case " << static_cast<int>(&c - cases));
      Reset(c.lang);
      Prepare(L"P START\n RET\n END\nQ START\nA DC 1\nB DS 1\n RET\n NOP\n END\n", stage_test::kRowFields, m.pipe);
      console::Capture cap;
      EXPECT_EQ(m.check(0), 0);
      EXPECT_EQ(m.check(1), -1);
      // In English the two pipelines word the report differently, while in Japanese both print the
      // same text.
      EXPECT_EQ(cap.Text(), m.pipe == Pipe::WP ? c.wideConsole : c.narrowConsole);
      EXPECT_EQ(pCorrectScode->ErrorKazu, 1);
      if (m.pipe != Pipe::WP) {
        EXPECT_TRUE(Collected().empty());
        continue;
      }
      ExpectOneError(4, c.sevWord, L"", c.textLines);
      EXPECT_EQ(Collected().front().PrgIndex, 1);
    }
  }
}

TEST_F(DcDsPlace, StageLoopsStopThere) {
  for (Pipe pipe : {Pipe::WP, Pipe::NW, Pipe::AP, Pipe::NA}) {
    Reset(stage_test::kEnglish);
    console::Capture quiet;
    // Prepare returns the row at which the loop stopped, here kRowDcDsPlace because the DC line
    // comes before RET. The capture keeps the report off the console.
    EXPECT_EQ(Prepare(L"P START\nA DC 1\n RET\n END\n", stage_test::kRowSecondPass, pipe), stage_test::kRowDcDsPlace);
  }
}

}  // namespace
