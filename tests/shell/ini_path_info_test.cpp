#include "shell/ini_path_info.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/globals.h"
#include "platform/codec.h"
#include "platform/console.h"
#include "platform/folder_fixture.h"
#include "platform/system.h"
#include "shell/game.h"
#include "support/test_sys.h"

namespace fs = std::filesystem;

namespace {

using IniPath = InFolder;

// "<sep>velmora_Win.ini" with this system's separator, narrow and wide.
const std::string kIniName = std::string(1, plat::kPathSep) + "velmora_Win.ini";
const std::wstring kIniNameW = std::wstring(1, plat::kPathSepW) + L"velmora_Win.ini";

// The program's settings file lies in the folder it started in, whatever folder it moves to.
TEST_F(IniPath, GlobalPathIsInTheStartFolder) {
  const std::string start = test_sys::Cp932Name(test_sys::StartFolder());
  EXPECT_EQ(pIniPathInfo->IniPath, start + kIniName);
  EXPECT_EQ(pIniPathInfo->IniPathW, codec::Utf8ToUtf16Lossy(test_sys::StartFolder().u8string()) + kIniNameW);
  Enter("elsewhere");
  EXPECT_EQ(pIniPathInfo->IniPath, start + kIniName);
}

TEST_F(IniPath, JapaneseFolderInBothForms) {
  Enter(u8"設定");
  IniPathInfo info;
  const std::string narrow = info.IniPath;
  EXPECT_EQ(narrow.substr(narrow.size() - 21), plat::kPathSep + std::string("設定") + kIniName);  // CP932
  EXPECT_EQ(info.IniPathW.substr(info.IniPathW.size() - 19), plat::kPathSepW + std::wstring(L"設定") + kIniNameW);
}

TEST_F(IniPath, FolderLongerThanTheBufferIsReadWhole) {
  // Deeper than 250 characters (and within what every system takes).
  // The tests' folder may lie under one with a Japanese name: its forms differ in length.
  std::string deep = "long";
  while (test_sys::Cp932Name(fs::absolute(deep)).size() < 254) deep += "/x";
  Enter(deep);
  const std::string cwd = test_sys::Cp932Name(fs::current_path());
  const std::wstring cwdW = codec::Utf8ToUtf16Lossy(fs::current_path().u8string());
  ASSERT_GT(cwd.size(), 250u);
  console::Capture cap;
  IniPathInfo info;
  EXPECT_EQ(cap.Text(), "");
  EXPECT_EQ(info.IniPath, cwd + kIniName);
  EXPECT_EQ(info.IniPathW, cwdW + kIniNameW);
  std::string dir;
  std::wstring dirW;
  EXPECT_TRUE(ReadCurrentDirA(dir));
  EXPECT_TRUE(ReadCurrentDirW(dirW));
  EXPECT_EQ(dir, cwd);
  EXPECT_EQ(dirW, cwdW);
}

// A folder whose name CP932 cannot hold is there all the same: nothing fails, and the names
// formed from it are relative to it.
TEST_F(IniPath, FolderWithoutANarrowForm) {
  for (const char* name : {u8"caf\u00E9", u8"\uD55C\uAE00", u8"emoji\U0001F600"}) {
    SCOPED_TRACE(name);
    Enter(name);
    console::Capture cap;
    IniPathInfo info;
    TGame game;
    EXPECT_EQ(game.SetCurrentDirChH(), 0);
    std::string dir = "junk";
    EXPECT_TRUE(ReadCurrentDirForNames(dir));
    EXPECT_EQ(cap.Text(), "");
    EXPECT_EQ(info.IniPath, "velmora_Win.ini");
    EXPECT_EQ(info.IniPathW.substr(info.IniPathW.size() - 16), kIniNameW);
    EXPECT_GT(info.IniPathW.size(), 16u);
    EXPECT_EQ(dir, "");
    EXPECT_EQ(game.CurrentDir, "");
    EXPECT_STREQ(game.CurrentDirChH, "");
    TearDown();
  }
}

}  // namespace
