// The console on Windows: a console window is written and read in UTF-16 (WriteConsoleW,
// ReadConsoleW); a pipe or a file carries UTF-8 bytes, as on every other system.
#include <windows.h>

#include "platform/codec.h"
#include "platform/console.h"
#include "platform/console_io.h"
#include "platform/windows/console_target.h"

namespace console::win {
namespace {

void* StdOut() { return GetStdHandle(STD_OUTPUT_HANDLE); }

bool IsConsole(void* handle) {
  DWORD mode = 0;
  return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) != 0;
}

bool WriteConsoleUnits(void* handle, const wchar_t* text, unsigned long units) {
  DWORD written = 0;
  return WriteConsoleW(handle, text, units, &written, nullptr) != 0 && written == units;
}

bool WriteBytes(void* handle, const char* bytes, unsigned long size) {
  while (size > 0) {
    DWORD written = 0;
    if (!WriteFile(handle, bytes, size, &written, nullptr) || written == 0) return false;
    bytes += written;
    size -= written;
  }
  return true;
}

const OutputTarget kSystem = {StdOut, IsConsole, WriteConsoleUnits, WriteBytes};
const OutputTarget* target = &kSystem;

}  // namespace

const OutputTarget& SystemOutput() { return kSystem; }
void SetOutputTarget(const OutputTarget* t) { target = t ? t : &kSystem; }

}  // namespace console::win

namespace console {

const char kEndOfInputKey[] = "Z";

}  // namespace console

namespace console::io {
namespace {

// Console writes go in pieces that never part a surrogate pair.
constexpr size_t kConsolePiece = 4096;

void WriteToConsole(void* handle, const std::wstring& text) {
  size_t at = 0;
  while (at < text.size()) {
    size_t n = text.size() - at < kConsolePiece ? text.size() - at : kConsolePiece;
    const auto last = static_cast<unsigned>(text[at + n - 1]);
    if (n > 1 && at + n < text.size() && last >= 0xD800 && last <= 0xDBFF) --n;
    if (!win::target->writeConsole(handle, text.data() + at, static_cast<unsigned long>(n))) return;
    at += n;
  }
}

// Standard input read through a buffer of our own: a console in UTF-16 lines, anything else as
// bytes.
struct Input {
  std::string bytes;   // read but not yet handed out (UTF-8)
  bool ended = false;  // the last read found the end
};

Input& TheInput() {
  static Input input;
  return input;
}

// Reads more from the standard input into in.bytes; false at its end.
bool Refill(Input& in) {
  HANDLE h = GetStdHandle(STD_INPUT_HANDLE);
  if (h == nullptr || h == INVALID_HANDLE_VALUE) return false;
  DWORD mode = 0;
  if (GetConsoleMode(h, &mode)) {
    wchar_t units[1024];
    DWORD read = 0;
    if (!ReadConsoleW(h, units, 1024, &read, nullptr) || read == 0) return false;
    std::wstring text(units, read);
    // Ctrl + Z typed at the console ends the input, as the runtime's text mode has it.
    const size_t z = text.find(L'\x1A');
    if (z != std::wstring::npos) {
      if (z == 0) return false;
      text.erase(z);
      text.push_back(L'\n');
    }
    // The console ends a line with CR LF; the reader drops the CR.
    in.bytes += codec::Utf16ToUtf8Lossy(text);
    return true;
  }
  char buffer[4096];
  DWORD read = 0;
  if (!ReadFile(h, buffer, sizeof buffer, &read, nullptr) || read == 0) return false;
  in.bytes.append(buffer, read);
  return true;
}

}  // namespace

void WriteOut(std::string_view utf8) {
  void* handle = win::target->handle();
  if (win::target->isConsole(handle)) {
    WriteToConsole(handle, codec::Utf8ToUtf16Lossy(utf8));
  } else {
    win::target->writeBytes(handle, utf8.data(), static_cast<unsigned long>(utf8.size()));
  }
}

bool ReadLineIn(std::string& utf8) {
  Input& in = TheInput();
  bool any = false;
  for (;;) {
    const size_t lf = in.bytes.find('\n');
    if (lf != std::string::npos) {
      utf8.append(in.bytes, 0, lf);
      in.bytes.erase(0, lf + 1);
      return true;
    }
    if (!in.bytes.empty()) any = true;
    utf8 += in.bytes;
    in.bytes.clear();
    if (in.ended || !Refill(in)) {
      in.ended = true;
      return any;
    }
  }
}

void ClearInputEnd() { TheInput().ended = false; }

}  // namespace console::io
