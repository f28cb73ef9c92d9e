/*
 * Rewrites operand text for blanks, TABs, commas and semicolons. Each rule is one template over
 * the character type, explicitly instantiated for char and wchar_t and reached through narrow and
 * wide wrappers. The string forms take text by value and return the result; Span marks the region
 * from the first to the last apostrophe, which they skip or only act behind. The buffer forms work
 * on NUL-terminated arrays: one copies while collapsing blanks outside constants, the other trims
 * commas in place.
 */
#include "source/blanks_text.h"

#include "common/correct_scode.h"
#include "source/edit_common.h"


namespace {

// First and last apostrophe; a position between them (inclusive) lies in the span.
template <class CharT>
struct Span {
  explicit Span(const std::basic_string<CharT>& s)
      : first(s.find(CharT('\''))), last(s.rfind(CharT('\''))) {}
  // With no apostrophe every position is outside; with a single apostrophe first equals last, so
  // only that character is inside. Example: in A,'x',B the span is positions 2 to 4.
  bool Outside(size_t i) const { return first == std::basic_string<CharT>::npos || i < first || i > last; }
  // Unlike Outside, a text without apostrophes has nothing behind the span, so BehindSpan callers
  // leave such text unchanged.
  bool Behind(size_t i) const { return first != std::basic_string<CharT>::npos && i > last; }
  size_t first;
  size_t last;
};

}  // namespace

template <class CharT>
std::basic_string<CharT> CutAtSemicolonStr(std::basic_string<CharT> s) {
  const size_t f = s.find(CharT(';'));
  if (f != std::basic_string<CharT>::npos) s.resize(f);
  return s;
}

template <class CharT>
std::basic_string<CharT> AllTabsToBlank(std::basic_string<CharT> s) {
  for (CharT& c : s) {
    if (c == CharT('\t')) c = CharT(' ');
  }
  return s;
}

template <class CharT>
std::basic_string<CharT> HalveBlankPairs(std::basic_string<CharT> s) {
  size_t scan = 0;
  while (scan + 1 < s.size()) {
    size_t p = scan;
    while (p + 1 < s.size() && !(s[p] == CharT(' ') && s[p + 1] == CharT(' '))) ++p;
    if (p + 1 >= s.size()) break;
    // Resuming one past the kept blank stops it pairing again with the blank just removed. Four
    // blanks: the erase at 0 leaves three, the scan restarts at 1 and erases once more, leaving
    // two.
    s.erase(p, 1);
    scan = p + 1;
  }
  return s;
}

template <class CharT>
std::basic_string<CharT> TabToBlankStr(std::basic_string<CharT> s) {
  const Span<CharT> span(s);
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == CharT('\t') && span.Outside(i)) s[i] = CharT(' ');
  }
  return s;
}

template <class CharT>
std::basic_string<CharT> CollapseBlankStr(std::basic_string<CharT> s) {
  const Span<CharT> span(s);
  std::basic_string<CharT> out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    // The test reads the unmodified input, so each run keeps its first blank and drops the rest;
    // blanks inside the span are copied unchanged.
    if (i > 0 && s[i] == CharT(' ') && s[i - 1] == CharT(' ') && span.Outside(i)) continue;
    out += s[i];
  }
  return out;
}

template <class CharT>
std::basic_string<CharT> TrimBlankAroundComma(std::basic_string<CharT> s, CommaReach reach) {
  const Span<CharT> span(s);
  std::basic_string<CharT> out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    // Reach is tested only at the first blank of a run, and the whole run is then kept or dropped
    // together.
    const bool reached = reach == CommaReach::OutsideSpan ? span.Outside(i) : span.Behind(i);
    if (s[i] == CharT(' ') && reached) {
      size_t j = i;
      while (j < s.size() && s[j] == CharT(' ')) ++j;
      const bool beforeComma = j < s.size() && s[j] == CharT(',');
      const bool afterComma = i > 0 && s[i - 1] == CharT(',');
      // Example: A , B gives A,B because the run at 1 precedes the comma and the run at 3 follows
      // it. A run touching no comma is kept whole.
      if (!beforeComma && !afterComma) out.append(s, i, j - i);
      i = j - 1;
      continue;
    }
    out += s[i];
  }
  return out;
}

template <class CharT>
int CollapseBlankBuf(const CharT* src, CharT* dst) {
  if (src == nullptr || dst == nullptr) return 0;
  size_t r = 0;
  size_t w = 0;
  for (;;) {
    const CharT c = src[r];
    if (c == CharT(0)) {
      dst[w] = CharT(0);
      return 0;
    }
    if (IsBlankOrTab(c)) {
      dst[w++] = CharT(' ');
      while (IsBlankOrTab(src[r])) ++r;
      continue;
    }
    if (c != CharT('\'')) {
      dst[w++] = src[r++];
      continue;
    }
    dst[w++] = src[r++];  // the opening apostrophe
    for (;;) {
      if (src[r] == CharT(0)) {
        dst[w] = CharT(0);
        return static_cast<int>(w);
      }
      if (src[r] != CharT('\'')) {
        dst[w++] = src[r++];
        continue;
      }
      // Two apostrophes in a row are copied together and do not close the constant, so 'it''s'
      // stays one constant with its blanks kept.
      if (src[r + 1] == CharT('\'')) {  // a doubled apostrophe stays inside
        dst[w++] = src[r++];
        dst[w++] = src[r++];
        continue;
      }
      dst[w++] = src[r++];  // the closing apostrophe
      break;
    }
  }
}

template <class CharT>
int TrimBlankAroundCommaBuf(CharT* buf) {
  if (buf == nullptr || buf[0] == CharT('=')) return 0;
  size_t r = 0;
  size_t w = 0;
  while (buf[r] != CharT(0) && buf[r] != CharT('=')) {
    const CharT c = buf[r];
    // Example: GR1 ,GR2;x becomes GR1,GR2. The blank before the comma is replaced by the comma,
    // blanks after it are skipped, and the semicolon ends the text.
    if (IsBlankOrTab(c) && buf[r + 1] == CharT(',')) {
      buf[w++] = CharT(',');
      r += 2;
      while (IsBlankOrTab(buf[r])) ++r;
    } else if (c == CharT(',')) {
      buf[w++] = CharT(',');
      ++r;
      while (IsBlankOrTab(buf[r])) ++r;
    } else if (c == CharT(';')) {
      buf[w] = CharT(0);
      return 0;
    } else {
      buf[w++] = buf[r++];
    }
  }
  while (buf[r] != CharT(0)) buf[w++] = buf[r++];  // from the '=' on, unchanged
  buf[w] = CharT(0);
  return 0;
}

// Explicit instantiation lets other units call these templates through the header declarations
// alone.
#define BLANKS_TEXT_INSTANTIATE(CharT)                                                         \
  template std::basic_string<CharT> CutAtSemicolonStr(std::basic_string<CharT>);               \
  template std::basic_string<CharT> AllTabsToBlank(std::basic_string<CharT>);                  \
  template std::basic_string<CharT> HalveBlankPairs(std::basic_string<CharT>);                 \
  template std::basic_string<CharT> TabToBlankStr(std::basic_string<CharT>);                   \
  template std::basic_string<CharT> CollapseBlankStr(std::basic_string<CharT>);                \
  template std::basic_string<CharT> TrimBlankAroundComma(std::basic_string<CharT>, CommaReach); \
  template int CollapseBlankBuf(const CharT*, CharT*);                                         \
  template int TrimBlankAroundCommaBuf(CharT*);
BLANKS_TEXT_INSTANTIATE(char)
BLANKS_TEXT_INSTANTIATE(wchar_t)
#undef BLANKS_TEXT_INSTANTIATE

std::string CutAtSemicolonStrA(std::string s) { return CutAtSemicolonStr(std::move(s)); }
std::wstring CutAtSemicolonStrW(std::wstring s) { return CutAtSemicolonStr(std::move(s)); }
std::string TabToBlankStrA(std::string s) { return TabToBlankStr(std::move(s)); }
std::wstring TabToBlankStrW(std::wstring s) { return TabToBlankStr(std::move(s)); }
std::string CollapseBlankStrA(std::string s) { return CollapseBlankStr(std::move(s)); }
std::wstring CollapseBlankStrW(std::wstring s) { return CollapseBlankStr(std::move(s)); }
// The narrow wrapper passes BehindSpan, so it trims only after the last apostrophe; the wide one
// keeps the OutsideSpan default.
std::string TrimBlankAroundCommaA(std::string s) { return TrimBlankAroundComma(std::move(s), CommaReach::BehindSpan); }
std::wstring TrimBlankAroundCommaW(std::wstring s) { return TrimBlankAroundComma(std::move(s)); }

int CollapseBlankA(TCorrectScode*, const char* src, const void*, char* dst) { return CollapseBlankBuf(src, dst); }
int CollapseBlankW(TCorrectScode*, const wchar_t* src, const void*, wchar_t* dst) {
  return CollapseBlankBuf(src, dst);
}

int TrimBlankAroundCommaStrA(TCorrectScode* cs) {
  if (cs == nullptr) return 0;
  return TrimBlankAroundCommaBuf(cs->chMoziH.get());
}
int TrimBlankAroundCommaStrW(TCorrectScode* cs) {
  if (cs == nullptr) return 0;
  return TrimBlankAroundCommaBuf(cs->wchMoziWH.get());
}
