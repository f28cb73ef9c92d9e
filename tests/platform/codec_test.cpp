#include "platform/codec.h"

#include <gtest/gtest.h>

namespace {

// Narrow literals are CP932 at run time; these are the bytes the tests expect.
const std::string kEraCp932 = "\x83\x47\x83\x89\x81\x5B";  // エラー
const std::string kHyouCp932 = "\x95\x5C";                 // 表: second byte is 0x5C

TEST(Codec, Cp932ToUtf16AndBack) {
  struct Case {
    std::string cp932;
    std::wstring utf16;
  } cases[] = {
      {"", L""},
      {"ABC\\~", L"ABC\\~"},
      {kEraCp932, L"\x30A8\x30E9\x30FC"},
      {kHyouCp932 + "\\", L"\x8868\\"},
      {"\x81\x40", L"\x3000"},  // full-width blank
      {"\xB1", L"\xFF71"},      // half-width katakana
      {"エラー： 5 行目： ", L"エラー： 5 行目： "},
  };
  for (const Case& c : cases) {
    std::wstring w = L"junk";
    ASSERT_TRUE(codec::Cp932ToUtf16(c.cp932, w)) << c.cp932;
    EXPECT_EQ(w, c.utf16);
    std::string n = "junk";
    ASSERT_TRUE(codec::Utf16ToCp932(c.utf16, n));
    EXPECT_EQ(n, c.cp932);
  }
}

TEST(Codec, FailuresGiveFalseAndEmptyOutput) {
  std::wstring w = L"junk";
  EXPECT_FALSE(codec::Cp932ToUtf16("A\x83", w));  // lead byte without its second byte
  EXPECT_TRUE(w.empty());
  w = L"junk";
  EXPECT_FALSE(codec::Cp932ToUtf16("\x81\x0A", w));  // no second byte can be a line end
  EXPECT_TRUE(w.empty());

  std::string n = "junk";
  EXPECT_FALSE(codec::Utf16ToCp932(L"A\xD83D\xDE00", n));  // U+1F600 has no CP932 form
  EXPECT_TRUE(n.empty());
  n = "junk";
  EXPECT_FALSE(codec::Utf16ToCp932(L"\xD800", n));  // lone surrogate
  EXPECT_TRUE(n.empty());
}

// Characters that the page holds only as other characters have no CP932 form on either system:
// a text converted and read back is the text it was.
TEST(Codec, CharactersHeldOnlyAsOthersHaveNoCp932Form) {
  const std::wstring others[] = {L"\x301C", L"\x2014", L"\x2212", L"\x2016", L"\xA2",
                                 L"\xA3",   L"\xAC",   L"\xA5",   L"\x203E"};
  for (const std::wstring& one : others) {
    std::string n = "junk";
    EXPECT_FALSE(codec::Utf16ToCp932(L"a" + one, n)) << static_cast<unsigned>(one[0]);
    EXPECT_TRUE(n.empty());
    EXPECT_EQ(codec::Utf16ToCp932Lossy(L"a" + one + L"b"), "a?b") << static_cast<unsigned>(one[0]);
  }
  // Their own forms in the page convert both ways.
  std::string n;
  ASSERT_TRUE(codec::Utf16ToCp932(L"\xFF5E\x2015\xFF0D\x2225\xFFE0\xFFE1\xFFE2", n));
  EXPECT_EQ(n, "\x81\x60\x81\x5C\x81\x7C\x81\x61\x81\x91\x81\x92\x81\xCA");
}

// Characters that a code page table may write as a byte that no Shift-JIS text holds (0x80,
// 0xA0, 0xFD to 0xFF alone): converted, they would never read back.
TEST(Codec, CharactersWrittenAsLoneBytesHaveNoCp932Form) {
  const wchar_t loners[] = {L'\x80', L'\xA0', L'\xF8F0', L'\xF8F1', L'\xF8F2', L'\xF8F3'};
  for (wchar_t one : loners) {
    std::string n = "junk";
    EXPECT_FALSE(codec::Utf16ToCp932(std::wstring(L"a") + one + L"b", n)) << static_cast<unsigned>(one);
    EXPECT_TRUE(n.empty());
    EXPECT_EQ(codec::Utf16ToCp932Lossy(std::wstring(L"a") + one + L"b"), "a?b") << static_cast<unsigned>(one);
  }
  // What was written reads back: the half-width katakana next to those bytes keep their forms.
  std::string n;
  ASSERT_TRUE(codec::Utf16ToCp932(L"\xFF61\xFF9F", n));
  EXPECT_EQ(n, "\xA1\xDF");
}

TEST(Codec, Utf8AndUtf16) {
  // (Texts outside CP932 stay out of the assertion macros, which quote their arguments.)
  const std::string utf8 = u8"aé行\U0001F600";
  std::wstring w;
  ASSERT_TRUE(codec::Utf8ToUtf16(utf8, w));
  EXPECT_EQ(w, std::wstring(L"a\xE9\x884C\xD83D\xDE00"));  // one unit per wchar_t, a surrogate pair
  std::string u;
  ASSERT_TRUE(codec::Utf16ToUtf8(w, u));
  EXPECT_EQ(u, utf8);

  const char* bad[] = {"\xC0\xAF", "\xE0\x80\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xE3\x81", "\x80"};
  for (const char* b : bad) {
    w = L"junk";
    EXPECT_FALSE(codec::Utf8ToUtf16(b, w)) << b;
    EXPECT_TRUE(w.empty());
  }
  u = "junk";
  EXPECT_FALSE(codec::Utf16ToUtf8(std::wstring(L"a\xDC00"), u));
  EXPECT_TRUE(u.empty());
}

TEST(Codec, Utf16BytesToUnits) {
  const std::string le("\x41\x00\xE8\x30\x3D\xD8\x00\xDE", 8);
  const std::string be("\x00\x41\x30\xE8\xD8\x3D\xDE\x00", 8);
  const std::wstring units = L"A\x30E8\xD83D\xDE00";
  EXPECT_EQ(codec::Utf16BytesToUnits(le, false), units);
  EXPECT_EQ(codec::Utf16BytesToUnits(be, true), units);
  EXPECT_EQ(codec::Utf16BytesToUnits(le + "\x41", false), units);  // odd last byte dropped
  EXPECT_EQ(codec::Utf16BytesToUnits("", true), L"");
  EXPECT_EQ(codec::Utf16UnitsToBytes(units, false), le);
  EXPECT_EQ(codec::Utf16UnitsToBytes(units, true), be);
}

TEST(Codec, LossyFormsKeepWhatTheyCan) {
  EXPECT_EQ(codec::Cp932ToUtf8Lossy(kEraCp932 + "!"), u8"エラー!");
  // A lead byte before a line end: the line end survives.
  EXPECT_EQ(codec::Cp932ToUtf8Lossy("A\x81\nB"), "A?\nB");
  EXPECT_EQ(codec::Cp932ToUtf8Lossy("A\x83"), "A?");
  EXPECT_EQ(codec::Utf16ToUtf8Lossy(std::wstring(L"a\xD800z")), "a?z");
  EXPECT_EQ(codec::Utf8ToUtf16Lossy("a\xFFz"), L"a?z");
  const std::string withEmoji = u8"表\U0001F600x";
  EXPECT_EQ(codec::Utf8ToCp932Lossy(withEmoji), kHyouCp932 + "?x");
  EXPECT_EQ(codec::Cp932ToUtf16Lossy("A\x81\n" + kHyouCp932), L"A?\n\x8868");
  // A character CP932 cannot hold is one '?' (a surrogate pair too); the rest stays.
  EXPECT_EQ(codec::Utf16ToCp932Lossy(std::wstring(L"caf\xE9 \x8868\xD83D\xDE00.")), "caf? " + kHyouCp932 + "?.");
  EXPECT_EQ(codec::Utf16ToCp932Lossy(std::wstring(L"\xDC00" L"A")), "?A");
}

TEST(Codec, MultiByteUtf8) {
  struct Case {
    std::string bytes;
    bool utf8;
  } cases[] = {
      {"", false},
      {"plain ASCII\n", false},
      {"\xE3\x81\x82", true},                   // one hiragana letter
      {"; \xE5\xBC\x8C\n", true},              // 弌 in UTF-8
      {"; \x98\x9F\n", false},                 // 弌 in Shift-JIS
      {"\xB1\xB2", false},                      // half-width katakana in Shift-JIS
      {"\xE3\x81", false},                      // cut short
      {"\xC0\xAF", false},                      // overlong
      {"\xED\xA0\x80", false},                  // surrogate
      {"a\xF0\x9F\x98\x80", true},              // beyond the basic plane
  };
  for (const Case& c : cases) EXPECT_EQ(codec::IsMultiByteUtf8(c.bytes), c.utf8) << testing::PrintToString(c.bytes);
}

TEST(Codec, LeadAndTrailBytes) {
  for (int c = 0; c < 256; ++c) {
    const auto b = static_cast<unsigned char>(c);
    EXPECT_EQ(codec::IsCp932Lead(b), (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC)) << c;
    EXPECT_EQ(codec::IsCp932Trail(b), c >= 0x40 && c <= 0xFC && c != 0x7F) << c;
  }
}

}  // namespace
