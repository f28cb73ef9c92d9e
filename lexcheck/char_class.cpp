/*
 * Implements ASCII character classes over CP932 narrow text and over wide text, together with the
 * checks built on them. FirstWhere walks a string character by character, stepping by CharLenAt,
 * and each search (first non-alphanumeric, first small letter, first non-hex digit) is a predicate
 * passed to it. The exported checks turn its npos-or-index result into 1-based, 0-based or
 * found/not-found integers. The label checks also emit a message through the checker.
 */
#include "lexcheck/char_class.h"

#include <cwchar>

#include "common/correct_scode.h"
#include "lexcheck/char_class_messages.h"
#include "platform/codec.h"
#include "platform/console.h"

namespace lex {

size_t CharLenAt(const std::string& t, size_t i) {
  // A lead byte in the last position counts as one byte, so the walk never steps past the end when
  // a two-byte character is cut short.
  return (codec::IsCp932Lead(static_cast<unsigned char>(t[i])) && i + 1 < t.size()) ? 2 : 1;
}

size_t CharLenAt(const std::wstring&, size_t) { return 1; }

namespace {

// 0-based index of the first character (from `from`) that `stops` at; npos when none does.
template <class CharT, class Pred>
size_t FirstWhere(const std::basic_string<CharT>& t, size_t from, Pred stops) {
  // Stepping by character length skips a CP932 trail byte whole, so a trail byte that equals an
  // ASCII letter is never tested.
  for (size_t i = from; i < t.size(); i += CharLenAt(t, i)) {
    if (stops(t[i])) return i;
  }
  return std::basic_string<CharT>::npos;
}

}  // namespace

template <class CharT>
size_t FirstNonAlnum(const std::basic_string<CharT>& t) {
  return FirstWhere(t, 0, [](CharT c) { return !IsCapital(c) && !IsDigit09(c); });
}

template <class CharT>
size_t FirstSmall(const std::basic_string<CharT>& t) {
  return FirstWhere(t, 0, [](CharT c) { return IsSmall(c); });
}

// The templates are defined in this file, so these explicit instantiations are the only forms that
// callers can link against.
template size_t FirstNonAlnum<char>(const std::string&);
template size_t FirstNonAlnum<wchar_t>(const std::wstring&);
template size_t FirstSmall<char>(const std::string&);
template size_t FirstSmall<wchar_t>(const std::wstring&);

}  // namespace lex

namespace {

constexpr size_t kNone = std::string::npos;

// Returns a 1-based position, with 0 for none: a hit at index 0 gives 1, and a hit at index 4
// gives 5.
int OneBased(size_t pos) { return pos == kNone ? 0 : static_cast<int>(pos + 1); }
// Returns a 0-based index: a hit at index 0 and no hit both give 0.
int ZeroBased(size_t pos) { return pos == kNone ? 0 : static_cast<int>(pos); }

int Found(size_t found, size_t& pos) {
  pos = found;
  return found == kNone ? 0 : 1;
}

// Index of the first character from `from` on that is not a hexadecimal digit; npos when none.
template <class CharT>
size_t FirstNonHex(const std::basic_string<CharT>& t, size_t from) {
  return lex::FirstWhere(t, from, [](CharT c) { return !lex::IsHexDigit(c); });
}

// The hash forms: 1 when a character after a leading '#' (from the first one without it) is not
// a hexadecimal digit.
template <class CharT>
int NonHexAfterHash(const std::basic_string<CharT>& t) {
  // For "#8A5F" the search starts at index 1 and finds nothing, giving 0; for "#8G" it stops at
  // index 2, giving 1.
  const size_t from = (!t.empty() && t[0] == CharT('#')) ? 1 : 0;
  return FirstNonHex(t, from) == kNone ? 0 : 1;
}

void ReportNotHash() {
  console::out << "Prg. Error: This function should have " << "been called at # in such as #8A5F." << console::endl;
}

}  // namespace

int CkMoziAlnumNA(const std::string& s) { return OneBased(lex::FirstNonAlnum(s)); }
int CkMoziAlnumNW(const std::wstring& s) { return ZeroBased(lex::FirstNonAlnum(s)); }
int CkMoziLowerNA(const std::string& s) { return OneBased(lex::FirstSmall(s)); }
int CkMoziLowerNW(const std::wstring& s) { return ZeroBased(lex::FirstSmall(s)); }

int CkMoziLowerChH(const char* s) {
  if (s == nullptr) return 0;
  // The wide form when the text reads as CP932, its bytes otherwise: both hold the same ASCII
  // small letters, and the walk never takes a second byte for one.
  const std::string text(s);
  std::wstring wide;
  // When the conversion fails or yields nothing, the raw bytes are searched instead.
  if (codec::Cp932ToUtf16(text, wide) && !wide.empty()) return lex::FirstSmall(wide) == kNone ? 0 : 1;
  return lex::FirstSmall(text) == kNone ? 0 : 1;
}

int CkMozi10NA(const std::string& s) {
  if (s.empty()) return 0;
  if (s[0] != '#') ReportNotHash();
  // Skipping one whole character skips the '#', or a whole two-byte character when the text begins
  // with one; "#8G" gives 2.
  return ZeroBased(FirstNonHex(s, lex::CharLenAt(s, 0)));
}

int CkMoziHexNW(const std::wstring& s) {
  if (s.empty()) return 0;
  return ZeroBased(FirstNonHex(s, 1));
}

int CkMozi20ACS(const char* s) {
  if (s == nullptr) return 0;
  const std::string text(s);
  // The fault is reported, and the check still runs.
  if (text.empty() || text[0] != '#') ReportNotHash();
  return NonHexAfterHash(text);
}

int CkMozi20WCS(const wchar_t* s) { return s == nullptr ? 0 : NonHexAfterHash(std::wstring(s)); }

int LenWCs(const wchar_t* s) { return s == nullptr ? 0 : static_cast<int>(std::wcslen(s)); }

int FindNonAlnumPosA(const std::string& s, size_t& pos) { return Found(lex::FirstNonAlnum(s), pos); }
int FindNonAlnumPosW(const std::wstring& s, size_t& pos) { return Found(lex::FirstNonAlnum(s), pos); }
int FindLowerPosA(const std::string& s, size_t& pos) { return Found(lex::FirstSmall(s), pos); }
int FindLowerPosW(const std::wstring& s, size_t& pos) { return Found(lex::FirstSmall(s), pos); }

int DetNonLabelMoziPosAW_CS(TCorrectScode& cs, const std::string& text, size_t& pos) {
  if (FindNonAlnumPosA(text, pos) == 0) return 0;
  lexmsg::Slots<char> slots(cs, 0);
  // The message shows a 1-based position, while pos itself stays 0-based, as filedPos does in the
  // wide form.
  slots.Set(MSG_QTOKEN, QuoteStr(text)).Set(MSG_POS, IntToText<char>(static_cast<int32_t>(pos + 1)));
  lexmsg::Emit(cs, lexmsg::kNonLabelMoziNarrow, slots);
  return 1;
}

int DetNonLabelMoziPosW_CS(TCorrectScode& cs, const std::wstring& text, int line, size_t& pos) {
  if (FindNonAlnumPosW(text, pos) == 0) return 0;
  lexmsg::Slots<wchar_t> slots(cs, line);
  slots.Set(MSG_QTOKEN, QuoteStr(text)).Set(MSG_POS, IntToText<wchar_t>(static_cast<int32_t>(pos + 1)));
  slots.filedPos = static_cast<int32_t>(pos);
  lexmsg::Emit(cs, lexmsg::kNonLabelMoziWide, slots);
  return 1;
}
