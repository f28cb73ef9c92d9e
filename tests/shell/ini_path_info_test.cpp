#include "shell/ini_path_info.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "common/globals.h"
#include "platform/console.h"
#include "platform/folder_fixture.h"

namespace fs = std::filesystem;

namespace {

using IniPath = InFolder;

TEST_F(IniPath, GlobalPathIsInTheStartFolder) {
  const std::string cwd = fs::current_path().string();
  EXPECT_EQ(pIniPathInfo->IniPath, cwd + "/velmora_Win.ini");
  EXPECT_EQ(pIniPathInfo->IniPathW, std::wstring(cwd.begin(), cwd.end()) + L"/velmora_Win.ini");
  Enter("elsewhere");
  EXPECT_EQ(pIniPathInfo->IniPath, cwd + "/velmora_Win.ini");  // a later folder change does not move it
}

TEST_F(IniPath, JapaneseFolderInBothForms) {
  Enter(u8"設定");
  IniPathInfo info;
  const std::string narrow = info.IniPath;
  EXPECT_EQ(narrow.substr(narrow.size() - 21), "/設定/velmora_Win.ini");  // CP932
  EXPECT_EQ(info.IniPathW.substr(info.IniPathW.size() - 19), L"/設定/velmora_Win.ini");
}

TEST_F(IniPath, FolderLongerThanTheBufferIsReadWhole) {
  std::string deep = "long";
  while (deep.size() < 320) deep += "/" + std::string(50, 'x');
  Enter(deep);
  const std::string cwd = fs::current_path().string();
  ASSERT_GT(cwd.size(), 250u);
  console::Capture cap;
  IniPathInfo info;
  EXPECT_EQ(cap.Text(), "");
  EXPECT_EQ(info.IniPath, cwd + "/velmora_Win.ini");
  EXPECT_EQ(info.IniPathW.size(), cwd.size() + 16);
  std::string dir;
  std::wstring dirW;
  EXPECT_TRUE(ReadCurrentDirA(dir));
  EXPECT_TRUE(ReadCurrentDirW(dirW));
  EXPECT_EQ(dir, cwd);
  EXPECT_EQ(dirW.size(), cwd.size());
}

TEST_F(IniPath, FolderWithoutANarrowForm) {
  Enter(u8"emoji\U0001F600");
  console::Capture cap;
  IniPathInfo info;
  EXPECT_EQ(cap.Text(), "iRt=0: Fail to SetCurrentDirChH()\n");
  EXPECT_EQ(info.IniPath, "/velmora_Win.ini");
  EXPECT_EQ(info.IniPathW.substr(info.IniPathW.size() - 16), L"/velmora_Win.ini");
  EXPECT_GT(info.IniPathW.size(), 16u);
}

TEST_F(IniPath, FolderThatCannotBeRead) {
  Enter("gone");
  ASSERT_EQ(rmdir((home_ / "gone").c_str()), 0);
  console::Capture cap;
  IniPathInfo info;
  EXPECT_EQ(cap.Text(), "iRt=0: Fail to SetCurrentDirChH()\niRt=0: Fail to SetCurrentDirChWH()\n");
  EXPECT_EQ(info.IniPath, "/velmora_Win.ini");
  EXPECT_EQ(info.IniPathW, L"/velmora_Win.ini");
  std::string dir = "junk";
  EXPECT_FALSE(ReadCurrentDirA(dir));
  EXPECT_TRUE(dir.empty());
}

}  // namespace
