/*
 * Gives RPUSH and RPOP lines their word count at dispatch and later lays their words, taking both
 * from one Expansion per macro so the two passes agree. MacroR recognises the line's word, sets
 * the count and runs the member's no-operand check. Record pipelines then fill the line's vecWord
 * with addresses from the caller's counters. The char-array pipeline appends the same words to the
 * macro word array.
 */
#include "encode/macros.h"

#include <iterator>

#include "common/correct_scode.h"
#include "encode/enc_line.h"
#include "encode/line_access.h"
#include "encode/macro_words_n.h"
#include "encode/no_operand.h"
#include "source/edit_common.h"

namespace {

constexpr uint32_t kRPushWords[] = {0x7001, 0x0000, 0x7002, 0x0000, 0x7003, 0x0000, 0x7004,
                                    0x0000, 0x7005, 0x0000, 0x7006, 0x0000, 0x7007, 0x0000};
constexpr uint32_t kRPopWords[] = {0x7170, 0x7160, 0x7150, 0x7140, 0x7130, 0x7120, 0x7110};

struct Expansion {
  const uint32_t* words;
  int32_t count;
  const char* tag;
};
// Each count comes from std::size of its table, so editing a table changes both the word count
// given at dispatch and the words laid.
constexpr Expansion kRPush = {kRPushWords, static_cast<int32_t>(std::size(kRPushWords)), "MacroRPUSH"};
constexpr Expansion kRPop = {kRPopWords, static_cast<int32_t>(std::size(kRPopWords)), "MacroRPOP"};

// The expansion of a word; null for any other word.
template <class CharT>
const Expansion* ExpansionOf(const std::basic_string<CharT>& word) {
  if (edit::IsWord(word, "RPUSH")) return &kRPush;
  if (edit::IsWord(word, "RPOP")) return &kRPop;
  return nullptr;
}

template <class Model>
using NoOperandCheck = int (*)(TCorrectScode&, int, const typename Model::Char*);

// guardBuffers: the member leaves a line without its operand-and-comment buffer or operand
// buffer 1 or 2 alone, with 1.
template <class Model>
int MacroR(TCorrectScode& cs, int i, NoOperandCheck<Model> noOperand, bool guardBuffers = false) {
  enc::EncLine<Model> line(cs, i);
  if (!line.Exists()) return 0;
  // With guardBuffers, a line missing field 0, 1 or 2 returns 1 before its word is read; every
  // other path returns 0.
  if (guardBuffers && (!line.Field(0).Exists() || !line.Field(1).Exists() || !line.Field(2).Exists())) return 1;
  const Expansion* e = ExpansionOf(encode::OpWordOf<Model>(cs, i));
  if (e == nullptr) return 0;
  // The word count is set whether or not operand 1 passes; only a clean operand, where the check
  // gives 0, also sets the operand count to 0.
  line.SetWordKazu(e->count);
  if (noOperand(cs, i, line.Field(1).p) == 0) {
    line.SetOprndKazu(0);
    line.SetWordKazu(e->count);
  }
  return 0;
}

template <class Model>
int Expand(int i, uint32_t& relAdr, uint32_t& absAdr, const Expansion& e) {
  auto* found = oprnd::LineAt<Model>(i);
  if (found == nullptr) return 0;
  auto& line = *found;
  line.RelAdr = relAdr;
  line.AbsAdr = absAdr;
  line.word_kazu = e.count;
  line.OprndKazu = 0;
  // Clearing first leaves vecWord with only this expansion's items. Example: relAdr 100 with RPOP
  // lays items at 100 through 106, and both counters come back as 107. A missing line advances
  // nothing.
  line.vecWord.clear();
  for (int32_t w = 0; w < e.count; ++w) {
    TWordItem item;
    item.Word = e.words[w];
    item.RelAdr = relAdr++;
    item.AbsAdr = absAdr++;
    item.Line = static_cast<uint32_t>(i);
    item.Tag = e.tag;
    line.vecWord.push_back(item);
  }
  return 0;
}

int ExpandN(TCorrectScode& cs, int i, const Expansion& e) {
  // Room for all the words is checked first, so an expansion that does not fit lays none, and each
  // PutMacroWordN below then finds a free slot.
  if (!MacroRoomN(cs, i, e.count)) return 1;
  for (int32_t w = 0; w < e.count; ++w) PutMacroWordN(cs, static_cast<int32_t>(e.words[w]));
  return 0;
}

}  // namespace

int macroR(TCorrectScode& cs, int i) { return MacroR<oprnd::ModelN>(cs, i, OpNoOperand); }
int macroR2APCS(TCorrectScode& cs, int i) { return MacroR<ModelAP>(cs, i, OpNoOperandAPCS); }
int macroR2NACS(TCorrectScode& cs, int i) { return MacroR<ModelNA>(cs, i, OpNoOperandNACS); }
int macroR2NWCS(TCorrectScode& cs, int i) { return MacroR<ModelNW>(cs, i, OpNoOperandNW); }
int macroR2NWPCS(TCorrectScode& cs, int i) {
  return MacroR<ModelWP>(cs, i, OpNoOperandNWP, true);
}

int ExpandRPushNA(int i, uint32_t& relAdr, uint32_t& absAdr) { return Expand<ModelNA>(i, relAdr, absAdr, kRPush); }
int ExpandRPopNA(int i, uint32_t& relAdr, uint32_t& absAdr) { return Expand<ModelNA>(i, relAdr, absAdr, kRPop); }
int ExpandRPushNW(int i, uint32_t& relAdr, uint32_t& absAdr) { return Expand<ModelNW>(i, relAdr, absAdr, kRPush); }
int ExpandRPopNW(int i, uint32_t& relAdr, uint32_t& absAdr) { return Expand<ModelNW>(i, relAdr, absAdr, kRPop); }

int ExpandRPushN(TCorrectScode& cs, int i) { return ExpandN(cs, i, kRPush); }
int ExpandRPopN(TCorrectScode& cs, int i) { return ExpandN(cs, i, kRPop); }
