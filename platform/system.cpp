/*
 * Gives the current directory in CP932 or UTF-16, milliseconds since the process started, and the
 * check for the system editor's name; both directory calls fill the caller's buffer through
 * CopyOut.
 */
#include "platform/system.h"

#include <chrono>
#include <cstring>

#include "platform/ascii.h"
#include "platform/codec.h"
#include "platform/working_dir.h"

namespace plat {
namespace {

// Returns the length when text and terminator fit, else the size needed with buf emptied; "C:\a"
// into size 4 returns 5, into size 5 returns 4.
template <class CharT>
uint32_t CopyOut(const std::basic_string<CharT>& text, uint32_t size, CharT* buf) {
  if (text.size() + 1 > size) {
    if (buf && size > 0) buf[0] = CharT(0);
    return static_cast<uint32_t>(text.size() + 1);
  }
  std::memcpy(buf, text.data(), text.size() * sizeof(CharT));
  buf[text.size()] = CharT(0);
  return static_cast<uint32_t>(text.size());
}

// Taken by the first static initialiser that asks, at the latest by this file's own.
std::chrono::steady_clock::time_point ProcessStart() {
  static const auto start = std::chrono::steady_clock::now();
  return start;
}
// Fixes the start here, so ClockMs never counts from its own first call.
const auto kProcessStartTaken = ProcessStart();

}  // namespace

uint32_t CurrentDirectoryA(uint32_t size, char* buf) {
  std::wstring dir;
  std::string narrow;
  // A directory that CP932 cannot hold returns 0, like one that cannot be read.
  if (!WorkingDir(dir) || !codec::Utf16ToCp932(dir, narrow)) return 0;
  return CopyOut(narrow, size, buf);
}

uint32_t CurrentDirectoryW(uint32_t size, wchar_t* buf) {
  std::wstring dir;
  if (!WorkingDir(dir)) return 0;
  return CopyOut(dir, size, buf);
}

int32_t ClockMs() {
  auto elapsed = std::chrono::steady_clock::now() - ProcessStart();
  return static_cast<int32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

bool IsSystemEditor(const std::string& editor) { return ascii::EqualNoCase<char>(editor, "notepad.exe"); }

}  // namespace plat
