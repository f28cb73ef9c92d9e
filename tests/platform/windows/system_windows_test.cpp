// Starting programs on Windows: the command line that CreateProcessW gets, where programs are
// looked for (the system's editor in the system folder only, other programs there and on PATH,
// never in the current folder nor beside the program), batch files refused however they are
// spelt, and the folder listing made in the layout of the command processor's "dir".
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <fstream>

#include "child_probe.h"
#include "folder_fixture.h"
#include "platform/codec.h"
#include "platform/console.h"
#include "platform/system.h"
#include "platform/windows/command_line.h"
#include "platform/windows/system_message.h"
#include "runner_fixture.h"
#include "support/test_sys.h"

namespace fs = std::filesystem;

namespace {

// Starts a copy of the stand-in under a name of the test's own, where it prints its name and
// arguments: that goes to a file, not to the log.
template <class Start>
plat::RunResult Quietly(Start start) {
  const test_sys::OutputToFile quiet("started_output.txt");
  return start();
}

TEST(CommandLine, QuotedByTheRuntimesRules) {
  const std::pair<std::wstring, std::wstring> cases[] = {
      {L"plain", L"plain"},
      {L"", L"\"\""},
      {L"a b", L"\"a b\""},
      {L"a\tb", L"\"a\tb\""},
      {L"say \"hi\"", L"\"say \\\"hi\\\"\""},
      {L"C:\\dir\\", L"C:\\dir\\"},                 // no blank: backslashes as they are
      {L"C:\\my dir\\", L"\"C:\\my dir\\\\\""},     // doubled before the closing quote
      {L"a\\\\\"b", L"\"a\\\\\\\\\\\"b\""},         // two backslashes and a quote
      {L"a&b|c>d", L"a&b|c>d"},                      // nothing here is a command
  };
  for (const auto& [arg, quoted] : cases) EXPECT_EQ(plat::win::QuoteArgument(arg), quoted);
  EXPECT_EQ(plat::win::CommandLine({L"C:\\a b\\x.exe", L"1 2", L""}), L"\"C:\\a b\\x.exe\" \"1 2\" \"\"");
}

// The name goes whole, blanks and & included, to the editor a setting names and to notepad.
TEST_F(Runner, EditorGetsANameWithBlanksAndAmpersand) {
  const std::string name = "a b & c.txt";
  EXPECT_EQ(ExitOf(plat::OpenInEditor(selfEditor, name)), 0);
  EXPECT_EQ(Args(), std::vector<std::string>{name});
  EXPECT_EQ(ExitOf(plat::OpenInEditor(selfEditor, "表 & 記.txt")), 0);
  EXPECT_EQ(Args(), std::vector<std::string>{u8"表 & 記.txt"});

  test_sys::SystemEditorPlays("showargs");
  {
    test_sys::OutputToFile shown("notepad_out.txt");
    const plat::RunResult run = plat::OpenInEditor("notepad.exe", name);
    EXPECT_EQ(ExitOf(run), 0);
    EXPECT_EQ(run.program, "notepad.exe");
  }
  test_sys::SystemEditorPlays("");
  EXPECT_EQ(probe::ReadFile("notepad_out.txt"), "notepad [a b & c.txt]\n");
}

// A name that starts like a switch ("/p" prints in notepad) goes as the same file's full path.
TEST_F(Runner, NameLikeASwitchIsPassedAsAFullPath) {
  for (const char* name : {"/p x.txt", "-x"}) {
    std::remove(argsFile.c_str());
    EXPECT_EQ(ExitOf(plat::OpenInEditor(selfEditor, name)), 0);
    const std::vector<std::string> args = Args();
    ASSERT_EQ(args.size(), 1u);
    EXPECT_EQ(fs::u8path(args[0]), fs::absolute(fs::u8path(name))) << name;
  }
}

// A program in the current folder is not taken for the editor: the folder holds the user's
// files, and a planted notepad.exe must not run.
TEST_F(InFolder, ProgramsAreNotLookedForInTheCurrentFolder) {
  Enter("planted");
  fs::remove("planted_tool.exe");
  fs::copy_file(fs::u8path(probe::SelfPath()), "planted_tool.exe");
  EXPECT_EQ(plat::RunProgram({"planted_tool.exe"}).state, plat::RunState::NotStarted);
  EXPECT_EQ(plat::RunProgram({"planted_tool"}).state, plat::RunState::NotStarted);
}

// The system's own message for a program that is not there, in CP932 and on one line, in each
// language the program speaks: the test's system (wine) has its messages in both, whatever its
// own language.
std::string MessageIn(DWORD code, WORD language) {
  wchar_t* text = nullptr;
  FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code,
                 MAKELANGID(language, SUBLANG_DEFAULT), reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  if (text == nullptr) return "";
  std::wstring message = text;
  LocalFree(text);
  while (!message.empty() && (message.back() == L'\n' || message.back() == L'\r' || message.back() == L' ')) message.pop_back();
  return codec::Utf16ToCp932Lossy(message);
}

TEST(RunProgram, ReasonIsTheSystemsMessage) {
  const std::string english = MessageIn(ERROR_FILE_NOT_FOUND, LANG_ENGLISH);
  const std::string japanese = MessageIn(ERROR_FILE_NOT_FOUND, LANG_JAPANESE);
  ASSERT_FALSE(english.empty());
  ASSERT_FALSE(japanese.empty());
  EXPECT_NE(english, japanese);
  const plat::RunResult run = plat::OpenInEditor("C:\\velmora-no-folder\\editor.exe", "x.txt");
  EXPECT_EQ(run.state, plat::RunState::NotStarted);
  EXPECT_EQ(run.program, "C:\\velmora-no-folder\\editor.exe");
  EXPECT_EQ(run.reasonEn, english);
  EXPECT_EQ(run.reasonJa, japanese);
  EXPECT_EQ(run.Reason(true), japanese);
}

TEST(SystemMessage, InsertsAreFilledWithTheName) {
  const std::pair<std::wstring, std::wstring> cases[] = {
      {L"%1 is not a valid Win32 application.\r\n", L"ed.txt is not a valid Win32 application.  "},
      {L"Bad EXE format for %1.", L"Bad EXE format for ed.txt."},
      {L"%1 \u306e EXE \u30d5\u30a9\u30fc\u30de\u30c3\u30c8", L"ed.txt \u306e EXE \u30d5\u30a9\u30fc\u30de\u30c3\u30c8"},
      {L"%2!s! and %10", L"ed.txt and ed.txt"},
      {L"100%% done%n", L"100% done "},
      {L"cut here%0 not shown", L"cut here"},
      {L"a lone % at the end %", L"a lone % at the end %"},
  };
  for (const auto& [message, filled] : cases) EXPECT_EQ(plat::win::FillInserts(message, L"ed.txt"), filled);
}

// A file that is not a program: the system's reason names it in both languages, never "%1".
TEST_F(InFolder, ReasonNamesAProgramThatIsNoProgram) {
  Enter("no_program");
  std::ofstream("ed.exe") << "not a program\n";
  const std::string named = test_sys::Cp932Name(fs::current_path() / "ed.exe");
  const plat::RunResult run = plat::OpenInEditor(named, "x.txt");
  ASSERT_EQ(run.state, plat::RunState::NotStarted);
  for (const std::string* reason : {&run.reasonEn, &run.reasonJa}) {
    EXPECT_EQ(reason->find("%1"), std::string::npos) << *reason;
    EXPECT_NE(reason->find(named), std::string::npos) << *reason;
  }
}

// Every spelling under which the system opens a batch file gets the plain name's refusal: the
// last part's dots and blanks, the data stream, and "." and ".." parts that the system resolves.
// A program reached through such parts still starts, under the name that was judged.
TEST_F(InFolder, BatchFilesAreNotStartedHoweverSpelt) {
  Enter("batch");
  fs::create_directories("tools/sub");
  for (const char* file : {"tools/edit.bat", "tools/edit.cmd"}) {
    std::ofstream(file) << "@echo off\r\necho started > started.txt\r\n";
  }
  const char* const spellings[] = {"edit.bat",           "EDIT.CMD",          "edit.bat.",        "edit.CMD..",
                                   "edit.bat. .",        "edit.bat ",         "edit.bat::$DATA",  "edit.cmd::$data",
                                   "edit.bat.::$DATA",   "edit.bat::$DATA. ", "edit.bat\\.",      "edit.cmd\\.\\.",
                                   "sub\\..\\edit.bat",  "./edit.bat",        "edit.bat\\.::$DATA", "edit.cmd/.",
                                   "..\\tools\\edit.CMD", "edit.bat\\..\\edit.bat. "};
  for (const char* spelling : spellings) {
    const std::string relative = std::string("tools\\") + spelling;
    for (const std::string& name : {relative, test_sys::Cp932Name(fs::current_path() / relative)}) {
      const plat::RunResult run = plat::OpenInEditor(name, "x & echo y");
      EXPECT_EQ(run.state, plat::RunState::Refused) << name;
      EXPECT_EQ(run.program, name);
      EXPECT_EQ(run.reasonEn, "");
    }
  }
  EXPECT_FALSE(fs::exists("started.txt"));

  std::error_code ec;
  fs::copy_file(fs::u8path(test_sys::StandIn("true")), "tools/tool.exe", fs::copy_options::overwrite_existing, ec);
  for (const char* name : {"tools\\tool.exe\\.", "tools\\sub\\..\\tool.exe", "tools/./tool.exe", "tools\\tool\\."}) {
    EXPECT_EQ(ExitOf(Quietly([name] { return plat::OpenInEditor(name, "x.txt"); })), 0) << name;
  }
}

// A program name that leads to a batch file (a link named .exe) is judged by the file it opens.
TEST_F(InFolder, ALinkToABatchFileIsRefused) {
  Enter("batch link");
  std::ofstream("edit.bat") << "@echo off\r\necho started > started.txt\r\n";
  std::error_code ec;
  fs::remove("edit.exe", ec);
  fs::create_symlink(fs::absolute("edit.bat"), "edit.exe", ec);
  if (ec || !fs::is_regular_file("edit.exe")) GTEST_SKIP() << "this system makes no file links here";
  const plat::RunResult run = plat::OpenInEditor(test_sys::Cp932Name(fs::current_path() / "edit.exe"), "x.txt");
  EXPECT_EQ(run.state, plat::RunState::Refused);
  EXPECT_FALSE(fs::exists("started.txt"));
}

// A notepad.exe beside the program or in the current folder (a download folder holds anything)
// is not the system's editor: that one comes from the system folder.
TEST_F(InFolder, SystemEditorComesFromTheSystemFolder) {
  Enter("decoys");
  const fs::path beside = fs::u8path(probe::SelfPath()).parent_path() / "notepad.exe";
  std::error_code ec;
  fs::copy_file(fs::u8path(test_sys::StandIn("where")), beside, fs::copy_options::overwrite_existing, ec);
  fs::copy_file(fs::u8path(test_sys::StandIn("where")), "notepad.exe", fs::copy_options::overwrite_existing, ec);
  ASSERT_TRUE(test_sys::PlaceSystemEditor());
  test_sys::SystemEditorPlays("where");
  {
    test_sys::OutputToFile shown("where.txt");
    EXPECT_EQ(ExitOf(plat::OpenInEditor("NOTEPAD.EXE", "x.txt")), 0);
  }
  test_sys::SystemEditorPlays("");
  wchar_t system[MAX_PATH];
  ASSERT_NE(GetSystemDirectoryW(system, MAX_PATH), 0u);
  const std::string expected = codec::Utf16ToUtf8Lossy(std::wstring(system) + L"\\notepad.exe") + "\n";
  const std::string shown = probe::ReadFile("where.txt");
  EXPECT_EQ(CompareStringOrdinal(codec::Utf8ToUtf16Lossy(shown).c_str(), -1, codec::Utf8ToUtf16Lossy(expected).c_str(), -1, TRUE),
            CSTR_EQUAL)
      << shown;
  fs::remove(beside, ec);
}

// A program named without a folder is looked for on PATH, in the folders PATH names in full;
// not beside the program, nor in a folder that PATH names relative to the current one.
TEST_F(InFolder, ProgramsAreLookedForOnPathNotBesideTheProgram) {
  Enter("on path");
  const fs::path beside = fs::u8path(probe::SelfPath()).parent_path() / "velmora_beside_tool.exe";
  std::error_code ec;
  fs::copy_file(fs::u8path(test_sys::StandIn("true")), beside, fs::copy_options::overwrite_existing, ec);
  fs::create_directories("tools");
  fs::copy_file(fs::u8path(test_sys::StandIn("true")), "tools/velmora_path_tool.exe", fs::copy_options::overwrite_existing, ec);
  const std::string path = fs::current_path().u8string();
  wchar_t saved[32767];
  const DWORD n = GetEnvironmentVariableW(L"PATH", saved, 32767);
  ASSERT_GT(n, 0u);

  EXPECT_EQ(plat::RunProgram({"velmora_beside_tool"}).state, plat::RunState::NotStarted);
  SetEnvironmentVariableW(L"PATH", (L"tools;.;" + std::wstring(saved)).c_str());
  EXPECT_EQ(plat::RunProgram({"velmora_path_tool"}).state, plat::RunState::NotStarted);
  SetEnvironmentVariableW(L"PATH", (codec::Utf8ToUtf16Lossy(path) + L"\\tools;" + saved).c_str());
  EXPECT_EQ(ExitOf(Quietly([] { return plat::RunProgram({"velmora_path_tool"}); })), 0);
  EXPECT_EQ(ExitOf(Quietly([] { return plat::OpenInEditor("velmora_path_tool.exe", "x.txt"); })), 0);
  SetEnvironmentVariableW(L"PATH", saved);
  fs::remove(beside, ec);
}

// Ways of writing one folder that the system opens as that folder.
std::vector<std::wstring> SpellingsOf(const std::wstring& folder) {
  std::wstring upper = folder, slashes = folder;
  CharUpperW(upper.data());
  for (wchar_t& c : slashes) c = c == L'\\' ? L'/' : c;
  std::vector<std::wstring> spellings = {folder,         L"\\\\?\\" + folder, L"\\\\.\\" + folder, folder + L"\\.",
                                         folder + L"\\", upper,                slashes};
  wchar_t shortName[MAX_PATH];
  const DWORD n = GetShortPathNameW(folder.c_str(), shortName, MAX_PATH);
  if (n > 0 && n < MAX_PATH) spellings.push_back(shortName);
  return spellings;
}

// Ways of writing a folder in the "\\?\" form, which the system takes as written: the entry
// itself does not open as the folder, while a name joined to it resolves to a file there.
std::vector<std::wstring> LongFormsOf(const std::wstring& folder) {
  const std::wstring longForm = L"\\\\?\\" + folder;
  const std::wstring leaf = folder.substr(folder.find_last_of(L'\\') + 1);
  return {longForm + L"\\.", longForm + L"\\..\\" + leaf, longForm + L"\\sub\\..", longForm + L"\\\\", longForm + L"."};
}

// The program's own folder and the current one stay off PATH however an entry writes them, also
// where the entry opens no folder but the program's name reaches a file in one of them; the same
// program in another folder is found through each of those writings.
TEST_F(InFolder, FoldersKeptOffPathAreKnownHoweverWritten) {
  Enter("kept off path");
  const fs::path own = fs::u8path(probe::SelfPath()).parent_path();
  std::error_code ec;
  fs::copy_file(fs::u8path(test_sys::StandIn("true")), own / "velmora_own_tool.exe", fs::copy_options::overwrite_existing, ec);
  fs::copy_file(fs::u8path(test_sys::StandIn("true")), "velmora_here_tool.exe", fs::copy_options::overwrite_existing, ec);
  fs::create_directories("tools");
  fs::copy_file(fs::u8path(test_sys::StandIn("true")), "tools/velmora_path_tool.exe", fs::copy_options::overwrite_existing, ec);
  wchar_t saved[32767];
  ASSERT_GT(GetEnvironmentVariableW(L"PATH", saved, 32767), 0u);
  const std::wstring here = fs::current_path().wstring();
  const std::pair<std::wstring, const char*> kept[] = {{own.wstring(), "velmora_own_tool"}, {here, "velmora_here_tool"}};
  for (const auto& [folder, tool] : kept) {
    std::vector<std::wstring> entries = SpellingsOf(folder);
    for (const std::wstring& entry : LongFormsOf(folder)) entries.push_back(entry);
    for (const std::wstring& entry : entries) {
      SetEnvironmentVariableW(L"PATH", (entry + L";" + saved).c_str());
      EXPECT_EQ(plat::RunProgram({tool}).state, plat::RunState::NotStarted) << codec::Utf16ToUtf8Lossy(entry);
    }
  }
  std::vector<std::wstring> entries = SpellingsOf(here + L"\\tools");
  for (const std::wstring& entry : LongFormsOf(here + L"\\tools")) entries.push_back(entry);
  for (const std::wstring& entry : entries) {
    SetEnvironmentVariableW(L"PATH", (entry + L";" + saved).c_str());
    EXPECT_EQ(ExitOf(Quietly([] { return plat::RunProgram({"velmora_path_tool"}); })), 0) << codec::Utf16ToUtf8Lossy(entry);
  }
  SetEnvironmentVariableW(L"PATH", saved);
  fs::remove(own / "velmora_own_tool.exe", ec);
}

// The system's identity of a folder (volume, index); empty where it does not open.
std::string FolderId(const std::wstring& folder) {
  const HANDLE h = CreateFileW(folder.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                               nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (h == INVALID_HANDLE_VALUE) return "";
  BY_HANDLE_FILE_INFORMATION info;
  const bool got = GetFileInformationByHandle(h, &info) != 0;
  CloseHandle(h);
  if (!got) return "";
  return std::to_string(info.dwVolumeSerialNumber) + ":" + std::to_string(info.nFileIndexHigh) + ":" +
         std::to_string(info.nFileIndexLow);
}

// The folder behind wine's C: drive, reached through Z:, where wine maps its drives that way.
// It stands for a drive mapped to a folder: under wine a drive made by DefineDosDeviceW reaches
// no file.
bool FolderBehindWinesC(fs::path& folder) {
  wchar_t prefix[MAX_PATH];
  const DWORD n = GetEnvironmentVariableW(L"WINEPREFIX", prefix, MAX_PATH);
  if (n == 0 || n >= MAX_PATH || prefix[0] != L'/') return false;
  folder = (fs::path(L"Z:" + std::wstring(prefix)) / L"drive_c").make_preferred();
  const std::string id = FolderId(folder.wstring());
  return !id.empty() && id == FolderId(L"C:\\");
}

// The current folder stays off PATH where an entry names it through a drive whose root it is;
// from another folder the same entries find the program.
TEST_F(InFolder, CurrentFolderIsKnownThroughADriveMappedToIt) {
  fs::path folder;
  if (!FolderBehindWinesC(folder)) GTEST_SKIP() << "no drive mapped to a folder here";
  std::error_code ec;
  fs::copy_file(fs::u8path(test_sys::StandIn("true")), folder / "velmora_drive_tool.exe", fs::copy_options::overwrite_existing, ec);
  wchar_t saved[32767];
  ASSERT_GT(GetEnvironmentVariableW(L"PATH", saved, 32767), 0u);
  const std::wstring entries[] = {L"C:\\", L"C:\\.", L"\\\\?\\C:\\", L"\\\\?\\C:\\.", L"\\\\?\\C:\\\\"};
  for (const bool inIt : {true, false}) {
    fs::current_path(inIt ? folder : home_);
    for (const std::wstring& entry : entries) {
      SetEnvironmentVariableW(L"PATH", (entry + L";" + saved).c_str());
      const plat::RunResult run = Quietly([] { return plat::RunProgram({"velmora_drive_tool"}); });
      EXPECT_EQ(run.state, inIt ? plat::RunState::NotStarted : plat::RunState::Ended) << codec::Utf16ToUtf8Lossy(entry);
    }
  }
  SetEnvironmentVariableW(L"PATH", saved);
  fs::remove(folder / "velmora_drive_tool.exe", ec);
}

TEST_F(InFolder, ListingOfAFolderWithAJapaneseName) {
  Enter(u8"一覧");
  fs::create_directories(fs::u8path(u8"日本語フォルダ/中"));
  std::ofstream(fs::u8path(u8"日本語フォルダ/ファイル.txt"), std::ios::binary) << std::string(1234, 'x');
  console::Capture cap;
  EXPECT_EQ(ExitOf(plat::ListFolder("日本語フォルダ", false)), 0);
  const std::string text = cap.Text();
  EXPECT_NE(text.find(u8"\\一覧\\日本語フォルダ\n"), std::string::npos) << text;
  EXPECT_NE(text.find(u8"             1,234 ファイル.txt\n"), std::string::npos) << text;
  EXPECT_NE(text.find(u8"    <DIR>          中\n"), std::string::npos) << text;
  EXPECT_NE(text.find("               1 File(s)          1,234 bytes\n"), std::string::npos) << text;
  EXPECT_NE(text.find("               3 Dir(s)\n"), std::string::npos) << text;
  // Each entry line starts with its date and time: yyyy/mm/dd  hh:mm.
  const size_t line = text.find(u8"ファイル.txt");
  const size_t start = text.rfind('\n', line) + 1;
  EXPECT_EQ(text.substr(start + 4, 1), "/");
  EXPECT_EQ(text.substr(start + 10, 2), "  ");
  EXPECT_EQ(text.substr(start + 14, 1), ":");

  cap.Clear();
  const plat::RunResult missing = plat::ListFolder("no such folder", false);
  EXPECT_EQ(missing.state, plat::RunState::NotStarted);
  EXPECT_EQ(missing.program, "dir");
  EXPECT_FALSE(missing.reasonEn.empty());
  EXPECT_NE(cap.Text().find("File Not Found\n"), std::string::npos);
  cap.Clear();
  EXPECT_EQ(ExitOf(plat::ListFolder("", false)), 0);  // the current folder
  EXPECT_NE(cap.Text().find(u8"日本語フォルダ\n"), std::string::npos);
}

// A folder is named without a separator at its end (the cases show "src\"), a drive's root with it.
TEST(ListFolder, DriveRootKeepsItsSeparator) {
  console::Capture cap;
  EXPECT_EQ(ExitOf(plat::ListFolder("\\", false)), 0);
  const std::string text = cap.Text();
  const std::string head = "\n Directory of ";
  ASSERT_EQ(text.compare(0, head.size(), head), 0) << text;
  EXPECT_EQ(text.substr(head.size() + 1, 4), ":\\\n\n") << text;
}

}  // namespace
