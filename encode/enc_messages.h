// Messages of the encoders as data (lexcheck/messages.h): each table row holds one message of one
// instruction (or of all) for some of the text models. The encoders' texts use MSG_TOKEN for the
// mnemonic the report names and MSG_QOPRND for the operand it is about, quoted; MSG_SHOWN names
// the operand inside running text, as written or quoted as the member shows it.
#pragma once
#include <cstddef>
#include <string>
#include <type_traits>

#include "common/common_text.h"
#include "common/messages.h"
#include "common/text_model.h"
#include "common/text_utils.h"
#include "encode/insn_forms.h"
#include "lexcheck/oprnd_fields.h"

#define MSG_SHOWN MSG_NEXT

namespace enc {

// The text models, as bits of a row's model set.
enum ModelBit : unsigned { kBitN = 1, kBitAP = 2, kBitNA = 4, kBitNW = 8, kBitWP = 16 };
inline constexpr unsigned kNarrowRecords = kBitAP | kBitNA;
inline constexpr unsigned kWideModels = kBitNW | kBitWP;
inline constexpr unsigned kRecords = kNarrowRecords | kWideModels;
inline constexpr unsigned kAllModels = kBitN | kRecords;

template <class Model>
constexpr unsigned BitOf() {
  if constexpr (std::is_same_v<Model, oprnd::ModelN>) return kBitN;
  else if constexpr (std::is_same_v<Model, ModelAP>) return kBitAP;
  else if constexpr (std::is_same_v<Model, ModelNA>) return kBitNA;
  else if constexpr (std::is_same_v<Model, ModelNW>) return kBitNW;
  else return kBitWP;
}

template <class Id>
struct MsgRow {
  Id id;
  Insn insn;  // Insn::kAny: the row of every instruction
  unsigned models;
  lexmsg::Message msg;
};

// The first row of the message for the instruction and the model; null when there is none.
template <class Id, size_t N>
const MsgRow<Id>* Pick(const MsgRow<Id> (&table)[N], Id id, Insn insn, unsigned modelBit) {
  for (const MsgRow<Id>& row : table) {
    if (row.id == id && (row.insn == Insn::kAny || row.insn == insn) && (row.models & modelBit) != 0) return &row;
  }
  return nullptr;
}

// The slots of a report about line index `line`: the operand it is about and the mnemonic.
template <class CharT>
lexmsg::Slots<CharT> SlotsOf(const TCommonText& obj, int line, const std::basic_string<CharT>& operand,
                             const std::basic_string<CharT>& word = {}) {
  lexmsg::Slots<CharT> slots(obj, line);
  slots.Set(MSG_QOPRND, QuoteStr(operand));
  slots.Set(MSG_TOKEN, word);
  return slots;
}

}  // namespace enc
