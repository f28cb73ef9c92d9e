// How the whole-file structure stages read a file: the texts of its lines in each line store,
// and where a keyword stands in a line. Narrow text is searched character by character, so a
// second byte of a two-byte character never starts a match.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "common/line_records.h"

namespace startend {

template <class CharT>
using View = std::basic_string_view<CharT>;
template <class CharT>
using Texts = std::vector<View<CharT>>;

// The working texts of a record store; they stay valid while the store is not changed.
template <class Line>
Texts<typename Line::Char> WorkTexts(const std::vector<Line>& lines) {
  Texts<typename Line::Char> texts;
  texts.reserve(lines.size());
  for (const Line& line : lines) texts.emplace_back(line.WorkStr);
  return texts;
}

// The line cells of the char-array pipeline, up to the cell whose first byte is 0xFF.
Texts<char> CellTexts();
// The cell of line i; empty outside the table.
View<char> CellText(int i);

// Position of the first match of pat at or after `from` that starts a character; npos when none.
template <class CharT>
size_t FindText(View<CharT> t, View<CharT> pat, size_t from = 0);

// The keyword anywhere in the text.
template <class CharT>
bool HoldsAnywhere(View<CharT> t, View<CharT> word);
// The keyword followed by the end of the text, a blank or a TAB; nothing is required before it.
template <class CharT>
bool HoldsBeforeBlank(View<CharT> t, View<CharT> word);

// What may follow a keyword that stands as the operation word.
enum class After { BlankOrEnd, BlankSemicolonOrEnd };

// The keyword is the line's operation word: after the label field (the characters before the
// first blank or TAB, none when the line begins with one), then blanks or TABs, and followed by
// the end of the text, a blank, a TAB or, where allowed, ';'. A comment line has none.
template <class CharT>
bool IsOpWordLine(View<CharT> t, View<CharT> word, After after);

// The first character, or 0 for an empty text.
template <class CharT>
CharT FirstChar(View<CharT> t) {
  return t.empty() ? CharT(0) : t.front();
}

}  // namespace startend
