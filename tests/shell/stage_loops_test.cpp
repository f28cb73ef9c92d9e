/*
 * Tests the per-program stage loops of the pipelines. Each case is loaded into the fixture's state
 * by Prepare or LoadN, and the whole-file stages run first. The loop then runs on a fresh TGame
 * with console output muted. Results compares the WP loop's stop code with the kept result that
 * the NW, NA and AP loops return for the same text. The char-array loop and the empty case are
 * checked on their own.
 */
#include "shell/stage_loops.h"

#include <gtest/gtest.h>

#include "shell/game.h"
#include "source/stage_fixture.h"

namespace {

using stage_test::Pipe;

class StageLoops : public stage_test::StageFixture {
 protected:
  // The whole-file stages of the pipeline, then its stage loop; the loop's result.
  int Loop(const std::wstring& text, Pipe pipe) {
    // Each pipeline starts from a fresh English state, so the four loops in Results never see what
    // the previous loop left in the shared records.
    Reset(stage_test::kEnglish);
    console::Mute mute;
    // A refusal by the whole-file stages is logged as a failure, but the loop still runs, so its
    // result is still compared.
    if (Prepare(text, stage_test::kRowLabels - 1, pipe) != 0) ADD_FAILURE() << "whole-file stages refused it";
    TGame game;
    switch (pipe) {
      case Pipe::WP: return AsmEachPrgWP(game);
      case Pipe::NW: return AsmEachPrgNW(game);
      case Pipe::NA: return AsmEachPrgNA(game);
      case Pipe::AP: return AsmEachPrgAP(game);
    }
    // Reached only for a Pipe value that no case names.
    return 0;
  }
};

// PRG1 calls PRG2 and PRG3, and only the bodies of those two vary, so an error can be placed in
// the second or the last of three programs.
std::wstring Programs(const std::wstring& second, const std::wstring& third) {
  return L"PRG1    START\n        CALL    PRG2\n        CALL    PRG3\n        RET\n        END\n"
         L"PRG2    START\n" + second + L"        RET\n        END\n"
         L"PRG3    START\n" + third + L"        RET\n        END\n";
}

TEST_F(StageLoops, Results) {
  struct Case {
    const char* what;
    std::wstring text;
    int wp;    // the code of the stop
    int kept;  // the other record loops: the kept result
  } cases[] = {
      {"clean", Programs(L"        LD      GR1,=5\n", L"        NOP\n"), 0, 0},
      {"label", Programs(L"1X      NOP\n", L"        NOP\n"), -1, 0},
      {"word in program 2 of 3", Programs(L"        XYZ     GR1\n", L"        NOP\n"), -2, -1},
      {"encoder in the last program", Programs(L"        NOP\n", L"        LD      GR1\n"), -130, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Loop(c.text, Pipe::WP), c.wp);
    // For example, with an unknown word in program 2 of 3, WP stops with -2 while the other three
    // loops return -1.
    for (Pipe pipe : {Pipe::NW, Pipe::NA, Pipe::AP}) EXPECT_EQ(Loop(c.text, pipe), c.kept);
  }
}

// The char-array loop returns its last kept result and records each clean program's size.
TEST_F(StageLoops, CharArrayLoop) {
  struct Case {
    const char* text;
    int result;
  } cases[] = {
      {u8"PRG1    START\n        NOP\n        RET\n        END\n", 0},
      {u8"PRG1    START\n        XYZ     GR1\n        RET\n        END\n", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Reset(stage_test::kEnglish);
    // The size starts negative, so a positive value afterwards proves the loop recorded it, which
    // happens only when the program is clean.
    pBasicData->PrgSizeN[0] = -1;
    console::Mute mute;
    LoadN(c.text);
    ASSERT_EQ(RunFileStagesN(), 0);
    ASSERT_EQ(RunStructureStagesN(), 0);
    TGame game;
    EXPECT_EQ(AsmEachPrgN(game), c.result);
    EXPECT_EQ(pBasicData->PrgSizeN[0] > 0, c.result == 0);
  }
}

// No program: nothing runs, not even the counter sum.
TEST_F(StageLoops, NoProgramRecords) {
  TGame game;
  game.ErrorKazu = 9;
  EXPECT_EQ(AsmEachPrgWP(game), 0);
  EXPECT_EQ(AsmEachPrgNA(game), 0);
  EXPECT_EQ(AsmEachPrgN(game), 0);
  // Left at 9, it shows that no error count was added when there were no records.
  EXPECT_EQ(game.ErrorKazu, 9);
}

}  // namespace
