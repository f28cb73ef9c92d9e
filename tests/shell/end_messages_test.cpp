/*
 * Tests of the end-of-cycle messages: the banner, the error and warning counts, the success line
 * and the go-on question. Each call runs inside the fixture's Run, so the whole console text is
 * compared. The banner count is reset before and after each test because what PrintBanner shows
 * depends on how often it has already run. Game fills one shared TGame with a language and four
 * counters for each case.
 */
#include "shell/end_messages.h"

#include <gtest/gtest.h>

#include "dialogue_fixture.h"
#include "shell/game.h"

namespace {

class EndMessages : public DialogueTest {
 protected:
  void SetUp() override {
    DialogueTest::SetUp();
    ResetBannerCount();
  }
  void TearDown() override {
    ResetBannerCount();
    DialogueTest::TearDown();
  }
  // A game in a language with its four counters.
  TGame& Game(uint32_t lang, int32_t errors, int32_t warnings = 0, int32_t notes = 0, int32_t memos = 0) {
    // Per the dispatcher test, an index of 2 or more becomes 0, so only 0 (Japanese) and 1
    // (English) reach the messages.
    game.SetLangIndex(lang);
    game.ErrorKazu = errors;
    game.WarningKazu = warnings;
    game.NoteKazu = notes;
    game.MemoKazu = memos;
    return game;
  }
  TGame game;
};

TEST_F(EndMessages, BannerShowsThreeTimesThenALineEnd) {
  const std::string tag = sizeof(void*) == 8 ? "x64  " : "Win32  ";
  pSessionData->FightFunc = "WP";
  std::string full = "\nvelmora  Ver. 4.4.4  " + tag + "R_WP\n\nAssembler, Linker, and Simulator\n\n";
  EXPECT_EQ(Run("", [] { EXPECT_EQ(PrintBanner(), 0); }), full);
  pBasicData->SimpleTitleIndex = 5;  // out of range: corrected to 0
  EXPECT_EQ(Run("", [] { PrintBanner(); }), full);
  EXPECT_EQ(pBasicData->SimpleTitleIndex, 0);
  pBasicData->SimpleTitleIndex = 1;
  pSessionData->FightFunc = "NH";
  EXPECT_EQ(Run("", [] { PrintBanner(); }),
            "\nvelmora  Ver. 4.4.4  " + tag + "R_NH\n\nAssembler & Simulator\n\n");
  // The fourth and later calls show only a line end and still return 0.
  EXPECT_EQ(Run("", [] { EXPECT_EQ(PrintBanner(), 0); }), "\n");
  EXPECT_EQ(Run("", [] { PrintBanner(); }), "\n");
}

TEST_F(EndMessages, ErrorReport) {
  struct Case {
    uint32_t lang;
    int32_t errors;
    const char* text;
  } cases[] = {
      {1, 1, "\n\nThere is 1 error to be corrected. \n\nCorrect the codes and assemble them again.\n"},
      {1, 3, "\n\nThere are 3 errors to be corrected. \n\nCorrect the codes and assemble them again.\n"},
      {0, 2, u8"\n\n 2 個の エラー があるので修正が必要です。 \n"},
  };
  for (const Case& c : cases) {
    TGame& g = Game(c.lang, c.errors, 4);
    // With 'h', only the error count is reported; the 4 warnings do not appear.
    EXPECT_EQ(Run("", [&] { EXPECT_EQ(DspErrorKazu(g, kErrorReportJpn, 'h'), c.errors); }), c.text) << c.errors;
  }
  // No errors, or the summary mode with errors: nothing.
  EXPECT_EQ(Run("", [&] { EXPECT_EQ(DspErrorKazu(Game(1, 0), kErrorReportJpn, 'h'), 0); }), "");
  // With 'f', errors give nothing and return 0; this is the form that the warning summaries below
  // use.
  EXPECT_EQ(Run("", [&] { EXPECT_EQ(DspErrorKazu(Game(1, 2, 5), "", 'f'), 0); }), "");
}

TEST_F(EndMessages, WarningSummaries) {
  EXPECT_EQ(Run("", [&] { DspErrorKazu(Game(1, 0, 1), "", 'f'); }), "1 warning: \n");
  EXPECT_EQ(Run("", [&] { DspErrorKazu(Game(1, 0, 2), "", 'f'); }), "2 warnings: \n");
  EXPECT_EQ(Run("", [&] { DspErrorKazu(Game(1, 0, 0), "", 'f'); }), "");
  EXPECT_EQ(Run("", [&] { EXPECT_EQ(DspWarningKazu(Game(0, 0, 2), ""), 0); }), u8"2 個の 警告 がある。 \n");
  // A note count without warnings still prints one line end.
  EXPECT_EQ(Run("", [&] { DspWarningKazu(Game(0, 0, 0, 1), ""); }), "\n");
  // With a note and a memo set as well, two more line ends follow the warning line.
  EXPECT_EQ(Run("", [&] { DspWarningKazu(Game(0, 0, 1, 1, 1), "> "); }), u8"> 1 個の 警告 がある。 \n\n\n");
  // Any error suppresses the warning line entirely.
  EXPECT_EQ(Run("", [&] { DspWarningKazu(Game(0, 1, 3), ""); }), "");
}

TEST_F(EndMessages, SuccessFollowsTheLanguageOfTheRun) {
  Game(0, 0);
  // The game asks for Japanese, but the line follows pModeFlags->Lang (English after SetUp), and
  // the game's index is overwritten to match.
  EXPECT_EQ(Run("", [&] { DspAssembleSuccess(game); }), "Successfully Assembled! ");
  EXPECT_EQ(game.LangIndex, 1u);
  EXPECT_EQ(game.Lang, 1);
  pModeFlags->Lang = 0;
  EXPECT_EQ(Run("", [&] { DspAssembleSuccess(game); }), u8"アセンブル成功 ");
  EXPECT_EQ(game.LangIndex, 0u);
}

TEST_F(EndMessages, GoOnQuestion) {
  const std::string menu =
      "\n\n\nMenu:\n1.  Go on this execution. \n2.  Go back to Main Menu. \nInput a menu number. \n";
  struct Case {
    const char* input;
    int result;
  } cases[] = {{"1\n", 0}, {"01\n", 0}, {"+1\n", 0}, {"1x\n", 0}, {"\n  \n 1 2\n", 0}, {"11\n", 2},
               {"2\n", 2},  {"x\n", 2},  {"", 2},     {"\n\n", 2}, {"-1\n", 2}};
  for (const Case& c : cases) {
    // Drops any answer left from the previous case so it cannot feed this one.
    dialogue::DropPendingAnswer();
    // Blank lines are skipped, so "\n  \n 1 2\n" reads " 1 2" and goes on. "11", "-1" and end of
    // input all give 2.
    EXPECT_EQ(Run(c.input, [&] { EXPECT_EQ(AskGoOnWithWarnings(Game(1, 0, 2)), c.result) << c.input; }), menu);
  }
  EXPECT_EQ(Run("1\n", [&] { AskGoOnWithWarnings(Game(0, 0, 1)); }),
            u8"\n\n\nメニュー:\n１ このまま実行する。 \n２ メイン メニューにもどる。 \nメニュウ番号を入力してください。 \n");
  // Without warnings nothing is asked and nothing read.
  std::string left;
  // With no warnings nothing is read, so "2" is still there for ReadAnswer.
  EXPECT_EQ(Run("2\n", [&] {
              EXPECT_EQ(AskGoOnWithWarnings(Game(1, 0, 0)), 0);
              dialogue::ReadAnswer(left, 40);
            }),
            "");
  EXPECT_EQ(left, "2");
}

}  // namespace
