// Names that open other things than files on Windows, and a file that another program holds.
#include <windows.h>
#undef ReplaceFile

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "child_probe.h"
#include "platform/files.h"
#include "replace_fixture.h"

namespace {

// A device (CON, NUL, COM1, ...: with any extension, or through \\.\) is not a file: it is not
// read, and not replaced. (The console and a serial port are only asked whether they can be read:
// a read of them that got through would wait for input.)
TEST(Devices, AreNeitherReadNorReplaced) {
  for (const char* name : {"NUL", "nul.txt", "\\\\.\\NUL"}) {
    std::string bytes = "junk";
    EXPECT_FALSE(files::ReadAllBytes(name, bytes)) << name;
    EXPECT_TRUE(bytes.empty()) << name;
  }
  for (const char* name : {"NUL", "nul.txt", "COM1", "\\\\.\\NUL", "CON", "conin$"}) {
    EXPECT_FALSE(files::CanRead(name)) << name;
  }
  EXPECT_FALSE(files::ReplaceFile("NUL", "x"));
  EXPECT_FALSE(files::ReplaceFile("COM1.ini", "x"));
}

using Replacing = ReplaceTest;

// The file cannot be replaced while another program holds it without letting it go: it keeps
// its content, a file of the old fixed name stays, and the file this call made is gone.
TEST_F(Replacing, HeldFileLeavesEverythingAsItWas) {
  Put("velmora_Win.ini", "old");
  Put("velmora_Win.ini.tmp", "someone's");
  const std::vector<std::string> before = Entries();
  const HANDLE held = CreateFileW(L"velmora_Win.ini", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  EXPECT_FALSE(files::ReplaceFile("velmora_Win.ini", "new"));
  CloseHandle(held);
  EXPECT_EQ(Entries(), before);
  EXPECT_EQ(probe::ReadFile("velmora_Win.ini"), "old");
  EXPECT_EQ(probe::ReadFile("velmora_Win.ini.tmp"), "someone's");
}

}  // namespace
