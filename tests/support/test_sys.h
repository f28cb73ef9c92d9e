// What the tests need of the system beyond the program's own platform layer: the environment,
// temporary folders, this program's path and arguments, the standard output of started
// programs, and child processes with their input, output and a time limit. Texts are UTF-8.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace test_sys {

// A variable of the environment as UTF-8, whatever the system's own code page ("" when unset).
std::string GetEnv(const std::string& name);
void SetEnv(const std::string& name, const std::string& value);
void UnsetEnv(const std::string& name);

// Runs tests in a new folder of this test program's own under the system's temporary folder,
// whatever folder it was started from, so that nothing they write lands there; the folder goes
// once they pass, and stays for a look (its place on the standard error) when one fails.
int RunInOwnFolder(int (*tests)());
// The folder this program was started in, which it left for its own.
std::filesystem::path StartFolder();

// A new empty folder: inside the test program's own folder while the tests run, so that it goes
// with it, else under the system's temporary folder.
std::filesystem::path MakeTempFolder(const std::string& prefix);

// Removes a folder and all it holds, whatever rights its entries were left with (links are
// removed, never followed); false when something stayed.
bool RemoveFolder(const std::filesystem::path& folder);

// Makes a file read-only for everyone (a file the user protected).
bool MakeReadOnly(const std::filesystem::path& file);
// Makes a file a program that can be started (a script on POSIX systems).
void MakeRunnable(const std::filesystem::path& file);

// A path as the program under test is handed it: narrow text is CP932 there, while the tests
// hold paths as UTF-8 (a letter CP932 cannot hold becomes '?').
std::string Cp932Name(const std::filesystem::path& path);

std::string SelfPath();
// The arguments this program got after its name, as its runtime split them.
std::vector<std::string> OwnArgs();

void SleepMs(int ms);

// Writes bytes to the standard output as they are (no line-end translation).
void WriteStdout(const std::string& bytes);

// A program that plays role (touch, rm, true, cat, showargs) when the program under test starts
// it by the returned name: the system's own program where it has one, else the tests' stand-in.
std::string StandIn(const std::string& role);
// The stand-in becomes the system's text editor where the system has it in a fixed place
// (notepad.exe of the Windows system folder); false when it could not be put there. Started so,
// it prints its name and its arguments until SystemEditorPlays gives it a role.
bool PlaceSystemEditor();
// The system's text editor, as the program under test finds it, plays role from now on; an
// empty role leaves it unset.
void SystemEditorPlays(const std::string& role);

// While one lives, what started programs write to the standard output and the standard error
// goes to a file (what they say about a failure is the test's to judge, not the log's).
class OutputToFile {
 public:
  explicit OutputToFile(const std::string& file);
  ~OutputToFile();
  OutputToFile(const OutputToFile&) = delete;
  OutputToFile& operator=(const OutputToFile&) = delete;

 private:
  int saved_[2] = {-1, -1};  // the standard output and error before
};

struct ChildSpec {
  std::vector<std::string> argv;  // argv[0] a path, or a name looked up as the system does
  // Changes to this program's environment: NAME=value sets, NAME= removes, PREFIX*= removes
  // every name that starts with PREFIX.
  std::vector<std::string> env;
  std::string dir;      // where it runs; empty: here
  std::string inFile;   // its standard input; empty: no input at all
  std::string outFile;  // its standard output and error
  int timeoutSeconds = 60;
};

struct ChildRun {
  int exitCode = -1;      // the exit status; -1 when it did not exit by itself or did not start
  bool timedOut = false;  // stopped after the time limit
  int signal = 0;         // the signal that ended it (POSIX), 0 when none
};

ChildRun RunChild(const ChildSpec& spec);

// A text file the program wrote, as UTF-8 with LF whatever form the system gave it (UTF-8 with
// LF, or CP932 with CR LF).
std::string AsUtf8Text(const std::string& bytes);

// The environment after applying changes to it (NAME=value entries).
std::vector<std::string> ChangedEnvironment(const std::vector<std::string>& current,
                                            const std::vector<std::string>& changes);

}  // namespace test_sys
