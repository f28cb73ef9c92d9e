/*
 * Checks numbers::ParseLong and its wide twin ParseLongW against one table of texts, bases and
 * expected results, so both parsers must agree on the value and on where parsing stops. Only the
 * narrow parser reports overflow, through its fourth argument, and an out-of-range text gives
 * INT32_MAX or INT32_MIN.
 */
#include "platform/numbers.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Case {
  const char* text;
  int base;
  int32_t value;
  // When no digit is read, the expected count is 0: the end goes back to the start of the text,
  // even past blanks or a sign, as in "-".
  size_t used;  // characters consumed
  bool outOfRange;
};

TEST(Numbers, ParsesAsA32BitStrtol) {
  const Case cases[] = {
      {"123", 10, 123, 3, false},
      {"  \t-42xyz", 10, -42, 6, false},
      {"+7", 10, 7, 2, false},
      {"2147483647", 10, 2147483647, 10, false},
      {"2147483648", 10, INT32_MAX, 10, true},
      {"-2147483648", 10, INT32_MIN, 11, false},
      {"-2147483649", 10, INT32_MIN, 11, true},
      {"99999999999999999999", 10, INT32_MAX, 20, true},
      {"0x1F", 16, 31, 4, false},
      {"FFFF", 16, 65535, 4, false},
      {"0xg", 16, 0, 1, false},  // "0" only: the x is not followed by a digit
      {"0x1A", 0, 26, 4, false},
      {"017", 0, 15, 3, false},
      {"19", 0, 19, 2, false},
      {"", 10, 0, 0, false},
      {"-", 10, 0, 0, false},
      {"abc", 10, 0, 0, false},
      {"#12", 10, 0, 0, false},
  };
  for (const Case& c : cases) {
    const char* end = nullptr;
    // The flag starts as the opposite of the expected answer, so a parser that never writes it
    // fails the check below.
    bool over = !c.outOfRange;
    EXPECT_EQ(numbers::ParseLong(c.text, &end, c.base, &over), c.value) << c.text;
    EXPECT_EQ(static_cast<size_t>(end - c.text), c.used) << c.text;
    EXPECT_EQ(over, c.outOfRange) << c.text;

    // Each char is widened to one wchar_t; all the texts here are ASCII, so the wide copy has the
    // same characters and counts.
    std::wstring wide(c.text, c.text + std::char_traits<char>::length(c.text));
    const wchar_t* wend = nullptr;
    EXPECT_EQ(numbers::ParseLongW(wide.c_str(), &wend, c.base), c.value) << c.text;
    EXPECT_EQ(static_cast<size_t>(wend - wide.c_str()), c.used) << c.text;
  }
}

TEST(Numbers, NullEndAndFullWidthDigits) {
  EXPECT_EQ(numbers::ParseLong("12", nullptr, 10), 12);
  const wchar_t* end = nullptr;
  // The end pointer is not checked here, only that U+FF11 yields no value.
  EXPECT_EQ(numbers::ParseLongW(L"\xFF11", &end, 10), 0);  // a full-width 1 is no digit
}

}  // namespace
