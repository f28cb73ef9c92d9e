// Number parsing as the C library's strtol/wcstol does it with a 32-bit long, on every build:
// leading white space, an optional sign, an optional 0x for base 16 (or base 0), digits;
// a value out of range saturates at -2147483648 or 2147483647 and sets outOfRange.
// end, when not null, receives the first character not used (the start when nothing was).
#pragma once
#include <cstdint>

namespace numbers {

template <class CharT>
int32_t ParseLongT(const CharT* text, const CharT** end, int base, bool* outOfRange = nullptr) {
  auto digit = [](CharT c) -> int {
    if (c >= CharT('0') && c <= CharT('9')) return static_cast<int>(c - CharT('0'));
    if (c >= CharT('a') && c <= CharT('z')) return static_cast<int>(c - CharT('a')) + 10;
    if (c >= CharT('A') && c <= CharT('Z')) return static_cast<int>(c - CharT('A')) + 10;
    return 99;
  };
  const CharT* p = text;
  if (outOfRange) *outOfRange = false;
  while (*p == CharT(' ') || (*p >= CharT('\t') && *p <= CharT('\r'))) ++p;
  bool negative = false;
  if (*p == CharT('+') || *p == CharT('-')) negative = (*p++ == CharT('-'));
  if ((base == 0 || base == 16) && p[0] == CharT('0') && (p[1] == CharT('x') || p[1] == CharT('X')) &&
      digit(p[2]) < 16) {
    p += 2;
    base = 16;
  } else if (base == 0) {
    base = (p[0] == CharT('0')) ? 8 : 10;
  }
  const CharT* digits = p;
  int64_t value = 0;
  bool over = false;
  while (digit(*p) < base) {
    if (!over) {
      value = value * base + digit(*p);
      if (value > 2147483648LL) over = true;
    }
    ++p;
  }
  if (p == digits) {
    if (end) *end = text;
    return 0;
  }
  if (end) *end = p;
  if (negative) value = -value;
  if (over || value > 2147483647LL || value < -2147483648LL) {
    if (outOfRange) *outOfRange = true;
    return negative ? INT32_MIN : INT32_MAX;
  }
  return static_cast<int32_t>(value);
}

inline int32_t ParseLong(const char* text, const char** end, int base, bool* outOfRange = nullptr) {
  return ParseLongT<char>(text, end, base, outOfRange);
}
inline int32_t ParseLongW(const wchar_t* text, const wchar_t** end, int base, bool* outOfRange = nullptr) {
  return ParseLongT<wchar_t>(text, end, base, outOfRange);
}

}  // namespace numbers
