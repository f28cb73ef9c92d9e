// On Windows the program finds a configured editor named without a folder (cat, showargs) in
// the folders of PATH and the system's editor (notepad.exe) in the system folder, never beside
// itself: the run starts a copy of it that has copies of itself under those names beside it,
// which would show its banner if they ran, while the stand-ins lie in bin/, on PATH, and in the
// system folder of the tests' own wine prefix. It lists folders itself. The files it writes are
// CP932 with CR LF.
#include "e2e/run_side.h"

#include <windows.h>

#include "e2e/written_text.h"
#include "support/test_sys.h"

namespace fs = std::filesystem;

namespace e2e {
namespace {

const unsigned kJapaneseCodePage = 932;

bool AsksForJapanese(const std::vector<std::string>& env) {
  for (const std::string& e : env) {
    if (e.rfind("LANG=ja_JP", 0) == 0 || e.rfind("LC_ALL=ja_JP", 0) == 0) return true;
  }
  return false;
}

// The links that the host's ln made, in the order made.
std::vector<fs::path>& HostLinks() {
  static std::vector<fs::path> links;
  return links;
}

bool Exists(const fs::path& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// Starts a host program by its command line in folder and waits until done() holds, at most five
// seconds: wine starts host programs as well, but gives no handle to wait on.
template <class Done>
void RunOnHost(std::wstring line, const fs::path& folder, Done done) {
  STARTUPINFOW si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi{};
  if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(), &si, &pi)) return;
  CloseHandle(pi.hThread);
  CloseHandle(pi.hProcess);
  for (int i = 0; i < 200 && !done(); ++i) Sleep(25);
}

std::string CurrentPath() {
  std::wstring path(32767, L'\0');
  const DWORD n = GetEnvironmentVariableW(L"PATH", path.data(), static_cast<DWORD>(path.size()));
  path.resize(n < path.size() ? n : 0);
  return fs::path(path).u8string();
}

}  // namespace

Launch PrepareBin(const fs::path& bin, const std::string& program) {
  const fs::path self = fs::u8path(program);
  const fs::path own = bin / "velmora";
  fs::create_directories(own);
  const fs::path copy = own / self.filename();
  fs::copy_file(self, copy);
  for (const char* name : {"notepad.exe", "cat.exe"}) fs::copy_file(self, own / name);
  for (const char* name : {"showargs.exe", "cat.exe"}) {
    fs::copy_file(fs::u8path(VELMORA_E2E_STANDIN_PATH), bin / name);
  }
  test_sys::PlaceSystemEditor();
  return {copy.u8string(), {"Path=", "PATH=" + bin.u8string() + ";" + CurrentPath()}};
}

// A Windows program takes its code page from the system, not from its environment; under wine
// from the locale that wine started in, which the program inherits from this one.
bool CanRunWith(const std::vector<std::string>& env, std::string& why) {
  if (!AsksForJapanese(env) || GetACP() == kJapaneseCodePage) return true;
  why = "asks for a Japanese locale, which gives a Windows program code page 932 only where the system runs "
        "in it (test_e2e_cp932 runs the cases so under wine)";
  return false;
}

// A link as the system makes it; under wine, whose CreateSymbolicLinkW answers success without
// making one, the host's ln makes it.
bool MakeLink(const fs::path& path, const std::string& target, std::string& why) {
  std::wstring wideTarget = fs::u8path(target).wstring();
  for (wchar_t& c : wideTarget) {
    if (c == L'/') c = L'\\';
  }
  const DWORD unprivileged = 0x2;  // SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE
  if (CreateSymbolicLinkW(path.c_str(), wideTarget.c_str(), unprivileged) && Exists(path)) return true;
  RunOnHost(L"/bin/ln -s \"" + fs::u8path(target).wstring() + L"\" \"" + path.filename().wstring() + L"\"",
            path.parent_path(), [&path] { return Exists(path); });
  if (Exists(path)) {
    HostLinks().push_back(path);
    return true;
  }
  why = "makes a symbolic link, which this system did not make";
  return false;
}

// Wine takes a host link for the file it leads to: deleting it deletes that file, and a link
// whose file is gone is beyond its reach. So the host's rm removes them, the last made first
// (a link made to another link goes before it), each while what it leads to is still there.
void RemoveLinks() {
  std::vector<fs::path>& links = HostLinks();
  for (auto link = links.rbegin(); link != links.rend(); ++link) {
    RunOnHost(L"/bin/rm -f \"" + link->filename().wstring() + L"\"", link->parent_path(),
              [&link] { return !Exists(*link); });
  }
  links.clear();
}

bool MakeFifo(const fs::path&, std::string& why) {
  why = "places a named pipe in the working folder, which Windows has not (its pipes live under \\\\.\\pipe\\)";
  return false;
}

bool WrittenText(const std::string& bytes, std::string& text, std::string& why) {
  return FromCp932CrLf(bytes, text, why);
}

// The Windows console ends typed input with Ctrl + Z.
std::vector<std::pair<std::string, std::string>> ThisSystemsWords() {
  return {{"Ctrl + D Keys", "Ctrl + Z Keys"}, {u8"CTRL + D を押す", u8"CTRL + Z を押す"}};
}

std::string OverrideFolder() { return "on_windows"; }

}  // namespace e2e
