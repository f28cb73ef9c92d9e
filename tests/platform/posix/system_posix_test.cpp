// Starting programs on POSIX systems: the system's editor comes from $VISUAL or $EDITOR, read
// with the shell's quotes, and the folder listing is ls -l.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "child_probe.h"
#include "in_child.h"
#include "platform/codec.h"
#include "platform/console.h"
#include "platform/system.h"
#include "runner_fixture.h"
#include "support/test_sys.h"
#include "test_env.h"

namespace fs = std::filesystem;

namespace {

TEST_F(Runner, SystemEditorIsVisualThenEditor) {
  test_sys::SetEnv("VISUAL", selfCommand);
  EXPECT_EQ(ExitOf(plat::OpenInEditor("Notepad.EXE", "$(touch pwned) a;b")), 0);
  EXPECT_EQ(Args(), std::vector<std::string>{"$(touch pwned) a;b"});

  std::remove(argsFile.c_str());
  test_sys::UnsetEnv("VISUAL");
  test_sys::SetEnv("EDITOR", selfCommand + " --flag");  // the variable may carry options
  EXPECT_EQ(ExitOf(plat::OpenInEditor("notepad.exe", "`touch pwned`")), 0);
  EXPECT_EQ(Args(), (std::vector<std::string>{"--flag", "`touch pwned`"}));
  test_sys::UnsetEnv("EDITOR");
  EXPECT_TRUE(plat::IsSystemEditor("NOTEPAD.exe"));
  EXPECT_FALSE(plat::IsSystemEditor("notepad"));
}

// A path with blanks in the variable is one word where it is quoted, also after Japanese
// letters whose second CP932 byte is a backslash (表, ソ).
TEST_F(Runner, SystemEditorPathInQuotes) {
  const fs::path folder = fs::absolute(fs::u8path(u8"my editors"));
  fs::create_directories(folder);
  fs::create_symlink(fs::u8path(probe::SelfPath()), folder / fs::u8path(u8"表 ソ"));
  // The quoted folder and the link's name after it make one word.
  test_sys::SetEnv("VISUAL", probe::QuoteWords(test_env::ChildArgv(folder.u8string())) + u8"/表\\ ソ \"--a b\" ''");
  EXPECT_EQ(ExitOf(plat::OpenInEditor("notepad.exe", "x.txt")), 0);
  EXPECT_EQ(Args(), (std::vector<std::string>{"--a b", "", "x.txt"}));
  test_sys::UnsetEnv("VISUAL");
}

// A variable whose quote is not closed starts nothing, not even the next variable's editor; the
// reason names the variable and the value stands for the program.
TEST_F(Runner, UnmatchedQuoteStartsNothing) {
  struct Case {
    std::string visual, editor;
    std::string program;  // CP932
    const char* reasonEn;
    const char* reasonJa;
  } cases[] = {
      {u8"'/velmora 表/ed --wait", selfCommand, "'/velmora 表/ed --wait", "VISUAL has an unmatched quote",
       "VISUAL の値の引用符が閉じていません"},
      {"", selfCommand + " \"x", codec::Utf8ToCp932Lossy(selfCommand + " \"x"), "EDITOR has an unmatched quote",
       "EDITOR の値の引用符が閉じていません"},
  };
  for (const Case& c : cases) {
    test_sys::SetEnv("VISUAL", c.visual);
    test_sys::SetEnv("EDITOR", c.editor);
    const plat::RunResult run = plat::OpenInEditor("notepad.exe", "x.txt");
    EXPECT_EQ(run.state, plat::RunState::NotStarted) << c.reasonEn;
    EXPECT_EQ(run.program, c.program);
    EXPECT_EQ(run.reasonEn, c.reasonEn);
    EXPECT_EQ(run.reasonJa, c.reasonJa);
    EXPECT_FALSE(fs::exists(argsFile)) << c.reasonEn;
  }
  test_sys::UnsetEnv("VISUAL");
  test_sys::UnsetEnv("EDITOR");
}

// The system's editor that could not start is named as the variable gives it (its program, not
// its options), or as vi; the reason is the system's own.
TEST_F(Runner, MissingSystemEditorIsNamed) {
  const std::string notFound = std::strerror(ENOENT);
  struct Case {
    const char* visual;
    const char* editor;
    const char* program;
  } cases[] = {{"velmora-no-editor --wait", "", "velmora-no-editor"},
               {"", "./velmora-no-editor2", "./velmora-no-editor2"},
               {"", "", "vi"}};
  const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
  for (const Case& c : cases) {
    test_sys::SetEnv("VISUAL", c.visual);
    test_sys::SetEnv("EDITOR", c.editor);
    if (std::string(c.program) == "vi") test_sys::SetEnv("PATH", "/velmora-no-such-folder");
    const plat::RunResult run = plat::OpenInEditor("notepad.exe", "x.txt");
    test_sys::SetEnv("PATH", path);
    EXPECT_EQ(run.state, plat::RunState::NotStarted) << c.program;
    EXPECT_EQ(run.program, c.program);
    EXPECT_EQ(run.reasonEn, notFound) << c.program;
    EXPECT_EQ(run.reasonJa, notFound) << c.program;  // the system has its words in one language
  }
  test_sys::UnsetEnv("VISUAL");
  test_sys::UnsetEnv("EDITOR");
}

// A program that could not be started is told by the start's own error; one that started is
// told by the code it ended with, 127 too (a wrapper whose own command is missing). Both hold
// under an emulator, where the start's error cannot come back as the spawn's.
TEST_F(Runner, ProgramThatMayNotRunIsNotStarted) {
  struct Case {
    const char* path;
    const char* text;  // nullptr: no such file
    bool runnable;
    int error;  // the reason why it did not start; 0: it started
    int code;   // the code it ended with
  } cases[] = {
      {"./velmora-no-such-editor", nullptr, false, ENOENT, 0},
      {"./not_runnable.sh", "#!/bin/sh\nexit 0\n", false, EACCES, 0},
      {"./no_program.txt", "exit 0\n", true, ENOEXEC, 0},
      {"./wrapper.sh", "#!/bin/sh\nvelmora-no-such-command \"$@\" 2>/dev/null\n", true, 0, 127},
      {"./exit3.sh", "#!/bin/sh\nexit 3\n", true, 0, 3},
      {"./killed.sh", "#!/bin/sh\nkill -9 $$\n", true, 0, 128 + 9},
  };
  for (const Case& c : cases) {
    if (c.text) std::ofstream(c.path, std::ios::binary) << c.text;
    if (c.runnable) test_sys::MakeRunnable(c.path);
    const plat::RunResult run = plat::OpenInEditor(c.path, "x.txt");
    EXPECT_EQ(run.program, c.path);
    if (c.error != 0) {
      EXPECT_EQ(run.state, plat::RunState::NotStarted) << c.path;
      EXPECT_EQ(run.reasonEn, std::strerror(c.error)) << c.path;
      EXPECT_EQ(run.reasonJa, std::strerror(c.error)) << c.path;
    } else {
      EXPECT_EQ(ExitOf(run), c.code) << c.path;
    }
  }
}

// A name without a folder is looked for as execvp looks: each PATH folder in turn, a file that
// may not run passed over for a later one, an empty entry standing for the current folder; a
// file that is no program stops the search.
TEST_F(Runner, ProgramIsLookedForOnPath) {
  const fs::path denied = fs::absolute("path_denied"), ok = fs::absolute("path_ok"), bad = fs::absolute("path_bad");
  for (const fs::path& folder : {denied, ok, bad}) fs::create_directories(folder);
  std::ofstream(denied / "velmora-ed", std::ios::binary) << "#!/bin/sh\nexit 4\n";
  std::ofstream(ok / "velmora-ed", std::ios::binary) << "#!/bin/sh\nexit 5\n";
  test_sys::MakeRunnable(ok / "velmora-ed");
  std::ofstream(bad / "velmora-ed", std::ios::binary) << "exit 6\n";
  test_sys::MakeRunnable(bad / "velmora-ed");
  std::ofstream("velmora-here", std::ios::binary) << "#!/bin/sh\nexit 7\n";
  test_sys::MakeRunnable("velmora-here");
  struct Case {
    std::string path;
    const char* program;
    int error;
    int code;
  } cases[] = {
      {denied.string() + ":" + ok.string(), "velmora-ed", 0, 5},
      {denied.string(), "velmora-ed", EACCES, 0},
      {bad.string() + ":" + ok.string(), "velmora-ed", ENOEXEC, 0},
      {"/velmora-no-such-folder::" + ok.string(), "velmora-here", 0, 7},
      {"/velmora-no-such-folder:" + ok.string(), "velmora-here", ENOENT, 0},
  };
  const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
  for (const Case& c : cases) {
    test_sys::SetEnv("PATH", c.path);
    const plat::RunResult run = plat::RunProgram({c.program});
    test_sys::SetEnv("PATH", path);
    EXPECT_EQ(run.program, c.program);
    if (c.error != 0) {
      EXPECT_EQ(run.state, plat::RunState::NotStarted) << c.path;
      EXPECT_EQ(run.reasonEn, std::strerror(c.error)) << c.path;
    } else {
      EXPECT_EQ(ExitOf(run), c.code) << c.path;
    }
  }
}

// Ctrl-C at a terminal reaches the whole foreground group, velmora and the editor it waits for
// (kill -INT $PPID stands for the part that reaches velmora): velmora goes on and tells how the
// editor ended. The editor gets the signals as velmora had them: the default ends it.
TEST_F(Runner, TerminalSignalsAreTheStartedProgramsAlone) {
  struct Case {
    const char* path;
    const char* text;
    int code;
  } cases[] = {
      {"./ctrl_c.sh", "#!/bin/sh\nkill -INT $PPID\nkill -QUIT $PPID\nsleep 1\nexit 0\n", 0},
      {"./stopped.sh", "#!/bin/sh\nkill -INT $$\nsleep 2\nexit 0\n", 128 + SIGINT},
      {"./quit.sh", "#!/bin/sh\nulimit -c 0\nkill -QUIT $$\nsleep 2\nexit 0\n", 128 + SIGQUIT},
  };
  for (const Case& c : cases) {
    std::ofstream(c.path, std::ios::binary) << c.text;
    test_sys::MakeRunnable(c.path);
    EXPECT_TRUE(AnswersInTime([&c] {
      const plat::RunResult run = plat::OpenInEditor(c.path, "x.txt");
      struct sigaction now = {};
      sigaction(SIGINT, nullptr, &now);
      return ExitOf(run) == c.code && now.sa_handler == SIG_DFL;  // velmora's own again
    })) << c.path;
  }
}

TEST_F(Runner, NameLikeAnOptionIsPassedAsAPath) {
  EXPECT_EQ(ExitOf(plat::OpenInEditor(selfEditor, "-c")), 0);
  EXPECT_EQ(Args(), std::vector<std::string>{"./-c"});
  std::remove(argsFile.c_str());
  EXPECT_EQ(ExitOf(plat::OpenInEditor(selfEditor, "+!touch pwned")), 0);
  EXPECT_EQ(Args(), std::vector<std::string>{"./+!touch pwned"});
}

TEST(ListFolder, ListsTheNamedFolder) {
  fs::create_directories("-list me");
  std::ofstream("-list me/inside.txt");
  console::Flush();
  plat::RunResult run, missing;
  {
    test_sys::OutputToFile listing("listing.txt");
    run = plat::ListFolder("-list me", false);
    missing = plat::ListFolder("no such folder", false);
  }
  EXPECT_EQ(ExitOf(run), 0);
  EXPECT_EQ(run.program, "ls");
  EXPECT_NE(probe::ReadFile("listing.txt").find("inside.txt"), std::string::npos);
  // ls says why on its own and ends with a code of its own.
  EXPECT_EQ(missing.state, plat::RunState::Ended);
  EXPECT_NE(missing.exitCode, 0);
}

}  // namespace
