#include "platform/files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "child_probe.h"
#include "support/test_sys.h"

namespace fs = std::filesystem;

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

TEST(Files, ReadsByCp932Name) {
  const std::string name = "読込テスト.txt";  // CP932 inside the program
  std::ofstream(fs::u8path(u8"読込テスト.txt"), std::ios::binary) << "x\r\ny\x1Az";
  std::string bytes;
  ASSERT_TRUE(files::ReadAllBytes(name, bytes));
  EXPECT_EQ(bytes, "x\r\ny\x1Az");  // bytes as they are; text mode is the reader's business
  EXPECT_TRUE(files::Exists(name));
  EXPECT_TRUE(files::CanRead(name));
  EXPECT_FALSE(files::IsFolder(name));
  fs::remove(fs::u8path(u8"読込テスト.txt"));
}

TEST(Files, MissingFileOrFolderIsNotRead) {
  std::string bytes = "junk";
  EXPECT_FALSE(files::ReadAllBytes("no_such_file.txt", bytes));
  EXPECT_TRUE(bytes.empty());
  fs::create_directories(fs::u8path(u8"フォルダ"));
  EXPECT_TRUE(files::IsFolder("フォルダ"));
  EXPECT_TRUE(files::Exists("フォルダ"));
  EXPECT_FALSE(files::CanRead("フォルダ"));
  EXPECT_FALSE(files::ReadAllBytes("フォルダ", bytes));
  EXPECT_FALSE(files::Exists("no_such_file.txt"));
  EXPECT_FALSE(files::CanRead(""));
}

// A name with no form on the file system (a lone lead byte, a NUL) is not found; nothing throws.
TEST(Files, NameThatCannotBeConverted) {
  const std::string names[] = {"bad\x81", std::string("a\0b", 3), "\x85\x40.txt"};
  for (const std::string& name : names) {
    std::string bytes;
    EXPECT_FALSE(files::ReadAllBytes(name, bytes));
    EXPECT_FALSE(files::Exists(name));
    EXPECT_FALSE(files::IsFolder(name));
    EXPECT_FALSE(files::CanRead(name));
    EXPECT_EQ(files::Open(name, "wb"), nullptr);
    EXPECT_FALSE(files::ReplaceFile(name, "x"));
    files::TextWriter w;
    EXPECT_FALSE(w.Open(name));
  }
}

TEST(Files, TextWriterFailsOnAMissingFolder) {
  files::TextWriter w;
  EXPECT_FALSE(w.Open("no_such_folder/x.txt"));
  EXPECT_FALSE(w.IsOpen());
}

TEST(Files, ReplaceFileSwapsTheContent) {
  ASSERT_TRUE(files::ReplaceFile("replace.txt", "one"));
  ASSERT_TRUE(files::ReplaceFile("replace.txt", "two"));
  EXPECT_EQ(probe::ReadFile("replace.txt"), "two");
  EXPECT_FALSE(files::Exists("replace.txt.tmp"));
  EXPECT_FALSE(files::ReplaceFile("no_such_folder/x.txt", "x"));
  ASSERT_TRUE(files::ReplaceFile("置換.txt", "three"));
  EXPECT_EQ(probe::ReadFile(u8"置換.txt"), "three");
}

// A file the user made read-only keeps its content, also where the system would let this
// user write it (root on POSIX systems).
TEST(Files, ReadOnlyFileIsNotReplaced) {
  fs::remove("protected.txt");
  std::ofstream("protected.txt", std::ios::binary) << "mine";
  ASSERT_TRUE(test_sys::MakeReadOnly("protected.txt"));
  EXPECT_FALSE(files::ReplaceFile("protected.txt", "theirs"));
  EXPECT_EQ(probe::ReadFile("protected.txt"), "mine");
  EXPECT_FALSE(files::Exists("protected.txt.tmp"));
  fs::permissions("protected.txt", fs::perms::owner_write, fs::perm_options::add);
  fs::remove("protected.txt");
}

}  // namespace
