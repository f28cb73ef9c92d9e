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
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(root_, ec);
  }

  // Runs the program in folder with input typed; returns its transcript (UTF-8).
  std::string Run(const fs::path& folder, const std::string& input) {
    WriteFile(root_ / "input.txt", input);
    const char* own = std::getenv("VELMORA_E2E_PROGRAM");
    test_sys::ChildSpec spec;
    spec.argv = test_env::ChildArgv(own != nullptr && *own != '\0' ? own : VELMORA_E2E_PROGRAM_PATH);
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
    fs::copy_file(fs::path(test_env::DataDir()).parent_path() / "src" / "pn3300.txt", folder / "src" / "pn3300.txt");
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

}  // namespace
}  // namespace e2e
