// Calls run in a child process that is stopped after a while, so that a call that waits without
// end, or a signal that would end the process, fails the test instead of holding or ending it.
#pragma once
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <functional>

// Starts call in a child that answers whether it returned true; -1 when fork failed.
inline pid_t StartInChild(const std::function<bool()>& call) {
  const pid_t pid = fork();
  if (pid == 0) {
    alarm(5);
    _exit(call() ? 0 : 1);
  }
  return pid;
}

// Whether the child answered true, or why it did not answer.
inline ::testing::AssertionResult Answered(pid_t pid) {
  if (pid < 0) return ::testing::AssertionFailure() << "fork failed";
  int status = 0;
  waitpid(pid, &status, 0);
  if (WIFSIGNALED(status)) {
    if (WTERMSIG(status) == SIGALRM) return ::testing::AssertionFailure() << "did not end in time";
    return ::testing::AssertionFailure() << "ended by signal " << WTERMSIG(status);
  }
  if (WEXITSTATUS(status) != 0) return ::testing::AssertionFailure() << "answered false";
  return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult AnswersInTime(const std::function<bool()>& call) {
  return Answered(StartInChild(call));
}
