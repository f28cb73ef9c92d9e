// A current folder that was removed under the program (POSIX systems allow it).
#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/console.h"
#include "platform/folder_fixture.h"
#include "shell/ini_path_info.h"

namespace {

using IniPath = InFolder;

TEST_F(IniPath, FolderThatCannotBeRead) {
  Enter("gone");
  ASSERT_EQ(rmdir((home_ / "gone").c_str()), 0);
  console::Capture cap;
  IniPathInfo info;
  EXPECT_EQ(cap.Text(), "iRt=0: Fail to SetCurrentDirChH()\niRt=0: Fail to SetCurrentDirChWH()\n");
  // Relative to the folder, never the root.
  EXPECT_EQ(info.IniPath, "velmora_Win.ini");
  EXPECT_EQ(info.IniPathW, L"velmora_Win.ini");
  std::string dir = "junk";
  EXPECT_FALSE(ReadCurrentDirA(dir));
  EXPECT_TRUE(dir.empty());
  dir = "junk";
  EXPECT_FALSE(ReadCurrentDirForNames(dir));
  EXPECT_TRUE(dir.empty());
}

}  // namespace
