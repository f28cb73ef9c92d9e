// Starting programs on POSIX systems: the system's editor comes from $VISUAL or $EDITOR, and
// the folder listing is ls -l.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "child_probe.h"
#include "platform/console.h"
#include "platform/system.h"
#include "runner_fixture.h"
#include "support/test_sys.h"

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

TEST_F(Runner, ProgramThatMayNotRunIsNotStarted) {
  std::ofstream("not_runnable.sh") << "#!/bin/sh\nexit 0\n";
  const plat::RunResult run = plat::OpenInEditor("./not_runnable.sh", "x.txt");
  EXPECT_EQ(run.program, "./not_runnable.sh");
  EXPECT_EQ(run.state, plat::RunState::NotStarted);
  // An emulator's spawn cannot tell why the child could not start.
  if (test_env::Emulator().empty()) {
    EXPECT_EQ(run.reasonEn, std::strerror(EACCES));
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
    test_sys::StdoutToFile listing("listing.txt");
    run = plat::ListFolder("-list me");
    missing = plat::ListFolder("no such folder");
  }
  EXPECT_EQ(ExitOf(run), 0);
  EXPECT_EQ(run.program, "ls");
  EXPECT_NE(probe::ReadFile("listing.txt").find("inside.txt"), std::string::npos);
  // ls says why on its own and ends with a code of its own.
  EXPECT_EQ(missing.state, plat::RunState::Ended);
  EXPECT_NE(missing.exitCode, 0);
}

}  // namespace
