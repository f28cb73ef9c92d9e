// Where the checks find a line and its operand fields in each pipeline: field 0 is the line's
// operand-and-comment text, fields 1 to 4 are operands 1 to 4. The record models reach them in
// the line records (inline arrays or heap buffers that may be absent); the char-array pipeline in
// a row of an operand table (the checker's own by default). Texts are read no further than their
// buffer; a line or field that does not exist reads as a missing buffer.
#pragma once
#include <cstddef>
#include <string>
#include <type_traits>

#include "common/basic_data.h"
#include "common/correct_scode.h"
#include "common/text_model.h"

namespace oprnd {

// The char-array tables as a text model.
struct ModelN {
  using Char = char;
  using Text = std::string;
  static constexpr bool kWide = false;
  static constexpr bool kHeap = false;
  static console::Stream<char>& Out() { return console::out; }
};

// A field's buffer (CharT const for a table that is only read): null where the line or its heap
// buffer does not exist.
template <class CharT>
struct FieldRef {
  using Char = std::remove_const_t<CharT>;

  CharT* p = nullptr;
  size_t size = 0;  // characters of the buffer, its end included

  bool Exists() const { return p != nullptr; }
  // The text up to its end or the end of the buffer; empty for a missing buffer.
  std::basic_string<Char> Text() const {
    if (p == nullptr) return {};
    size_t n = 0;
    while (n < size && p[n] != Char(0)) ++n;
    return std::basic_string<Char>(p, n);
  }
  bool Empty() const { return p == nullptr || size == 0 || p[0] == Char(0); }
  // Ends the text at j; a missing buffer or a j past the buffer is left alone.
  void CutAt(size_t j) {
    if (p != nullptr && j < size) p[j] = Char(0);
  }
};

// Line i of a record model's store; null when there is none.
template <class Model>
typename Model::Line* LineAt(int i) {
  auto& lines = Model::Lines();
  if (i < 0 || static_cast<size_t>(i) >= lines.size()) return nullptr;
  return &lines[static_cast<size_t>(i)];
}

// Field f of row i of a char-array operand table (OprndRowN rows, CharT const or not).
template <class CharT>
FieldRef<CharT> RowField(CharT (*table)[5][kLineTextN], int i, int f) {
  if (table == nullptr || i < 0 || i >= kLineTableN || f < 0 || f > 4) return {};
  return {table[i][f], static_cast<size_t>(kLineTextN)};
}

template <class Model>
FieldRef<typename Model::Char> Field(TCorrectScode& cs, int i, int f) {
  if constexpr (std::is_same_v<Model, ModelN>) {
    return RowField(cs.OprndChH, i, f);
  } else {
    auto* line = LineAt<Model>(i);
    if (line == nullptr || f < 0 || f > 4) return {};
    auto* p = f == 0 ? Model::OprndCom(*line) : Model::Oprnd(*line, f);
    return {p, Model::Room(*line, f)};
  }
}

// Marks line i as a two-word instruction whose address word is still to come.
template <class Model>
void SetTwoWordLine(TCorrectScode& cs, int i) {
  if constexpr (std::is_same_v<Model, ModelN>) {
    if (i < 0 || i >= kLineTableN) return;
    cs.word_kazu[i] = 2;
    cs.second_word[i] = 0;
  } else {
    if (auto* line = LineAt<Model>(i)) {
      line->word_kazu = 2;
      line->second_word = 0;
    }
  }
}

// G, R and a digit 0 to 7 at the start of an operand; whether the whole operand is a register
// name the comma checks decide.
template <class CharT>
bool BeginsAsRegister(const std::basic_string<CharT>& t) {
  return t.size() >= 3 && t[0] == CharT('G') && t[1] == CharT('R') && t[2] >= CharT('0') && t[2] <= CharT('7');
}

}  // namespace oprnd
