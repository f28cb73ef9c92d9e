// What the dispatch and macro checks read of a line besides its operand fields and words
// (enc::EncLine): its operation word and its label, from the char-array tables (oprnd::ModelN) or
// the line record of a record model. A line that does not exist reads as empty.
#pragma once
#include <cstddef>
#include <string>
#include <type_traits>

#include "common/correct_scode.h"
#include "common/text_utils.h"
#include "encode/enc_messages.h"
#include "lexcheck/oprnd_fields.h"

namespace encode {

template <class Model>
inline constexpr bool kTables = std::is_same_v<Model, oprnd::ModelN>;

// A text of the checker's per-line tables, read within its field.
template <size_t N>
std::string FieldText(const char (&field)[N]) {
  return oprnd::FieldRef<const char>{field, N}.Text();
}

enum class LineText { OpWord, Label };

template <class Model>
typename Model::Text TextOf(TCorrectScode& cs, int i, LineText which) {
  if constexpr (kTables<Model>) {
    if (i < 0 || i >= kLineTableN) return std::string();
    return which == LineText::OpWord ? FieldText(cs.OpcodeChH[i]) : FieldText(cs.LabelChH[i]);
  } else {
    const auto* line = oprnd::LineAt<Model>(i);
    if (line == nullptr) return typename Model::Text();
    return which == LineText::OpWord ? line->OpStr : line->LabelStr;
  }
}

template <class Model>
typename Model::Text OpWordOf(TCorrectScode& cs, int i) {
  return TextOf<Model>(cs, i, LineText::OpWord);
}
template <class Model>
typename Model::Text LabelOf(TCorrectScode& cs, int i) {
  return TextOf<Model>(cs, i, LineText::Label);
}

// The slots of a macro report about operand x of line i: the line's word (MSG_TOKEN), x as
// written and quoted, and as the member shows it in running text (MSG_SHOWN).
template <class Model>
lexmsg::Slots<typename Model::Char> MacroSlots(TCorrectScode& cs, int i, const typename Model::Text& x,
                                               bool quoteShown) {
  lexmsg::Slots<typename Model::Char> slots(cs, i);
  slots.Set(MSG_TOKEN, OpWordOf<Model>(cs, i));
  slots.Set(MSG_OPRND, x);
  slots.Set(MSG_QOPRND, QuoteStr(x));
  slots.Set(MSG_SHOWN, quoteShown ? QuoteStr(x) : x);
  return slots;
}

// Text in the character type of a console: wide text goes to a narrow console as CP932.
template <class OutChar, class CharT>
std::basic_string<OutChar> ToConsoleText(const std::basic_string<CharT>& t) {
  if constexpr (std::is_same_v<OutChar, CharT>) return t;
  else return WStrToStr(t);
}

}  // namespace encode
