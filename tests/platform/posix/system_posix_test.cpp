// Starting programs on POSIX systems: the system's editor comes from $VISUAL or $EDITOR, and
// the folder listing is ls -l.
#include <gtest/gtest.h>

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
  EXPECT_EQ(plat::OpenInEditor("Notepad.EXE", "$(touch pwned) a;b"), 0);
  EXPECT_EQ(Args(), std::vector<std::string>{"$(touch pwned) a;b"});

  std::remove(argsFile.c_str());
  test_sys::UnsetEnv("VISUAL");
  test_sys::SetEnv("EDITOR", selfCommand + " --flag");  // the variable may carry options
  EXPECT_EQ(plat::OpenInEditor("notepad.exe", "`touch pwned`"), 0);
  EXPECT_EQ(Args(), (std::vector<std::string>{"--flag", "`touch pwned`"}));
  test_sys::UnsetEnv("EDITOR");
  EXPECT_TRUE(plat::IsSystemEditor("NOTEPAD.exe"));
  EXPECT_FALSE(plat::IsSystemEditor("notepad"));
}

TEST_F(Runner, NameLikeAnOptionIsPassedAsAPath) {
  EXPECT_EQ(plat::OpenInEditor(selfEditor, "-c"), 0);
  EXPECT_EQ(Args(), std::vector<std::string>{"./-c"});
  std::remove(argsFile.c_str());
  EXPECT_EQ(plat::OpenInEditor(selfEditor, "+!touch pwned"), 0);
  EXPECT_EQ(Args(), std::vector<std::string>{"./+!touch pwned"});
}

TEST(ListFolder, ListsTheNamedFolder) {
  fs::create_directories("-list me");
  std::ofstream("-list me/inside.txt");
  console::Flush();
  int rc;
  {
    test_sys::StdoutToFile listing("listing.txt");
    rc = plat::ListFolder("-list me");
  }
  EXPECT_EQ(rc, 0);
  EXPECT_NE(probe::ReadFile("listing.txt").find("inside.txt"), std::string::npos);
}

}  // namespace
