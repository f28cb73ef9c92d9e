#include "platform/system.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "platform/codec.h"
#include "platform/console.h"
#include "platform/files.h"

extern char** environ;

namespace plat {
namespace {

// The working directory as UTF-16; false when it cannot be read.
bool WorkingDir(std::wstring& dir) {
  std::string utf8;
  std::vector<char> buffer(512);
  while (getcwd(buffer.data(), buffer.size()) == nullptr) {
    if (errno != ERANGE || buffer.size() > (1u << 20)) return false;
    buffer.resize(buffer.size() * 2);
  }
  return codec::Utf8ToUtf16(buffer.data(), dir);
}

template <class CharT>
uint32_t CopyOut(const std::basic_string<CharT>& text, uint32_t size, CharT* buf) {
  if (text.size() + 1 > size) {
    if (buf && size > 0) buf[0] = CharT(0);
    return static_cast<uint32_t>(text.size() + 1);
  }
  std::memcpy(buf, text.data(), text.size() * sizeof(CharT));
  buf[text.size()] = CharT(0);
  return static_cast<uint32_t>(text.size());
}

// Taken by the first static initialiser that asks, at the latest by this file's own.
std::chrono::steady_clock::time_point ProcessStart() {
  static const auto start = std::chrono::steady_clock::now();
  return start;
}
const auto kProcessStartTaken = ProcessStart();

std::vector<std::string> SplitWords(const std::string& s) {
  std::vector<std::string> words;
  std::string word;
  for (char c : s) {
    if (c == ' ' || c == '\t') {
      if (!word.empty()) words.push_back(word);
      word.clear();
    } else {
      word.push_back(c);
    }
  }
  if (!word.empty()) words.push_back(word);
  return words;
}

bool SameNoCase(const std::string& a, const char* b) {
  size_t n = std::strlen(b);
  if (a.size() != n) return false;
  for (size_t i = 0; i < n; ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

}  // namespace

uint32_t CurrentDirectoryA(uint32_t size, char* buf) {
  std::wstring dir;
  std::string narrow;
  if (!WorkingDir(dir) || !codec::Utf16ToCp932(dir, narrow)) return 0;
  return CopyOut(narrow, size, buf);
}

uint32_t CurrentDirectoryW(uint32_t size, wchar_t* buf) {
  std::wstring dir;
  if (!WorkingDir(dir)) return 0;
  return CopyOut(dir, size, buf);
}

bool PerfCounter(int64_t& ticks) {
  timespec ts;
  if (clock_gettime(CLOCK_MONOTONIC, &ts) != 0) return false;
  ticks = static_cast<int64_t>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
  return true;
}

bool PerfFrequency(int64_t& ticksPerSecond) {
  ticksPerSecond = 1000000000LL;
  return true;
}

int32_t ClockMs() {
  auto elapsed = std::chrono::steady_clock::now() - ProcessStart();
  return static_cast<int32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

int RunProgram(const std::vector<std::string>& argv) {
  if (argv.empty()) return -1;
  std::vector<std::string> native(argv.size());
  for (size_t i = 0; i < argv.size(); ++i) {
    if (!files::NativeName(argv[i], native[i])) return -1;
  }
  std::vector<char*> args;
  for (std::string& a : native) args.push_back(a.data());
  args.push_back(nullptr);
  console::Flush();
  pid_t pid;
  if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return -1;
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  if (WIFEXITED(status)) {
    int code = WEXITSTATUS(status);
    return code == 127 ? -1 : code;
  }
  return -1;
}

bool IsSystemEditor(const std::string& editor) { return SameNoCase(editor, "notepad.exe"); }

int OpenInEditor(const std::string& editor, const std::string& fileName) {
  std::vector<std::string> argv;
  if (IsSystemEditor(editor)) {
    const char* chosen = std::getenv("VISUAL");
    if (!chosen || !*chosen) chosen = std::getenv("EDITOR");
    argv = SplitWords((chosen && *chosen) ? codec::Utf8ToCp932Lossy(chosen) : std::string("vi"));
    if (argv.empty()) argv.push_back("vi");
  } else {
    argv.push_back(editor);
  }
  // A name that starts like an option or an editor command ("-", "+") is passed as a path.
  if (!fileName.empty() && (fileName[0] == '-' || fileName[0] == '+')) argv.push_back("./" + fileName);
  else argv.push_back(fileName);
  return RunProgram(argv);
}

int ListFolder(const std::string& folder) {
  std::vector<std::string> argv = {"ls", "-l"};
  if (!folder.empty()) {
    argv.push_back("--");
    argv.push_back(folder);
  }
  return RunProgram(argv);
}

}  // namespace plat
