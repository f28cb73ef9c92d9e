#include "platform/files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "child_probe.h"
#include "replace_fixture.h"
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

using Replacing = ReplaceTest;

// The replacement takes a name that no file has: a file of the name a try meets (the old fixed
// name among them) is neither written, nor moved into place, nor removed.
TEST_F(Replacing, FilesOfOtherNamesStayAsTheyAre) {
  Put("velmora_Win.ini", "old");
  Put("velmora_Win.ini.tmp", "someone's");
  Put("velmora_Win.ini.taken.tmp", "another's");
  files::TakeReplacementSuffixes({".tmp", ".taken.tmp"});
  ASSERT_TRUE(files::ReplaceFile("velmora_Win.ini", "new"));
  EXPECT_EQ(probe::ReadFile("velmora_Win.ini"), "new");
  EXPECT_EQ(probe::ReadFile("velmora_Win.ini.tmp"), "someone's");
  EXPECT_EQ(probe::ReadFile("velmora_Win.ini.taken.tmp"), "another's");
  EXPECT_EQ(Entries(),
            (std::vector<std::string>{"velmora_Win.ini", "velmora_Win.ini.taken.tmp", "velmora_Win.ini.tmp"}));
  // A new file too.
  ASSERT_TRUE(files::ReplaceFile("new.ini", "first"));
  EXPECT_EQ(probe::ReadFile("new.ini"), "first");
  EXPECT_EQ(Entries().size(), 4u);
}

// A replacement that cannot be made leaves every file as it was and no file of its own: where
// every name it tries is taken, where the name is a folder, where the file is read-only.
TEST_F(Replacing, RefusedReplacementChangesNothing) {
  Put("velmora_Win.ini", "old");
  Put("velmora_Win.ini.tmp", "someone's");
  std::vector<std::string> taken;
  for (int i = 0; i < files::kReplacementTries; ++i) {
    taken.push_back(".taken" + std::to_string(i) + ".tmp");
    Put("velmora_Win.ini" + taken.back(), "taken");
  }
  fs::create_directory("folder.ini");
  Put("protected.ini", "mine");
  ASSERT_TRUE(test_sys::MakeReadOnly("protected.ini"));
  const std::vector<std::string> before = Entries();

  files::TakeReplacementSuffixes(taken);
  EXPECT_FALSE(files::ReplaceFile("velmora_Win.ini", "new"));
  files::TakeReplacementSuffixes({".tmp"});
  EXPECT_FALSE(files::ReplaceFile("folder.ini", "new"));
  EXPECT_FALSE(files::ReplaceFile("protected.ini", "theirs"));

  EXPECT_EQ(Entries(), before);
  EXPECT_TRUE(fs::is_directory("folder.ini"));
  EXPECT_EQ(probe::ReadFile("velmora_Win.ini"), "old");
  EXPECT_EQ(probe::ReadFile("velmora_Win.ini.tmp"), "someone's");
  EXPECT_EQ(probe::ReadFile("protected.ini"), "mine");
  for (const std::string& t : taken) EXPECT_EQ(probe::ReadFile("velmora_Win.ini" + t), "taken");
  fs::permissions("protected.ini", fs::perms::owner_write, fs::perm_options::add);
}

}  // namespace
