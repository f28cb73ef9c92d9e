// The one console of the program: an ordered sink with a narrow entry (CP932 bytes) and a
// wide entry (UTF-16 units), written to the terminal as UTF-8, and one line reader shared
// by every prompt.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace console {

void WriteNarrow(std::string_view cp932);
void WriteWide(std::wstring_view utf16);
void Flush();

struct EndLine {};
struct FlushNow {};
inline constexpr EndLine endl{};
inline constexpr FlushNow flush{};

// Stream-style front of the sink; integers (uint8_t too) are written in decimal, a plain char
// is a character on both entries.
template <class CharT>
class Stream {
 public:
  Stream& operator<<(const CharT* s) { return Put(s ? std::basic_string_view<CharT>(s) : std::basic_string_view<CharT>()); }
  Stream& operator<<(std::basic_string_view<CharT> s) { return Put(s); }
  Stream& operator<<(const std::basic_string<CharT>& s) { return Put(s); }
  Stream& operator<<(CharT c) { return Put(std::basic_string_view<CharT>(&c, 1)); }
  // A plain char on the wide console is a character (ASCII), as the wide streams widen it.
  template <class C = CharT, std::enable_if_t<!std::is_same_v<C, char>, int> = 0>
  Stream& operator<<(char c) {
    CharT w = CharT(static_cast<unsigned char>(c));
    return Put(std::basic_string_view<CharT>(&w, 1));
  }
  template <class T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, CharT> &&
                                          !std::is_same_v<T, char> && !std::is_same_v<T, bool>, int> = 0>
  Stream& operator<<(T v) {
    std::string digits = std::is_signed_v<T> ? std::to_string(static_cast<long long>(v))
                                              : std::to_string(static_cast<unsigned long long>(v));
    return Put(std::basic_string<CharT>(digits.begin(), digits.end()));
  }
  Stream& operator<<(EndLine) {
    Put(std::basic_string_view<CharT>(kNewline, 1));
    Flush();
    return *this;
  }
  Stream& operator<<(FlushNow) {
    Flush();
    return *this;
  }

 private:
  static constexpr CharT kNewline[1] = {CharT('\n')};
  Stream& Put(std::basic_string_view<CharT> s) {
    if constexpr (std::is_same_v<CharT, char>) WriteNarrow(s);
    else WriteWide(s);
    return *this;
  }
};

extern Stream<char> out;     // the narrow console
extern Stream<wchar_t> wout; // the wide console

// The letter of the key that, with Ctrl, ends typed input: D on POSIX terminals, Z on Windows.
extern const char kEndOfInputKey[];

// Reads one line as its bytes; the LF and a CR before it are dropped. False at end of input with
// nothing read. ReadLine gives the line as text: a well-formed UTF-8 line is UTF-8, any other is
// CP932 (what a Windows command processor writes into a pipe or a file).
bool ReadLineUtf8(std::string& line);
bool ReadLine(std::string& cp932);
bool ReadLine(std::wstring& utf16);
// Whether the last line read lost letters on its way in: bytes that are no character, or, read
// as CP932, a letter that CP932 cannot hold. Each is a '?' in the text now, one the user did not
// type.
bool LastLineLostLetters();
// The input is never rewound; this only forgets an earlier end or error.
void ClearInputError();

// Test hooks: while a Capture lives, the console goes to it instead of the terminal;
// while a ScriptedInput lives, lines come from its text instead of standard input.
class Capture {
 public:
  Capture();
  ~Capture();
  Capture(const Capture&) = delete;
  Capture& operator=(const Capture&) = delete;
  std::string Text();  // UTF-8, everything written so far
  void Clear();
};

// While a Mute lives, the console holds back what is written (Held(), UTF-8) instead of
// showing it; a Capture in force keeps what it had before and goes on after.
class Mute {
 public:
  Mute();
  ~Mute();
  Mute(const Mute&) = delete;
  Mute& operator=(const Mute&) = delete;
  std::string Held();

 private:
  std::string* saved_;
  std::string dropped_;
};

class ScriptedInput {
 public:
  explicit ScriptedInput(std::string utf8);
  ~ScriptedInput();
  ScriptedInput(const ScriptedInput&) = delete;
  ScriptedInput& operator=(const ScriptedInput&) = delete;
};

}  // namespace console
