#include "platform/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "child_probe.h"

namespace {

TEST(Files, TextModeReading) {
  struct Case {
    std::string raw, text;
  } cases[] = {
      {"a\r\nb\r\n", "a\nb\n"},
      {"a\rb\r", "a\rb\r"},          // a CR alone stays
      {"a\r\r\nb", "a\r\nb"},        // only the CR right before LF goes
      {"ab\x1A" "cd\r\n", "ab"},     // 0x1A ends the input
      {"\x1A", ""},
      {std::string("a\0b", 3), std::string("a\0b", 3)},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(files::TextMode(c.raw), c.text) << c.raw;
}

TEST(Files, ReadsByCp932NameFromUtf8FileSystem) {
  const std::string name = "読込テスト.txt";  // CP932 inside the program
  const std::string utf8Name = u8"読込テスト.txt";
  {
    FILE* f = fopen(utf8Name.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    fwrite("x\r\ny\x1Az", 1, 6, f);
    fclose(f);
  }
  std::string bytes;
  ASSERT_TRUE(files::ReadAllBytes(name, bytes));
  EXPECT_EQ(bytes, "x\r\ny\x1Az");  // bytes as they are; text mode is the reader's business
  EXPECT_TRUE(files::Exists(name));
  std::string native;
  ASSERT_TRUE(files::NativeName(name, native));
  EXPECT_EQ(native, utf8Name);
  remove(utf8Name.c_str());
}

TEST(Files, MissingFileOrFolderIsNotRead) {
  std::string bytes = "junk";
  EXPECT_FALSE(files::ReadAllBytes("no_such_file.txt", bytes));
  EXPECT_TRUE(bytes.empty());
  mkdir("a_folder", 0755);
  EXPECT_FALSE(files::ReadAllBytes("a_folder", bytes));
  EXPECT_FALSE(files::Exists("no_such_file.txt"));
  EXPECT_FALSE(files::ReadAllBytes("bad\x81", bytes));  // a name with no file-system form
}

TEST(Files, TextWriterWritesUtf8) {
  files::TextWriter w;
  ASSERT_TRUE(w.Open("書込.txt"));
  w.Write("表\n");
  w.WriteW(L"行\n");
  EXPECT_TRUE(w.Close());
  EXPECT_EQ(probe::ReadFile(u8"書込.txt"), u8"表\n行\n");
  EXPECT_FALSE(w.Open("no_such_folder/x.txt"));
  EXPECT_FALSE(w.IsOpen());
}

TEST(Files, ReplaceFileSwapsTheContent) {
  ASSERT_TRUE(files::ReplaceFile("replace.txt", "one"));
  ASSERT_TRUE(files::ReplaceFile("replace.txt", "two"));
  EXPECT_EQ(probe::ReadFile("replace.txt"), "two");
  EXPECT_FALSE(files::Exists("replace.txt.tmp"));
  EXPECT_FALSE(files::ReplaceFile("no_such_folder/x.txt", "x"));
}

}  // namespace
