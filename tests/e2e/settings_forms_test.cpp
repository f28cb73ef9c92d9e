// The real program with a settings file it must read in its own form, and in a folder whose name
// code page 932 cannot hold: started as a child in a folder of the test's making.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "case_folder.h"
#include "platform/codec.h"
#include "support/test_sys.h"
#include "test_env.h"

namespace fs = std::filesystem;

namespace e2e {
namespace {

class SettingsRun : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = test_sys::MakeTempFolder("velmora-settings-");
    ASSERT_FALSE(root_.empty());
  }
  void TearDown() override { test_sys::RemoveFolder(root_); }

  // Runs the program in folder with input typed; returns its transcript (UTF-8).
  std::string Run(const fs::path& folder, const std::string& input) {
    WriteFile(root_ / "input.txt", input);
    const std::string own = test_sys::GetEnv("VELMORA_E2E_PROGRAM");
    test_sys::ChildSpec spec;
    spec.argv = test_env::ChildArgv(own.empty() ? std::string(VELMORA_E2E_PROGRAM_PATH) : own);
    spec.env = {"LANGUAGE=", "LC_*=", "EDITOR=", "LANG=C"};
    spec.dir = folder.u8string();
    spec.inFile = (root_ / "input.txt").u8string();
    spec.outFile = (root_ / "transcript.txt").u8string();
    spec.timeoutSeconds = test_env::Emulator().empty() ? 60 : 300;
    const test_sys::ChildRun run = test_sys::RunChild(spec);
    EXPECT_FALSE(run.timedOut);
    EXPECT_EQ(run.exitCode, 0);
    return ReadFile(root_ / "transcript.txt");
  }

  fs::path root_;
};

// UTF-16 little endian with its mark and CR LF, from a UTF-8 text with LF.
std::string Utf16LeCrLf(const std::string& utf8) {
  std::string text;
  for (char c : utf8) text += c == '\n' ? std::string("\r\n") : std::string(1, c);
  std::wstring units;
  EXPECT_TRUE(codec::Utf8ToUtf16(text, units));
  std::string bytes = "\xFF\xFE";
  for (wchar_t w : units) {
    bytes += static_cast<char>(static_cast<unsigned>(w) & 0xFF);
    bytes += static_cast<char>((static_cast<unsigned>(w) >> 8) & 0xFF);
  }
  return bytes;
}

// Saved by Notepad as "Unicode": read (the menu is Japanese), and at 123 written back in the same
// form, the comment it cannot show untouched and the new keys in UTF-16 with CR LF.
TEST_F(SettingsRun, Utf16LeFileIsReadAndWrittenBackInItsForm) {
  const std::string head = u8"; 설정 파일\n[Mode]\nLang=JPN\n";
  const std::string last = u8"[Assembler]\nLastAssembledSrcFilePath=表.txt\n";
  WriteFile(root_ / "velmora_Win.ini", Utf16LeCrLf(head + last));
  const std::string transcript = Run(root_, "\n123\n");
  EXPECT_NE(transcript.find(u8"メニュー"), std::string::npos) << transcript;
  EXPECT_EQ(ReadFile(root_ / "velmora_Win.ini"),
            Utf16LeCrLf(head +
                        "FightFunc=WP\nTimeFunction=QPC\nTimeFuncIntFlag=0\nSimpleTitleIndex=0\nBusyModeIndex=1\n"
                        "SilentModeIndex=0\n" +
                        last + "[Editor]\nTextEditorIndex=0\nTextEditorPath1=\nTextEditorPath2=\n"));
}

// A folder with é or Hangul in its name: nothing fails, the settings there are read and written,
// and choice 11 takes the default source by its name relative to the folder.
TEST_F(SettingsRun, FolderWhoseNameCp932CannotHold) {
  const std::string sep = fs::path("a/b").make_preferred().u8string().substr(1, 1);
  for (const char* name : {u8"café", u8"한글 폴더"}) {
    SCOPED_TRACE(name);
    const fs::path folder = root_ / fs::u8path(name);
    fs::create_directories(folder / "src");
    fs::copy_file(fs::u8path(test_env::DataDir()).parent_path() / "src" / "pn3300.txt", folder / "src" / "pn3300.txt");
    WriteFile(folder / "velmora_Win.ini", "[Mode]\nLang=JPN\nFightFunc=AP\n");
    const std::string transcript = Run(folder, "\n11\n\n123\n");
    EXPECT_EQ(transcript.find("iRt="), std::string::npos) << transcript;
    EXPECT_EQ(transcript.find("_getcwd"), std::string::npos) << transcript;
    EXPECT_NE(transcript.find("R_AP"), std::string::npos) << transcript;
    EXPECT_NE(transcript.find(u8"メニュー"), std::string::npos) << transcript;
    EXPECT_NE(transcript.find("'src" + sep + "pn3300.txt'"), std::string::npos) << transcript;
    EXPECT_TRUE(fs::exists(folder / "aaAssembledRegMry.txt"));
    EXPECT_TRUE(fs::exists(folder / "aaResultantRegMry.txt"));
    const std::string written = test_sys::AsUtf8Text(ReadFile(folder / "velmora_Win.ini"));
    EXPECT_EQ(written.rfind("[Mode]\nLang=JPN\nFightFunc=AP\nTimeFunction=QPC\n", 0), 0u) << written;
    EXPECT_NE(written.find("\nLastAssembledSrcFilePath=src" + sep + "pn3300.txt\n"), std::string::npos) << written;
  }
}

// Lines ended by CR alone (an empty line there is CR CR), by CR CR LF (a file converted to CR LF
// twice), and a last line whose end is a lone CR or CR CR LF in a file of LF: the settings are
// read (the session's language and pipeline), and 123 writes without a word of failure, every
// line kept with its bytes and each key added once, with the file's first line end, at the end
// of its section.
TEST_F(SettingsRun, LinesEndedByCrAreReadAndKept) {
  const auto ends = [](const std::string& text, const std::string& end) {
    std::string out;
    for (char c : text) out += c == '\n' ? end : std::string(1, c);
    return out;
  };
  const std::string mode = "[Mode]\nLang=JPN\nFightFunc=NA\n";
  const std::string added = "TimeFunction=QPC\nTimeFuncIntFlag=0\nSimpleTitleIndex=0\nBusyModeIndex=1\nSilentModeIndex=0\n";
  const std::string assembler = "[Assembler]\nLastAssembledSrcFilePath=x.txt\n";
  const std::string editor = "[Editor]\nTextEditorIndex=0\nTextEditorPath1=\nTextEditorPath2=\n";
  struct Row {
    const char* name;
    std::string before, after, menu, pipeline;
  };
  const Row rows[] = {
      {"CR", ends(mode + assembler, "\r"), ends(mode + added + assembler + editor, "\r"), u8"メニュー", "R_NA"},
      {"CR, with an empty line", ends(mode + "\n" + assembler, "\r"), ends(mode + added + "\n" + assembler + editor, "\r"),
       u8"メニュー", "R_NA"},
      {"CR CR LF", ends(mode + assembler, "\r\r\n"), ends(mode + added + assembler + editor, "\r\r\n"), u8"メニュー",
       "R_NA"},
      {"last line with a lone CR", assembler + "[Mode]\nFightFunc=AP\r",
       assembler + "[Mode]\nFightFunc=AP\rLang=ENU\n" + added + editor, "Menu:", "R_AP"},
      {"last line with CR CR LF", assembler + "[Mode]\nFightFunc=AP\r\r\n",
       assembler + "[Mode]\nFightFunc=AP\r\r\nLang=ENU\n" + added + editor, "Menu:", "R_AP"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    WriteFile(root_ / "velmora_Win.ini", row.before);
    const std::string transcript = Run(root_, "\n123\n");
    EXPECT_NE(transcript.find(row.menu), std::string::npos) << transcript;
    EXPECT_NE(transcript.find(row.pipeline), std::string::npos) << transcript;
    EXPECT_EQ(transcript.find("could not be written"), std::string::npos) << transcript;
    EXPECT_EQ(transcript.find(u8"書き込めなかった"), std::string::npos) << transcript;
    EXPECT_EQ(ReadFile(root_ / "velmora_Win.ini"), row.after);
  }
}

// A file chosen at choice 1 whose name in Shift-JIS is also well-formed UTF-8 (the half-width
// katakana ﾃｽ are C3 BD, "ý") and kept at 123 is the file of choice 11 at the next start: in
// velmora's own settings file (Shift-JIS on Windows, which then becomes UTF-8 with its mark), and
// in a Shift-JIS file whose only other characters beyond ASCII stand in a comment, which the
// comment keeps in Shift-JIS.
TEST_F(SettingsRun, NameKeptAt123IsTheFileOfChoice11AtTheNextStart) {
  const fs::path source = fs::u8path(test_env::DataDir()).parent_path() / "src" / "pn100.txt";
  const std::string comment = "; \x90\xDD\x92\xE8\r\n[Mode]\r\nLang=ENU\r\n";  // ; 設定, in Shift-JIS
  for (const std::string& placed : {std::string(), comment}) {
    SCOPED_TRACE(placed.empty() ? "own file" : "Shift-JIS comment");
    const fs::path folder = root_ / (placed.empty() ? "own" : "comment");
    fs::create_directories(folder);
    fs::copy_file(source, folder / fs::u8path(u8"ﾃｽ.txt"));
    if (!placed.empty()) WriteFile(folder / "velmora_Win.ini", placed);
    const std::string first = Run(folder, u8"\n1\nﾃｽ.txt\n\n123\n");
    EXPECT_NE(first.find("Successfully Assembled"), std::string::npos) << first;
    const std::string written = ReadFile(folder / "velmora_Win.ini");
    if (placed.empty()) {
      EXPECT_NE(written.find(u8"LastAssembledSrcFilePath=ﾃｽ.txt"), std::string::npos) << written;
    } else {
      EXPECT_EQ(written.rfind(comment, 0), 0u) << written;
      EXPECT_NE(written.find("\r\nLastAssembledSrcFilePath=\xC3\xBD.txt\r\n"), std::string::npos) << written;
    }

    const std::string second = Run(folder, "\n11\n\n");
    EXPECT_EQ(second.find("Fail to open"), std::string::npos) << second;
    EXPECT_NE(second.find(u8"Reading ﾃｽ.txt"), std::string::npos) << second;
    EXPECT_NE(second.find("Successfully Assembled"), std::string::npos) << second;
  }
}

// A Shift-JIS settings file whose path ends in the half-width TE (C3) before a line that begins
// with SU (BD): each line is judged on its own, so the file is Shift-JIS, choice 11 opens the file
// named, and 123 keeps the file in its form, those two lines byte for byte.
TEST_F(SettingsRun, ShiftJisLinesAreJudgedEachOnItsOwn) {
  fs::create_directories(root_ / "src");
  fs::copy_file(fs::u8path(test_env::DataDir()).parent_path() / "src" / "pn100.txt", root_ / "src" / fs::u8path(u8"aﾃ"));
  const std::string kept = "[Assembler]\r\nLastAssembledSrcFilePath=src/a\xC3\r\n\xBD=1\r\n";
  WriteFile(root_ / "velmora_Win.ini", "[Mode]\r\nLang=ENU\r\n" + kept);
  const std::string transcript = Run(root_, "\n11\n\n123\n");
  EXPECT_EQ(transcript.find("Fail to open"), std::string::npos) << transcript;
  EXPECT_NE(transcript.find(u8"Reading src/aﾃ"), std::string::npos) << transcript;
  EXPECT_NE(transcript.find("Successfully Assembled"), std::string::npos) << transcript;
  const std::string written = ReadFile(root_ / "velmora_Win.ini");
  EXPECT_EQ(written.rfind("[Mode]\r\nLang=ENU\r\nFightFunc=WP\r\n", 0), 0u) << written;
  EXPECT_NE(written.find(kept + "[Editor]\r\n"), std::string::npos) << written;
  EXPECT_NE(Run(root_, "\n11\n\n").find("Successfully Assembled"), std::string::npos);
}

// A path that reads both ways beside a comment. Saved as Notepad saves "ANSI" text (Shift-JIS,
// CR LF, no mark): the half-width ﾕｷ (D5 B7) is also well-formed UTF-8, and the comment, plainly
// Shift-JIS, makes the file Shift-JIS. Saved as UTF-8 with a Latin-1 comment: 日本 is also
// Shift-JIS, but caf+E9 is no Shift-JIS either and tells nothing, so the file stays UTF-8. Either
// way choice 11 reads the file named, and 123 keeps the file in its form.
TEST_F(SettingsRun, CommentDecidesWhereTheValuesReadBothWaysOnlyWhenItIsShiftJis) {
  struct Row {
    const char* name;
    std::string folder, comment, mode, kept, reading, lineEnd;
  };
  const Row rows[] = {
      {"Notepad", u8"ﾕｷ", "; \x90\xDD\x92\xE8\x83\x74\x83\x40\x83\x43\x83\x8B\r\n",  // ; 設定ファイル
       "[Mode]\r\nLang=ENU\r\n", "[Assembler]\r\nLastAssembledSrcFilePath=\xD5\xB7/\xD5\xB7.txt\r\n",
       u8"Reading ﾕｷ/ﾕｷ.txt", "\r\n"},
      {"Latin-1 comment", u8"日本", "; caf\xE9\n", "[Mode]\nLang=ENU\n",
       u8"[Assembler]\nLastAssembledSrcFilePath=日本/日本.txt\n", u8"Reading 日本/日本.txt", "\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const fs::path folder = root_ / row.name;
    fs::create_directories(folder / fs::u8path(row.folder));
    fs::copy_file(fs::u8path(test_env::DataDir()).parent_path() / "src" / "pn100.txt",
                  folder / fs::u8path(row.folder) / fs::u8path(row.folder + ".txt"));
    WriteFile(folder / "velmora_Win.ini", row.comment + row.mode + row.kept);
    const std::string transcript = Run(folder, "\n11\n\n123\n");
    EXPECT_EQ(transcript.find("Fail to open"), std::string::npos) << transcript;
    EXPECT_NE(transcript.find(row.reading), std::string::npos) << transcript;
    EXPECT_NE(transcript.find("Successfully Assembled"), std::string::npos) << transcript;
    const std::string written = ReadFile(folder / "velmora_Win.ini");
    EXPECT_EQ(written.rfind(row.comment + row.mode + "FightFunc=WP" + row.lineEnd, 0), 0u) << written;
    EXPECT_NE(written.find(row.kept + "[Editor]" + row.lineEnd), std::string::npos) << written;
    EXPECT_NE(Run(folder, "\n11\n\n").find(row.reading), std::string::npos);
  }
}

// 123 writes every key or none: a source name with a CR inside (a Linux folder may hold one)
// cannot be kept, and the file is then as it was, the keys before it unwritten too.
TEST_F(SettingsRun, SettingsThatCannotAllBeWrittenLeaveTheFileAsItWas) {
  const fs::path source = fs::u8path(test_env::DataDir()).parent_path() / "src" / "pn100.txt";
  std::error_code ec;
  fs::copy_file(source, root_ / "a\rb.txt", ec);
  if (ec || !fs::exists(root_ / "a\rb.txt")) GTEST_SKIP() << "no name on this system holds a CR";
  const std::string placed = "[Mode]\nLang=ENU\nTimeFunction=clock()\n";
  WriteFile(root_ / "velmora_Win.ini", placed);
  const std::string transcript = Run(root_, "\n1\na\rb.txt\n\n123\n");
  EXPECT_NE(transcript.find("Successfully Assembled"), std::string::npos) << transcript;
  EXPECT_NE(transcript.find("The settings file could not be written"), std::string::npos) << transcript;
  EXPECT_EQ(ReadFile(root_ / "velmora_Win.ini"), placed);
}

}  // namespace
}  // namespace e2e
