// The test program doubles as the child that the process tests start: when VELMORA_PROBE is set
// it does the probe's job before main runs and exits.
//   VELMORA_PROBE=reports      prints a narrow and a wide Japanese report, one after the other
//   VELMORA_PROBE=echo         reads console lines until the input ends and prints each as
//                              "[line]" (narrow), then "end"
//   VELMORA_PROBE=args:<file>  writes its arguments (after the program name) to <file>, each
//                              ended by a NUL, and exits with VELMORA_PROBE_EXIT (0 when unset)
#pragma once
#include <string>
#include <vector>

namespace probe {

// This program's own path.
std::string SelfPath();

// Words as an editor variable holds a command: each in single quotes (a quote inside as '\''),
// joined with blanks, so that a path with blanks or quotes stays one word.
std::string QuoteWords(const std::vector<std::string>& words);

// A program path that starts this program when it is run with arguments: the program itself,
// or, where the build runs under an emulator, a launcher file in the current folder whose first
// line hands it to the emulator. The launcher's path reaches the probe as its first argument and
// ReadArgs drops it.
std::string EditorPath();

// Runs argv with the given extra environment (NAME=value; NAME= removes it), the standard
// output sent to outFile and, when inFile is not empty, the standard input taken from it.
// Returns the exit status, or -1.
int RunCaptured(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                const std::string& outFile, const std::string& inFile = "");

std::string ReadFile(const std::string& path);

// The lines that the args probe wrote.
std::vector<std::string> ReadArgs(const std::string& path);

}  // namespace probe
