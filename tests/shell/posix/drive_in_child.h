// A session run in a child process, so that a limit set for it, or a signal that would end it,
// touches the child alone and shows in how it ended.
#pragma once
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>

// Runs prepare, then session, in a child: what session returned (the console text), and how the
// child ended in status. A child whose prepare fails ends with exit code 3.
inline std::string InChild(const std::function<bool()>& prepare, const std::function<std::string()>& session,
                           int& status) {
  int fds[2];
  if (pipe(fds) != 0) return "";
  std::fflush(stdout);
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    if (!prepare()) _exit(3);
    const std::string text = session();
    for (size_t at = 0; at < text.size();) {
      const ssize_t n = write(fds[1], text.data() + at, text.size() - at);
      if (n <= 0) _exit(4);
      at += static_cast<size_t>(n);
    }
    _exit(0);
  }
  close(fds[1]);
  std::string text;
  char buf[4096];
  for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) text.append(buf, static_cast<size_t>(n));
  close(fds[0]);
  waitpid(pid, &status, 0);
  return text;
}
