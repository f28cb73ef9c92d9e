/*
 * Formats words as hex or decimal text and keeps the console's hex letter case in a function-local
 * static flag that starts lower case.
 */
#include "comet2/hex_text.h"

namespace {

bool& HexUpperState() {
  static bool upper = false;
  return upper;
}

std::string HexDigits(uint32_t v, bool upper, size_t minDigits) {
  const char* digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
  std::string s;
  do {
    // Digits go in front, lowest nibble first; the do-while emits "0" for 0, and v = 0x2A with
    // minDigits 4 gives "2a", then "002a".
    s.insert(s.begin(), digits[v & 15u]);
    v >>= 4;
  } while (v != 0);
  if (s.size() < minDigits) s.insert(0, minDigits - s.size(), '0');
  return s;
}

}  // namespace

bool ConsoleHexUpper() { return HexUpperState(); }
void SwitchConsoleHexUpper() { HexUpperState() = true; }
void SetConsoleHexCase(bool upper) { HexUpperState() = upper; }

std::string Hex4(uint32_t v, bool upper) { return HexDigits(v, upper, 4); }
std::string Hex(uint32_t v, bool upper) { return HexDigits(v, upper, 1); }
std::string Dec(int64_t v) { return std::to_string(v); }
