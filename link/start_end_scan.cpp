/*
 * Gives the stages views of line texts and the keyword tests they apply to them. FindText steps
 * one character at a time, two bytes for a CP932 lead byte in narrow text, so a match never starts
 * on a trailing byte. HoldsAnywhere, HoldsBeforeBlank and IsOpWordLine build on that step.
 */
#include "link/start_end_scan.h"

#include <cstring>
#include <type_traits>

#include "common/basic_data.h"
#include "common/globals.h"
#include "common/text_utils.h"
#include "platform/codec.h"

namespace startend {

namespace {

template <class CharT>
size_t CharLen(View<CharT> t, size_t i) {
  if constexpr (std::is_same_v<CharT, char>) {
    // A lead byte in the last position counts as one byte, so the step never passes the end of the
    // text.
    if (codec::IsCp932Lead(static_cast<unsigned char>(t[i])) && i + 1 < t.size()) return 2;
  }
  return 1;
}

}  // namespace

View<char> CellText(int i) {
  if (i < 0 || i >= kLineTableN) return {};
  const char* cell = pBasicData->SrcLineChH[i];
  // strnlen bounds the view to kLineTextN bytes when a cell holds no terminator.
  return View<char>(cell, strnlen(cell, kLineTextN));
}

Texts<char> CellTexts() {
  Texts<char> texts;
  // Stops at the table size or at the first cell whose first byte is 0xFF, whichever comes first.
  for (int i = 0; i < kLineTableN && static_cast<unsigned char>(pBasicData->SrcLineChH[i][0]) != 0xFF; ++i) {
    texts.push_back(CellText(i));
  }
  return texts;
}

template <class CharT>
size_t FindText(View<CharT> t, View<CharT> pat, size_t from) {
  for (size_t i = from; i + pat.size() <= t.size(); i += CharLen(t, i)) {
    if (t.compare(i, pat.size(), pat) == 0) return i;
  }
  return View<CharT>::npos;
}

template <class CharT>
bool HoldsAnywhere(View<CharT> t, View<CharT> word) {
  return FindText(t, word) != View<CharT>::npos;
}

template <class CharT>
bool HoldsBeforeBlank(View<CharT> t, View<CharT> word) {
  for (size_t p = FindText(t, word); p != View<CharT>::npos; p = FindText(t, word, p + 1)) {
    const size_t after = p + word.size();
    // Each occurrence is tried in turn. In "ENDLP END" the first fails on 'L' and the second, at
    // the end of the text, passes.
    if (after == t.size() || IsBlankOrTab(t[after])) return true;
  }
  return false;
}

template <class CharT>
bool IsOpWordLine(View<CharT> t, View<CharT> word, After after) {
  if (FirstChar(t) == CharT(';')) return false;  // a comment line
  size_t i = 0;
  while (i < t.size() && !IsBlankOrTab(t[i])) i += CharLen(t, i);
  size_t w = i;
  while (w < t.size() && IsBlankOrTab(t[w])) ++w;
  // w == i means no blank follows the label field. A line "END" alone stops i at 3, so the keyword
  // sits in the label field, not in the operation word.
  if (w == i || t.compare(w, word.size(), word) != 0) return false;
  const size_t e = w + word.size();
  if (e == t.size() || IsBlankOrTab(t[e])) return true;
  return after == After::BlankSemicolonOrEnd && t[e] == CharT(';');
}

template size_t FindText(View<char>, View<char>, size_t);
template size_t FindText(View<wchar_t>, View<wchar_t>, size_t);
template bool HoldsAnywhere(View<char>, View<char>);
template bool HoldsAnywhere(View<wchar_t>, View<wchar_t>);
template bool HoldsBeforeBlank(View<char>, View<char>);
template bool HoldsBeforeBlank(View<wchar_t>, View<wchar_t>);
template bool IsOpWordLine(View<char>, View<char>, After);
template bool IsOpWordLine(View<wchar_t>, View<wchar_t>, After);

}  // namespace startend
