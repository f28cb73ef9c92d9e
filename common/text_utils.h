// Small text functions used everywhere: trimming, quoting, numbers to text, narrow/wide
// conversion, bounded copies, ordinals and paths for a command line. Narrow text is CP932,
// wide text UTF-16 units.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// setlocale(LC_ALL, "") where the program sets the user's locale; no conversion depends on it.
void SetUserLocale();

// Blank 0x20 or TAB, in either character type.
template <class CharT>
bool IsBlankOrTab(CharT c) {
  return c == CharT(' ') || c == CharT('\t');
}

// One body for narrow and wide text.
template <class CharT> std::basic_string<CharT> TrimFrontBlank(std::basic_string<CharT> s);
template <class CharT> std::basic_string<CharT> TrimBackBlank(std::basic_string<CharT> s);
template <class CharT> std::basic_string<CharT> QuoteStr(const std::basic_string<CharT>& s);
template <class CharT> std::basic_string<CharT> IntToText(int32_t n);

// Trimming: blank 0x20 and TAB; the Zen forms also the full-width blank (front: with TAB, back: without).
std::string TrimFrontBlankA(std::string s);
std::wstring TrimFrontBlankW(std::wstring s);
std::string TrimBackBlankA(std::string s);
std::wstring TrimBackBlankW(std::wstring s);
std::string TrimBlankA(std::string s);
std::wstring TrimBlankW(std::wstring s);
std::string TrimZenSpaceA(std::string s);
std::wstring TrimZenSpaceW(std::wstring s);
int TrimChBuf(char* buf, size_t size);
int IsBlankW(wchar_t ch);

// Quoting of an offending token: a blank, a double quote, the text, a double quote, a blank.
std::string QuoteStrA(std::string s);
std::string QuoteStrLocA(std::string s);
std::wstring QuoteStrW(std::wstring s);
std::wstring QuoteStrLocW(std::wstring s);
std::string QuoteTrimStrA(std::string s);

// Decimal text.
std::string IntToStrA(int32_t n);
std::wstring IntToWStr(int32_t n);
std::wstring IntToStrW(int32_t n);

// Narrow/wide conversion. StrToWstr: a text that cannot be converted gives the empty text.
// WStrToStr never fails on content: a character CP932 cannot hold becomes '?', the rest is kept.
std::wstring StrToWstr(std::string s);
std::string WStrToStr(std::wstring ws);
// Converts src into dst (size wide characters); returns the characters written with the
// terminator, or a negative error code after its report.
int MbChToNewWCs(size_t size, wchar_t* dst, const char* src);

// Bounded copies: a text that does not fit leaves dst empty.
wchar_t* wcsCopyTLStd(wchar_t* dst, size_t size, const wchar_t* src);
char* StrCpyRet(char* dst, size_t size, const char* src);

// "1st", "2nd", "3rd", otherwise n and "th".
std::string OrdinalSuffixA(int32_t n);
std::wstring OrdinalSuffixW(int32_t n);

// Quotes a path with blanks and doubles its single backslashes; -1 for an empty path.
int EscapeBackslashPath(std::string& out, std::string in);
