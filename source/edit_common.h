// What the line-editing stages share: the lines of a program, blank and sign classes, and words
// and texts of either character type.
#pragma once
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "common/basic_data.h"
#include "common/common_text.h"
#include "common/correct_scode.h"
#include "common/line_records.h"
#include "common/msg_list.h"
#include "common/text_model.h"
#include "common/text_utils.h"

namespace edit {

template <class CharT>
bool IsSign(CharT c) {
  return c == CharT('+') || c == CharT('-') || c == CharT('#');
}

// Position of the first character that is neither blank nor TAB; npos when there is none.
template <class CharT>
size_t FirstNonBlank(const std::basic_string<CharT>& t, size_t from = 0) {
  for (size_t i = from; i < t.size(); ++i) {
    if (!IsBlankOrTab(t[i])) return i;
  }
  return std::basic_string<CharT>::npos;
}

// Position of the first blank or TAB; npos when there is none.
template <class CharT>
size_t FirstBlank(const std::basic_string<CharT>& t, size_t from = 0) {
  for (size_t i = from; i < t.size(); ++i) {
    if (IsBlankOrTab(t[i])) return i;
  }
  return std::basic_string<CharT>::npos;
}

// The blanks and TABs directly after position p are removed.
template <class CharT>
void EraseBlanksAfter(std::basic_string<CharT>& t, size_t p) {
  if (p >= t.size()) return;
  size_t j = p + 1;
  while (j < t.size() && IsBlankOrTab(t[j])) ++j;
  t.erase(p + 1, j - (p + 1));
}

// An ASCII word as text of the character type.
template <class CharT>
std::basic_string<CharT> Ascii(const char* word) {
  std::basic_string<CharT> t;
  for (const char* p = word; *p; ++p) t += CharT(static_cast<unsigned char>(*p));
  return t;
}

// Exact comparison of a text with an ASCII word (same length, same characters).
template <class CharT>
bool IsWord(const std::basic_string<CharT>& t, const char* word) {
  size_t i = 0;
  for (; word[i] != '\0'; ++i) {
    if (i >= t.size() || t[i] != CharT(static_cast<unsigned char>(word[i]))) return false;
  }
  return i == t.size();
}

template <class CharT>
bool IsAnyWord(const std::basic_string<CharT>& t, std::initializer_list<const char*> words) {
  for (const char* w : words) {
    if (IsWord(t, w)) return true;
  }
  return false;
}

// The lines [first, end) of program k. A program that does not exist, or whose line numbers lie
// outside the store, gives only the lines that exist.
struct LineRange {
  size_t first = 0;
  size_t end = 0;
};
enum class EndLine { Excluded, Included };

template <class Model>
LineRange PrgLines(TBasicData& b, int k, EndLine endLine) {
  const auto& prgs = Model::Prgs(b);
  if (k < 0 || static_cast<size_t>(k) >= prgs.size()) return {};
  const int64_t count = static_cast<int64_t>(Model::Lines(b).size());
  int64_t first = prgs[k].StartLine;
  int64_t end = static_cast<int64_t>(prgs[k].EndLine) + (endLine == EndLine::Included ? 1 : 0);
  if (first < 0) first = 0;
  if (end > count) end = count;
  if (end < first) end = first;
  return {static_cast<size_t>(first), static_cast<size_t>(end)};
}

// Calls fn(line, index) for each line of program k, in order.
template <class Model, class Fn>
void ForEachPrgLine(TBasicData& b, int k, EndLine endLine, Fn fn) {
  auto& lines = Model::Lines(b);
  const LineRange r = PrgLines<Model>(b, k, endLine);
  for (size_t i = r.first; i < r.end; ++i) fn(lines[i], i);
}

// The rows of program k in the char-array tables: code rows [start, data), then the DC/DS block
// and the END row [data, end). Bounded by the tables; empty for a program slot that does not exist.
// endRow: the END row, or -1 when it lies outside [data, table end).
struct RowRange {
  int start = 0;
  int data = 0;
  int end = 0;
  int endRow = -1;
};

inline RowRange PrgRowsN(const TCorrectScode& cs, int k) {
  if (k < 0 || k >= kPrgTableN) return {};
  auto clamp = [](int64_t row, int64_t low) {
    return static_cast<int>(row < low ? low : (row > kLineTableN ? kLineTableN : row));
  };
  RowRange r;
  r.start = clamp(cs.PrgStartLine[k], 0);
  r.data = clamp(cs.PrgDataLine[k], r.start);
  r.end = clamp(int64_t{cs.PrgEndLine[k]} + 1, r.data);
  if (cs.PrgEndLine[k] >= r.data && cs.PrgEndLine[k] < kLineTableN) r.endRow = cs.PrgEndLine[k];
  return r;
}

// Copies a text and its terminator into a heap buffer. False, with nothing written, when the
// buffer is absent or too small (its allocation failed).
template <class CharT>
bool CopyToHeapText(HeapText<CharT>& buf, const std::basic_string<CharT>& text) {
  CharT* p = buf.Get();
  if (p == nullptr || buf.Size() <= text.size()) return false;
  text.copy(p, text.size());
  p[text.size()] = CharT(0);
  return true;
}

}  // namespace edit
