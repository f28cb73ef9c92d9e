// Text files that the program writes: CP932 with CR LF, as the system's own programs read them.
#include <gtest/gtest.h>

#include "child_probe.h"
#include "platform/files.h"

namespace {

TEST(TextFiles, WrittenAsCp932WithCrLf) {
  files::TextWriter w;
  ASSERT_TRUE(w.Open("書込.txt"));
  w.Write("表\n");
  w.WriteW(L"行\n");
  w.WriteW(std::wstring(L"\xD83D\xDE00\n"));  // no CP932 form
  EXPECT_TRUE(w.Close());
  EXPECT_EQ(probe::ReadFile(u8"書込.txt"), "\x95\x5C\r\n\x8D\x73\r\n?\r\n");
}

}  // namespace
