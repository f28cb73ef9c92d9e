/*
 * Runs a program as a child in its own process group, with a file as input and one file for output
 * and errors, polling until it exits or a monotonic deadline passes, when the group is killed.
 */
#include "child.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

namespace e2e {
namespace {

// The pointers alias the strings, so texts must outlive execve; the trailing null ends the array.
std::vector<char*> Pointers(const std::vector<std::string>& texts) {
  std::vector<char*> p;
  for (const std::string& t : texts) p.push_back(const_cast<char*>(t.c_str()));
  p.push_back(nullptr);
  return p;
}

double Now() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

}  // namespace

ChildRun RunChild(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                  const std::string& dir, const std::string& inFile, const std::string& outFile,
                  int timeoutSeconds) {
  ChildRun run;
  if (argv.empty()) return run;
  std::vector<char*> args = Pointers(argv);
  std::vector<char*> envp = Pointers(env);
  const pid_t pid = fork();
  if (pid < 0) return run;
  if (pid == 0) {
    // Only async-signal-safe calls from here on.
    setpgid(0, 0);
    const int in = open(inFile.c_str(), O_RDONLY);
    const int out = open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // The parent sees 126 (a file or dir failed) and 127 (execve failed) as ordinary exit codes.
    if (in < 0 || out < 0 || chdir(dir.c_str()) != 0) _exit(126);
    dup2(in, 0);
    dup2(out, 1);
    dup2(out, 2);
    close(in);
    close(out);
    execve(args[0], args.data(), envp.data());
    _exit(127);
  }
  // Setting the group from both sides avoids a race, so kill(-pid) below reaches the whole group.
  setpgid(pid, pid);
  const double deadline = Now() + timeoutSeconds;
  int status = 0;
  for (;;) {
    const pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid) break;
    if (done < 0) return run;
    if (Now() > deadline) {
      run.timedOut = true;
      kill(-pid, SIGKILL);
      waitpid(pid, &status, 0);
      break;
    }
    usleep(2000);
  }
  if (WIFEXITED(status) && !run.timedOut) run.exitCode = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
  return run;
}

}  // namespace e2e
