// Starts the program as a user would: in a folder of its own, with a file as its standard input
// and its standard output and error going to one file, and waits for it (never for ever).
#pragma once
#include <string>
#include <vector>

namespace e2e {

struct ChildRun {
  int exitCode = -1;      // the exit status; -1 when it did not exit by itself
  bool timedOut = false;  // killed after the time limit
  int signal = 0;         // the signal that ended it, 0 when none
};

// Runs argv (argv[0] a path) in dir with stdin from inFile and stdout and stderr into outFile.
// env replaces the environment; the child is killed after timeoutSeconds.
ChildRun RunChild(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                  const std::string& dir, const std::string& inFile, const std::string& outFile,
                  int timeoutSeconds);

}  // namespace e2e
