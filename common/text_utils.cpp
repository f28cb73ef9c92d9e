/*
 * Implements the text helpers once as templates over char and wchar_t, instantiated for both, with
 * many A/W entry points as thin wrappers over them. CP932 functions walk whole characters with
 * Cp932CharLength, so a second byte is never taken for a blank or a backslash. Conversions go
 * through the codec. The bounded copies and MbChToNewWCs check room before writing and leave the
 * destination empty on failure.
 */
#include "common/text_utils.h"

#include <cerrno>
#include <clocale>
#include <cstring>
#include <cwchar>

#include "platform/codec.h"
#include "platform/console.h"

// Every call asks for the same locale, so once is enough.
void SetUserLocale() {
  // The comma expression runs setlocale during the one initialisation of the static; later calls
  // find it already done.
  static const bool done = (std::setlocale(LC_ALL, ""), true);
  (void)done;
}

namespace {

// Start offsets of the characters of a CP932 text.
bool IsZenBlankAt(const std::string& s, size_t i) {
  // True only when both bytes lie inside s, so a lone 0x81 at the end is not taken as a blank.
  return i + 1 < s.size() && static_cast<unsigned char>(s[i]) == 0x81 && static_cast<unsigned char>(s[i + 1]) == 0x40;
}

size_t Cp932CharLength(const std::string& s, size_t i) {
  // A lead byte at the very end counts as one byte, so a walk that adds this length never steps
  // past s.size().
  return (codec::IsCp932Lead(static_cast<unsigned char>(s[i])) && i + 1 < s.size()) ? 2 : 1;
}

}  // namespace

template <class CharT>
std::basic_string<CharT> TrimFrontBlank(std::basic_string<CharT> s) {
  size_t i = 0;
  while (i < s.size() && IsBlankOrTab(s[i])) ++i;
  // An all-blank text gives the empty text.
  return s.substr(i);
}

template <class CharT>
std::basic_string<CharT> TrimBackBlank(std::basic_string<CharT> s) {
  size_t n = s.size();
  while (n > 0 && IsBlankOrTab(s[n - 1])) --n;
  // Shrinks in place; TAB counts as blank here, unlike the back trim of TrimZenSpaceA.
  s.resize(n);
  return s;
}

template <class CharT>
std::basic_string<CharT> QuoteStr(const std::basic_string<CharT>& s) {
  std::basic_string<CharT> q;
  // Four more units for the two blanks and two quotes, e.g. "AB" becomes a blank, "AB" in quotes,
  // and a blank.
  q.reserve(s.size() + 4);
  q += CharT(' ');
  q += CharT('"');
  q += s;
  q += CharT('"');
  q += CharT(' ');
  return q;
}

template <class CharT>
std::basic_string<CharT> IntToText(int32_t n) {
  std::string digits = std::to_string(n);
  // Widening unit by unit is exact because to_string gives only ASCII digits and '-'.
  return std::basic_string<CharT>(digits.begin(), digits.end());
}

// The explicit instantiations let other files call the templates declared in the header for both
// character types.
template std::string TrimFrontBlank<char>(std::string);
template std::wstring TrimFrontBlank<wchar_t>(std::wstring);
template std::string TrimBackBlank<char>(std::string);
template std::wstring TrimBackBlank<wchar_t>(std::wstring);
template std::string QuoteStr<char>(const std::string&);
template std::wstring QuoteStr<wchar_t>(const std::wstring&);
template std::string IntToText<char>(int32_t);
template std::wstring IntToText<wchar_t>(int32_t);

std::string TrimFrontBlankA(std::string s) { return TrimFrontBlank(std::move(s)); }
std::wstring TrimFrontBlankW(std::wstring s) { return TrimFrontBlank(std::move(s)); }
std::string TrimBackBlankA(std::string s) { return TrimBackBlank(std::move(s)); }
std::wstring TrimBackBlankW(std::wstring s) { return TrimBackBlank(std::move(s)); }
// Front first, then back; the result is the same either way.
std::string TrimBlankA(std::string s) { return TrimBackBlank(TrimFrontBlank(std::move(s))); }
std::wstring TrimBlankW(std::wstring s) { return TrimBackBlank(TrimFrontBlank(std::move(s))); }

std::string TrimZenSpaceA(std::string s) {
  // Walk whole characters so that a second byte 0x40 of another character is never taken
  // for a blank.
  size_t front = 0;
  // The front takes blanks, TABs and the pair 0x81 0x40.
  while (front < s.size()) {
    if (IsBlankOrTab(s[front])) ++front;
    else if (IsZenBlankAt(s, front)) front += 2;
    else break;
  }
  // keepEnd marks the end of the last character that is neither a blank nor the pair, so a TAB at
  // the back is kept. E.g. "A", the pair, a blank: 'A' sets keepEnd to 1, and the rest is blank,
  // giving "A".
  size_t keepEnd = front;
  for (size_t i = front; i < s.size();) {
    size_t n = Cp932CharLength(s, i);
    bool blank = (n == 1 && s[i] == ' ') || (n == 2 && IsZenBlankAt(s, i));
    i += n;
    if (!blank) keepEnd = i;
  }
  return s.substr(front, keepEnd - front);
}

std::wstring TrimZenSpaceW(std::wstring s) {
  size_t front = 0;
  while (front < s.size() && (IsBlankOrTab(s[front]) || s[front] == L'\x3000')) ++front;
  size_t n = s.size();
  while (n > front && (s[n - 1] == L' ' || s[n - 1] == L'\x3000')) --n;
  return s.substr(front, n - front);
}

int TrimChBuf(char* buf, size_t size) {
  // Always returns 0; a null, zero-sized or empty buffer is left untouched.
  if (buf == nullptr || size == 0 || buf[0] == '\0') return 0;
  // strnlen keeps the scan inside size when the buffer holds no NUL.
  size_t len = strnlen(buf, size);
  size_t b = 0;
  while (b < len && buf[b] == ' ') ++b;
  size_t e = len;
  while (e > b && buf[e - 1] == ' ') --e;
  // memmove because source and destination overlap when leading blanks are removed.
  std::memmove(buf, buf + b, e - b);
  // With no NUL within size and nothing trimmed, e - b equals size, so the last byte is
  // overwritten: size 4 holding "ABCD" becomes "ABC".
  buf[e - b < size ? e - b : size - 1] = '\0';
  return 0;
}

int IsBlankW(wchar_t ch) { return IsBlankOrTab(ch) ? 1 : 0; }

std::string QuoteStrA(std::string s) { return QuoteStr(s); }
std::string QuoteStrLocA(std::string s) {
  SetUserLocale();
  return QuoteStr(s);
}
std::wstring QuoteStrW(std::wstring s) { return QuoteStr(s); }
std::wstring QuoteStrLocW(std::wstring s) {
  SetUserLocale();
  return QuoteStr(s);
}

std::string QuoteTrimStrA(std::string s) {
  // An empty text comes back unquoted, but an all-blank one trims to empty and becomes two quotes.
  if (s.empty()) return s;
  std::string t = TrimZenSpaceA(std::move(s));
  // A text already opening with a quote is returned trimmed and unquoted; unlike QuoteStr, no
  // blanks are added around the quotes.
  if (!t.empty() && t[0] == '"') return t;
  return "\"" + t + "\"";
}

std::string IntToStrA(int32_t n) { return IntToText<char>(n); }
std::wstring IntToWStr(int32_t n) { return IntToText<wchar_t>(n); }
std::wstring IntToStrW(int32_t n) { return StrToWstr(IntToStrA(n)); }

std::wstring StrToWstr(std::string s) {
  // Cuts s at its first embedded NUL before converting.
  s.resize(std::strlen(s.c_str()));
  std::wstring ws;
  if (s.empty() || !codec::Cp932ToUtf16(s, ws)) return std::wstring();
  return ws;
}

std::string WStrToStr(std::wstring ws) { return codec::Utf16ToCp932Lossy(ws); }

int MbChToNewWCs(size_t size, wchar_t* dst, const char* src) {
  SetUserLocale();
  std::wstring ws;
  int code = 0;
  if (src == nullptr || dst == nullptr) code = EINVAL;
  else if (!codec::Cp932ToUtf16(src, ws)) code = EILSEQ;
  else if (ws.size() + 1 > size) code = ERANGE;  // never write past the caller's buffer
  if (code != 0) {
    if (dst && size > 0) dst[0] = L'\0';
    console::out << "ert=" << code << "=mbsrtowcs_s() has failed." << console::endl;
    console::out << "MbChToNewWCs() ";
    // Each failure returns the negated errno value, so callers can tell it apart from a positive
    // count.
    return -code;
  }
  std::wmemcpy(dst, ws.data(), ws.size());
  dst[ws.size()] = L'\0';
  return static_cast<int>(ws.size() + 1);
}

wchar_t* wcsCopyTLStd(wchar_t* dst, size_t size, const wchar_t* src) {
  // wcslen runs only when src is non-null, thanks to the short-circuit; on failure dst is still
  // returned.
  if (dst == nullptr || src == nullptr || std::wcslen(src) + 1 > size) {
    if (dst != nullptr && size > 0) dst[0] = L'\0';
    console::out << "Error: wcscpy_s()" << console::endl;
    return dst;
  }
  std::wmemcpy(dst, src, std::wcslen(src) + 1);
  return dst;
}

char* StrCpyRet(char* dst, size_t size, const char* src) {
  if (dst == nullptr || src == nullptr || std::strlen(src) + 1 > size) {
    if (dst != nullptr && size > 0) dst[0] = '\0';
    return dst;
  }
  std::memcpy(dst, src, std::strlen(src) + 1);
  return dst;
}

std::string OrdinalSuffixA(int32_t n) {
  // Only 1, 2 and 3 have their own suffix; every other value, 0 and negatives included, takes
  // "th".
  if (n == 1) return "1st";
  if (n == 2) return "2nd";
  if (n == 3) return "3rd";
  return IntToStrA(n) + "th";
}

std::wstring OrdinalSuffixW(int32_t n) {
  if (n == 1) return L"1st";
  if (n == 2) return L"2nd";
  if (n == 3) return L"3rd";
  return IntToWStr(n) + L"th";
}

int EscapeBackslashPath(std::string& out, std::string in) {
  SetUserLocale();
  if (in.empty()) {
    out.clear();
    // -1 only for an empty input; an input that trims to empty gives an empty out and 0.
    return -1;
  }
  out.clear();
  std::string t = TrimZenSpaceA(std::move(in));
  if (t.empty()) return 0;
  // find_first_of takes the three bytes as a set, so a text holding any one of 0x20, 0x81 or 0x40
  // is wrapped in quotes.
  if (t.find_first_of(std::string("\x20\x81\x40", 3)) != std::string::npos) t = "\"" + t + "\"";
  // Walk whole characters: the second byte of a double-byte character may be 0x5C and is no
  // backslash.
  for (size_t i = 0; i < t.size(); i += Cp932CharLength(t, i)) {
    if (t[i] != '\\') continue;
    // A single backslash gets a second one inserted after it; an existing pair is kept. With ++i
    // and the loop step, i passes both, so "C:\a" gives "C:\\a" and "C:\\a" stays.
    if (!(i + 1 < t.size() && t[i + 1] == '\\')) t.insert(i + 1, 1, '\\');
    ++i;
  }
  out = t;
  return 0;
}
