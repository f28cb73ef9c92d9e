// The rest of the operating system that the program uses: the current directory, the clocks,
// and starting other programs. No shell is ever started.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace plat {

// Separator that joins a directory and a file name: '/' on POSIX systems, '\' on Windows.
extern const char kPathSep;
extern const wchar_t kPathSepW;

// The current directory into buf of size characters (terminator included), narrow (CP932) or
// wide (UTF-16). Returns its length; when it does not fit, the size it needs and buf is left
// empty; 0 when the directory cannot be read.
uint32_t CurrentDirectoryA(uint32_t size, char* buf);
uint32_t CurrentDirectoryW(uint32_t size, wchar_t* buf);

// Performance counter: ticks and ticks per second. False on failure.
bool PerfCounter(int64_t& ticks);
bool PerfFrequency(int64_t& ticksPerSecond);
// What clock() stands for in the program: wall-clock milliseconds since the process started.
int32_t ClockMs();

// Starts a program with separate arguments (narrow CP932 texts) and waits for it. A program
// named without a folder is looked for on the system's program path (on Windows: the program's
// own folder, the system folders, then PATH; never the current folder, which holds the user's
// files). Returns its exit status, -1 when it could not start.
int RunProgram(const std::vector<std::string>& argv);

// Opens a file in a text editor. "notepad.exe" stands for the system's text editor (notepad on
// Windows; $VISUAL, then $EDITOR, then vi elsewhere); any other editor path is run as given. The
// file name is one argument whatever it holds, and never taken for an option.
int OpenInEditor(const std::string& editor, const std::string& fileName);
bool IsSystemEditor(const std::string& editor);

// Lists a folder ("dir" on the original system): the current one for an empty name.
int ListFolder(const std::string& folder);

}  // namespace plat
