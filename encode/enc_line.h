// What an encoder reads and writes of one line, in every text model: the operand fields (the
// operand-form checks' view of them) and the line's words. The char-array model keeps them in the
// checker's per-line tables, the record models in the line record. A line index outside the store
// reads as an absent line: its fields are missing and nothing is written.
#pragma once
#include <cstdint>
#include <string>
#include <type_traits>

#include "common/basic_data.h"
#include "common/correct_scode.h"
#include "common/text_model.h"
#include "lexcheck/oprnd_fields.h"

namespace enc {

// Unit value of a character, whatever the signedness of the character type.
template <class CharT>
constexpr uint32_t UnitOf(CharT c) {
  if constexpr (std::is_same_v<CharT, char>) return static_cast<unsigned char>(c);
  else return static_cast<uint32_t>(c);
}

template <class CharT>
constexpr bool InRange(CharT c, char low, char high) {
  return UnitOf(c) >= static_cast<unsigned char>(low) && UnitOf(c) <= static_cast<unsigned char>(high);
}

// Character j of t; 0 past its end, so a test never reads beyond the text.
template <class CharT>
CharT At(const std::basic_string<CharT>& t, size_t j) {
  return j < t.size() ? t[j] : CharT(0);
}

// The digit of "GR" and a digit from '0' to `high` at the start of t; -1 when t does not begin so.
template <class CharT>
int RegisterDigit(const std::basic_string<CharT>& t, char high = '7') {
  if (At(t, 0) != CharT('G') || At(t, 1) != CharT('R') || !InRange(At(t, 2), '0', high)) return -1;
  return static_cast<int>(UnitOf(t[2]) - '0');
}

// End of a register name: the end of the text, a blank or a TAB.
template <class CharT>
bool EndsName(CharT c) {
  return c == CharT(0) || c == CharT(' ') || c == CharT('\t');
}

// The line record of a record model; the char-array model has none (its stand-in is never used).
template <class Model, class = void>
struct LineOf {
  using type = SrcDataA;
};
template <class Model>
struct LineOf<Model, std::void_t<typename Model::Line>> {
  using type = typename Model::Line;
};

template <class Model>
class EncLine {
 public:
  using Char = typename Model::Char;
  using Text = std::basic_string<Char>;

  EncLine(TCorrectScode& cs, int i) : cs_(cs), i_(i) {
    if constexpr (std::is_same_v<Model, oprnd::ModelN>) {
      exists_ = i >= 0 && i < kLineTableN;
    } else {
      exists_ = i >= 0 && static_cast<size_t>(i) < Model::Lines().size();
      if (exists_) line_ = &Model::Lines()[static_cast<size_t>(i)];
    }
  }

  bool Exists() const { return exists_; }
  // Field f: 0 the operand-and-comment text, 1 to 4 the operands.
  oprnd::FieldRef<Char> Field(int f) const { return oprnd::Field<Model>(cs_, i_, f); }
  Text Oprnd(int f) const { return Field(f).Text(); }

  uint32_t First() const {
    if (!exists_) return 0;
    if constexpr (std::is_same_v<Model, oprnd::ModelN>) return static_cast<uint32_t>(cs_.first_word[i_]);
    else return line_->first_word;
  }
  void SetFirst(uint32_t w) {
    if (!exists_) return;
    if constexpr (std::is_same_v<Model, oprnd::ModelN>) cs_.first_word[i_] = static_cast<int32_t>(w);
    else line_->first_word = w;
  }
  void OrFirst(uint32_t w) { SetFirst(First() | w); }

  int32_t WordKazu() const {
    if (!exists_) return 0;
    if constexpr (std::is_same_v<Model, oprnd::ModelN>) return cs_.word_kazu[i_];
    else return line_->word_kazu;
  }
  void SetWordKazu(int32_t n) {
    if (!exists_) return;
    if constexpr (std::is_same_v<Model, oprnd::ModelN>) cs_.word_kazu[i_] = n;
    else line_->word_kazu = n;
  }
  void SetSecond(uint32_t w) {
    if (!exists_) return;
    if constexpr (std::is_same_v<Model, oprnd::ModelN>) cs_.second_word[i_] = static_cast<int32_t>(w);
    else line_->second_word = w;
  }
  // The char-array tables keep no operand count.
  void SetOprndKazu(int32_t n) {
    if constexpr (!std::is_same_v<Model, oprnd::ModelN>) {
      if (exists_) line_->OprndKazu = n;
    } else {
      (void)n;
    }
  }
  // The operand strings that the wide pointer split keeps beside the buffers.
  void SetOprndStrings(const Text (&texts)[4]) {
    if constexpr (std::is_same_v<Model, ModelWP>) {
      if (exists_) {
        for (int f = 0; f < 4; ++f) line_->OprndStrP[f] = texts[f];
      }
    } else {
      (void)texts;
    }
  }

 private:
  using Line = typename LineOf<Model>::type;
  TCorrectScode& cs_;
  int i_;
  bool exists_ = false;
  Line* line_ = nullptr;
};

}  // namespace enc
