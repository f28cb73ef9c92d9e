/*
 * Table tests of the two readers in written_text: each case gives the input, whether reading
 * succeeds, and then either the expected text or the exact reason, so one comparison covers both
 * outcomes.
 */
#include "written_text.h"

#include <gtest/gtest.h>

#include <string>

namespace e2e {
namespace {

struct WrittenCase {
  const char* bytes;
  bool good;
  const char* textOrWhy;
};

TEST(WrittenText, Cp932WithCrLfReadsAsUtf8WithLf) {
  const WrittenCase cases[] = {
      {"", true, ""},
      {"a\r\nb\r\n", true, "a\nb\n"},
      {"no line end", true, "no line end"},
      {"\x93\xfa\x96\x7b\r\n", true, u8"日本\n"},
      {"\x95\x5c\x8c\x76\x8e\x5a\r\n", true, u8"表計算\n"},  // a 0x5C second byte stays in its character
      {"a\nb\r\n", false, "line 1 does not end in CR LF"},
      {"a\r\nb\n", false, "line 2 does not end in CR LF"},
      {"a\rb\r\n", false, "line 1 does not end in CR LF"},
      {"\r\n\r\n\n", false, "line 3 does not end in CR LF"},
      {u8"\u3042\r\n", false, "not CP932 text"},  // UTF-8: E3 81 82, the 82 without its second byte
  };
  for (const WrittenCase& c : cases) {
    std::string text, why;
    const bool good = FromCp932CrLf(c.bytes, text, why);
    EXPECT_EQ(good, c.good) << c.bytes;
    EXPECT_EQ(good ? text : why, c.textOrWhy) << c.bytes;
  }
}

// The placed file's line ends are asked for, and become this system's (CR LF here).
TEST(WrittenText, PlacedLineEndsAreKept) {
  struct PlacedCase {
    const char* placed;
    const char* bytes;
    bool good;
    const char* outOrWhy;
  };
  // Every line end comes out as CR LF because the call passes that as ownEnd; a placed file with
  // no LF leaves the bytes as they are, mixed ends included, and empty bytes stay empty.
  const PlacedCase cases[] = {
      {"a\nb\n", "a\nb\nc\n", true, "a\r\nb\r\nc\r\n"},
      {"a\nb\n", "a\nb", true, "a\r\nb"},
      {"a\r\n", "a\r\nb\r\n", true, "a\r\nb\r\n"},
      {"no line end", "a\nb\r\n", true, "a\nb\r\n"},  // nothing asked for
      {"a\nb\n", "", true, ""},
      {"a\nb\n", "a\nb\r\n", false, "line 2 does not end in LF alone as the placed file's lines do"},
      {"a\r\n", "a\r\nb\n", false, "line 2 does not end in CR LF as the placed file's lines do"},
  };
  for (const PlacedCase& c : cases) {
    std::string out, why;
    const bool good = PlacedLineEnds(c.placed, c.bytes, "\r\n", out, why);
    EXPECT_EQ(good, c.good) << c.bytes;
    EXPECT_EQ(good ? out : why, c.outOrWhy) << c.bytes;
  }
}

}  // namespace
}  // namespace e2e
