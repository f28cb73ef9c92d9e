/*
 * Checks operand 1 of a machine instruction in five members, using one template per form
 * (register-first, address-first, POP) and one FirstMember row per member. Each public entry
 * passes its texts and its row: null char pointers become empty strings, and the by-value forms
 * forward to the reference forms. A template reads operand 1 with oprnd::Field, builds one slot
 * set for all its messages, and reports through msg::Emit. The member's comma or label check
 * decides whether a GR-prefixed operand is a register, and a true result ends the template without
 * a further report. Each template returns cs.ErrorKazu, or 0 from WP's missing-buffer exit.
 */
#include "lexcheck/first_oprnd.h"

#include <string>

#include "common/correct_scode.h"
#include "common/text_model.h"
#include "lexcheck/first_oprnd_messages.h"
#include "lexcheck/oprnd_fields.h"
#include "lexcheck/register_comma.h"
#include "lexcheck/register_name.h"
#include "lexcheck/zen_check.h"
#include "source/edit_common.h"

namespace {

using oprnd::ModelN;
namespace msg = lexmsg;

// What sets one member apart: the checks it hands operand 1 to, and its rows where its texts
// differ. In AP and NA a register in a jump's operand goes to the register-first comma check.
template <class CharT>
struct FirstMember {
  using Text = std::basic_string<CharT>;
  bool missingBufferPasses;  // WP: a line without operand buffers passes silently
  // Asked whether a GR-prefixed operand 1 is a register. Register-first always uses it;
  // address-first uses it only where adrUsesCommaCheck is set. True ends the check.
  bool (*commaCheck)(TCorrectScode&, int);
  // Asked by POP, and by address-first in the members where adrUsesCommaCheck is false. True means
  // operand 1 is taken as a register.
  bool (*labelAll)(TCorrectScode&, int, const Text&);
  // True only in AP and NA, which ask commaCheck instead of labelAll when an address operand
  // starts as a register.
  bool adrUsesCommaCheck;
  // Run only by register-first, and only after the not-register report.
  void (*zenBlank)(TCorrectScode&, const Text&, int);
  // Run by register-first and POP after their not-register report; any error it adds shows up in
  // the returned counter.
  void (*analyse)(TCorrectScode&, const Text&, int);
  // The rows below pick each member's text for the same fault; the other messages are shared by
  // all members.
  const msg::Message& noRegister;
  const msg::Message& registerAlone;
  const msg::Message& registerForAdr;
  const msg::Message& noAddressCall;
  const msg::Message& popNotRegister;
};

// The full-width blank check and the register-name analysis of each character type; their
// results are not used.
void ZenBlankW(TCorrectScode& cs, const std::wstring& t, int i) { AnalystZenKSpace20NW(cs, t, i); }
void ZenBlankA(TCorrectScode& cs, const std::string& t, int i) { AnalystZenKSpace20(cs, t.c_str(), i); }
void AnalyseW(TCorrectScode& cs, const std::wstring& t, int i) { AnalystNW(cs, t, i); }
void AnalyseA(TCorrectScode& cs, const std::string& t, int i) { Analyst(cs, t, i); }
// The char-array analysis reads operand 1 from the table itself.
void AnalyseN(TCorrectScode& cs, const std::string&, int i) { AnalystRegMoziNA(cs, cs.OprndChH, i); }
// Adapts the char-array label check to the std::string that the templates hand it.
bool LabelAllN(TCorrectScode& cs, int i, const std::string& op) { return GRxLabelAll(cs, i, op.c_str()); }

// WP is the only row whose missingBufferPasses is true. It also has its own rows for a lone
// register, a register as address and CALL's explanation.
const FirstMember<wchar_t> kFirstWP = {true, CkGRxComma10NWPCS, GRxLabelAll10NWPCS, false, ZenBlankW, AnalyseW,
    msg::kNoRegister, msg::kRegisterAloneWP, msg::kRegisterForAdrWP, msg::kNoAddressCallWP, msg::kPopNotRegisterWide};
const FirstMember<wchar_t> kFirstNW = {false, CkGRxComma10NWCS, GRxLabelAll10NWCS, false, ZenBlankW, AnalyseW,
    msg::kNoRegister, msg::kRegisterAlone, msg::kRegisterForAdr, msg::kNoAddressCall, msg::kPopNotRegisterWide};
// AP and NA differ only in their comma and label checks.
const FirstMember<char> kFirstAP = {false, CkGRxComma10APCS, GRxLabelAll10APCS, true, ZenBlankA, AnalyseA,
    msg::kNoRegister, msg::kRegisterAlone, msg::kRegisterForAdr, msg::kNoAddressCall, msg::kPopNotRegisterNarrow};
const FirstMember<char> kFirstNA = {false, CkGRxComma10NACS, GRxLabelAll10NACS, true, ZenBlankA, AnalyseA,
    msg::kNoRegister, msg::kRegisterAlone, msg::kRegisterForAdr, msg::kNoAddressCall, msg::kPopNotRegisterNarrow};
// The char-array row differs in its empty-register and POP rows, and its analysis ignores the text
// it is given.
const FirstMember<char> kFirstN = {false, CkGRxComma, LabelAllN, false, ZenBlankA, AnalyseN,
    msg::kNoRegisterN, msg::kRegisterAlone, msg::kRegisterForAdr, msg::kNoAddressCall, msg::kPopNotRegisterN};

template <class CharT>
msg::Slots<CharT> FirstSlots(TCorrectScode& cs, int i, const std::basic_string<CharT>& op,
                             const std::basic_string<CharT>& oprnd1) {
  // Slots are bound to line i. MSG_TOKEN holds the mnemonic, MSG_OPRND the operand as read
  // (trailing comma included) and MSG_QOPRND the quoted operand.
  msg::Slots<CharT> slots(cs, i);
  slots.Set(MSG_TOKEN, op).Set(MSG_OPRND, oprnd1).Set(MSG_QOPRND, QuoteStr(oprnd1));
  return slots;
}

// Example: "GR1," starts as a register and passes the comma check, so there is no report. "GR1"
// alone also passes, but its three characters draw the lone-register report. "GR9," or "X" gets
// the not-register report and both analyses.
template <class Model>
int RegisterFirst(TCorrectScode& cs, int i, const typename Model::Text& op,
                  const FirstMember<typename Model::Char>& m) {
  const auto field = oprnd::Field<Model>(cs, i, 1);
  // WP needs both the operand-and-comment buffer and the operand-1 buffer; without either it
  // returns 0 before any report.
  if (m.missingBufferPasses && (!oprnd::Field<Model>(cs, i, 0).Exists() || !field.Exists())) return 0;
  const typename Model::Text t = field.Text();
  const auto slots = FirstSlots(cs, i, op, t);
  // Emit returns and the check goes on. An empty text never starts as a register, so it also
  // reaches the reports below.
  if (t.empty()) msg::Emit(cs, m.noRegister, slots);
  // The comma check runs only when the text starts with G, R and a digit from 0 to 7.
  if (oprnd::BeginsAsRegister(t) && m.commaCheck(cs, i)) {
    // A register alone: its missing comma is reported already; now the missing operand.
    if (t.size() == 3) msg::Emit(cs, m.registerAlone, slots);
    // Counts every error of the cycle so far, so a caller stops on an earlier line's error too.
    return cs.ErrorKazu;
  }
  // Reached by every operand that did not pass the register test above.
  msg::Emit(cs, msg::kNotRegister, slots);
  m.zenBlank(cs, t, i);
  m.analyse(cs, t, i);
  return cs.ErrorKazu;
}

// The explanation after the header line of a missing address, by mnemonic; none for another word.
template <class CharT>
const msg::Message* AdrExplanation(const std::basic_string<CharT>& op, const msg::Message& call) {
  // The six jump mnemonics share one explanation, which names the mnemonic through MSG_TOKEN.
  if (edit::IsAnyWord(op, {"JUMP", "JZE", "JNZ", "JOV", "JPL", "JMI"})) return &msg::kNoAddressJump;
  // CALL's row comes from the member, because WP prints its own English text.
  if (edit::IsWord(op, "CALL")) return &call;
  if (edit::IsWord(op, "PUSH")) return &msg::kNoAddressPush;
  if (edit::IsWord(op, "SVC")) return &msg::kNoAddressSvc;
  // Any other word gets the header line alone.
  return nullptr;
}

template <class Model>
int AddressFirst(TCorrectScode& cs, int i, const typename Model::Text& op, const typename Model::Text& jpnName,
                 const typename Model::Text& enuName, const FirstMember<typename Model::Char>& m) {
  const auto field = oprnd::Field<Model>(cs, i, 1);
  // WP returns 0 silently only when the operand-1 buffer is missing; unlike register-first, it
  // does not look at field 0.
  if (m.missingBufferPasses && !field.Exists()) return 0;
  const typename Model::Text t = field.Text();
  auto slots = FirstSlots(cs, i, op, t);
  if (oprnd::BeginsAsRegister(t)) {
    // AP and NA ask the comma check, the others the label check; a false answer leaves the operand
    // to the empty test below.
    const bool isRegister = m.adrUsesCommaCheck ? m.commaCheck(cs, i) : m.labelAll(cs, i, op);
    if (isRegister) {
      msg::Emit(cs, m.registerForAdr, slots);
      return cs.ErrorKazu;
    }
  }
  // A non-empty operand that is not a register gets no report from this check.
  if (!t.empty()) return cs.ErrorKazu;
  // The one slot that only this form fills: the Japanese name or the English gloss, chosen by
  // cs.IsJapanese.
  slots.Set(MSG_NAME, cs.IsJapanese() ? jpnName : enuName);
  msg::Emit(cs, msg::kNoAddress, slots);
  // The header is counted and the explanations are not, so a missing address adds exactly one
  // error.
  if (const msg::Message* explanation = AdrExplanation(op, m.noAddressCall)) msg::Emit(cs, *explanation, slots);
  return cs.ErrorKazu;
}

// Example: "GR2" passes if the label check accepts it. An empty operand is reported and then also
// goes on to the not-register report and the analysis.
template <class Model>
int PopFirst(TCorrectScode& cs, int i, const typename Model::Text& op, const FirstMember<typename Model::Char>& m) {
  const auto field = oprnd::Field<Model>(cs, i, 1);
  if (m.missingBufferPasses && !field.Exists()) return 0;
  const typename Model::Text t = field.Text();
  const auto slots = FirstSlots(cs, i, op, t);
  // Emit does not end the check; an empty text fails the register test below as well.
  if (t.empty()) msg::Emit(cs, msg::kPopNoRegister, slots);
  // A comma after POP's register is reported by the label check, as a warning.
  if (oprnd::BeginsAsRegister(t) && m.labelAll(cs, i, op)) return cs.ErrorKazu;
  // POP runs no full-width blank check, only the member's analysis.
  msg::Emit(cs, m.popNotRegister, slots);
  m.analyse(cs, t, i);
  return cs.ErrorKazu;
}

// Turns a null pointer into an empty string so the templates always get a text.
std::string TextOf(const char* s) { return s != nullptr ? s : ""; }

}  // namespace

// The names are not used by register-first; only the mnemonic reaches the messages.
int CkOpTypeOprndOneNWPCS(TCorrectScode& cs, int i, const std::wstring& op, const std::wstring&,
                          const std::wstring&) {
  return RegisterFirst<ModelWP>(cs, i, op, kFirstWP);
}
int CkOpTypeOprndOneNWCS(TCorrectScode& cs, int i, const std::wstring& op, const std::wstring&, const std::wstring&) {
  return RegisterFirst<ModelNW>(cs, i, op, kFirstNW);
}
int CkOpTypeOprndOneAPCS(TCorrectScode& cs, int i, const std::string& op, const std::string&, const std::string&) {
  return RegisterFirst<ModelAP>(cs, i, op, kFirstAP);
}
int CkOpTypeOprndOneNACS(TCorrectScode& cs, int i, const std::string& op, const std::string&, const std::string&) {
  return RegisterFirst<ModelNA>(cs, i, op, kFirstNA);
}
// The char-array form takes only the mnemonic.
int CkOpTypeOprndOne(TCorrectScode& cs, int i, const char* op) {
  return RegisterFirst<ModelN>(cs, i, TextOf(op), kFirstN);
}

int CkOpTypeOprndOneAdrNWPCS(TCorrectScode& cs, int i, const std::wstring& op, const std::wstring& jpnName,
                             const std::wstring& enuName) {
  return AddressFirst<ModelWP>(cs, i, op, jpnName, enuName, kFirstWP);
}
int CkOpTypeOprndOneAdrNWCS(TCorrectScode& cs, int i, const std::wstring& op, const std::wstring& jpnName,
                            const std::wstring& enuName) {
  return AddressFirst<ModelNW>(cs, i, op, jpnName, enuName, kFirstNW);
}
int CkOpTypeOprndOneAdrAPCS(TCorrectScode& cs, int i, const std::string& op, const std::string& jpnName,
                            const std::string& enuName) {
  return AddressFirst<ModelAP>(cs, i, op, jpnName, enuName, kFirstAP);
}
int CkOpTypeOprndOneAdrNACS(TCorrectScode& cs, int i, const std::string& op, const std::string& jpnName,
                            const std::string& enuName) {
  return AddressFirst<ModelNA>(cs, i, op, jpnName, enuName, kFirstNA);
}
// Null names become empty strings, so the missing-address header then shows an empty name.
int CkOpTypeOprndOneAdr(TCorrectScode& cs, int i, const char* op, const char* jpnName, const char* enuName) {
  return AddressFirst<ModelN>(cs, i, TextOf(op), TextOf(jpnName), TextOf(enuName), kFirstN);
}

// POP takes no names; each member passes only its mnemonic and row.
int CkOpTypeOprndOnePopNWPCS(TCorrectScode& cs, int i, const std::wstring& op) {
  return PopFirst<ModelWP>(cs, i, op, kFirstWP);
}
int CkOpTypeOprndOnePopNWCS(TCorrectScode& cs, int i, const std::wstring& op) {
  return PopFirst<ModelNW>(cs, i, op, kFirstNW);
}
int CkOpTypeOprndOnePopAPCS(TCorrectScode& cs, int i, const std::string& op) {
  return PopFirst<ModelAP>(cs, i, op, kFirstAP);
}
int CkOpTypeOprndOnePopNACS(TCorrectScode& cs, int i, const std::string& op) {
  return PopFirst<ModelNA>(cs, i, op, kFirstNA);
}
int CkOpTypeOprndOnePop(TCorrectScode& cs, int i, const char* op) { return PopFirst<ModelN>(cs, i, TextOf(op), kFirstN); }

// The by-value forms copy their texts and forward them to the reference forms.
int CkOpTypeOprndOneValNWPCS(TCorrectScode& cs, int i, std::wstring op, std::wstring jpnName, std::wstring enuName) {
  return CkOpTypeOprndOneNWPCS(cs, i, op, jpnName, enuName);
}
int CkOpTypeOprndOneAdrValNWPCS(TCorrectScode& cs, int i, std::wstring op, std::wstring jpnName,
                                std::wstring enuName) {
  return CkOpTypeOprndOneAdrNWPCS(cs, i, op, jpnName, enuName);
}
int CkOpTypeOprndOneValNWCS(TCorrectScode& cs, int i, std::wstring op, std::wstring jpnName, std::wstring enuName) {
  return CkOpTypeOprndOneNWCS(cs, i, op, jpnName, enuName);
}
int CkOpTypeOprndOneAdrValNWCS(TCorrectScode& cs, int i, std::wstring op, std::wstring jpnName,
                               std::wstring enuName) {
  return CkOpTypeOprndOneAdrNWCS(cs, i, op, jpnName, enuName);
}
int CkOpTypeOprndOneValAPCS(TCorrectScode& cs, int i, std::string op, std::string jpnName, std::string enuName) {
  return CkOpTypeOprndOneAPCS(cs, i, op, jpnName, enuName);
}
int CkOpTypeOprndOneAdrValAPCS(TCorrectScode& cs, int i, std::string op, std::string jpnName, std::string enuName) {
  return CkOpTypeOprndOneAdrAPCS(cs, i, op, jpnName, enuName);
}
int CkOpTypeOprndOneValNACS(TCorrectScode& cs, int i, std::string op, std::string jpnName, std::string enuName) {
  return CkOpTypeOprndOneNACS(cs, i, op, jpnName, enuName);
}
int CkOpTypeOprndOneAdrValNACS(TCorrectScode& cs, int i, std::string op, std::string jpnName, std::string enuName) {
  return CkOpTypeOprndOneAdrNACS(cs, i, op, jpnName, enuName);
}
