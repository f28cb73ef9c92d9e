/*
 * Encodes one machine-instruction line for any of five text models. Encode looks up the
 * instruction's operand form, runs the model's first-operand check, packs register numbers and
 * operation codes into the line's first word through EncLine, and ends with the address and
 * index-register checks. Checks<Model> maps each of those steps onto the model's own check
 * function, so the control path is shared and only the callees change. Reports come from kEncMsgs,
 * selected by the model's bit, and are counted here with cs.Count. The explicit instantiations at
 * the end supply the five models the header declares.
 */
#include "encode/encoder_shape.h"

#include <string>
#include <type_traits>

#include "common/correct_scode.h"
#include "encode/enc_line.h"
#include "encode/encoder_messages.h"
#include "encode/index_reg.h"
#include "encode/reg_tail.h"
#include "lexcheck/adr_oprnd.h"
#include "lexcheck/first_oprnd.h"
#include "lexcheck/register_name.h"
#include "source/edit_common.h"

namespace enc {
namespace {

using oprnd::ModelN;

// The checks each text model hands its operands to.
template <class Model>
struct Checks;

// In the char-array model, the checks take C strings, so each std::string is passed through
// c_str().
template <>
struct Checks<ModelN> {
  using S = const std::string&;
  // The char-array first-operand check takes only the mnemonic, so the Japanese and English names
  // are dropped.
  static int RegFirst(TCorrectScode& cs, int i, S op, S, S) { return CkOpTypeOprndOne(cs, i, op.c_str()); }
  static int AdrFirst(TCorrectScode& cs, int i, S op, S jpn, S enu) {
    return CkOpTypeOprndOneAdr(cs, i, op.c_str(), jpn.c_str(), enu.c_str());
  }
  static int Pop(TCorrectScode& cs, int i, S op) { return CkOpTypeOprndOnePop(cs, i, op.c_str()); }
  static int Adr(TCorrectScode& cs, int i, int k) { return CkAdrOperandN(cs, i, k); }
  static int Tail(TCorrectScode& cs, int i) { return r2N(cs, i); }
  static int Index(TCorrectScode& cs, int i, int k) { return RegXN(cs, i, k); }
  // The narrow models pass "Warning" as a narrow text, while the wide models pass L"Warning".
  static void GR89(TCorrectScode& cs, int i) { AnalystGR89(cs, i, "Warning"); }
};
template <>
struct Checks<ModelAP> {
  using S = const std::string&;
  static int RegFirst(TCorrectScode& cs, int i, S op, S jpn, S enu) { return CkOpTypeOprndOneValAPCS(cs, i, op, jpn, enu); }
  static int AdrFirst(TCorrectScode& cs, int i, S op, S jpn, S enu) {
    return CkOpTypeOprndOneAdrValAPCS(cs, i, op, jpn, enu);
  }
  static int Pop(TCorrectScode& cs, int i, S op) { return CkOpTypeOprndOnePopAPCS(cs, i, op); }
  static int Adr(TCorrectScode& cs, int i, int k) { return CkAdrOperandAPCS(cs, i, k); }
  static int Tail(TCorrectScode& cs, int i) { return r2APCS(cs, i); }
  static int Index(TCorrectScode& cs, int i, int k) { return RegXAPCS(cs, i, k); }
  static void GR89(TCorrectScode& cs, int i) { AnalystGR89APCS(cs, i, "Warning"); }
};
template <>
struct Checks<ModelNA> {
  using S = const std::string&;
  static int RegFirst(TCorrectScode& cs, int i, S op, S jpn, S enu) { return CkOpTypeOprndOneValNACS(cs, i, op, jpn, enu); }
  static int AdrFirst(TCorrectScode& cs, int i, S op, S jpn, S enu) {
    return CkOpTypeOprndOneAdrValNACS(cs, i, op, jpn, enu);
  }
  static int Pop(TCorrectScode& cs, int i, S op) { return CkOpTypeOprndOnePopNACS(cs, i, op); }
  static int Adr(TCorrectScode& cs, int i, int k) { return CkAdrOperandNACS(cs, i, k); }
  static int Tail(TCorrectScode& cs, int i) { return r2NACS(cs, i); }
  static int Index(TCorrectScode& cs, int i, int k) { return RegXNACS(cs, i, k); }
  static void GR89(TCorrectScode& cs, int i) { AnalystGR89NACS(cs, i, "Warning"); }
};
// In both wide models S is std::wstring, so Encode's names and operand texts are wide as well.
template <>
struct Checks<ModelNW> {
  using S = const std::wstring&;
  static int RegFirst(TCorrectScode& cs, int i, S op, S jpn, S enu) { return CkOpTypeOprndOneValNWCS(cs, i, op, jpn, enu); }
  static int AdrFirst(TCorrectScode& cs, int i, S op, S jpn, S enu) {
    return CkOpTypeOprndOneAdrValNWCS(cs, i, op, jpn, enu);
  }
  static int Pop(TCorrectScode& cs, int i, S op) { return CkOpTypeOprndOnePopNWCS(cs, i, op); }
  static int Adr(TCorrectScode& cs, int i, int k) { return CkAdrOperandNWCS(cs, i, k); }
  static int Tail(TCorrectScode& cs, int i) { return r2NWCS(cs, i); }
  static int Index(TCorrectScode& cs, int i, int k) { return RegXNWCS(cs, i, k); }
  static void GR89(TCorrectScode& cs, int i) { AnalystGR89NWCS(cs, i, L"Warning"); }
};
template <>
struct Checks<ModelWP> {
  using S = const std::wstring&;
  static int RegFirst(TCorrectScode& cs, int i, S op, S jpn, S enu) {
    return CkOpTypeOprndOneValNWPCS(cs, i, op, jpn, enu);
  }
  static int AdrFirst(TCorrectScode& cs, int i, S op, S jpn, S enu) {
    return CkOpTypeOprndOneAdrValNWPCS(cs, i, op, jpn, enu);
  }
  static int Pop(TCorrectScode& cs, int i, S op) { return CkOpTypeOprndOnePopNWPCS(cs, i, op); }
  static int Adr(TCorrectScode& cs, int i, int k) { return CkAdrOperandNWPCS(cs, i, k); }
  static int Tail(TCorrectScode& cs, int i) { return r2NWPCS(cs, i); }
  static int Index(TCorrectScode& cs, int i, int k) { return RegXNWPCS(cs, i, k); }
  static void GR89(TCorrectScode& cs, int i) { AnalystGR89NWPCS(cs, i, L"Warning"); }
};

// These are the forms written as r1 followed by a second operand. Reg and the address-first forms,
// such as AdrFirstWarned, take a different first-operand check.
bool IsRegisterFirst(OprndForm f) {
  return f == OprndForm::RegOrAdr || f == OprndForm::ExactRegOrAdr || f == OprndForm::Adr ||
         f == OprndForm::AdrGR89Label;
}

}  // namespace

// Returns 0 when the line may go on. A positive value means errors were found: either the
// first-operand check's result, passed on as is, or 1.
template <class Model>
int Encode(TCorrectScode& cs, int i, Insn insn) {
  using Char = typename Model::Char;
  using Text = typename Model::Text;
  using C = Checks<Model>;
  const InsnForm& form = FormOf(insn);
  const OprndForm f = form.form;
  const bool regFirst = IsRegisterFirst(f);
  EncLine<Model> line(cs, i);
  // An index outside the store returns 0 with nothing changed.
  if (!line.Exists()) return 0;
  const Text name = edit::Ascii<Char>(form.name);
  // Emits the instruction's row of a message for this model; false when it has none.
  auto say = [&](EncMsg id) {
    // The operand slot is given an empty Text, so the rows can name only the mnemonic through
    // MSG_TOKEN.
    const MsgRow<EncMsg>* row = Pick(kEncMsgs, id, insn, BitOf<Model>());
    if (row != nullptr) lexmsg::Emit(cs, row->msg, SlotsOf(cs, i, Text(), name));
    return row != nullptr;
  };

  // 1, 2
  line.SetFirst(f == OprndForm::Reg ? uint32_t{form.regCode} << 8 : 0);
  const Text jpn = form.jpnName.Get<Char>();
  const Text enu = form.enuName.Get<Char>();
  // Reg uses the Pop check, register-first forms use RegFirst, and every other form uses AdrFirst.
  const int head = f == OprndForm::Reg ? C::Pop(cs, i, name)
                   : regFirst          ? C::RegFirst(cs, i, name, jpn, enu)
                                       : C::AdrFirst(cs, i, name, jpn, enu);
  if (head > 0) return head;
  // WP's first-operand checks pass a line without operand buffers silently; it is not read.
  if constexpr (std::is_same_v<Model, ModelWP>) {
    if (!line.Field(1).Exists() || (regFirst && !line.Field(0).Exists())) return 0;
  }

  // 3
  if (regFirst || f == OprndForm::Reg) {
    // RegisterDigit yields the n of "GRn", or a negative value when the operand is not a register
    // name.
    const int r = RegisterDigit(line.Oprnd(1));
    if (r < 0) return 0;  // the check admits GR0 to GR7 only
    // The register goes into bits 7-4. For example, GR3 ORs 0x30 into the first word. For Reg,
    // that word already holds regCode << 8.
    line.OrFirst(static_cast<uint32_t>(r) << 4);
    // Keeps only the three characters "GRn", dropping whatever follows them.
    line.Field(1).CutAt(3);
    if (f == OprndForm::Reg) {
      line.SetSecond(0);
      line.SetOprndKazu(1);
      line.SetWordKazu(1);
      // The char-array tables keep operand 4 as it is.
      for (int k = 2; k <= (std::is_same_v<Model, ModelN> ? 3 : 4); ++k) line.Field(k).CutAt(0);
      // For Reg, only operand 1 is kept as an operand string, to match the operand count of 1.
      line.SetOprndStrings({line.Oprnd(1), Text(), Text(), Text()});
      return 0;
    }
  }

  if (regFirst) {
    // 4
    const Text t2 = line.Oprnd(2);
    if (t2.empty()) {
      say(EncMsg::Oprnd2Missing);
      cs.Count(Severity::Error);
      // Without that flag the line goes on, and the address check below reports the empty operand
      // from its own side.
      if (form.stopsWithoutOprnd2) return 1;
    }
    if (f == OprndForm::AdrGR89Label) C::GR89(cs, i);
    // 5
    const int r2 = RegisterDigit(t2);
    const bool exact = f == OprndForm::ExactRegOrAdr;
    // This is the r1,r2 form. ExactRegOrAdr also requires exactly three characters, so a text such
    // as "GR2X" stays an address. For "GR2", 2 is ORed into bits 3-0, the register tail is
    // checked, the word count is set to 1 and regCode is added in bits 15-8.
    if ((f == OprndForm::RegOrAdr || exact) && r2 >= 0 && (!exact || t2.size() == 3)) {
      line.OrFirst(static_cast<uint32_t>(r2));
      if (C::Tail(cs, i) != 0) return 1;
      line.SetWordKazu(1);
      line.OrFirst(uint32_t{form.regCode} << 8);
      return 0;
    }
    // This is the highest register digit counted as a refusal: GR0-GR9 for Adr, and GR0-GR7 for
    // AdrGR89Label, whose GR8 and GR9 go to the GR89 check.
    const char refusedUpTo = f == OprndForm::Adr ? '9' : '7';
    // The character after "GRn" must end the name, so "GR1A" is read as a label rather than a
    // refused register.
    if ((f == OprndForm::Adr || f == OprndForm::AdrGR89Label) && RegisterDigit(t2, refusedUpTo) >= 0 &&
        EndsName(At(t2, 3))) {
      say(EncMsg::Refusal);
      if (f == OprndForm::AdrGR89Label) C::GR89(cs, i);
      cs.Count(Severity::Error);
      return 1;
    }
  }

  // 6
  const bool codeFirst = f == OprndForm::Adr || f == OprndForm::AdrGR89Label;
  if (codeFirst) line.OrFirst(uint32_t{form.adrCode} << 8);
  if (f == OprndForm::ExactRegOrAdr) line.SetFirst(line.First() & ~uint32_t{0xF});
  // Index of the address operand: 2 after a register operand, otherwise 1. The index register is
  // read from the operand after it.
  const int k = regFirst ? 2 : 1;
  // A missing address operand or a lone comma is told by the check, which then leaves the comma
  // flag as an earlier line set it: nothing can be said of an index register after it.
  const bool adrTold = C::Adr(cs, i, k) == 0;
  const int32_t words = line.WordKazu();
  // Address-first forms add adrCode before the check, and the other forms add it here, only once
  // the check has produced two words.
  if (words == 2) {
    if (!codeFirst) line.OrFirst(uint32_t{form.adrCode} << 8);
  } else if (words == 1 && f == OprndForm::ExactRegOrAdr) {
    line.OrFirst(uint32_t{form.regCode} << 8);
  } else {
    say(EncMsg::NotTwoWords);
  }
  if (f == OprndForm::AdrFirstWarned) {
    say(EncMsg::SvcWarning);
    cs.Count(Severity::Warning);
  }
  // Once the address check has reported the line, the index register is not read.
  if (adrTold) return 1;
  return C::Index(cs, i, k + 1) != 0 ? 1 : 0;
}

// One definition for each text model.
template int Encode<oprnd::ModelN>(TCorrectScode&, int, Insn);
template int Encode<ModelAP>(TCorrectScode&, int, Insn);
template int Encode<ModelNA>(TCorrectScode&, int, Insn);
template int Encode<ModelNW>(TCorrectScode&, int, Insn);
template int Encode<ModelWP>(TCorrectScode&, int, Insn);

}  // namespace enc
