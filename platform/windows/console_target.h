// Where the console's output goes on Windows. To a console window, text goes as UTF-16 through
// WriteConsoleW, so that Japanese shows whatever the console's code page is; to a pipe or a
// file it goes as UTF-8 bytes with LF, as on every other system.
#pragma once

namespace console::win {

struct OutputTarget {
  void* (*handle)();                                                // the standard output
  bool (*isConsole)(void* handle);                                  // a console window?
  bool (*writeConsole)(void* handle, const wchar_t* text, unsigned long units);
  bool (*writeBytes)(void* handle, const char* bytes, unsigned long size);
};

// The system's own target.
const OutputTarget& SystemOutput();

// Test hook: output goes to target from now on; nullptr goes back to the system's.
void SetOutputTarget(const OutputTarget* target);

}  // namespace console::win
