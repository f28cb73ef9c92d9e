// What a run of the program needs from the system it runs on: the programs it may start, how
// it is started, the form of the files it writes, and where a case keeps the expected files
// that differ on this system. One side per system (posix/, windows/), chosen by the build.
#pragma once
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace e2e {

struct Launch {
  std::string program;           // the program to start (UTF-8 path)
  std::vector<std::string> env;  // changes to its environment (test_sys::ChildSpec::env)
};

// Fills bin, an empty folder of the run, with the stand-ins for the programs that the menu
// starts, and answers how to start program so that it finds them there.
Launch PrepareBin(const std::filesystem::path& bin, const std::string& program);

// Whether a case that changes the environment by env runs here as it asks; false, with the
// reason, where this system cannot give the program what it asks for.
bool CanRunWith(const std::vector<std::string>& env, std::string& why);

// Makes a symbolic link at path that holds target (relative to the link's folder, '/' between
// folders; what it names exists); false, with the reason, where this system makes none.
bool MakeLink(const std::filesystem::path& path, const std::string& target, std::string& why);

// Removes the links that MakeLink made, before the folder that holds them is removed.
void RemoveLinks();

// Makes a named pipe of that name; false, with the reason, where this system has none in its
// folders.
bool MakeFifo(const std::filesystem::path& path, std::string& why);

// The text (UTF-8, LF) of a file that the program wrote; false, with the reason, when its bytes
// are not in the form that the program writes files in on this system.
bool WrittenText(const std::string& bytes, std::string& text, std::string& why);

// Words that the program of this system says in place of the Linux program's, in the expected
// texts that every system shares (the key that ends typed input at an IN prompt): pairs of
// the shared word and this system's.
std::vector<std::pair<std::string, std::string>> ThisSystemsWords();

// The folder inside a case that holds this system's own expected files, where they differ
// from the shared ones; empty where the shared ones hold.
std::string OverrideFolder();

}  // namespace e2e
