#include "support/test_sys.h"
#include "support/folder_side.h"

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "platform/codec.h"
#include "platform/windows/command_line.h"

// The runtime's own split of the command line, as main's arguments get it.
extern "C" int __wgetmainargs(int* argc, wchar_t*** argv, wchar_t*** env, int expand, void* startInfo);

namespace test_sys {
namespace {

std::wstring Wide(const std::string& utf8) { return codec::Utf8ToUtf16Lossy(utf8); }
std::string Utf8(const std::wstring& wide) { return codec::Utf16ToUtf8Lossy(wide); }

std::vector<std::string> CurrentEnvironment() {
  std::vector<std::string> env;
  wchar_t* block = GetEnvironmentStringsW();
  if (block == nullptr) return env;
  // The block holds strings ended by NUL, then one empty string; p steps past each string and its
  // NUL.
  for (const wchar_t* p = block; *p != L'\0'; p += wcslen(p) + 1) {
    if (*p != L'=') env.push_back(Utf8(p));  // "=C:=C:\..." entries are the drives' folders
  }
  FreeEnvironmentStringsW(block);
  return env;
}

// A={1} gives A=1, a NUL, then the NUL that closes the block, the form CREATE_UNICODE_ENVIRONMENT
// takes.
std::wstring EnvironmentBlock(const std::vector<std::string>& env) {
  std::wstring block;
  for (const std::string& e : env) {
    block += Wide(e);
    block.push_back(L'\0');
  }
  block.push_back(L'\0');
  return block;
}

// FeedInput gets this on its own thread: the write end of the child's input and the bytes to write
// there.
struct Feed {
  HANDLE pipe;
  std::string bytes;
};

// Loops, since WriteFile may take fewer bytes than asked, and stops when the write fails; closing
// the pipe gives the child the end of its input, even when there are no bytes.
DWORD WINAPI FeedInput(void* arg) {
  Feed* feed = static_cast<Feed*>(arg);
  size_t done = 0;
  while (done < feed->bytes.size()) {
    DWORD written = 0;
    if (!WriteFile(feed->pipe, feed->bytes.data() + done, static_cast<DWORD>(feed->bytes.size() - done), &written,
                   nullptr) ||
        written == 0) {
      break;
    }
    done += written;
  }
  CloseHandle(feed->pipe);
  return 0;
}

struct Drain {
  HANDLE pipe;
  std::string bytes;
};

// ReadFile stops at failure or 0 bytes, which is when every write end is closed, the child's and
// those that programs it started inherited.
DWORD WINAPI DrainOutput(void* arg) {
  Drain* drain = static_cast<Drain*>(arg);
  char buffer[4096];
  DWORD read = 0;
  while (ReadFile(drain->pipe, buffer, sizeof buffer, &read, nullptr) && read > 0) drain->bytes.append(buffer, read);
  return 0;
}

}  // namespace

std::string GetEnv(const std::string& name) {
  const wchar_t* value = _wgetenv(Wide(name).c_str());
  return value == nullptr ? std::string() : Utf8(value);
}
void SetEnv(const std::string& name, const std::string& value) { _wputenv_s(Wide(name).c_str(), Wide(value).c_str()); }
// An empty value removes the variable.
void UnsetEnv(const std::string& name) { _wputenv_s(Wide(name).c_str(), L""); }

namespace side {

std::filesystem::path SystemTempFolder() {
  wchar_t temp[MAX_PATH + 1];
  // n is the length without the NUL, or the size needed when temp is too small; either way, above
  // MAX_PATH gives empty.
  const DWORD n = GetTempPathW(MAX_PATH + 1, temp);
  if (n == 0 || n > MAX_PATH) return {};
  return std::filesystem::path(temp);
}

std::filesystem::path NewFolderIn(const std::filesystem::path& parent, const std::string& prefix) {
  if (parent.empty()) return {};
  // Traced with prefix t-, process 40 and tick 1000: t-40_1000 first, then t-40_8919 when that
  // name is taken.
  for (unsigned attempt = 0; attempt < 100; ++attempt) {
    const std::filesystem::path name =
        parent / (Wide(prefix) + std::to_wstring(GetCurrentProcessId()) + L"_" +
                  std::to_wstring(GetTickCount() + attempt * 7919u));
    // CreateDirectoryW fails for a name that exists, so a folder already there is never reused.
    if (CreateDirectoryW(name.c_str(), nullptr)) return name;
  }
  return {};
}

// A folder's rights are the system's defaults: every user of the machine may pass.
void LetOthersThrough(const std::filesystem::path&) {}

bool LetOwnerRemove(const std::filesystem::path& entry) {
  const DWORD attributes = GetFileAttributesW(entry.c_str());
  // A reparse point, which is a link or a junction, is not followed and gives false, as does a
  // missing entry.
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) return false;
  // A read-only file or folder cannot be deleted until it is made writable.
  if ((attributes & FILE_ATTRIBUTE_READONLY) != 0) {
    SetFileAttributesW(entry.c_str(), attributes & ~static_cast<DWORD>(FILE_ATTRIBUTE_READONLY));
  }
  return true;
}

}  // namespace side

bool MakeReadOnly(const std::filesystem::path& file) {
  // READONLY becomes the only attribute, replacing any others.
  return SetFileAttributesW(file.wstring().c_str(), FILE_ATTRIBUTE_READONLY) != 0;
}

void MakeRunnable(const std::filesystem::path&) {}

std::string SelfPath() {
  // 32768 wide characters, the longest path Windows allows.
  std::wstring path(32768, L'\0');
  const DWORD n = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
  // n equal to the size means the path was cut short; it is then empty, as it is on failure.
  path.resize(n < path.size() ? n : 0);
  return Utf8(path);
}

std::vector<std::string> OwnArgs() {
  int argc = 0;
  wchar_t** argv = nullptr;
  wchar_t** env = nullptr;
  int startInfo[1] = {0};
  std::vector<std::string> args;
  if (__wgetmainargs(&argc, &argv, &env, 0, startInfo) != 0 || argv == nullptr) return args;
  // argv[0] is the program's name, so i starts at 1.
  for (int i = 1; i < argc; ++i) args.push_back(Utf8(argv[i]));
  return args;
}

void SleepMs(int ms) { Sleep(static_cast<DWORD>(ms)); }

OutputToFile::OutputToFile(const std::string& file) {
  std::fflush(stdout);
  std::fflush(stderr);
  saved_[0] = _dup(1);
  saved_[1] = _dup(2);
  // _O_BINARY, so the file gets the bytes as written, with no CR added.
  const int fd = _wopen(Wide(file).c_str(), _O_WRONLY | _O_CREAT | _O_TRUNC | _O_BINARY, _S_IREAD | _S_IWRITE);
  if (fd >= 0) {
    _dup2(fd, 1);
    _dup2(fd, 2);
    _close(fd);
  }
  // The Win32 standard handles follow descriptors 1 and 2, and these are what started programs
  // inherit.
  SetStdHandle(STD_OUTPUT_HANDLE, reinterpret_cast<HANDLE>(_get_osfhandle(1)));
  SetStdHandle(STD_ERROR_HANDLE, reinterpret_cast<HANDLE>(_get_osfhandle(2)));
}

OutputToFile::~OutputToFile() {
  std::fflush(stdout);
  std::fflush(stderr);
  for (int fd : {1, 2}) {
    if (saved_[fd - 1] < 0) continue;
    _dup2(saved_[fd - 1], fd);
    _close(saved_[fd - 1]);
  }
  SetStdHandle(STD_OUTPUT_HANDLE, reinterpret_cast<HANDLE>(_get_osfhandle(1)));
  SetStdHandle(STD_ERROR_HANDLE, reinterpret_cast<HANDLE>(_get_osfhandle(2)));
}

ChildRun RunChild(const ChildSpec& spec) {
  ChildRun run;
  if (spec.argv.empty()) return run;
  std::vector<std::wstring> argv;
  for (const std::string& a : spec.argv) argv.push_back(Wide(a));
  std::wstring line = plat::win::CommandLine(argv);
  const std::wstring env = EnvironmentBlock(ChangedEnvironment(CurrentEnvironment(), spec.env));
  const std::wstring dir = Wide(spec.dir);

  // Inheritable at first; the parent's ends are then taken out, so only the child's ends go to the
  // child.
  SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  HANDLE inRead, inWrite, outRead, outWrite;
  if (!CreatePipe(&inRead, &inWrite, &inherit, 0)) return run;
  if (!CreatePipe(&outRead, &outWrite, &inherit, 0)) {
    CloseHandle(inRead);
    CloseHandle(inWrite);
    return run;
  }
  SetHandleInformation(inWrite, HANDLE_FLAG_INHERIT, 0);
  SetHandleInformation(outRead, HANDLE_FLAG_INHERIT, 0);

  STARTUPINFOW si{};
  si.cb = sizeof si;
  si.dwFlags = STARTF_USESTDHANDLES;
  si.hStdInput = inRead;
  si.hStdOutput = outWrite;
  si.hStdError = outWrite;
  PROCESS_INFORMATION pi{};
  HANDLE job = CreateJobObjectW(nullptr, nullptr);
  // CREATE_SUSPENDED: the child runs no code before it is in the job, so nothing it starts is
  // outside the job. With no application name, the first word of line names the program.
  const BOOL started = CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE,
                                      CREATE_UNICODE_ENVIRONMENT | CREATE_SUSPENDED,
                                      const_cast<wchar_t*>(env.c_str()), dir.empty() ? nullptr : dir.c_str(), &si, &pi);
  // The parent closes the child's ends, or the drain would never see the output end.
  CloseHandle(inRead);
  CloseHandle(outWrite);
  if (!started) {
    std::fprintf(stderr, "%s could not be started: error %lu\n", spec.argv[0].c_str(), GetLastError());
    CloseHandle(inWrite);
    CloseHandle(outRead);
    if (job) CloseHandle(job);
    return run;
  }
  // Without a job the child runs alone, and a timeout ends only it.
  if (job) AssignProcessToJobObject(job, pi.hProcess);
  ResumeThread(pi.hThread);
  CloseHandle(pi.hThread);

  // Empty inFile: no bytes, so FeedInput only closes the pipe.
  Feed feed{inWrite, std::string()};
  if (!spec.inFile.empty()) {
    std::ifstream in(std::filesystem::u8path(spec.inFile), std::ios::binary);
    feed.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  Drain drain{outRead, std::string()};
  // Two threads, so a child that writes a lot while its input is still being fed cannot stall both
  // sides.
  HANDLE feeder = CreateThread(nullptr, 0, FeedInput, &feed, 0, nullptr);
  HANDLE drainer = CreateThread(nullptr, 0, DrainOutput, &drain, 0, nullptr);

  // timeoutSeconds 60 waits 60000 ms.
  if (WaitForSingleObject(pi.hProcess, static_cast<DWORD>(spec.timeoutSeconds) * 1000u) == WAIT_TIMEOUT) {
    run.timedOut = true;
    if (job) TerminateJobObject(job, 1);
    TerminateProcess(pi.hProcess, 1);
    WaitForSingleObject(pi.hProcess, INFINITE);
  }
  DWORD code = 0;
  // A child killed for time keeps exitCode -1.
  if (!run.timedOut && GetExitCodeProcess(pi.hProcess, &code)) run.exitCode = static_cast<int>(code);
  CloseHandle(pi.hProcess);
  // Programs the child started may still hold the output open: they go with the job.
  if (WaitForSingleObject(drainer, 10000) == WAIT_TIMEOUT && job) {
    TerminateJobObject(job, 1);
    WaitForSingleObject(drainer, 10000);
  }
  // The feeder ends once all bytes are written or the child's input is closed.
  WaitForSingleObject(feeder, 10000);
  CloseHandle(drainer);
  CloseHandle(feeder);
  CloseHandle(outRead);
  if (job) CloseHandle(job);
  // Written after the drain, so outFile gets the whole output as bytes.
  std::ofstream(std::filesystem::u8path(spec.outFile), std::ios::binary) << drain.bytes;
  return run;
}

}  // namespace test_sys

namespace test_sys {
namespace {

bool SameBytes(const std::wstring& a, const std::wstring& b) {
  std::ifstream x(std::filesystem::path(a), std::ios::binary), y(std::filesystem::path(b), std::ios::binary);
  // False when either file cannot be opened.
  if (!x || !y) return false;
  return std::string(std::istreambuf_iterator<char>(x), std::istreambuf_iterator<char>()) ==
         std::string(std::istreambuf_iterator<char>(y), std::istreambuf_iterator<char>());
}

// The stand-in under the name name.exe beside this program, copied there at first use.
std::string StandInCopy(const std::string& name) {
  const std::filesystem::path self = std::filesystem::u8path(SelfPath());
  const std::filesystem::path copy = self.parent_path() / std::filesystem::u8path(name + ".exe");
  std::error_code ec;
  // A copy already there is used as it is, whatever its bytes.
  if (!std::filesystem::exists(copy, ec)) {
    std::filesystem::copy_file(std::filesystem::u8path(VELMORA_STANDIN_PATH), copy, ec);
  }
  return copy.u8string();
}

}  // namespace

void WriteStdout(const std::string& bytes) {
  std::fflush(stdout);
  // Binary mode, so LF is not turned into CR LF.
  _setmode(_fileno(stdout), _O_BINARY);
  std::fwrite(bytes.data(), 1, bytes.size(), stdout);
  std::fflush(stdout);
}

std::string StandIn(const std::string& role) { return StandInCopy(role); }

namespace {

// Puts the stand-in at target, whole, by one rename; true when target is the stand-in.
bool PutStandIn(const std::wstring& target, const std::wstring& standIn) {
  if (SameBytes(target, standIn)) return true;
  // Copied to a name of this process's own next to target, so two programs never write one part
  // file and target is never seen half written.
  const std::wstring part = target + L"." + std::to_wstring(GetCurrentProcessId()) + L".new";
  if (CopyFileW(standIn.c_str(), part.c_str(), FALSE) &&
      MoveFileExW(part.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING)) {
    return true;
  }
  DeleteFileW(part.c_str());
  return SameBytes(target, standIn);
}

}  // namespace

// The system's editor is notepad.exe of the system folder, and only there: the stand-in takes
// its place in the tests' own wine prefix (wine_run.sh has wine prefer it to its own notepad).
// Test programs run side by side: one at a time compares and places, since the rename fails
// while another reads the file to compare, and both would then go on with wine's own notepad.
bool PlaceSystemEditor() {
  wchar_t folder[MAX_PATH];
  const UINT n = GetSystemDirectoryW(folder, MAX_PATH);
  // n >= MAX_PATH means the folder's name did not fit.
  if (n == 0 || n >= MAX_PATH) return false;
  const std::wstring target = std::wstring(folder) + L"\\notepad.exe";
  // A named mutex is one for every process, so test programs running side by side take turns.
  const HANDLE placing = CreateMutexW(nullptr, FALSE, L"velmora_tests_place_notepad");
  // After 60 s without the mutex, this one goes on anyway and releases nothing.
  const bool alone = placing != nullptr && WaitForSingleObject(placing, 60000) != WAIT_TIMEOUT;
  const bool placed = PutStandIn(target, Wide(VELMORA_STANDIN_PATH));
  if (alone) ReleaseMutex(placing);
  if (placing != nullptr) CloseHandle(placing);
  return placed;
}

void SystemEditorPlays(const std::string& role) {
  if (role.empty()) {
    UnsetEnv("VELMORA_STANDIN");
    return;
  }
  PlaceSystemEditor();
  SetEnv("VELMORA_STANDIN", role);
}

}  // namespace test_sys
