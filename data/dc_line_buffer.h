// The operand-and-comment buffer of a DC or DS line, as the DC and DS stages rewrite it in place:
// the heap buffer of the pointer pipelines (absent until allocated) or the inline field.
#pragma once
#include <cstddef>
#include <string>

#include "common/correct_scode.h"
#include "common/line_records.h"
#include "source/edit_common.h"

// A text that fills its buffer to the last place loses that place to the end mark, so that no
// pass over it runs past the buffer. Null for an absent or empty buffer.
template <class CharT>
CharT* EndedWithin(CharT* buf, size_t size) {
  if (buf == nullptr || size == 0) return nullptr;
  if (std::char_traits<CharT>::find(buf, size, CharT(0)) == nullptr) buf[size - 1] = CharT(0);
  return buf;
}

// The line's buffer, ended within its size; null when the line has none.
template <class Model>
typename Model::Char* DcOprndBuffer(typename Model::Line& rec) {
  typename Model::Char* buf = Model::OprndCom(rec);
  return EndedWithin(buf, Model::Room(rec, 0));
}

// Line `line` of the model's store; null outside it.
template <class Model>
typename Model::Line* DcLineRecord(int line) {
  auto& lines = Model::Lines();
  if (line < 0 || static_cast<size_t>(line) >= lines.size()) return nullptr;
  return &lines[static_cast<size_t>(line)];
}

// The rows of program p's DC/DS block in the char-array tables: from its first DC or DS line up
// to, not including, its END line.
struct DcDsRows {
  int first;
  int end;
};
inline DcDsRows DcDsBlock(const TCorrectScode& cs, int p) {
  const edit::RowRange r = edit::PrgRowsN(cs, p);
  return {r.data, r.endRow < 0 ? r.end : r.endRow};
}
