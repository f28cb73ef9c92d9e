// Programs started with fork and exec; the system editor from $VISUAL or $EDITOR (read with
// the shell's quotes); "dir" as ls -l.
#include "platform/system.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "platform/codec.h"
#include "platform/console.h"
#include "platform/posix/native_name.h"
#include "platform/posix/quoted_words.h"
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

RunResult NotStarted(RunResult& result, int error) {
  result.state = RunState::NotStarted;
  // The system's words in the locale's language and encoding (UTF-8 or ASCII); it has no other.
  result.reasonJa = result.reasonEn = codec::Utf8ToCp932Lossy(std::strerror(error));
  return result;
}

// Why the system's editor was not started though its variable is set; the variable's name
// comes first.
struct VariableReason {
  const char* ja;
  const char* en;
};
const VariableReason kUnmatchedQuote = {" の値の引用符が閉じていません", " has an unmatched quote"};

RunResult NotStarted(RunResult& result, const char* variable, const VariableReason& reason) {
  result.state = RunState::NotStarted;
  result.reasonJa = std::string(variable) + reason.ja;
  result.reasonEn = std::string(variable) + reason.en;
  return result;
}

// The files that execvp would try for a program, in its order: a name with a '/' as given,
// else the name in each folder of PATH (the system's default path where PATH is unset), an
// empty entry standing for the current folder.
std::vector<std::string> PlacesToTry(const std::string& name) {
  if (name.find('/') != std::string::npos) return {name};
  std::string path;
  if (const char* env = std::getenv("PATH")) {
    path = env;
  } else {
    std::vector<char> fallback(confstr(_CS_PATH, nullptr, 0) + 1, '\0');
    confstr(_CS_PATH, fallback.data(), fallback.size());
    path = fallback.data();
  }
  std::vector<std::string> places;
  size_t start = 0;
  for (;;) {
    const size_t end = path.find(':', start);
    const std::string folder = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
    places.push_back(folder.empty() ? name : folder + "/" + name);
    if (end == std::string::npos) return places;
    start = end + 1;
  }
}

// Tries each place by execve alone, so that a file that is no program is never handed to a
// shell. As execvp does, a place that is not there is passed over, one that may not run is
// passed over but remembered, and any other error stops the search. Returns only where none
// started, with the error to tell.
int ExecFirst(const std::vector<char*>& places, char* const* args) {
  int error = ENOENT;
  bool denied = false;
  for (char* place : places) {
    execve(place, args, environ);
    error = errno;
    if (error == EACCES) {
      denied = true;
    } else if (error != ENOENT && error != ENOTDIR && error != ESTALE && error != ENODEV && error != ETIMEDOUT &&
               error != ENAMETOOLONG) {
      return error;
    }
  }
  return denied ? EACCES : error;
}

// Ctrl-C and Ctrl-\ at a terminal reach its whole foreground group: while a started program
// runs they are its own, and velmora goes on when it ends (as the C library's system() does).
// The program starts with the dispositions velmora had.
class TerminalSignalsIgnored {
 public:
  TerminalSignalsIgnored() {
    struct sigaction ignore = {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGINT, &ignore, &interrupt_);
    sigaction(SIGQUIT, &ignore, &quit_);
  }
  ~TerminalSignalsIgnored() { Restore(); }
  TerminalSignalsIgnored(const TerminalSignalsIgnored&) = delete;
  TerminalSignalsIgnored& operator=(const TerminalSignalsIgnored&) = delete;
  // Only system calls: the child calls it between fork and exec.
  void Restore() const {
    sigaction(SIGINT, &interrupt_, nullptr);
    sigaction(SIGQUIT, &quit_, nullptr);
  }

 private:
  struct sigaction interrupt_ = {}, quit_ = {};
};

// The child: becomes the program, or tells the parent through report why it could not.
[[noreturn]] void BecomeProgram(const std::vector<char*>& places, char* const* args, int report,
                                const TerminalSignalsIgnored& signals) {
  signals.Restore();
  const int error = ExecFirst(places, args);
  while (write(report, &error, sizeof error) < 0 && errno == EINTR) {
  }
  _exit(127);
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
  if (native[0].empty()) return NotStarted(result, ENOENT);
  // Everything the child needs is made here: between fork and exec it may only make system calls.
  std::vector<std::string> paths = PlacesToTry(native[0]);
  std::vector<char*> tries;
  for (std::string& p : paths) tries.push_back(p.data());
  std::vector<char*> args;
  for (std::string& a : native) args.push_back(a.data());
  args.push_back(nullptr);

  // The child reports a failed exec through this pipe; a successful one closes it. The exit
  // code cannot tell the two apart: the program may end with any code, 127 too.
  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0) return NotStarted(result, errno);
  console::Flush();
  const TerminalSignalsIgnored signals;
  const pid_t pid = fork();
  if (pid < 0) {
    const int error = errno;
    close(report[0]);
    close(report[1]);
    return NotStarted(result, error);
  }
  if (pid == 0) BecomeProgram(tries, args.data(), report[1], signals);
  close(report[1]);
  int error = 0;
  size_t got = 0;
  while (got < sizeof error) {
    const ssize_t n = read(report[0], reinterpret_cast<char*>(&error) + got, sizeof error - got);
    if (n > 0) got += static_cast<size_t>(n);
    else if (n == 0 || errno != EINTR) break;
  }
  close(report[0]);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return got == sizeof error ? NotStarted(result, error) : EndedWith(result, -1);
  }
  if (got == sizeof error) return NotStarted(result, error);
  if (WIFEXITED(status)) return EndedWith(result, WEXITSTATUS(status));
  // Ended by a signal: the code a shell shows for it.
  return EndedWith(result, WIFSIGNALED(status) ? 128 + WTERMSIG(status) : -1);
}

RunResult OpenInEditor(const std::string& editor, const std::string& fileName) {
  std::vector<std::string> argv;
  if (IsSystemEditor(editor)) {
    const char* variable = "VISUAL";
    const char* chosen = std::getenv(variable);
    if (!chosen || !*chosen) chosen = std::getenv(variable = "EDITOR");
    std::vector<std::string> words;
    if (chosen && !posix::SplitQuotedWords(chosen, words)) {
      RunResult result;
      result.program = codec::Utf8ToCp932Lossy(chosen);
      return NotStarted(result, variable, kUnmatchedQuote);
    }
    // Split before the words become CP932, where a second byte may read as a backslash.
    for (const std::string& word : words) argv.push_back(codec::Utf8ToCp932Lossy(word));
    if (argv.empty()) argv.push_back("vi");
  } else {
    argv.push_back(editor);
  }
  // A name that starts like an option or an editor command ("-", "+") is passed as a path.
  if (!fileName.empty() && (fileName[0] == '-' || fileName[0] == '+')) argv.push_back("./" + fileName);
  else if (!fileName.empty()) argv.push_back(fileName);
  return RunProgram(argv);
}

// ls takes the name as it stands, where a '?' is no wildcard: one that stands for a lost letter
// names no folder, and ls says so itself.
RunResult ListFolder(const std::string& folder, bool /*lostLetters*/) {
  std::vector<std::string> argv = {"ls", "-l"};
  if (!folder.empty()) {
    argv.push_back("--");
    argv.push_back(folder);
  }
  return RunProgram(argv);
}

}  // namespace plat
