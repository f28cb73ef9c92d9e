/*
 * Pins the text helpers by input and expected output. Covered are trimming of blanks and tabs, and
 * of the CP932 full-width blank or U+3000; in-place trimming of a fixed char buffer; quoting;
 * integer and ordinal text; narrow-to-wide conversion and back; bounded copies; and backslash
 * escaping of paths. Several cases set a CP932 lead byte before a trail byte equal to '@' or '\\',
 * so they can show the helpers step over whole double-byte characters. The failure reports are
 * read from console output through console::Capture.
 */
#include "common/text_utils.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/console.h"

namespace {

const std::string kZen = "\x81\x40";  // the full-width blank in CP932

TEST(TextUtils, TrimBlanksAndTabs) {
  struct Case {
    std::string in, front, back, both;
  } cases[] = {
      {"\t a b \t", "a b \t", "\t a b", "a b"},
      {"   ", "", "", ""},
      {"", "", "", ""},
      {"ab", "ab", "ab", "ab"},
      {kZen + "a" + kZen, kZen + "a" + kZen, kZen + "a" + kZen, kZen + "a" + kZen},  // not blanks here
  };
  // The plain trims treat only ' ' and '\t' as blanks, so kZen stays in place on both sides.
  for (const Case& c : cases) {
    EXPECT_EQ(TrimFrontBlankA(c.in), c.front);
    EXPECT_EQ(TrimBackBlankA(c.in), c.back);
    EXPECT_EQ(TrimBlankA(c.in), c.both);
    // Each byte is widened on its own. That does not give the wide form of a CP932 pair, so cases
    // holding 0x81 skip the wide checks.
    std::wstring w(c.in.begin(), c.in.end());
    if (c.in.find('\x81') != std::string::npos) continue;
    EXPECT_EQ(TrimFrontBlankW(w), std::wstring(c.front.begin(), c.front.end()));
    EXPECT_EQ(TrimBackBlankW(w), std::wstring(c.back.begin(), c.back.end()));
    EXPECT_EQ(TrimBlankW(w), std::wstring(c.both.begin(), c.both.end()));
  }
}

TEST(TextUtils, TrimZenSpace) {
  struct Case {
    std::string in, out;
  } cases[] = {
      {kZen + " \tABC" + kZen + " ", "ABC"},
      {"ABC\t", "ABC\t"},                     // a trailing tab stays
      {" \tABC", "ABC"},
      {"AB@", "AB@"},                         // '@' is 0x40, no blank
      {"AB" + kZen, "AB"},
      {"A\x83\x40", "A\x83\x40"},             // ァ ends in 0x40 and stays whole
      {"\x81\x81" + kZen, "\x81\x81"},        // ＝ then a full-width blank
      {kZen + kZen, ""},
      {"", ""},
  };
  // Blanks, tabs and kZen are dropped at the front. At the back, blanks and kZen are dropped but a
  // tab is kept: "ABC\t" comes back unchanged.
  for (const Case& c : cases) EXPECT_EQ(TrimZenSpaceA(c.in), c.out) << c.in;

  // The wide form trims U+3000 the same way, and text made only of blanks becomes empty.
  EXPECT_EQ(TrimZenSpaceW(L"\x3000" L"ABC\x3000 "), L"ABC");
  EXPECT_EQ(TrimZenSpaceW(L"ABC\t"), L"ABC\t");
  EXPECT_EQ(TrimZenSpaceW(L" \t\x3000"), L"");
}

TEST(TextUtils, TrimChBufInPlace) {
  char buf[10] = "  AB  ";
  // The buffer is trimmed in place and the call returns 0.
  EXPECT_EQ(TrimChBuf(buf, sizeof buf), 0);
  EXPECT_STREQ(buf, "AB");
  // Only spaces count here: a leading tab stays.
  char tab[10] = "\tAB";
  TrimChBuf(tab, sizeof tab);
  EXPECT_STREQ(tab, "\tAB");
  char empty[4] = "";
  TrimChBuf(empty, sizeof empty);
  EXPECT_STREQ(empty, "");
  char blanks[4] = "   ";
  TrimChBuf(blanks, sizeof blanks);
  EXPECT_STREQ(blanks, "");
  char full[4] = {' ', 'a', 'b', 'c'};  // no terminator inside the buffer
  TrimChBuf(full, sizeof full);
  EXPECT_STREQ(full, "abc");
  // With no terminator in the buffer, at most size - 1 characters are kept: " abc" fits as "abc",
  // while "abcd" loses its last character.
  char fuller[4] = {'a', 'b', 'c', 'd'};
  TrimChBuf(fuller, sizeof fuller);
  EXPECT_STREQ(fuller, "abc");  // ends inside the buffer
}

TEST(TextUtils, BlankTest) {
  EXPECT_EQ(IsBlankW(L' '), 1);
  EXPECT_EQ(IsBlankW(L'\t'), 1);
  // U+3000 is not a blank to IsBlankW, though TrimZenSpaceW removes it.
  EXPECT_EQ(IsBlankW(L'\x3000'), 0);
  EXPECT_EQ(IsBlankW(L'a'), 0);
}

TEST(TextUtils, Quoting) {
  // The quote forms put a blank, a quote, the text, a quote and a blank, even around empty text.
  EXPECT_EQ(QuoteStrA("LAB1"), " \"LAB1\" ");
  EXPECT_EQ(QuoteStrA(""), " \"\" ");
  EXPECT_EQ(QuoteStrLocA("表"), " \"表\" ");
  EXPECT_EQ(QuoteStrW(L"LAB1"), L" \"LAB1\" ");
  EXPECT_EQ(QuoteStrLocW(L""), L" \"\" ");

  // Empty input stays empty. Otherwise the text is trimmed, kZen included, and wrapped in one pair
  // of quotes: text already quoted is not quoted again, and blanks alone give "\"\"".
  EXPECT_EQ(QuoteTrimStrA(""), "");
  EXPECT_EQ(QuoteTrimStrA("  notepad.exe " + kZen), "\"notepad.exe\"");
  EXPECT_EQ(QuoteTrimStrA(" \"C:\\a b\\x.exe\" "), "\"C:\\a b\\x.exe\"");
  EXPECT_EQ(QuoteTrimStrA("   "), "\"\"");
}

TEST(TextUtils, Numbers) {
  // The lowest int32 is written as -2147483647 - 1 because 2147483648 does not fit in int32; this
  // checks the sign at both ends of the range.
  const int32_t values[] = {0, 7, -1, 2147483647, -2147483647 - 1};
  const char* texts[] = {"0", "7", "-1", "2147483647", "-2147483648"};
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(IntToStrA(values[k]), texts[k]);
    std::wstring w(texts[k], texts[k] + std::strlen(texts[k]));
    EXPECT_EQ(IntToWStr(values[k]), w);
    EXPECT_EQ(IntToStrW(values[k]), w);
  }
}

TEST(TextUtils, Ordinals) {
  const std::pair<int32_t, const char*> cases[] = {
      {1, "1st"}, {2, "2nd"}, {3, "3rd"}, {4, "4th"}, {0, "0th"}, {11, "11th"}, {21, "21th"}, {22, "22th"}, {-1, "-1th"}};
  // Each value is checked in narrow form and, turned back through WStrToStr, in wide form, so both
  // must give the same suffix.
  for (const auto& c : cases) {
    EXPECT_EQ(OrdinalSuffixA(c.first), c.second);
    EXPECT_EQ(WStrToStr(OrdinalSuffixW(c.first)), c.second);
  }
}

TEST(TextUtils, NarrowWideConversion) {
  EXPECT_EQ(StrToWstr("エラー： ABC"), L"エラー： ABC");
  // Conversion stops at the first NUL, so "cd" after it is lost.
  EXPECT_EQ(StrToWstr(std::string("ab\0cd", 5)), L"ab");  // up to the first NUL
  EXPECT_EQ(StrToWstr(""), L"");
  // A lead byte with no trail byte makes the whole result empty, not just the text before it.
  EXPECT_EQ(StrToWstr("A\x83"), L"");                       // unreadable: empty
  const std::wstring ten = L"日本語の文字を十個書";
  ASSERT_EQ(ten.size(), 10u);
  const std::string narrow = WStrToStr(ten);
  // Ten double-byte characters take two bytes each, 20 in all.
  EXPECT_EQ(narrow.size(), 20u);
  EXPECT_EQ(narrow, "日本語の文字を十個書");
  EXPECT_EQ(WStrToStr(L""), "");
  // What CP932 cannot hold is one '?' per character (a surrogate pair counts once); the rest
  // of the text is kept.
  const std::pair<std::wstring, std::string> lossy[] = {
      {L"MSG DC 'caf\xE9'", "MSG DC 'caf?'"},
      {L"a\xD83D\xDE00", "a?"},
      {L"\xE9\x6F22\xD83D\xDE00\x5B57 x", "?漢?字 x"},
      {std::wstring(L"\xDC00" L"A"), "?A"},  // a lone surrogate
  };
  for (const auto& c : lossy) EXPECT_EQ(WStrToStr(c.first), c.second);
}

TEST(TextUtils, MbChToNewWCs) {
  wchar_t dst[8] = L"junk";
  // The return counts wide characters written, terminator included: '表', 'x' and NUL give 3.
  EXPECT_EQ(MbChToNewWCs(8, dst, "表x"), 3);  // characters written with the terminator
  EXPECT_EQ(std::wstring(dst), L"表x");

  console::Capture cap;
  wchar_t small[2] = L"j";
  // On failure the return is negative and the first element becomes NUL, so the buffer never holds
  // a partial result.
  int r = MbChToNewWCs(2, small, "abc");  // would not fit: nothing written past the buffer
  EXPECT_LT(r, 0);
  EXPECT_EQ(small[0], L'\0');
  wchar_t bad[8] = L"junk";
  int code = MbChToNewWCs(8, bad, "A\x83");
  EXPECT_LT(code, 0);
  EXPECT_EQ(bad[0], L'\0');
  // The report ends with "ert=", then the negated return code, then the function names; only that
  // tail of the capture is compared.
  const std::string expected = "ert=" + std::to_string(-code) + "=mbsrtowcs_s() has failed.\nMbChToNewWCs() ";
  const std::string text = cap.Text();
  ASSERT_GE(text.size(), expected.size());
  EXPECT_EQ(text.substr(text.size() - expected.size()), expected);
  // A null destination or a null source also gives a negative return.
  EXPECT_LT(MbChToNewWCs(8, nullptr, "a"), 0);
  EXPECT_LT(MbChToNewWCs(8, bad, nullptr), 0);
}

TEST(TextUtils, BoundedCopies) {
  console::Capture cap;
  wchar_t w[4] = L"xyz";
  // The function returns the destination pointer. Three characters plus the terminator fit in 4
  // and print nothing.
  EXPECT_EQ(wcsCopyTLStd(w, 4, L"abc"), w);
  EXPECT_EQ(std::wstring(w), L"abc");
  EXPECT_EQ(cap.Text(), "");
  // "abcd" needs 5 places. The destination becomes empty and one error line is printed.
  EXPECT_EQ(wcsCopyTLStd(w, 4, L"abcd"), w);
  EXPECT_EQ(w[0], L'\0');
  EXPECT_EQ(cap.Text(), "Error: wcscpy_s()\n");

  char n[4] = "xyz";
  EXPECT_EQ(StrCpyRet(n, 4, "abc"), n);
  EXPECT_STREQ(n, "abc");
  // A source too long leaves an empty string, and even a zero size gives back the same pointer.
  EXPECT_EQ(StrCpyRet(n, 4, "abcd"), n);
  EXPECT_STREQ(n, "");
  EXPECT_EQ(StrCpyRet(n, 0, "a"), n);
}

TEST(TextUtils, EscapeBackslashPath) {
  struct Case {
    std::string in;
    int result;
    std::string out;
  } cases[] = {
      {"", -1, ""},
      {"  ", 0, ""},
      {"C:\\Program Files\\x.txt", 0, "\"C:\\\\Program Files\\\\x.txt\""},
      {"C:\\\\a\\\\b", 0, "C:\\\\a\\\\b"},           // pairs stay
      {"a\\\\\\b", 0, "a\\\\\\\\b"},                 // three become four
      {"\"C:\\a b\"", 0, "\"\"C:\\\\a b\"\""},        // quotes get a second pair
      {"x@y", 0, "\"x@y\""},                        // 0x40 counts as a blank byte
      {" C:\\表\\x ", 0, "C:\\\\表\\\\x"},            // 表 ends in 0x5C: no backslash
  };
  for (const Case& c : cases) {
    // out starts as "junk" to show it is always overwritten: empty input gives -1 and an empty
    // out.
    std::string out = "junk";
    // Results are 0 for any non-empty input. The text is trimmed, each lone backslash is doubled
    // and a pair is kept, so a run of three becomes four. Quotes are added when a blank byte is
    // inside, and quotes already present get a second pair.
    EXPECT_EQ(EscapeBackslashPath(out, c.in), c.result) << c.in;
    EXPECT_EQ(out, c.out) << c.in;
  }
}

}  // namespace
