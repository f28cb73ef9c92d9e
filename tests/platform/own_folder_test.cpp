// Every test program works in a folder of its own under the system's temporary folder, wherever
// it is started: nothing lands in the folder it starts in, the folder goes once its tests pass,
// and it stays, named on the standard error, when one fails.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "child_probe.h"
#include "support/test_sys.h"
#include "test_env.h"

namespace fs = std::filesystem;

namespace {

const char kChildRole[] = "VELMORA_OWN_FOLDER_CHILD";

// Run by the test below in a child of its own: it writes where a test writes, a read-only file
// in a folder of MakeTempFolder among them, and fails where it is told to.
TEST(OwnFolder, ChildWritesItsFiles) {
  const char* role = std::getenv(kChildRole);
  if (role == nullptr || *role == '\0') GTEST_SKIP() << "run by OwnFolder.GoesWhenTheTestsPassAndStaysWhenOneFails";
  std::ofstream("written.txt") << "x";
  const fs::path inner = test_sys::MakeTempFolder("inner-");
  ASSERT_FALSE(inner.empty());
  std::ofstream(inner / "protected.txt") << "x";
  ASSERT_TRUE(test_sys::MakeReadOnly(inner / "protected.txt"));
  EXPECT_STRNE(role, "fail") << "fails on purpose";
}

TEST(OwnFolder, GoesWhenTheTestsPassAndStaysWhenOneFails) {
  const fs::path temp = test_sys::MakeTempFolder("temp-"), start = test_sys::MakeTempFolder("start-");
  ASSERT_FALSE(temp.empty() || start.empty());
  for (const std::string role : {"pass", "fail"}) {
    SCOPED_TRACE(role);
    test_sys::ChildSpec spec;
    spec.argv = test_env::ChildArgv(probe::SelfPath());
    spec.argv.push_back("--gtest_filter=OwnFolder.ChildWritesItsFiles");
    const std::string place = temp.u8string();
    spec.env = {std::string(kChildRole) + "=" + role, "TMPDIR=" + place, "TMP=" + place, "TEMP=" + place};
    spec.dir = start.u8string();
    spec.outFile = (fs::current_path() / "child_output.txt").u8string();
    const test_sys::ChildRun run = test_sys::RunChild(spec);
    const std::string output = probe::ReadFile(spec.outFile);
    EXPECT_EQ(run.exitCode, role == "pass" ? 0 : 1) << output;
    EXPECT_TRUE(fs::is_empty(start));
    if (role == "pass") {
      EXPECT_TRUE(fs::is_empty(temp)) << output;
      continue;
    }
    std::vector<fs::path> kept;
    for (const fs::directory_entry& e : fs::directory_iterator(temp)) kept.push_back(e.path());
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].filename().u8string().rfind("velmora-test_platform-", 0), 0u) << kept[0].u8string();
    EXPECT_TRUE(fs::exists(kept[0] / "written.txt"));
    EXPECT_NE(output.find("What the tests wrote is kept in " + kept[0].u8string() + "."), std::string::npos) << output;
    EXPECT_TRUE(test_sys::RemoveFolder(kept[0]));
  }
}

}  // namespace
