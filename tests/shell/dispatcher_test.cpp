#include <gtest/gtest.h>

#include "driver_fixture.h"
#include "shell/driver_steps.h"

namespace {

using Dispatcher = DriverTest;

TEST_F(Dispatcher, NameChoosesTheDriver) {
  struct Case {
    std::string fightFunc;
    std::string shown;  // "" : no driver runs at all
  } cases[] = {
      {"WP", "\nvelmora  Ver. 4.4.4  "},
      {"NwW", "\nvelmora  Ver. 4.4.4  "},
      {"wp", "FightNwW(); by default.\n\nvelmora  Ver. 4.4.4  "},
      {"WP ", "FightNwW(); by default.\n\nvelmora  Ver. 4.4.4  "},
      {"", "FightNwW(); by default.\n\nvelmora  Ver. 4.4.4  "},
      {"NewChH", ""},
      {"NewChWH", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("[" + c.fightFunc + "]");
    ResetBannerCount();
    const std::string out = Drive(c.fightFunc, "");
    if (c.shown.empty()) {
      EXPECT_EQ(out, "");
    } else {
      EXPECT_EQ(out.substr(0, c.shown.size()), c.shown);
      EXPECT_NE(out.find("R_" + c.fightFunc + "\n"), std::string::npos);
    }
    EXPECT_EQ(pSessionData->FightFunc, c.fightFunc);
  }
}

// The one rule for the language index that enters the game.
TEST_F(Dispatcher, LanguageIndexOfTheGame) {
  TGame game;
  for (uint32_t index : {0u, 1u, 2u, 7u}) {
    game.SetLangIndex(index);
    EXPECT_EQ(game.LangIndex, index < 2 ? index : 0u);
    EXPECT_EQ(game.TCommonText::Lang, static_cast<int32_t>(game.LangIndex));
  }
}

TEST_F(Dispatcher, EditorIndexOfTheGame) {
  TGame game;
  game.TextEditorIndex = 2;
  std::string out = Run("", [&] { EXPECT_EQ(CkTextEditorIndex(game), 2); });
  EXPECT_EQ(out, "");
  game.TextEditorIndex = -1;
  out = Run("", [&] { EXPECT_EQ(CkTextEditorIndex(game), 0); });
  EXPECT_EQ(out, "Error: TextEditorFlag is out of range. TextEditorIndex=-1\nTextEditorIndex is corrected to be 0. \n");
  EXPECT_EQ(game.TextEditorIndex, 0);
}

// The game's counters are the sums of the three state objects'; a sum does not wrap.
TEST_F(Dispatcher, CounterSums) {
  TGame game;
  game.ErrorKazu = 5;  // the game's own count is replaced
  pSessionData->ErrorKazu = 1;
  pCorrectScode->ErrorKazu = 2;
  pBasicData->WarningKazu = 3;
  pCorrectScode->MemoKazu = 4;
  EXPECT_EQ(SumAllErrorCounters(game), 3);
  EXPECT_EQ(game.WarningKazu, 3);
  EXPECT_EQ(game.NoteKazu, 0);
  EXPECT_EQ(game.MemoKazu, 4);
  pBasicData->ErrorKazu = INT32_MAX;
  EXPECT_EQ(SumAllErrorCounters(game), INT32_MAX);
  pBasicData->ErrorKazu = 0;
}

// After a link step: what a failed step counted on the game alone, and a failure that counted
// nothing at all, are carried to the next cycle's report.
TEST_F(Dispatcher, ErrorsOfAFailedLinkAreKept) {
  TGame game;
  struct Case {
    int32_t onGame, onObjects;
    int linkResult;
    bool failed;
    int32_t carried;
  } cases[] = {
      {0, 0, 0, false, 0}, {1, 0, -2, true, 1}, {0, 0, -1, true, 1}, {2, 2, -1, true, 0}, {3, 1, -1, true, 2},
  };
  for (const Case& c : cases) {
    pBasicData->ErrorKazu = c.onObjects;
    game.ErrorKazu = c.onGame;
    int32_t carried = -7;
    EXPECT_EQ(cycle::LinkFailed(game, c.linkResult, carried), c.failed);
    EXPECT_EQ(carried, c.carried);
    cycle::SumWithCarried(game, carried);
    EXPECT_EQ(game.ErrorKazu, c.onObjects + c.carried);
    EXPECT_EQ(carried, 0);
  }
  pBasicData->ErrorKazu = 0;
}

}  // namespace
