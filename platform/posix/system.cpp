// Programs started with posix_spawnp; the system editor from $VISUAL or $EDITOR; "dir" as ls -l.
#include "platform/system.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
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

RunResult NotStarted(RunResult& result, int error) {
  result.state = RunState::NotStarted;
  // The system's words in the locale's language and encoding (UTF-8 or ASCII); it has no other.
  result.reasonJa = result.reasonEn = codec::Utf8ToCp932Lossy(std::strerror(error));
  return result;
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

RunResult RunProgram(const std::vector<std::string>& argv) {
  RunResult result;
  if (argv.empty()) return NotStarted(result, EINVAL);
  result.program = argv[0];
  std::vector<std::string> native(argv.size());
  for (size_t i = 0; i < argv.size(); ++i) {
    // A program name without a UTF-8 form is not found; an argument without one cannot be given.
    if (!files::NativeName(argv[i], native[i])) return NotStarted(result, i == 0 ? ENOENT : EILSEQ);
  }
  std::vector<char*> args;
  for (std::string& a : native) args.push_back(a.data());
  args.push_back(nullptr);
  console::Flush();
  pid_t pid;
  const int error = posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ);
  if (error != 0) return NotStarted(result, error);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return EndedWith(result, -1);
  }
  if (WIFEXITED(status)) {
    // Where the spawn cannot report a failed start (under an emulator), the child that could
    // not become the program ends with 127.
    if (WEXITSTATUS(status) == 127) return NotStarted(result, ENOENT);
    return EndedWith(result, WEXITSTATUS(status));
  }
  // Ended by a signal: the code a shell shows for it.
  return EndedWith(result, WIFSIGNALED(status) ? 128 + WTERMSIG(status) : -1);
}

RunResult OpenInEditor(const std::string& editor, const std::string& fileName) {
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

RunResult ListFolder(const std::string& folder) {
  std::vector<std::string> argv = {"ls", "-l"};
  if (!folder.empty()) {
    argv.push_back("--");
    argv.push_back(folder);
  }
  return RunProgram(argv);
}

}  // namespace plat
