// The settings file on Windows is the system's kind of text file: CP932 with CR LF.
#include <gtest/gtest.h>

#include <cstdio>

#include "child_probe.h"
#include "platform/profile.h"

namespace {

TEST(WindowsProfile, WrittenInCp932WithCrLfAndReadBack) {
  const std::string path = "windows_profile.ini";
  std::remove(path.c_str());
  ASSERT_TRUE(profile::WriteString("Assembler", "LastAssembledSrcFilePath", "C:\\表\\a.txt", path));
  ASSERT_TRUE(profile::WriteString("Mode", "Lang", "JPN", path));
  EXPECT_EQ(probe::ReadFile(path), "[Assembler]\r\nLastAssembledSrcFilePath=C:\\\x95\x5C\\a.txt\r\n[Mode]\r\nLang=JPN\r\n");
  EXPECT_EQ(profile::GetString("Assembler", "LastAssembledSrcFilePath", "", path), "C:\\表\\a.txt");
  std::remove(path.c_str());
}

}  // namespace
