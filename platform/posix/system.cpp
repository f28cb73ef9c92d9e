// Programs started with posix_spawnp; the system editor from $VISUAL or $EDITOR; "dir" as ls -l.
#include "platform/system.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>

#include "platform/codec.h"
#include "platform/console.h"
#include "platform/posix/native_name.h"
#include "platform/working_dir.h"

extern char** environ;

namespace plat {

const char kPathSep = '/';
const wchar_t kPathSepW = L'/';

bool WorkingDir(std::wstring& dir) {
  std::vector<char> buffer(512);
  while (getcwd(buffer.data(), buffer.size()) == nullptr) {
    if (errno != ERANGE || buffer.size() > (1u << 20)) return false;
    buffer.resize(buffer.size() * 2);
  }
  return codec::Utf8ToUtf16(buffer.data(), dir);
}

namespace {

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

}  // namespace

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
