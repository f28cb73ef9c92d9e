#include "platform/profile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "child_probe.h"
#include "platform/codec.h"
#include "platform/files.h"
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

// A value is never cut, whatever its length: a path cut on reading would be saved cut.
TEST_F(Profile, LongValuesAreReadAndWrittenWhole) {
  std::string kanji;
  for (int i = 0; i < 200; ++i) kanji += u8"表";
  const std::string ascii(1000, 'x');
  Put(u8"[M]\nlong=" + ascii + u8"\npath=C:\\" + kanji + u8"\\a.txt\n");
  EXPECT_EQ(profile::GetString("M", "long", "", path), ascii);
  const std::string cp932 = profile::GetString("M", "path", "", path);
  EXPECT_EQ(cp932.size(), 3u + 400u + 6u);
  EXPECT_EQ(codec::Cp932ToUtf8Lossy(cp932), u8"C:\\" + kanji + u8"\\a.txt");
  ASSERT_TRUE(profile::WriteString("M", "path", cp932 + "x", path));
  EXPECT_EQ(codec::Cp932ToUtf8Lossy(profile::GetString("M", "path", "", path)), u8"C:\\" + kanji + u8"\\a.txtx");
  EXPECT_EQ(profile::GetString("M", "long", "", path), ascii);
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

// A batch writes every key or none. A line end in any of its texts, a read-only file or a folder
// of the file's name leave the file as it was, the keys set before the failing one unwritten too;
// a batch that changes no value writes nothing, so a read-only file that holds them is no failure.
TEST_F(Profile, BatchWritesEveryKeyOrNone) {
  const std::string before = "; keep\r\n[Mode]\r\nLang=JPN\r\nTimeFuncIntFlag=01\r\n";
  const auto batch = [this](const std::array<std::string, 3>& last) {
    profile::Batch b(path);
    b.SetString("Mode", "Lang", "ENU");
    b.SetInt("Mode", "TimeFuncIntFlag", 2);
    b.SetString("Editor", "TextEditorPath1", "ed");
    b.SetString(last[0], last[1], last[2]);
    return b;
  };
  const std::array<std::string, 3> withLineEnds[] = {{"Assembler", "LastAssembledSrcFilePath", "a\rb.txt"},
                                                     {"Assembler", "LastAssembledSrcFilePath", "a.txt\n"},
                                                     {"Assembler", "Last\r\nPath", "a.txt"},
                                                     {"Assem\nbler", "LastAssembledSrcFilePath", "a.txt"}};
  for (const auto& last : withLineEnds) {
    Put(before);
    EXPECT_FALSE(batch(last).Save()) << last[0] << last[1] << last[2];
    EXPECT_EQ(probe::ReadFile(path), before);
  }
  const std::array<std::string, 3> fine = {"Assembler", "LastAssembledSrcFilePath", "a.txt"};

  Put(before);
  ASSERT_TRUE(test_sys::MakeReadOnly(path));
  EXPECT_FALSE(batch(fine).Save());
  EXPECT_EQ(probe::ReadFile(path), before);
  profile::Batch same(path);
  same.SetString("mode", "LANG", "JPN");
  same.SetInt("Mode", "TimeFuncIntFlag", 1);
  EXPECT_TRUE(same.Save());
  EXPECT_EQ(probe::ReadFile(path), before);
  std::filesystem::permissions(path, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);

  std::filesystem::remove(path);
  std::filesystem::create_directory(path);
  EXPECT_FALSE(batch(fine).Save());
  EXPECT_TRUE(std::filesystem::is_directory(path) && std::filesystem::is_empty(path));
  std::filesystem::remove(path);

  // Written, all of them in one replacement.
  Put(before);
  ASSERT_TRUE(batch(fine).Save());
  EXPECT_EQ(probe::ReadFile(path),
            "; keep\r\n[Mode]\r\nLang=ENU\r\nTimeFuncIntFlag=2\r\n[Editor]\r\nTextEditorPath1=ed\r\n"
            "[Assembler]\r\nLastAssembledSrcFilePath=a.txt\r\n");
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

// The forms a settings file is met in, and the bytes of a text (UTF-8, lines ended by LF) in
// each of them with the given line end.
enum class FileForm { kUtf16Le, kUtf16Be, kUtf8Mark, kUtf8, kCp932, kAscii };

std::string Utf16Bytes(const std::wstring& units, bool bigEndian) {
  std::string bytes;
  for (wchar_t w : units) {
    const auto u = static_cast<unsigned>(w) & 0xFFFF;
    const char hi = static_cast<char>(u >> 8), lo = static_cast<char>(u & 0xFF);
    bytes += bigEndian ? std::string{hi, lo} : std::string{lo, hi};
  }
  return bytes;
}

std::string InForm(FileForm form, const std::string& utf8, const std::string& eol) {
  std::string text;
  for (char c : utf8) text += c == '\n' ? eol : std::string(1, c);
  std::wstring units;
  EXPECT_TRUE(codec::Utf8ToUtf16(text, units));
  std::string cp932;
  // An ASCII file takes the form of the text files this system writes.
  const bool systemCp932 = files::TextFileBytes("\x95\x5C") == "\x95\x5C";
  switch (form) {
    case FileForm::kUtf16Le: return "\xFF\xFE" + Utf16Bytes(units, false);
    case FileForm::kUtf16Be: return "\xFE\xFF" + Utf16Bytes(units, true);
    case FileForm::kUtf8Mark: return "\xEF\xBB\xBF" + text;
    case FileForm::kUtf8: return text;
    case FileForm::kAscii:
      if (!systemCp932) return text;
      [[fallthrough]];
    case FileForm::kCp932: EXPECT_TRUE(codec::Utf16ToCp932(units, cp932)) << utf8; return cp932;
  }
  return text;
}

// A key read, one rewritten, one added to its section and one in a new section: the file comes
// back in its own form and line ends, and what the writer did not change keeps its bytes (a
// Hangul comment in a UTF-16 or UTF-8 file included).
TEST_F(Profile, FileKeepsItsFormWhenWritten) {
  struct Row {
    const char* name;
    FileForm form;
    std::string comment, srcPath;
  };
  const std::string hangul = u8"; 설정 파일 — 表";
  const std::string japanese = u8"C:\\表\\b.txt";
  const Row rows[] = {
      {"UTF-16 LE", FileForm::kUtf16Le, hangul, japanese}, {"UTF-16 BE", FileForm::kUtf16Be, hangul, japanese},
      {"UTF-8 mark", FileForm::kUtf8Mark, hangul, japanese}, {"UTF-8", FileForm::kUtf8, hangul, japanese},
      {"CP932", FileForm::kCp932, u8"; 設定ファイル", japanese}, {"ASCII", FileForm::kAscii, "; settings", "C:\\a\\b.txt"},
  };
  for (const Row& row : rows) {
    for (const std::string eol : {"\r\n", "\n"}) {
      SCOPED_TRACE(std::string(row.name) + (eol.size() == 2 ? " CR LF" : " LF"));
      const std::string before = row.comment + "\n[Mode]\nLang=ENU\n[Assembler]\nLastAssembledSrcFilePath=" + row.srcPath + "\n";
      Put(InForm(row.form, before, eol));
      EXPECT_EQ(profile::GetString("mode", "LANG", "", path), "ENU");
      EXPECT_EQ(codec::Cp932ToUtf8Lossy(profile::GetString("Assembler", "LastAssembledSrcFilePath", "", path)), row.srcPath);

      ASSERT_TRUE(profile::WriteString("Mode", "Lang", "JPN", path));
      ASSERT_TRUE(profile::WriteString("Mode", "FightFunc", "NA", path));
      ASSERT_TRUE(profile::WriteString("Editor", "TextEditorPath1", "C:\\エディタ\\ed.exe", path));
      const std::string after = row.comment + "\n[Mode]\nLang=JPN\nFightFunc=NA\n[Assembler]\nLastAssembledSrcFilePath=" +
                                row.srcPath + u8"\n[Editor]\nTextEditorPath1=C:\\エディタ\\ed.exe\n";
      EXPECT_EQ(probe::ReadFile(path), InForm(row.form, after, eol));
      EXPECT_EQ(profile::GetString("Editor", "TextEditorPath1", "", path), "C:\\エディタ\\ed.exe");
      EXPECT_EQ(profile::GetInt("MODE", "fightfunc", 7, path), 0);
    }
  }
}

// In a UTF-16 file: a comment with a lone surrogate, a line ended by LF alone in a CR LF file and
// a value that CP932 cannot hold stay as they were; that value reads with '?', and written back
// as it reads it keeps its line. A last line without a line end gets one when it is rewritten.
TEST_F(Profile, Utf16LinesTheWriterLeavesKeepTheirBytes) {
  std::wstring units = L"; x\r\n[Editor]\nTextEditorPath1=C:\\ed\\ed.exe\r\nTextEditorPath2=old";
  units[2] = static_cast<wchar_t>(0xD800);
  const size_t at = units.find(L"ed\\ed");
  units[at] = static_cast<wchar_t>(0xD3B8);  // two Hangul syllables
  units[at + 1] = static_cast<wchar_t>(0xC9D1);
  Put("\xFF\xFE" + Utf16Bytes(units, false));
  EXPECT_EQ(profile::GetString("Editor", "TextEditorPath1", "", path), "C:\\??\\ed.exe");
  ASSERT_TRUE(profile::WriteString("Editor", "TextEditorPath1", "C:\\??\\ed.exe", path));
  ASSERT_TRUE(profile::WriteString("Editor", "TextEditorPath2", "new", path));
  const std::wstring expected = units.substr(0, units.size() - 3) + L"new\r\n";
  EXPECT_EQ(probe::ReadFile(path), "\xFF\xFE" + Utf16Bytes(expected, false));
  // Changed, the value is written as it is handed in.
  ASSERT_TRUE(profile::WriteString("Editor", "TextEditorPath1", "C:\\x.exe", path));
  EXPECT_EQ(profile::GetString("Editor", "TextEditorPath1", "", path), "C:\\x.exe");
}

// Every value written back as it reads keeps its line byte for byte: blanks and quotes around
// it, a number written otherwise, characters that CP932 holds only as others (they read as '?'),
// and a UTF-8 file whose comment holds a byte that is not UTF-8, which stays UTF-8.
TEST_F(Profile, ValuesWrittenAsTheyReadKeepTheirLines) {
  const std::string others[] = {u8"〜", u8"—", u8"−", u8"‖", u8"¢", u8"£", u8"¬", u8"¥", u8"‾"};
  for (const std::string& other : others) {
    const std::string before = "; caf\xE9\n[Assembler]\nLastAssembledSrcFilePath = " + std::string(u8"/home/u/") + other +
                               u8"/日本語.txt \n[Mode]\nLang=\"JPN\"\nTimeFuncIntFlag = 01 ; QPC\n";
    Put(before);
    const std::string src = profile::GetString("Assembler", "LastAssembledSrcFilePath", "", path);
    EXPECT_EQ(codec::Cp932ToUtf8Lossy(src), u8"/home/u/?/日本語.txt") << other;
    EXPECT_EQ(profile::GetString("Mode", "Lang", "", path), "JPN");
    ASSERT_TRUE(profile::WriteString("Assembler", "LastAssembledSrcFilePath", src, path));
    ASSERT_TRUE(profile::WriteString("Mode", "Lang", "JPN", path));
    ASSERT_TRUE(profile::WriteInt("Mode", "TimeFuncIntFlag", profile::GetInt("Mode", "TimeFuncIntFlag", 0, path), path));
    EXPECT_EQ(probe::ReadFile(path), before) << other;
    // A value that changes is written in the file's form, UTF-8; the other lines stay.
    ASSERT_TRUE(profile::WriteString("Mode", "Lang", "ENU", path));
    ASSERT_TRUE(profile::WriteInt("Mode", "TimeFuncIntFlag", 2, path));
    ASSERT_TRUE(profile::WriteString("Editor", "TextEditorPath1", "C:\\表\\ed.exe", path));
    EXPECT_EQ(probe::ReadFile(path), before.substr(0, before.find("[Mode]")) +
                                         u8"[Mode]\nLang=ENU\nTimeFuncIntFlag=2\n[Editor]\nTextEditorPath1=C:\\表\\ed.exe\n");
  }
  // A UTF-8 path read as UTF-8 although a comment is not; where the lines read are ASCII, the
  // comment decides as before.
  Put(u8"[Assembler]\n; caf\xE9\nLastAssembledSrcFilePath=日本語.txt\n");
  EXPECT_EQ(profile::GetString("Assembler", "LastAssembledSrcFilePath", "", path), "日本語.txt");
  Put("# \x95\x5C\n[Mode]\nLang=JPN\n");
  ASSERT_TRUE(profile::WriteString("Editor", "TextEditorPath1", "表", path));
  EXPECT_EQ(probe::ReadFile(path), "# \x95\x5C\n[Mode]\nLang=JPN\n[Editor]\nTextEditorPath1=\x95\x5C\n");
}

// A line's text ends at its first CR or LF, and its end is every CR after it and one LF: each
// form of line end reads right (no CR in a value), comes back byte for byte where nothing
// changed, and the lines added take the file's first line end, as a last line without one does.
TEST_F(Profile, EveryFormOfLineEndEndsOneLine) {
  struct Row {
    const char* name;
    FileForm form;
    std::array<std::string, 3> ends;
  };
  const Row rows[] = {
      {"LF", FileForm::kAscii, {"\n", "\n", "\n"}},
      {"CR LF", FileForm::kAscii, {"\r\n", "\r\n", "\r\n"}},
      {"CR", FileForm::kAscii, {"\r", "\r", "\r"}},
      {"CR CR LF", FileForm::kAscii, {"\r\r\n", "\r\r\n", "\r\r\n"}},
      {"mixed", FileForm::kAscii, {"\r\n", "\r", "\r\r\n"}},
      {"CR, last line without end", FileForm::kAscii, {"\r", "\r", ""}},
      {"LF, last line with a lone CR", FileForm::kAscii, {"\n", "\n", "\r"}},
      {"LF, last line with CR CR LF", FileForm::kAscii, {"\n", "\n", "\r\r\n"}},
      {"UTF-8 mark, CR", FileForm::kUtf8Mark, {"\r", "\r", "\r"}},
      {"UTF-16 LE, CR", FileForm::kUtf16Le, {"\r", "\r", "\r"}},
      {"UTF-16 BE, CR CR LF", FileForm::kUtf16Be, {"\r\r\n", "\r\r\n", "\r"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const auto& e = row.ends;
    const std::string before = "[Mode]" + e[0] + "Lang=JPN" + e[1] + "FightFunc=WP" + e[2];
    Put(InForm(row.form, before, "\n"));
    EXPECT_EQ(profile::GetString("Mode", "Lang", "", path), "JPN");
    EXPECT_EQ(profile::GetString("Mode", "FightFunc", "", path), "WP");
    ASSERT_TRUE(profile::WriteString("Mode", "Lang", "JPN", path));
    ASSERT_TRUE(profile::WriteString("Mode", "FightFunc", "WP", path));
    EXPECT_EQ(probe::ReadFile(path), InForm(row.form, before, "\n"));
    ASSERT_TRUE(profile::WriteString("Mode", "Lang", "ENU", path));
    ASSERT_TRUE(profile::WriteString("Mode", "TimeFunction", "QPC", path));
    const std::string after = "[Mode]" + e[0] + "Lang=ENU" + e[1] + "FightFunc=WP" + (e[2].empty() ? e[0] : e[2]) +
                              "TimeFunction=QPC" + e[0];
    EXPECT_EQ(probe::ReadFile(path), InForm(row.form, after, "\n"));
  }
  // Cut at CR alone, the lines read decide the form: a Latin-1 comment does not make the path CP932.
  Put(u8"; caf\xE9\r[Assembler]\rLastAssembledSrcFilePath=日本語.txt\r");
  EXPECT_EQ(profile::GetString("Assembler", "LastAssembledSrcFilePath", "", path), "日本語.txt");
}

// A line added before an empty line never joins it, whatever the file's first line end: a CR
// alone before an empty line that ends in an LF gets an LF, so that the empty line stays a line
// of its own and the whole file reads back as written, in every form. Added lines before other
// lines, and before an empty line of a CR alone (CR CR in a file of CRs), keep the CR.
TEST_F(Profile, AnAddedLineNeverJoinsAnEmptyLineAfterIt) {
  struct Row {
    const char* name;
    FileForm form;
    std::string before, after;  // LF stands for itself: the rows name every end
  };
  const Row rows[] = {
      {"CR first, LF LF", FileForm::kAscii, "[Mode]\rLang=ENU\n\n", "[Mode]\rLang=ENU\nFightFunc=WP\rTimeFunction=QPC\r\n\n"},
      {"UTF-16 LE", FileForm::kUtf16Le, "[Mode]\rLang=ENU\n\n", "[Mode]\rLang=ENU\nFightFunc=WP\rTimeFunction=QPC\r\n\n"},
      {"UTF-16 BE", FileForm::kUtf16Be, "[Mode]\rLang=ENU\n\n", "[Mode]\rLang=ENU\nFightFunc=WP\rTimeFunction=QPC\r\n\n"},
      {"UTF-8 mark", FileForm::kUtf8Mark, "[Mode]\rLang=ENU\n\n", "[Mode]\rLang=ENU\nFightFunc=WP\rTimeFunction=QPC\r\n\n"},
      {"CR first, empty CR LF", FileForm::kAscii, "[Mode]\r\rLang=ENU\n\r\n[Editor]\r\r",
       "[Mode]\r\rLang=ENU\nFightFunc=WP\rTimeFunction=QPC\r\n\r\n[Editor]\r\r"},
      {"empty line with a CR alone", FileForm::kAscii, "[Mode]\rLang=ENU\n\r[Editor]\r",
       "[Mode]\rLang=ENU\nFightFunc=WP\rTimeFunction=QPC\r\r[Editor]\r"},
      {"CR file with an empty line", FileForm::kAscii, "[Mode]\rLang=ENU\r\r[Assembler]\rLastAssembledSrcFilePath=x.txt\r",
       "[Mode]\rLang=ENU\rFightFunc=WP\rTimeFunction=QPC\r\r[Assembler]\rLastAssembledSrcFilePath=x.txt\r"},
      {"UTF-16 LE CR file with an empty line", FileForm::kUtf16Le, "[Mode]\rLang=ENU\r\r[Editor]\r",
       "[Mode]\rLang=ENU\rFightFunc=WP\rTimeFunction=QPC\r\r[Editor]\r"},
      {"LF first: nothing added", FileForm::kAscii, "[Mode]\nLang=ENU\r\r",
       "[Mode]\nLang=ENU\rFightFunc=WP\nTimeFunction=QPC\n\r"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Put(InForm(row.form, row.before, "\n"));
    profile::Batch batch(path);
    batch.SetString("Mode", "Lang", "ENU");
    batch.SetString("Mode", "FightFunc", "WP");
    batch.SetString("Mode", "TimeFunction", "QPC");
    ASSERT_TRUE(batch.Save());
    EXPECT_EQ(probe::ReadFile(path), InForm(row.form, row.after, "\n"));
    EXPECT_EQ(profile::GetString("Mode", "FightFunc", "", path), "WP");
  }
}

// A file without any line end, or an empty one, takes this system's; what it holds stays.
TEST_F(Profile, FileWithoutALineEndTakesTheSystems) {
  const std::string own = files::TextFileBytes("\n");
  for (const std::string& before : {std::string("[Mode]"), std::string()}) {
    Put(before);
    ASSERT_TRUE(profile::WriteString("Mode", "Lang", "JPN", path));
    EXPECT_EQ(probe::ReadFile(path), "[Mode]" + own + "Lang=JPN" + own) << before;
  }
}

// Every value written reads back as written. Some CP932 texts are well-formed UTF-8 (the
// half-width katakana \xC3\xBD, "ý" in UTF-8): a file that only they would make UTF-8 is
// written as UTF-8 with its mark, every line's text kept with its line end. Where CP932 text
// that is no UTF-8 stands beside them, in a value or a comment, the file stays CP932; a file of
// UTF-8 takes them as UTF-8.
TEST_F(Profile, ValuesReadBackAsWritten) {
  const std::string tesu = "\xC3\xBD.txt";  // half-width katakana TE, SU in CP932
  const bool systemCp932 = files::TextFileBytes("\x95\x5C") == "\x95\x5C";
  struct Row {
    const char* name;
    std::string before, after;
  };
  const Row rows[] = {
      {"CP932 comment", "; \x90\xDD\x92\xE8\r\n[Mode]\r\nLang=ENU\r\n",
       "; \x90\xDD\x92\xE8\r\n[Mode]\r\nLang=ENU\r\n[Assembler]\r\nLastAssembledSrcFilePath=" + tesu + "\r\n"},
      {"CP932 comment, CR alone", "# \x95\x5C\r[Mode]\rLang=ENU\r",
       "# \x95\x5C\r[Mode]\rLang=ENU\r[Assembler]\rLastAssembledSrcFilePath=" + tesu + "\r"},
      {"UTF-8 comment", u8"; 設定\n[Mode]\nLang=ENU\n",
       u8"; 設定\n[Mode]\nLang=ENU\n[Assembler]\nLastAssembledSrcFilePath=ﾃｽ.txt\n"},
      {"CP932 value", "[Editor]\nTextEditorPath1=\x95\x5C\n",
       "[Editor]\nTextEditorPath1=\x95\x5C\n[Assembler]\nLastAssembledSrcFilePath=" + tesu + "\n"},
      {"UTF-8", u8"[Editor]\nTextEditorPath1=表\n", u8"[Editor]\nTextEditorPath1=表\n[Assembler]\nLastAssembledSrcFilePath=ﾃｽ.txt\n"},
      {"new file", "",
       systemCp932 ? u8"\xEF\xBB\xBF[Assembler]\r\nLastAssembledSrcFilePath=ﾃｽ.txt\r\n"
                   : u8"[Assembler]\nLastAssembledSrcFilePath=ﾃｽ.txt\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Put(row.before);
    ASSERT_TRUE(profile::WriteString("Assembler", "LastAssembledSrcFilePath", tesu, path));
    EXPECT_EQ(profile::GetString("Assembler", "LastAssembledSrcFilePath", "", path), tesu);
    EXPECT_EQ(probe::ReadFile(path), row.after);
    // Read back as written, the file takes other values in its new form.
    ASSERT_TRUE(profile::WriteString("Mode", "Lang", "JPN", path));
    EXPECT_EQ(profile::GetString("Assembler", "LastAssembledSrcFilePath", "", path), tesu);
    EXPECT_EQ(profile::GetString("Mode", "Lang", "", path), "JPN");
  }
}

// Each line is judged on its own: a Shift-JIS line that ends in a lead byte of a UTF-8 pair (the
// half-width TE, C3) before one that begins with a trail byte (SU, BD) is no UTF-8, whatever the
// line end between them. Written back as 123 writes it, the file stays Shift-JIS and reads the
// same.
TEST_F(Profile, EachLineIsJudgedOnItsOwn) {
  const std::string te = "src/a\xC3";  // src/a and half-width TE, in Shift-JIS
  for (const std::string eol : {"\r\n", "\n", "\r"}) {
    SCOPED_TRACE(::testing::PrintToString(eol));
    Put("[Mode]" + eol + "Lang=ENU" + eol + "[Assembler]" + eol + "LastAssembledSrcFilePath=" + te + eol + "\xBD=1" + eol);
    ASSERT_EQ(profile::GetString("Assembler", "LastAssembledSrcFilePath", "", path), te);
    profile::Batch batch(path);
    batch.SetString("Mode", "Lang", "JPN");
    batch.SetString("Assembler", "LastAssembledSrcFilePath", te);
    batch.SetString("Editor", "TextEditorPath1", "\x95\x5C");  // a Shift-JIS value added
    ASSERT_TRUE(batch.Save());
    EXPECT_EQ(probe::ReadFile(path), "[Mode]" + eol + "Lang=JPN" + eol + "[Assembler]" + eol +
                                         "LastAssembledSrcFilePath=" + te + eol + "\xBD=1" + eol + "[Editor]" + eol +
                                         "TextEditorPath1=\x95\x5C" + eol);
    EXPECT_EQ(profile::GetString("Assembler", "LastAssembledSrcFilePath", "", path), te);
    EXPECT_EQ(profile::GetString("Editor", "TextEditorPath1", "", path), "\x95\x5C");
  }
}

// Where the lines that are no comments read both ways (well-formed UTF-8 that is also CP932
// without a fault, as the half-width ﾕｷ, D5 B7, are), a comment that is no UTF-8 makes the file
// CP932: as Notepad saves "ANSI" text. Where they read one way only, they decide alone; where
// every line reads both ways, the file is UTF-8. 123's writes keep the form and read back.
TEST_F(Profile, CommentsAreHeardWhereTheValuesReadBothWays) {
  const std::string yuki = "\xD5\xB7/\xD5\xB7.txt";  // ﾕｷ/ﾕｷ.txt in Shift-JIS
  const std::string comment = "; \x90\xDD\x92\xE8\x83\x74\x83\x40\x83\x43\x83\x8B";  // ; 設定ファイル
  const std::string utf8 = u8"日本語.txt";
  struct Row {
    const char* name;
    std::string before, value, after;
  };
  const Row rows[] = {
      {"Shift-JIS comment",
       comment + "\r\n[Mode]\r\nLang=ENU\r\n[Assembler]\r\nLastAssembledSrcFilePath=" + yuki + "\r\n", yuki,
       comment + "\r\n[Mode]\r\nLang=JPN\r\n[Assembler]\r\nLastAssembledSrcFilePath=" + yuki + "\r\n"},
      {"Shift-JIS comment, CR alone", "# \x95\x5C\r[Assembler]\rLastAssembledSrcFilePath=" + yuki + "\r", yuki,
       "# \x95\x5C\r[Assembler]\rLastAssembledSrcFilePath=" + yuki + "\r[Mode]\rLang=JPN\r"},
      {"Latin-1 comment, UTF-8 value", "; caf\xE9\n[Assembler]\nLastAssembledSrcFilePath=" + utf8 + "\n",
       "\x93\xFA\x96\x7B\x8C\xEA.txt", "; caf\xE9\n[Assembler]\nLastAssembledSrcFilePath=" + utf8 + "\n[Mode]\nLang=JPN\n"},
      {"every line both ways", "; \xD5\xB7\n[Assembler]\nLastAssembledSrcFilePath=" + yuki + "\n", "?/?.txt",
       "; \xD5\xB7\n[Assembler]\nLastAssembledSrcFilePath=" + yuki + "\n[Mode]\nLang=JPN\n"},
      // 日本 in UTF-8 is also Shift-JIS, while caf+E9 is neither: it tells nothing.
      {"Latin-1 comment, value both ways", "; caf\xE9\n[Mode]\nLang=ENU\n[Assembler]\nLastAssembledSrcFilePath=" +
                                               std::string(u8"日本.txt") + "\n",
       "\x93\xFA\x96\x7B.txt", "; caf\xE9\n[Mode]\nLang=JPN\n[Assembler]\nLastAssembledSrcFilePath=" +
                                    std::string(u8"日本.txt") + "\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Put(row.before);
    ASSERT_EQ(profile::GetString("Assembler", "LastAssembledSrcFilePath", "", path), row.value);
    profile::Batch batch(path);
    batch.SetString("Assembler", "LastAssembledSrcFilePath", row.value);
    batch.SetString("Mode", "Lang", "JPN");
    ASSERT_TRUE(batch.Save());
    EXPECT_EQ(probe::ReadFile(path), row.after);
    EXPECT_EQ(profile::GetString("Assembler", "LastAssembledSrcFilePath", "", path), row.value);
    EXPECT_EQ(profile::GetString("Mode", "Lang", "", path), "JPN");
  }
}

// Blanks or a pair of double quotes at a value's ends would be taken off on reading: such a
// value is written in quotes and reads back whole.
TEST_F(Profile, ValuesWithBlanksOrQuotesAtTheirEndsReadBack) {
  for (const std::string value : {"a.txt\t", " a.txt", "\"a.txt\"", "\"\"", "\"a\" \"b\""}) {
    SCOPED_TRACE(value);
    Put("[Assembler]\nLastAssembledSrcFilePath=x\n");
    ASSERT_TRUE(profile::WriteString("Assembler", "LastAssembledSrcFilePath", value, path));
    EXPECT_EQ(profile::GetString("Assembler", "LastAssembledSrcFilePath", "", path), value);
    EXPECT_EQ(Content(), "[Assembler]\nLastAssembledSrcFilePath=\"" + value + "\"\n");
  }
}

TEST_F(Profile, UnwritableFileIsReported) {
  EXPECT_FALSE(profile::WriteString("M", "k", "v", "no_such_folder/x.ini"));
}

}  // namespace
