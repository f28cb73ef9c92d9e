/*
 * Explains why an operand that should name a register is wrong. Each check builds one slot set
 * holding the operand text and line, then passes each of its rules through Rule, which emits the
 * rule's message when it applies and answers 1. RegisterName and IndexRegister sum these answers.
 * LadGR89 emits at most one of its two messages, chosen by mode, and answers 0. The public
 * functions only choose where the text comes from: a string argument, a row of the char-array
 * table, or field k of a line model through FieldText.
 */
#include "lexcheck/register_name.h"

#include <string>

#include "common/correct_scode.h"
#include "common/text_model.h"
#include "lexcheck/char_class.h"
#include "lexcheck/oprnd_fields.h"
#include "lexcheck/register_name_messages.h"
#include "source/edit_common.h"

namespace {

using oprnd::ModelN;

// Emits message m when it applies; 1 when it applied.
template <class CharT>
int Rule(TCorrectScode& cs, bool applies, const lexmsg::Message& m, const lexmsg::Slots<CharT>& slots) {
  // A rule that does not apply prints nothing and adds nothing to the sum.
  if (!applies) return 0;
  lexmsg::Emit(cs, m, slots);
  return 1;
}

template <class CharT>
lexmsg::Slots<CharT> OprndSlots(TCorrectScode& cs, int line, const std::basic_string<CharT>& oprnd) {
  // The slots are built once per operand and shared by all its rules.
  lexmsg::Slots<CharT> slots(cs, line);
  slots.Set(MSG_OPRND, oprnd);
  return slots;
}

template <class CharT>
bool DigitFirst(const std::basic_string<CharT>& t) {
  // Empty text has no first character, so it is never digit-first.
  return !t.empty() && lex::IsDigit09(t[0]);
}

template <class CharT>
bool HasSmall(const std::basic_string<CharT>& t) {
  return lex::FirstSmall(t) != std::basic_string<CharT>::npos;
}

// An operand that should have named GR0 to GR7.
template <class CharT>
int RegisterName(TCorrectScode& cs, const std::basic_string<CharT>& t, int line) {
  const auto slots = OprndSlots(cs, line, t);
  // Only the first three characters are tested, so "GR8X" matches too; the size test keeps the
  // indexing inside the text.
  const bool gr89 = t.size() >= 3 && t[0] == CharT('G') && t[1] == CharT('R') && (t[2] == CharT('8') || t[2] == CharT('9'));
  // The rules are tested independently, so one operand can match several: "GR8a" gives gr89 and a
  // small letter, 2; "9GR" gives 1.
  int found = Rule(cs, gr89, lexmsg::kRegGR89, slots);
  found += Rule(cs, DigitFirst(t), lexmsg::kRegDigitFirst, slots);
  found += Rule(cs, HasSmall(t), lexmsg::kRegSmall, slots);
  return found;
}

// GR8 or GR9 as the second operand of LAD.
template <class CharT>
int LadGR89(TCorrectScode& cs, const std::basic_string<CharT>& oprnd2, int line, const std::basic_string<CharT>& mode) {
  // Only exact words count: "GR80" or "GR8," returns 0 without a report.
  if (!edit::IsAnyWord(oprnd2, {"GR8", "GR9"})) return 0;
  const auto slots = OprndSlots(cs, line, oprnd2);
  // Mode is compared as a whole word, so at most one of the two messages is emitted; any other
  // mode prints nothing.
  Rule(cs, edit::IsWord(mode, "Warning"), lexmsg::kLadGR89Warning, slots);
  Rule(cs, edit::IsWord(mode, "Error"), lexmsg::kLadGR89Error, slots);
  return 0;
}

// A bad index register.
template <class CharT>
int IndexRegister(TCorrectScode& cs, const std::basic_string<CharT>& t, int line) {
  // An empty field returns before any slots are built.
  if (t.empty()) return 0;
  const auto slots = OprndSlots(cs, line, t);
  const bool gr0 = edit::IsWord(t, "GR0");
  int found = Rule(cs, gr0, lexmsg::kIndexGR0, slots);
  // GR0 and GR8/GR9 exclude each other, so at most one of these two rules applies; the digit and
  // small-letter rules still add: "1gr" gives 2.
  found += Rule(cs, !gr0 && edit::IsAnyWord(t, {"GR8", "GR9"}), lexmsg::kIndexGR89, slots);
  found += Rule(cs, DigitFirst(t), lexmsg::kIndexDigitFirst, slots);
  found += Rule(cs, HasSmall(t), lexmsg::kIndexSmall, slots);
  return found;
}

// Field k of line i where the model keeps it; empty where it does not exist.
template <class Model>
typename Model::Text FieldText(TCorrectScode& cs, int line, int k) {
  return oprnd::Field<Model>(cs, line, k).Text();
}

template <class Model>
int LadGR89Of(TCorrectScode& cs, int line, const typename Model::Text& mode) {
  return LadGR89(cs, FieldText<Model>(cs, line, 2), line, mode);
}

template <class Model>
int IndexRegisterOf(TCorrectScode& cs, int line, int k) {
  return IndexRegister(cs, FieldText<Model>(cs, line, k), line);
}

}  // namespace

int Analyst(TCorrectScode& cs, const std::string& oprnd, int line) { return RegisterName(cs, oprnd, line); }
int AnalystNW(TCorrectScode& cs, const std::wstring& oprnd, int line) { return RegisterName(cs, oprnd, line); }

// The register is operand 1, field 1 of the table row.
int AnalystRegMoziNA(TCorrectScode& cs, const OprndRowN* table, int line) {
  return RegisterName(cs, oprnd::RowField(table, line, 1).Text(), line);
}

// Each member reads operand 2 (field 2) from its own model's store.
int AnalystGR89(TCorrectScode& cs, int line, const std::string& mode) { return LadGR89Of<ModelN>(cs, line, mode); }
int AnalystGR89APCS(TCorrectScode& cs, int line, const std::string& mode) { return LadGR89Of<ModelAP>(cs, line, mode); }
int AnalystGR89NACS(TCorrectScode& cs, int line, const std::string& mode) { return LadGR89Of<ModelNA>(cs, line, mode); }
int AnalystGR89NWCS(TCorrectScode& cs, int line, const std::wstring& mode) { return LadGR89Of<ModelNW>(cs, line, mode); }
int AnalystGR89NWPCS(TCorrectScode& cs, int line, const std::wstring& mode) { return LadGR89Of<ModelWP>(cs, line, mode); }

int AnalystIndexReg(TCorrectScode& cs, const OprndRowN* table, int line, int k) {
  return IndexRegister(cs, oprnd::RowField(table, line, k).Text(), line);
}

int AnalystIndexRegNACS(TCorrectScode& cs, int line, int k) {
  // The AP pipeline fills the heap buffers and the NA pipeline the inline fields; the other
  // kind stays empty, so the field that holds text is the running pipeline's.
  std::string field = FieldText<ModelAP>(cs, line, k);
  // The heap field is tried first; when it is empty the inline field of the same line and index is
  // used.
  if (field.empty()) field = FieldText<ModelNA>(cs, line, k);
  return IndexRegister(cs, field, line);
}
int AnalystIndexRegNWCS(TCorrectScode& cs, int line, int k) { return IndexRegisterOf<ModelNW>(cs, line, k); }
int AnalystIndexRegNWPCS(TCorrectScode& cs, int line, int k) { return IndexRegisterOf<ModelWP>(cs, line, k); }
