#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "driver_fixture.h"
#include "support/test_sys.h"

namespace {

const std::string kHello =
    "PRG1    START\n"
    "        OUT     MSG,LEN\n"
    "        RET\n"
    "MSG     DC      'HELLO'\n"
    "LEN     DC      5\n"
    "        END\n";

// An unknown operation word on line 3.
const std::string kBadWord =
    "PRG1    START\n"
    "        LD      GR1,=5\n"
    "        XYZ     GR1\n"
    "        RET\n"
    "        END\n";

// One warning: the second program is never called.
const std::string kNeverCalled =
    "PRG1    START\n"
    "        OUT     MSG,LEN\n"
    "        RET\n"
    "MSG     DC      'HI'\n"
    "LEN     DC      2\n"
    "        END\n"
    "PRG2    START\n"
    "        RET\n"
    "        END\n";

// Each program is clean; together they do not fit the machine, which only the link step sees.
const std::string kTooLargeTogether =
    "PRG1    START\n"
    "        CALL    PRG2\n"
    "        RET\n"
    "BUF     DS      40000\n"
    "        END\n"
    "PRG2    START\n"
    "        RET\n"
    "BUF2    DS      40000\n"
    "        END\n";

const std::string kEcho =
    "PRG1    START\n"
    "        IN      BUF,LEN\n"
    "        OUT     BUF,LEN\n"
    "        RET\n"
    "BUF     DS      10\n"
    "LEN     DS      1\n"
    "        END\n";

const char* const kAllPipelines[] = {"WP", "NWW", "NaW", "AP", "NA", "NH"};
const std::string kBuildTag = sizeof(void*) == 8 ? "x64  " : "Win32  ";
const std::string kSuccess = "Successfully Assembled! ---> aaAssembledRegMry.txt";
const std::string kOneError = "There is 1 error to be corrected. \n\nCorrect the codes and assemble them again.\n";
const std::string kGoOn =
    "Menu:\n1.  Go on this execution. \n2.  Go back to Main Menu. \nInput a menu number. \n";

class DriverCycle : public DriverTest {
 protected:
  // A fresh run of the program: banner and prompts as at start, no dumps yet.
  void Fresh() {
    ResetBannerCount();
    ResetEnterPromptCount();
    std::filesystem::remove("aaAssembledRegMry.txt");
    std::filesystem::remove("aaResultantRegMry.txt");
  }
};

TEST_F(DriverCycle, CorrectProgramRunsInEveryPipeline) {
  WriteFile("t.txt", kHello);
  for (const char* fight : kAllPipelines) {
    SCOPED_TRACE(fight);
    Fresh();
    const std::string out = Drive(fight, Assemble("t.txt"));
    EXPECT_TRUE(InOrder(out, {"\nvelmora  Ver. 4.4.4  " + kBuildTag + "R_" + fight + "\n\n",
                              "Assembler, Linker, and Simulator\n", "Enter key to go next. ",
                              "Input a filename (with no extension). ", "(ReadFile, Assemble, Link)Time \n",
                              kSuccess, "HELLO\n", "---> aaResultantRegMry.txt", "Press the Enter key to go next. "}));
    EXPECT_EQ(Occurrences(out, "velmora  Ver."), 1);
    EXPECT_EQ(out.find("error"), std::string::npos);
    // Both dumps name the file that was chosen, not the one the settings held before.
    for (const char* dump : {"aaAssembledRegMry.txt", "aaResultantRegMry.txt"}) {
      EXPECT_NE(ReadFile(dump).find("File: t.txt "), std::string::npos) << dump;
    }
    EXPECT_FALSE(Exists("velmora_Win.ini"));  // the input ended at the menu: nothing written
  }
}

// The cycle stops at the stage that counted the error; the next cycle reports the count, and the
// drivers that keep collected messages show them again first.
TEST_F(DriverCycle, ErrorEndsTheCycleAndIsReportedAtTheNext) {
  WriteFile("e.txt", kBadWord);
  struct Case {
    const char* fight;
    std::optional<int> shown;  // how often the word appears: once as found, again from the collection
  } cases[] = {{"WP", 2}, {"NaW", 2}, {"NWW", 1}, {"NH", 1}, {"AP", {}}, {"NA", {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fight);
    Fresh();
    const std::string out = Drive(c.fight, Assemble("e.txt"));
    EXPECT_TRUE(InOrder(out, {"XYZ", "(ReadFile, Assemble)Time", "Press the Enter key to go next. "}));
    EXPECT_TRUE(InOrder(out, {"XYZ", "\n\n" + kOneError, "Press the Enter key to go next. "}));
    if (c.shown) {
      EXPECT_EQ(Occurrences(out, "XYZ"), *c.shown);
    }
    EXPECT_EQ(out.find("Successfully Assembled"), std::string::npos);
    EXPECT_FALSE(Exists("aaAssembledRegMry.txt"));
  }
}

TEST_F(DriverCycle, JapaneseErrorReport) {
  Japanese();
  WriteFile("e.txt", kBadWord);
  const std::string out = Drive("WP", Assemble("e.txt"));
  EXPECT_TRUE(InOrder(out, {"XYZ", u8"\n\n 1 個の エラー があるので修正が必要です。 \n", u8"入力（Enter）キィ"}));
}

TEST_F(DriverCycle, GoOnQuestionAfterWarnings) {
  WriteFile("w.txt", kNeverCalled);
  for (const char* fight : {"WP", "AP", "NH"}) {
    SCOPED_TRACE(fight);
    Fresh();
    std::string out = Drive(fight, Assemble("w.txt", "1\n"));
    EXPECT_TRUE(InOrder(out, {"1 warning: \n", kSuccess, "\n\n\n" + kGoOn, "HI\n", "---> aaResultantRegMry.txt"}));
    EXPECT_TRUE(Exists("aaResultantRegMry.txt"));

    Fresh();
    out = Drive(fight, Assemble("w.txt", "2\n"));
    EXPECT_TRUE(InOrder(out, {kSuccess, kGoOn, "Press the Enter key to go next. "}));
    EXPECT_EQ(out.find("HI\n"), std::string::npos);
    EXPECT_TRUE(Exists("aaAssembledRegMry.txt"));
    EXPECT_FALSE(Exists("aaResultantRegMry.txt"));
  }
}

// End of input is never a loop: at the menu and its Enter prompt the driver leaves without
// writing the settings; elsewhere it is an empty answer.
TEST_F(DriverCycle, EndOfInputAtEveryPrompt) {
  WriteFile("w.txt", kNeverCalled);
  WriteFile("io.txt", kEcho);
  struct Case {
    const char* fight;
    std::string input;
    std::string seen;  // the last thing shown before the input ended
  } cases[] = {
      {"WP", "", "Press your Enter key to go next. \n"},
      {"NH", "", "Press the Enter key to go next. \n"},
      {"WP", "\n", "Input a menu number.\n"},
      {"NH", "\n", "Input a menu number.\n"},
      {"WP", "\n1\n", "The file is not found there. *\n"},
      {"NH", "\n1\n", "Input a filename (with no extension). \n"},
      {"WP", Assemble("w.txt"), kGoOn},
      {"WP", Assemble("io.txt"), "---> aaResultantRegMry.txt"},
      {"AP", Assemble("io.txt"), "---> aaResultantRegMry.txt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fight + (": " + c.input));
    Fresh();
    const std::string out = Drive(c.fight, c.input);
    EXPECT_TRUE(InOrder(out, {"R_" + std::string(c.fight), c.seen}));
    EXPECT_FALSE(Exists("velmora_Win.ini"));
  }
}

TEST_F(DriverCycle, LeavingWritesTheSettingsInTheRecordPipelinesOnly) {
  Drive("NA", "\n123\n");
  EXPECT_TRUE(Exists("velmora_Win.ini"));
  std::filesystem::remove("velmora_Win.ini");
  Drive("NH", "\n123\n");
  EXPECT_FALSE(Exists("velmora_Win.ini"));
}

// Other menu results start the next cycle: the banner is not shown again.
TEST_F(DriverCycle, OtherChoicesStartTheNextCycle) {
  const std::string out = Drive("WP", "\n4\n\n");
  EXPECT_TRUE(InOrder(out, {"Input a folder name.", "Press the Enter key to go next. "}));
  EXPECT_EQ(Occurrences(out, "velmora  Ver."), 1);
}

// A link step that fails stops every driver before the success line, and the next cycle reports
// the error, also where the step counted it on the game alone.
TEST_F(DriverCycle, FailedLinkStopsEveryDriver) {
  WriteFile("big.txt", kTooLargeTogether);
  for (const char* fight : {"WP", "NWW", "NaW", "AP", "NA"}) {
    SCOPED_TRACE(fight);
    Fresh();
    const std::string out = Drive(fight, Assemble("big.txt"));
    EXPECT_TRUE(InOrder(out, {"Your program needs 80006 words in memory. ", kOneError}));
    EXPECT_EQ(out.find("Successfully Assembled"), std::string::npos);
    EXPECT_FALSE(Exists("aaAssembledRegMry.txt"));
  }
}

// The narrow lines of a Shift-JIS file become wide text as CP932, whatever the locale says.
TEST_F(DriverCycle, NarrowLinesWidenAsShiftJisInAnyLocale) {
  const char* lang = std::getenv("LANG");
  const std::string savedLang = lang ? lang : "";
  test_sys::SetEnv("LANG", "C");
  test_sys::SetEnv("LC_ALL", "C");
  WriteFile("sj.txt",
            "PRG1    START         ; 挨拶\n"
            "        OUT     MSG,LEN\n"
            "        RET\n"
            "MSG     DC      'こんにちは'\n"
            "LEN     DC      5\n"
            "        END\n");  // CP932 literals
  const std::string out = Drive("NaW", Assemble("sj.txt"));
  test_sys::UnsetEnv("LC_ALL");
  if (lang) test_sys::SetEnv("LANG", savedLang);
  else test_sys::UnsetEnv("LANG");
  EXPECT_TRUE(InOrder(out, {kSuccess, u8"こんにちは\n"}));
}

}  // namespace
