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

// velmora's own file, CP932 with CR LF, and a path whose CP932 bytes are also well-formed UTF-8
// (the half-width katakana TE SU are C3 BD, "ý"): written so, the file would read back as UTF-8.
// It becomes UTF-8 with its mark, every line kept with its CR LF, and reads back as written.
TEST(WindowsProfile, OwnFileThatWouldReadAsUtf8GetsTheMark) {
  const std::string path = "windows_profile.ini";
  std::remove(path.c_str());
  ASSERT_TRUE(profile::WriteString("Mode", "Lang", "JPN", path));
  ASSERT_TRUE(profile::WriteString("Assembler", "LastAssembledSrcFilePath", "\xC3\xBD.txt", path));
  EXPECT_EQ(probe::ReadFile(path),
            u8"\xEF\xBB\xBF[Mode]\r\nLang=JPN\r\n[Assembler]\r\nLastAssembledSrcFilePath=ﾃｽ.txt\r\n");
  EXPECT_EQ(profile::GetString("Assembler", "LastAssembledSrcFilePath", "", path), "\xC3\xBD.txt");
  std::remove(path.c_str());
}

}  // namespace
