/*
 * Carries out the char and wchar_t forms of the character-constant operations, one template per
 * operation behind thin overloads. Each template gets its reports through FormOf, so the two forms
 * differ only in which Message rows they pass to lexmsg::Emit. Extent moves pos to the closing
 * apostrophe, and closure is judged at that position, sometimes moving pos past blanks. Word
 * counting works on its own on one wide string, converting narrow text first.
 */
#include "data/char_const.h"

#include <memory>
#include <new>
#include <type_traits>

#include "common/correct_scode.h"
#include "common/globals.h"
#include "common/text_utils.h"
#include "data/char_const_messages.h"

namespace {

using lexmsg::Message;

// What sets the char and wchar_t forms apart: their reports.
struct ConstForm {
  const Message& extentNotAtApost;
  const Message& notClosed;
  const Message& nullText;
};
const ConstForm kFormA = {char_const::kExtentNotAtApostA, char_const::kNotClosedA, char_const::kNullTextA};
const ConstForm kFormW = {char_const::kExtentNotAtApostW, char_const::kNotClosedW, char_const::kNullTextW};

// Emits m about line `line` in cs's language, showing `text`.
template <class CharT>
void Report(TCorrectScode& cs, int line, const Message& m, const std::basic_string<CharT>& text) {
  lexmsg::Emit(cs, m, dc_slots::Of(cs, line, text));
}

template <class CharT>
const ConstForm& FormOf() {
  if constexpr (std::is_same_v<CharT, char>) return kFormA;
  else return kFormW;
}

// A position inside [0, size].
size_t Within(int pos, size_t size) {
  // Negative positions clamp to 0 and positions past the end clamp to size, so a later check of p
  // >= size covers every out-of-range pos.
  if (pos < 0) return 0;
  return static_cast<size_t>(pos) > size ? size : static_cast<size_t>(pos);
}

template <class CharT>
int DetStrConst(TCorrectScode& cs, int& pos, const CharT* text) {
  if (text == nullptr) return 0;
  const std::basic_string_view<CharT> t(text);
  const size_t p = Within(pos, t.size());
  size_t from = p + 1;
  // With an opening apostrophe the walk starts one past it. Otherwise the internal report is made
  // and the walk starts at p itself, as if already inside the constant.
  if (p >= t.size() || t[p] != CharT('\'')) {
    const ConstForm& form = FormOf<CharT>();
    // The internal report goes to the wide console; the wide form shows the character found.
    std::wstring found;
    if constexpr (std::is_same_v<CharT, wchar_t>) {
      if (p < t.size()) found = std::wstring(1, t[p]);
    }
    Report(cs, 0, form.extentNotAtApost, found);
    from = p;
  }
  // pos becomes the closing apostrophe, or the text's length when no closing apostrophe is found.
  pos = static_cast<int>(char_const::ExtentFrom(t, from).close);
  return 0;
}

template <class CharT>
int IsStrConstClosed(TCorrectScode& cs, int line, int& pos, const CharT* text) {
  // A static in a template gives each instantiation, and so each of the char and wchar_t forms,
  // its own count; only the null-text report shows it.
  static int calls = 0;  // one counter per form
  ++calls;
  const ConstForm& form = FormOf<CharT>();
  if (text == nullptr) {
    Report(cs, line, form.nullText, IntToText<wchar_t>(calls));
    return char_const::kNullText;
  }
  const std::basic_string_view<CharT> t(text);
  const auto notClosed = [&]() {
    Report(cs, line, form.notClosed, std::basic_string<CharT>(t));
    return char_const::kNotClosed;
  };
  const size_t p = Within(pos, t.size());
  // A pos at or past the end means extent found no closing apostrophe, so the constant is reported
  // as unclosed.
  if (p >= t.size()) return notClosed();
  if (t[p] != CharT('\'')) return char_const::kNoApostrophe;
  if (p + 1 == t.size()) return char_const::kEndsText;
  if (t[p + 1] == CharT(',')) return char_const::kComma;
  if (t[p + 1] == CharT(';')) return char_const::kSemicolon;
  size_t q = p + 1;
  while (q < t.size() && IsBlankOrTab(t[q])) ++q;
  // pos moves here even without blanks: for 'AB'X with p at 3, q is 4, so pos becomes 4 before the
  // not-closed report.
  pos = static_cast<int>(q);
  if (q == t.size()) return char_const::kBlanksEnd;
  if (t[q] == CharT(',')) return char_const::kBlanksComma;  // after blanks: the direct cases came first
  if (t[q] == CharT(';')) return char_const::kBlanksSemicolon;
  return notClosed();
}

int CountWords(const std::wstring& t) {
  if (t.empty() || t[0] != L'\'') {
    Report(*pCorrectScode, 0, char_const::kCountNotAtApost, t.substr(0, 1));
  }
  int steps = 0;
  // Each step takes one character, or two for a doubled apostrophe, and the last step is the
  // closing apostrophe, hence steps - 1. For 'It''s' the steps are I, t, '', s and ', so 5 - 1 =
  // 4.
  for (size_t i = 1; i < t.size(); ++steps) {
    i += (t[i] == L'\'' && i + 1 < t.size() && t[i + 1] == L'\'') ? 2 : 1;
  }
  return steps - 1;
}

}  // namespace

int DetStrConstGL10CS(TCorrectScode& cs, int& pos, const char* text) { return DetStrConst(cs, pos, text); }
int DetStrConstGL10CS(TCorrectScode& cs, int& pos, const wchar_t* text) { return DetStrConst(cs, pos, text); }

int IsStrConstClosedGL10CS(TCorrectScode& cs, int line, int& pos, const char* text) {
  return IsStrConstClosed(cs, line, pos, text);
}
int IsStrConstClosedGL10(TCorrectScode& cs, int line, int& pos, const wchar_t* text) {
  return IsStrConstClosed(cs, line, pos, text);
}

int CountWordKazuAtCharConstNA(std::string text) {
  // Counted in UTF-16 units: a double-byte character is one word.
  const size_t size = text.size() + 25;
  std::unique_ptr<wchar_t[]> buf(new (std::nothrow) wchar_t[size]);
  // If allocation fails, the empty string is counted, which makes the not-at-apostrophe report and
  // returns -1.
  if (!buf) return CountWords(std::wstring());
  buf[0] = L'\0';
  MbChToNewWCs(size, buf.get(), text.c_str());
  return CountWords(buf.get());
}

int CountWordKazuAtCharConst_NAWCS(std::wstring text) { return CountWords(text); }
