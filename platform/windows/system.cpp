// Programs started with CreateProcessW, their arguments quoted by the C runtime's rules; the
// folder listing made here, in the layout of the command processor's "dir".
#include "platform/system.h"

#include <windows.h>

#include <cstdio>

#include "platform/ascii.h"
#include "platform/codec.h"
#include "platform/console.h"
#include "platform/windows/command_line.h"
#include "platform/windows/growing_call.h"
#include "platform/windows/opened_names.h"
#include "platform/windows/system_message.h"
#include "platform/windows/wide_name.h"
#include "platform/working_dir.h"

namespace plat {

const char kPathSep = '\\';
const wchar_t kPathSepW = L'\\';

namespace {

bool ModuleFolder(std::wstring& folder) {
  std::wstring path(32768, L'\0');
  const DWORD n = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
  if (n == 0 || n >= path.size()) return false;
  path.resize(n);
  const size_t slash = path.find_last_of(L"\\/");
  if (slash == std::wstring::npos) return false;
  folder = path.substr(0, slash);
  return true;
}

bool IsFile(const std::wstring& path) {
  const DWORD a = GetFileAttributesW(path.c_str());
  return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool IsSeparator(wchar_t c) { return c == L'\\' || c == L'/'; }

bool HasExtension(const std::wstring& name) {
  const size_t slash = name.find_last_of(L"\\/:");
  const size_t dot = name.find_last_of(L'.');
  return dot != std::wstring::npos && (slash == std::wstring::npos || dot > slash);
}

bool EndsWithNoCase(const std::wstring& text, const wchar_t* tail) { return ascii::EndsWithNoCase<wchar_t>(text, tail); }

bool FileWithExe(const std::wstring& path, std::wstring& found) {
  if (IsFile(path)) {
    found = path;
    return true;
  }
  if (!HasExtension(path) && IsFile(path + L".exe")) {
    found = path + L".exe";
    return true;
  }
  return false;
}

// A folder named from the root of a drive or a server; any other PATH entry would be looked up
// from the current folder.
bool IsFullFolder(const std::wstring& folder) {
  if (folder.size() >= 3 && folder[1] == L':' && IsSeparator(folder[2])) return true;
  return folder.size() >= 2 && IsSeparator(folder[0]) && IsSeparator(folder[1]);
}

// The system folder, then the Windows folder: where the system's own programs are.
std::vector<std::wstring> SystemFolders() {
  std::vector<std::wstring> folders;
  std::wstring folder;
  if (win::GrowingCall(folder, [](DWORD n, wchar_t* b) { return GetSystemDirectoryW(b, n); })) folders.push_back(folder);
  if (win::GrowingCall(folder, [](DWORD n, wchar_t* b) { return GetWindowsDirectoryW(b, n); })) folders.push_back(folder);
  return folders;
}

// Where a program named without a folder is looked for: the system folders, then the folders of
// PATH. Never the current folder nor the program's own: the user's sources lie there (often a
// download folder or a shared stick), and anything lying beside them must not run.
struct ProgramPlaces {
  std::vector<std::wstring> system;       // searched as they are
  std::vector<std::wstring> path;         // PATH's folders named in full
  std::vector<win::FolderIdentity> kept;  // no program on PATH is taken from these
};

ProgramPlaces ProgramFolders() {
  ProgramPlaces places;
  places.system = SystemFolders();
  std::wstring folder, path;
  if (ModuleFolder(folder)) places.kept.push_back(win::IdentityOf(folder));
  if (WorkingDir(folder)) places.kept.push_back(win::IdentityOf(folder));
  if (win::GrowingCall(path, [](DWORD n, wchar_t* b) { return GetEnvironmentVariableW(L"PATH", b, n); })) {
    size_t start = 0;
    while (start <= path.size()) {
      size_t end = path.find(L';', start);
      if (end == std::wstring::npos) end = path.size();
      std::wstring entry = path.substr(start, end - start);
      if (entry.size() >= 2 && entry.front() == L'"' && entry.back() == L'"') entry = entry.substr(1, entry.size() - 2);
      if (IsFullFolder(entry)) places.path.push_back(entry);
      start = end + 1;
    }
  }
  return places;
}

// Whether a program found on PATH lies outside the kept folders. Judged by where the system
// opens it, not by the entry: "\\?\C:\src\." is taken as written and opens no folder, while
// the name joined to it resolves to "\\?\C:\src\ed.exe". Both the folder that holds the name
// and the folder of the file behind it (a link there can lead out of a kept folder or into one)
// must be known.
bool OutsideKeptFolders(const std::wstring& program, const std::vector<win::FolderIdentity>& kept) {
  for (const bool followLinks : {false, true}) {
    win::FolderIdentity folder;
    if (!win::FolderOfOpenedFile(program, followLinks, folder)) return false;
    for (const win::FolderIdentity& k : kept) {
      if (win::SameFolder(folder, k)) return false;
    }
  }
  return true;
}

// name as found in places, or as named where it has a folder; found is the resolved full name,
// the one that is judged and started.
bool FindProgram(const std::wstring& named, const ProgramPlaces& places, std::wstring& found) {
  // Dropped first: "ed.exe::$DATA" is a name without a folder.
  const std::wstring name = win::NameAsOpened(named);
  if (name.empty()) return false;
  if (name.find_first_of(L"\\/:") != std::wstring::npos) return FileWithExe(win::ResolvedName(name), found);
  for (const std::wstring& folder : places.system) {
    if (FileWithExe(win::ResolvedName(folder + L"\\" + name), found)) return true;
  }
  std::wstring candidate;
  for (const std::wstring& folder : places.path) {
    if (FileWithExe(win::ResolvedName(folder + L"\\" + name), candidate) && OutsideKeptFolders(candidate, places.kept)) {
      found = candidate;
      return true;
    }
  }
  return false;
}

// Batch files run through the command processor, which would read the arguments as commands.
// path is a name as the system opens it.
bool IsBatchFile(const std::wstring& path) { return EndsWithNoCase(path, L".bat") || EndsWithNoCase(path, L".cmd"); }

void InheritStd(DWORD which) {
  HANDLE h = GetStdHandle(which);
  if (h != nullptr && h != INVALID_HANDLE_VALUE) SetHandleInformation(h, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
}

RunResult NotStarted(RunResult result, DWORD code) {
  result.state = RunState::NotStarted;
  const std::wstring name = codec::Cp932ToUtf16Lossy(result.program);
  result.reasonJa = win::SystemMessage(code, LANG_JAPANESE, name);
  result.reasonEn = win::SystemMessage(code, LANG_ENGLISH, name);
  return result;
}

RunResult NotStartedAs(const std::string& program, DWORD code) {
  RunResult result;
  result.program = program;
  return NotStarted(result, code);
}

// Runs argv; the result names program.
RunResult RunWide(const std::vector<std::wstring>& argv, const std::string& named) {
  RunResult result;
  result.program = named;
  if (argv.empty()) return NotStarted(result, ERROR_INVALID_PARAMETER);
  std::wstring program;
  if (!FindProgram(argv[0], ProgramFolders(), program)) return NotStarted(result, ERROR_FILE_NOT_FOUND);
  // The file behind the name is judged too: a link named .exe can lead to a batch file.
  std::wstring opened;
  const bool batch = IsBatchFile(program);
  if (!batch && !win::OpenedFileName(program, opened)) return NotStarted(result, GetLastError());
  if (batch || IsBatchFile(opened)) {
    result.state = RunState::Refused;
    return result;
  }
  std::vector<std::wstring> args = argv;
  args[0] = program;
  std::wstring line = win::CommandLine(args);
  console::Flush();
  std::fflush(stdout);
  InheritStd(STD_INPUT_HANDLE);
  InheritStd(STD_OUTPUT_HANDLE);
  InheritStd(STD_ERROR_HANDLE);
  STARTUPINFOW si{};
  si.cb = sizeof si;
  si.dwFlags = STARTF_USESTDHANDLES;
  si.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  si.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
  si.hStdError = GetStdHandle(STD_ERROR_HANDLE);
  PROCESS_INFORMATION pi{};
  if (!CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &si, &pi)) {
    return NotStarted(result, GetLastError());
  }
  CloseHandle(pi.hThread);
  WaitForSingleObject(pi.hProcess, INFINITE);
  DWORD code = 0;
  const bool got = GetExitCodeProcess(pi.hProcess, &code) != 0;
  CloseHandle(pi.hProcess);
  return EndedWith(result, got ? static_cast<int>(code) : -1);
}

// The wide forms of argv; false with the index of a text that has none.
bool WideArgs(const std::vector<std::string>& argv, std::vector<std::wstring>& wide, size_t& failed) {
  wide.assign(argv.size(), std::wstring());
  for (size_t i = 0; i < argv.size(); ++i) {
    if (!files::WideName(argv[i], wide[i])) {
      failed = i;
      return false;
    }
  }
  return true;
}

// A program name without a wide form is not found; an argument without one cannot be given.
RunResult NoWideForm(const std::string& program, size_t failed) {
  return NotStartedAs(program, failed == 0 ? ERROR_FILE_NOT_FOUND : ERROR_NO_UNICODE_TRANSLATION);
}

// Digits with a comma before every group of three, as the listing shows sizes.
std::string Grouped(unsigned long long n) {
  std::string digits = std::to_string(n);
  std::string out;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out.push_back(',');
    out.push_back(digits[i]);
  }
  return out;
}

std::string RightAligned(const std::string& text, size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

std::string Stamp(const FILETIME& written) {
  FILETIME local;
  SYSTEMTIME t;
  if (!FileTimeToLocalFileTime(&written, &local) || !FileTimeToSystemTime(&local, &t)) return "--/--/--  --:--";
  char text[32];
  std::snprintf(text, sizeof text, "%04u/%02u/%02u  %02u:%02u", t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute);
  return text;
}

}  // namespace

bool WorkingDir(std::wstring& dir) {
  return win::GrowingCall(dir, [](DWORD n, wchar_t* b) { return GetCurrentDirectoryW(n, b); });
}

bool PerfCounter(int64_t& ticks) {
  LARGE_INTEGER v;
  if (!QueryPerformanceCounter(&v)) return false;
  ticks = v.QuadPart;
  return true;
}

bool PerfFrequency(int64_t& ticksPerSecond) {
  LARGE_INTEGER v;
  if (!QueryPerformanceFrequency(&v) || v.QuadPart <= 0) return false;
  ticksPerSecond = v.QuadPart;
  return true;
}

RunResult RunProgram(const std::vector<std::string>& argv) {
  const std::string program = argv.empty() ? std::string() : argv[0];
  std::vector<std::wstring> wide;
  size_t failed = 0;
  if (!WideArgs(argv, wide, failed)) return NoWideForm(program, failed);
  return RunWide(wide, program);
}

RunResult OpenInEditor(const std::string& editor, const std::string& fileName) {
  const bool systemEditor = IsSystemEditor(editor);
  const std::string program = systemEditor ? std::string("notepad.exe") : editor;
  std::vector<std::string> named = {program};
  if (!fileName.empty()) named.push_back(fileName);
  std::vector<std::wstring> argv;
  size_t failed = 0;
  if (!WideArgs(named, argv, failed)) return NoWideForm(program, failed);
  if (systemEditor) {
    // The system's editor comes from the system's folders alone.
    ProgramPlaces places;
    places.system = SystemFolders();
    std::wstring found;
    if (!FindProgram(argv[0], places, found)) return NotStartedAs(program, ERROR_FILE_NOT_FOUND);
    argv[0] = found;
  }
  // A name that starts like a switch ("/p" prints, "-x") goes as the same file's full path.
  const std::wstring name = argv.size() > 1 ? argv[1] : std::wstring();
  if (!name.empty() && (name[0] == L'/' || name[0] == L'-') && !win::FullPath(name, argv[1])) {
    return NotStartedAs(program, GetLastError());
  }
  return RunWide(argv, program);
}

RunResult ListFolder(const std::string& folder, bool lostLetters) {
  // The listing is made here; it answers as the command processor's "dir" would be named.
  RunResult result;
  result.program = "dir";
  std::wstring name;
  if (!files::WideName(folder.empty() ? std::string(".") : folder, name)) {
    console::out << "File Not Found" << console::endl;
    return NotStarted(result, ERROR_FILE_NOT_FOUND);
  }
  std::wstring full;
  if (!win::FullPath(name, full)) full = name;
  const DWORD a = GetFileAttributesW(full.c_str());
  const bool isFolder = a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY) != 0;
  std::wstring shown = full;
  std::wstring pattern = full;
  if (isFolder) {
    pattern += (full.back() == L'\\' ? L"*" : L"\\*");
  } else {
    const size_t slash = full.find_last_of(L'\\');
    if (slash != std::wstring::npos) shown = full.substr(0, slash + 1);
  }
  // "dir" names a folder without a separator at its end, but for a drive's root.
  if (shown.size() > 1 && shown.back() == L'\\' && shown[shown.size() - 2] != L':') shown.pop_back();
  WIN32_FIND_DATAW entry;
  // FindFirstFileW would take a '?' in place of a lost letter for a wildcard.
  HANDLE find = lostLetters ? INVALID_HANDLE_VALUE : FindFirstFileW(pattern.c_str(), &entry);
  const DWORD findError = lostLetters ? ERROR_NO_UNICODE_TRANSLATION : GetLastError();
  console::out << console::endl << " Directory of ";
  console::wout << shown;
  console::out << console::endl << console::endl;
  if (find == INVALID_HANDLE_VALUE) {
    console::out << "File Not Found" << console::endl;
    return NotStarted(result, findError);
  }
  unsigned long long fileCount = 0, folderCount = 0, bytes = 0;
  do {
    const bool sub = (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    std::string size;
    if (sub) {
      size = "    <DIR>         ";
      ++folderCount;
    } else {
      const unsigned long long n = (static_cast<unsigned long long>(entry.nFileSizeHigh) << 32) | entry.nFileSizeLow;
      size = RightAligned(Grouped(n), 18);
      ++fileCount;
      bytes += n;
    }
    console::out << Stamp(entry.ftLastWriteTime) << size << " ";
    console::wout << entry.cFileName;
    console::out << console::endl;
  } while (FindNextFileW(find, &entry));
  FindClose(find);
  console::out << RightAligned(std::to_string(fileCount), 16) << " File(s) " << RightAligned(Grouped(bytes), 14)
               << " bytes" << console::endl
               << RightAligned(std::to_string(folderCount), 16) << " Dir(s)" << console::endl;
  return EndedWith(result, 0);
}

}  // namespace plat
