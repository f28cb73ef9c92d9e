#include "platform/profile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>
#include <fstream>

#include "child_probe.h"
#include "support/test_sys.h"

namespace {

class Profile : public ::testing::Test {
 protected:
  const std::string path = "profile_test.ini";
  void SetUp() override { std::remove(path.c_str()); }
  void TearDown() override { std::remove(path.c_str()); }
  void Put(const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
  // The file as text: UTF-8 with LF, whatever form this system writes it in.
  std::string Content() { return test_sys::AsUtf8Text(probe::ReadFile(path)); }
};

TEST_F(Profile, MissingFileOrKeyGivesTheDefault) {
  EXPECT_EQ(profile::GetString("Mode", "Lang", "ENU", path), "ENU");
  EXPECT_EQ(profile::GetInt("Mode", "BusyModeIndex", 1, path), 1);
  Put("[Mode]\nLang=JPN\n[Other]\nFightFunc=NA\n");
  EXPECT_EQ(profile::GetString("Mode", "FightFunc", "WP", path), "WP");  // only in another section
  EXPECT_EQ(profile::GetString("Editor", "Lang", "x", path), "x");
  EXPECT_EQ(profile::GetInt("Mode", "Missing", -3, path), -3);
}

TEST_F(Profile, MatchesWithoutCaseAndTrims) {
  Put("; comment\r\n [ mode ] \r\n  lang =  JPN \t\r\nPath= \"C:\\a b\\\" \r\nEmpty=\r\n#Lang=ENU\r\n");
  EXPECT_EQ(profile::GetString("MODE", "Lang", "ENU", path), "JPN");
  EXPECT_EQ(profile::GetString("Mode", "path", "", path), "C:\\a b\\");  // one pair of quotes goes
  EXPECT_EQ(profile::GetString("Mode", "Empty", "dflt", path), "");     // present but empty
}

TEST_F(Profile, IntegersParseTheLeadingNumber) {
  Put("[M]\na=42\nb= -7 \nc=12abc\nd=abc\ne=99999999999\nf=\n");
  const std::pair<const char*, int32_t> cases[] = {{"a", 42}, {"b", -7}, {"c", 12}, {"d", 0}, {"e", 2147483647}, {"f", 0}};
  for (const auto& c : cases) EXPECT_EQ(profile::GetInt("M", c.first, 5, path), c.second) << c.first;
}

TEST_F(Profile, ValuesAreCutTo255Bytes) {
  Put("[M]\nlong=" + std::string(300, 'x') + "\n");
  EXPECT_EQ(profile::GetString("M", "long", "", path).size(), 255u);
  EXPECT_EQ(profile::GetString("M", "long", "", path, 4), "xxx");
}

TEST_F(Profile, NewKeysAreAppendedInOrderOfWriting) {
  ASSERT_TRUE(profile::WriteString("Mode", "Lang", "ENU", path));
  ASSERT_TRUE(profile::WriteString("Mode", "FightFunc", "WP", path));
  ASSERT_TRUE(profile::WriteString("Assembler", "LastAssembledSrcFilePath", "/a/表.txt", path));
  ASSERT_TRUE(profile::WriteString("Mode", "TimeFunction", "QPC", path));
  ASSERT_TRUE(profile::WriteString("Editor", "TextEditorPath1", "", path));
  EXPECT_EQ(Content(),
            u8"[Mode]\nLang=ENU\nFightFunc=WP\nTimeFunction=QPC\n"
            u8"[Assembler]\nLastAssembledSrcFilePath=/a/表.txt\n"
            u8"[Editor]\nTextEditorPath1=\n");
  EXPECT_EQ(profile::GetString("Assembler", "LastAssembledSrcFilePath", "", path), "/a/表.txt");
}

TEST_F(Profile, ExistingKeysAreRewrittenInPlace) {
  Put("; keep me\n[mode]\nLANG=JPN\nOther=1\n\n[Editor]\nTextEditorIndex=2\n");
  ASSERT_TRUE(profile::WriteString("Mode", "Lang", "ENU", path));
  ASSERT_TRUE(profile::WriteString("Mode", "New", "n", path));
  ASSERT_TRUE(profile::WriteString("editor", "textEditorIndex", "0", path));
  EXPECT_EQ(Content(), "; keep me\n[mode]\nLang=ENU\nOther=1\nNew=n\n\n[Editor]\ntextEditorIndex=0\n");
}

TEST_F(Profile, ALineEndCannotBeWritten) {
  Put("[Mode]\nLang=JPN\n");
  EXPECT_FALSE(profile::WriteString("Mode", "Lang", "ENU\n[Mode]\nFightFunc=NH", path));
  EXPECT_FALSE(profile::WriteString("Mode", "Lang\r", "ENU", path));
  EXPECT_EQ(Content(), "[Mode]\nLang=JPN\n");
}

TEST_F(Profile, AFileInCp932IsReadAsIs) {
  Put("[M]\nk=\x95\x5C\n");  // not UTF-8: taken as CP932 already
  EXPECT_EQ(profile::GetString("M", "k", "", path), "表");
}

// The settings as the program leaves them: every key written, then all of them again, and each
// read back.
TEST_F(Profile, WrittenTwiceInARowAndReadBack) {
  const std::vector<std::array<std::string, 3>> keys = {
      {"Mode", "Lang", "JPN"},          {"Mode", "FightFunc", "NWW"},      {"Mode", "TimeFunction", "QPC"},
      {"Mode", "TimeFuncIntFlag", "2"}, {"Mode", "SimpleTitleIndex", "1"}, {"Mode", "BusyModeIndex", "0"},
      {"Mode", "SilentModeIndex", "1"}, {"Assembler", "LastAssembledSrcFilePath", "C:\\表 & x\\a.txt"},
      {"Editor", "TextEditorIndex", "2"}, {"Editor", "TextEditorPath1", "C:\\ed\\ed.exe"},
      {"Editor", "TextEditorPath2", ""}};
  for (int round = 0; round < 2; ++round) {
    for (const auto& k : keys) ASSERT_TRUE(profile::WriteString(k[0], k[1], k[2], path)) << round << k[1];
  }
  for (const auto& k : keys) EXPECT_EQ(profile::GetString(k[0], k[1], "missing", path), k[2]) << k[1];
  EXPECT_EQ(profile::GetInt("Mode", "TimeFuncIntFlag", 9, path), 2);
  // Each key once: three section lines and eleven keys, nothing doubled by the second round.
  const std::string text = Content();
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 14) << text;
}

TEST_F(Profile, UnwritableFileIsReported) {
  EXPECT_FALSE(profile::WriteString("M", "k", "v", "no_such_folder/x.ini"));
}

}  // namespace
