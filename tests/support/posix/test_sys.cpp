/*
 * Carries out test_sys and the folder side on POSIX systems: the environment through getenv and
 * setenv, folders through mkdtemp and chmod, and this program's path and arguments through
 * /proc/self. RunChild copies environ, applies spec.env with ChangedEnvironment, and looks argv[0]
 * up on the PATH of that new environment before it forks. The child gets a process group of its
 * own, so a timeout kills it with all it started. The system's editor is whatever $VISUAL names,
 * so SystemEditorPlays only sets variables.
 */
#include "support/test_sys.h"
#include "support/folder_side.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

// The process's environment as NAME=value strings, which is where a child's environment starts.
extern char** environ;

namespace test_sys {
namespace {

// The pointers point into texts, so texts must outlive the result unchanged; the closing nullptr
// marks the end for execve.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> p;
  for (std::string& t : texts) p.push_back(t.data());
  p.push_back(nullptr);
  return p;
}

// Seconds on the monotonic clock, so the time limit of RunChild does not move when the wall clock
// is set.
double Now() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

std::vector<std::string> CurrentEnvironment() {
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) env.push_back(*e);
  return env;
}

// Where a name without a slash is found on PATH (as execvp would); the name itself otherwise.
std::string OnPath(const std::string& name, const std::vector<std::string>& env) {
  // A name with a slash is a path, relative or absolute, and is used as it stands.
  if (name.find('/') != std::string::npos) return name;
  std::string path = "/usr/bin:/bin";
  for (const std::string& e : env) {
    // The last PATH entry wins when env holds more than one.
    if (e.rfind("PATH=", 0) == 0) path = e.substr(5);
  }
  size_t start = 0;
  // start <= size lets a trailing colon count as one more empty element: "/bin:" tries /bin/name,
  // then ./name.
  while (start <= path.size()) {
    size_t end = path.find(':', start);
    if (end == std::string::npos) end = path.size();
    // An empty element means the current folder: PATH=":/bin" tries ./name first.
    const std::string dir = end > start ? path.substr(start, end - start) : ".";
    const std::string candidate = dir + "/" + name;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
    start = end + 1;
  }
  // Found nowhere: execve gets the bare name and takes it as relative to the child's folder.
  return name;
}

}  // namespace

std::string GetEnv(const std::string& name) {
  const char* value = std::getenv(name.c_str());
  return value == nullptr ? std::string() : std::string(value);
}
// The 1 overwrites a value already set.
void SetEnv(const std::string& name, const std::string& value) { setenv(name.c_str(), value.c_str(), 1); }
void UnsetEnv(const std::string& name) { unsetenv(name.c_str()); }

namespace side {

std::filesystem::path SystemTempFolder() {
  std::error_code ec;
  const std::filesystem::path folder = std::filesystem::temp_directory_path(ec);
  // When temp_directory_path fails, /tmp is used.
  return ec ? std::filesystem::path("/tmp") : folder;
}

std::filesystem::path NewFolderIn(const std::filesystem::path& parent, const std::string& prefix) {
  // mkdtemp replaces the six X in pattern's own buffer and makes the folder with rights 0700.
  std::string pattern = (parent / (prefix + "XXXXXX")).string();
  if (mkdtemp(pattern.data()) == nullptr) return {};
  std::error_code ec;
  // canonical resolves links and relative parts; when it fails, the name mkdtemp made is kept.
  const std::filesystem::path folder = std::filesystem::canonical(pattern, ec);
  return ec ? std::filesystem::path(pattern) : folder;
}

void LetOthersThrough(const std::filesystem::path& folder) { chmod(folder.c_str(), 0711); }

bool LetOwnerRemove(const std::filesystem::path& entry) {
  struct stat st = {};
  // lstat, not stat, so a link is judged by itself and never followed; a missing entry also gives
  // false. A folder left at 0500 gets 0700, and its other bits stay.
  if (lstat(entry.c_str(), &st) != 0 || S_ISLNK(st.st_mode)) return false;
  // Only a folder's own rights decide whether what it holds can be removed.
  if (S_ISDIR(st.st_mode) && (st.st_mode & S_IRWXU) != S_IRWXU) chmod(entry.c_str(), (st.st_mode & 07777) | S_IRWXU);
  return true;
}

}  // namespace side

// 0444 takes the write right from owner, group and others.
bool MakeReadOnly(const std::filesystem::path& file) { return chmod(file.c_str(), 0444) == 0; }
void MakeRunnable(const std::filesystem::path& file) { chmod(file.c_str(), 0755); }

std::string SelfPath() {
  char buffer[4096];
  // readlink adds no NUL, so exactly n bytes are taken, at most 4095.
  const ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  return n > 0 ? std::string(buffer, static_cast<size_t>(n)) : std::string();
}

std::vector<std::string> OwnArgs() {
  // cmdline holds each argument followed by a NUL, the program name first.
  std::ifstream in("/proc/self/cmdline", std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::string> args;
  size_t start = text.find('\0');  // after the program name
  // Traced on "a\0-x\0y\0": the NULs at 1, 4 and 6 give "-x" and "y", then no NUL follows 6 and
  // the loop stops.
  while (start != std::string::npos && start + 1 <= text.size()) {
    const size_t end = text.find('\0', start + 1);
    if (end == std::string::npos) break;
    args.push_back(text.substr(start + 1, end - start - 1));
    start = end;
  }
  return args;
}

void SleepMs(int ms) { usleep(static_cast<useconds_t>(ms) * 1000); }

OutputToFile::OutputToFile(const std::string& file) {
  // Flushed first, so what stdio still buffers goes to the old output, not the file.
  std::fflush(stdout);
  std::fflush(stderr);
  // The old descriptors are kept for the destructor; one that dup could not copy stays -1 and is
  // not restored.
  saved_[0] = dup(1);
  saved_[1] = dup(2);
  const int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd >= 0) {
    // A child inherits 1 and 2, so what started programs write lands in the file too.
    dup2(fd, 1);
    dup2(fd, 2);
    close(fd);
  }
}

OutputToFile::~OutputToFile() {
  // Flushed before the swap back, so buffered text still lands in the file.
  std::fflush(stdout);
  std::fflush(stderr);
  for (int fd : {1, 2}) {
    // saved_[0] goes back to 1 and saved_[1] to 2.
    if (saved_[fd - 1] < 0) continue;
    dup2(saved_[fd - 1], fd);
    close(saved_[fd - 1]);
  }
}

ChildRun RunChild(const ChildSpec& spec) {
  ChildRun run;
  if (spec.argv.empty()) return run;
  // Looked up in the child's environment, so a PATH set by spec.env is the one searched.
  std::vector<std::string> env = ChangedEnvironment(CurrentEnvironment(), spec.env);
  std::vector<std::string> argv = spec.argv;
  argv[0] = OnPath(argv[0], env);
  // Every buffer is made before fork; the child only reads them.
  std::vector<char*> args = Pointers(argv);
  std::vector<char*> envp = Pointers(env);
  // Empty inFile: /dev/null, so a child that reads gets the end of input at once.
  const std::string inFile = spec.inFile.empty() ? std::string("/dev/null") : spec.inFile;
  const pid_t pid = fork();
  if (pid < 0) return run;
  if (pid == 0) {
    // Only async-signal-safe calls from here on.
    setpgid(0, 0);
    const int in = open(inFile.c_str(), O_RDONLY);
    const int out = open(spec.outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // A failure here reaches only the child, which exits 126; the parent reports that as the exit
    // code.
    if (in < 0 || out < 0 || (!spec.dir.empty() && chdir(spec.dir.c_str()) != 0)) _exit(126);
    dup2(in, 0);
    dup2(out, 1);
    dup2(out, 2);
    close(in);
    close(out);
    // execve returns only when it failed; 127 then tells the parent it did not start.
    execve(args[0], args.data(), envp.data());
    _exit(127);
  }
  // Also set by the parent, so the group exists before kill(-pid) may need it, whichever of the
  // two runs first.
  setpgid(pid, pid);
  const double deadline = Now() + spec.timeoutSeconds;
  int status = 0;
  for (;;) {
    // WNOHANG with a 2 ms pause, so the deadline is checked between looks.
    const pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid) break;
    if (done < 0) return run;
    if (Now() > deadline) {
      run.timedOut = true;
      // -pid kills the whole group: the child and what it started that stayed in it.
      kill(-pid, SIGKILL);
      // Reaped, so no zombie is left.
      waitpid(pid, &status, 0);
      break;
    }
    usleep(2000);
  }
  if (WIFEXITED(status) && !run.timedOut) {
    run.exitCode = WEXITSTATUS(status);
    if (run.exitCode == 127) run.exitCode = -1;  // it did not start
  }
  // A timeout thus leaves signal SIGKILL, timedOut true and exitCode -1.
  if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
  return run;
}

}  // namespace test_sys

namespace test_sys {

void WriteStdout(const std::string& bytes) {
  std::fwrite(bytes.data(), 1, bytes.size(), stdout);
  std::fflush(stdout);
}

// The role's own name is started, and RunChild finds it on PATH.
std::string StandIn(const std::string& role) { return role; }

// The system's editor is chosen by $VISUAL here.
bool PlaceSystemEditor() { return true; }

void SystemEditorPlays(const std::string& role) {
  // EDITOR is cleared, so VISUAL is the only one of the two left set.
  UnsetEnv("EDITOR");
  if (role.empty()) UnsetEnv("VISUAL");
  else SetEnv("VISUAL", StandIn(role));
}

}  // namespace test_sys
