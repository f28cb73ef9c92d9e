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

// What became of a program the layer was asked to start. The layer reports facts; the caller
// words them.
enum class RunState {
  Ended,       // it started and ended; exitCode holds its code
  NotStarted,  // the system could not start it; the reason says why
  Refused,     // the layer does not start such a program (a batch file on Windows, which the
               // command processor would run); the reason is empty
};

struct RunResult {
  RunState state = RunState::NotStarted;
  int exitCode = 0;
  std::string program;  // the program as it was named (CP932): argv[0], or the editor in use
  // Why it did not start, in the system's own words (CP932, one line): in Japanese and in
  // English where the system has its messages in that language, else in its own.
  std::string reasonJa, reasonEn;
  bool Ended() const { return state == RunState::Ended; }
  const std::string& Reason(bool japanese) const { return japanese ? reasonJa : reasonEn; }
};

// result, now for a program that started and ended with code.
inline RunResult EndedWith(RunResult result, int code) {
  result.state = RunState::Ended;
  result.exitCode = code;
  return result;
}

// Starts a program with separate arguments (narrow CP932 texts) and waits for it. A program
// named without a folder is looked for on the system's program path (on Windows: the system
// folders, then the folders of PATH named in full; never the current folder nor the program's
// own, where the user's files lie). On Windows a name is judged as the system opens it: a batch
// file is refused however its name is spelt ("ed.bat. ", "ED.CMD::$DATA").
RunResult RunProgram(const std::vector<std::string>& argv);

// Opens a file in a text editor. "notepad.exe" stands for the system's text editor (on Windows
// notepad from the system folder, then the Windows folder; $VISUAL, then $EDITOR, then vi
// elsewhere, a variable's words quoted as the shell quotes them, and one whose quote is not
// closed not started); any other editor is run as RunProgram runs it. The
// file name is one argument whatever it holds, and never taken for an option; an empty name
// starts the editor without a file. The result names
// the program that was (to be) started: the system's editor as found, else the path as given.
RunResult OpenInEditor(const std::string& editor, const std::string& fileName);
bool IsSystemEditor(const std::string& editor);

// Lists a folder ("dir" on the original system): the current one for an empty name. The result
// names the lister ("ls", or "dir" where the program lists the folder itself); a listing that
// the program made itself and could not make is NotStarted, with the system's reason.
// lostLetters: the name was typed with letters that it could not keep, '?' in their place
// (console::LastLineLostLetters). Such a name is not found; its '?' is never a wildcard.
RunResult ListFolder(const std::string& folder, bool lostLetters);

}  // namespace plat
