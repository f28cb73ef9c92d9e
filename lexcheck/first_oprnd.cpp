#include "lexcheck/first_oprnd.h"

#include <string>

#include "common/correct_scode.h"
#include "common/text_model.h"
#include "lexcheck/oprnd_fields.h"
#include "lexcheck/oprnd_messages.h"
#include "lexcheck/register_comma.h"
#include "lexcheck/register_name.h"
#include "lexcheck/zen_check.h"
#include "source/edit_common.h"

namespace {

using oprnd::ModelN;

enum FirstMsg {
  kR1,          // operand 1 empty
  kR1N,
  kR2WP,        // a register with nothing after it
  kR2,
  kR3,          // not a register name
  kA1WP,        // a register where an address must stand
  kA1,
  kA2,          // header line of a missing address
  kA3Jump,      // explanations after it, by mnemonic
  kA4CallWP,
  kA4Call,
  kA5Push,
  kA6Svc,
  kP1,          // POP without operand
  kP2Wide,      // POP's operand not a register name
  kP2Narrow,
  kP2N,
  kFirstMsgCount
};

const edit::TextRow<1> kFirstMsgs[kFirstMsgCount] = {
    {{DUAL(MSG_HEAD MSG_TOKEN " の右にレジスター名がない。")},
     {DUAL(MSG_HEAD "A general register(GR0-GR7) is expected " "at the right side of " MSG_TOKEN ". ")}},
    {{DUAL(MSG_HEAD MSG_TOKEN " の右にレジスター名がない。")},
     {DUAL(MSG_HEAD "There is not a GRn at the right side of " MSG_TOKEN ". ")}},
    {{DUAL(MSG_HEAD MSG_TOKEN " の右にオペランドが必要。")},
     {DUAL(MSG_HEAD "An operand is expected " "at the right side of " MSG_TOKEN ". ")}},
    {{DUAL(MSG_HEAD MSG_TOKEN " 元を示すレジスター名又はアドレス名（ラベル）が必要。")},
     {DUAL(MSG_HEAD "An operand is expected " "at the right side of " MSG_TOKEN ". ")}},
    {{DUAL(MSG_HEAD MSG_QOPRND MSG_TOKEN " の右に正しいレジスター名が必要。")},
     {DUAL(MSG_HEAD MSG_QOPRND "An exact general register name is expected " "at the right side of " MSG_TOKEN ". ")}},
    {{DUAL(MSG_HEAD MSG_TOKEN " は、一つ目のオペランドとして" "レジスター GR0-GR7 をとらない。")},
     {DUAL(MSG_HEAD MSG_TOKEN " does not take a general register " "as the 1st operand. ")}},
    {{DUAL(MSG_HEAD MSG_TOKEN " は、一つ目のオペランドとして" "レジスター GR0-GR7 をとらない。")},
     {DUAL(MSG_HEAD MSG_TOKEN " does not take one of the general registers " "GR0-GR7 as the 1st operand. ")}},
    {{DUAL(MSG_ERRORW MSG_LINEW MSG_LINENR MSG_NAME "  ")},
     {DUAL(MSG_ERRORW MSG_LINEW MSG_LINENR " " MSG_NAME ":  ")}},
    {{DUAL(MSG_TOKEN " は分岐先を示すアドレス名（ラベル）が必要。")},
     {DUAL("An operand is expected " "at the right side of the " MSG_TOKEN ". "
           "The operand specifies a branching address. ")}},
    {{DUAL(MSG_TOKEN " 命令は呼び出し先を示すアドレス（ラベル）が必要。 " "ただし、他のプログラム名は指定できるが、"
           "他のプログラム内のラベルは指定できない。 ")},
     {DUAL("An operand is expected at the right side of CALL. " "CALL command calls a subroutine. ")}},
    {{DUAL(MSG_TOKEN " 命令は呼び出し先を示すアドレス（ラベル）が必要。 " "ただし、他のプログラム名は指定できるが、"
           "他のプログラム内のラベルは指定できない。 ")},
     {DUAL("An operand is expected at the right side of the CALL. ")}},
    {{DUAL(MSG_TOKEN "命令はオペランドとして" "（スタック内容が格納してある）アドレス名（ラベル）が必要。")},
     {DUAL("PUSH takes an address constant ( or a label) as an operand. "
           "The stacked contents are stored at the address. ")}},
    {{DUAL(MSG_HEAD "命令 " MSG_TOKEN " は" "オペランドとしてアドレス名（ラベル）が必要。")},
     {DUAL(MSG_HEAD "SVC takes an address constant(or a label) as an operand. ")}},
    {{DUAL(MSG_HEAD MSG_TOKEN " の右にレジスター名がない。")},
     {DUAL(MSG_HEAD "There is not any GRn at the right side of " MSG_TOKEN ". ")}},
    {{DUAL(MSG_HEAD MSG_OPRND ": " MSG_TOKEN " の右に正しいレジスター名が必要。")},
     {DUAL(MSG_HEAD MSG_OPRND ": " "An exact register name is expected " "at the right side of " MSG_TOKEN ". ")}},
    {{DUAL(MSG_HEAD MSG_OPRND MSG_TOKEN " の右に正しいレジスター名が必要。")},
     {DUAL(MSG_HEAD MSG_OPRND ": " "An exact register name is expected " "at the right side of " MSG_TOKEN ". ")}},
    {{DUAL(MSG_HEAD MSG_OPRND MSG_TOKEN " の右に正しいレジスター名が必要。")},
     {DUAL(MSG_HEAD "An exact register name is expected " "at the right side of " MSG_TOKEN ". ")}},
};

// What sets one member apart: the checks it hands operand 1 to, and its rows where its texts
// differ. In AP and NA a register in a jump's operand goes to the register-first comma check.
template <class CharT>
struct FirstMember {
  using Text = std::basic_string<CharT>;
  bool missingBufferPasses;  // WP: a line without operand buffers passes silently
  bool (*commaCheck)(TCorrectScode&, int);
  bool (*labelAll)(TCorrectScode&, int, const Text&);
  bool adrUsesCommaCheck;
  void (*zenBlank)(TCorrectScode&, const Text&, int);
  void (*analyse)(TCorrectScode&, const Text&, int);
  FirstMsg r1, r2, a1, a4, p2;
};

// The full-width blank check and the register-name analysis of each character type; their
// results are not used.
void ZenBlankW(TCorrectScode& cs, const std::wstring& t, int i) { AnalystZenKSpace20NW(cs, t, i); }
void ZenBlankA(TCorrectScode& cs, const std::string& t, int i) { AnalystZenKSpace20(cs, t.c_str(), i); }
void AnalyseW(TCorrectScode& cs, const std::wstring& t, int i) { AnalystNW(cs, t, i); }
void AnalyseA(TCorrectScode& cs, const std::string& t, int i) { Analyst(cs, t, i); }
// The char-array analysis reads operand 1 from the table itself.
void AnalyseN(TCorrectScode& cs, const std::string&, int i) { AnalystRegMoziNA(cs, cs.OprndChH, i); }
bool LabelAllN(TCorrectScode& cs, int i, const std::string& op) { return GRxLabelAll(cs, i, op.c_str()); }

const FirstMember<wchar_t> kFirstWP = {
    true,
    CkGRxComma10NWPCS,
    GRxLabelAll10NWPCS,
    false,
    ZenBlankW,
    AnalyseW,
    kR1, kR2WP, kA1WP, kA4CallWP, kP2Wide};
const FirstMember<wchar_t> kFirstNW = {
    false,
    CkGRxComma10NWCS,
    GRxLabelAll10NWCS,
    false,
    ZenBlankW,
    AnalyseW,
    kR1, kR2, kA1, kA4Call, kP2Wide};
const FirstMember<char> kFirstAP = {
    false,
    CkGRxComma10APCS,
    GRxLabelAll10APCS,
    true,
    ZenBlankA,
    AnalyseA,
    kR1, kR2, kA1, kA4Call, kP2Narrow};
const FirstMember<char> kFirstNA = {
    false,
    CkGRxComma10NACS,
    GRxLabelAll10NACS,
    true,
    ZenBlankA,
    AnalyseA,
    kR1, kR2, kA1, kA4Call, kP2Narrow};
const FirstMember<char> kFirstN = {
    false,
    CkGRxComma,
    LabelAllN,
    false,
    ZenBlankA,
    AnalyseN,
    kR1N, kR2, kA1, kA4Call, kP2N};

template <class CharT>
void Report(TCorrectScode& cs, const edit::TextRow<1>& row, const lexmsg::Slots<CharT>& slots) {
  lexmsg::Print(std::basic_string<CharT>(), lexmsg::FillSlots(row.Piece<CharT>(cs, 0).c_str(), slots));
}

template <class CharT>
lexmsg::Slots<CharT> FirstSlots(TCorrectScode& cs, int i, const std::basic_string<CharT>& op,
                                const std::basic_string<CharT>& oprnd1) {
  lexmsg::Slots<CharT> slots(cs, i);
  slots.Set(MSG_TOKEN, op).Set(MSG_OPRND, oprnd1).Set(MSG_QOPRND, QuoteStr(oprnd1));
  return slots;
}

template <class Model>
int RegisterFirst(TCorrectScode& cs, int i, const typename Model::Text& op,
                  const FirstMember<typename Model::Char>& m) {
  const auto field = oprnd::Field<Model>(cs, i, 1);
  if (m.missingBufferPasses && (!oprnd::Field<Model>(cs, i, 0).Exists() || !field.Exists())) return 0;
  const typename Model::Text t = field.Text();
  const auto slots = FirstSlots(cs, i, op, t);
  if (t.empty()) {
    Report(cs, kFirstMsgs[m.r1], slots);
    cs.Count(Severity::Error);
  }
  if (oprnd::BeginsAsRegister(t) && m.commaCheck(cs, i)) {
    // A register alone: its missing comma is reported already; now the missing operand.
    if (t.size() == 3) {
      Report(cs, kFirstMsgs[m.r2], slots);
      cs.Count(Severity::Error);
    }
    return cs.ErrorKazu;
  }
  Report(cs, kFirstMsgs[kR3], slots);
  m.zenBlank(cs, t, i);
  cs.Count(Severity::Error);
  m.analyse(cs, t, i);
  return cs.ErrorKazu;
}

// The explanation after the header line of a missing address, by mnemonic; none for another word.
template <class CharT>
const edit::TextRow<1>* AdrExplanation(const std::basic_string<CharT>& op, FirstMsg callRow) {
  if (edit::IsAnyWord(op, {"JUMP", "JZE", "JNZ", "JOV", "JPL", "JMI"})) return &kFirstMsgs[kA3Jump];
  if (edit::IsWord(op, "CALL")) return &kFirstMsgs[callRow];
  if (edit::IsWord(op, "PUSH")) return &kFirstMsgs[kA5Push];
  if (edit::IsWord(op, "SVC")) return &kFirstMsgs[kA6Svc];
  return nullptr;
}

template <class Model>
int AddressFirst(TCorrectScode& cs, int i, const typename Model::Text& op, const typename Model::Text& jpnName,
                 const typename Model::Text& enuName, const FirstMember<typename Model::Char>& m) {
  const auto field = oprnd::Field<Model>(cs, i, 1);
  if (m.missingBufferPasses && !field.Exists()) return 0;
  const typename Model::Text t = field.Text();
  auto slots = FirstSlots(cs, i, op, t);
  if (oprnd::BeginsAsRegister(t)) {
    const bool isRegister = m.adrUsesCommaCheck ? m.commaCheck(cs, i) : m.labelAll(cs, i, op);
    if (isRegister) {
      Report(cs, kFirstMsgs[m.a1], slots);
      cs.Count(Severity::Error);
      return cs.ErrorKazu;
    }
  }
  if (!t.empty()) return cs.ErrorKazu;
  slots.Set(MSG_NAME, cs.IsJapanese() ? jpnName : enuName);
  Report(cs, kFirstMsgs[kA2], slots);
  if (const edit::TextRow<1>* row = AdrExplanation(op, m.a4)) {
    Report(cs, *row, slots);
  }
  cs.Count(Severity::Error);
  return cs.ErrorKazu;
}

template <class Model>
int PopFirst(TCorrectScode& cs, int i, const typename Model::Text& op, const FirstMember<typename Model::Char>& m) {
  const auto field = oprnd::Field<Model>(cs, i, 1);
  if (m.missingBufferPasses && !field.Exists()) return 0;
  const typename Model::Text t = field.Text();
  const auto slots = FirstSlots(cs, i, op, t);
  if (t.empty()) {
    Report(cs, kFirstMsgs[kP1], slots);
    cs.Count(Severity::Error);
  }
  // A comma after POP's register is reported by the label check, as a warning.
  if (oprnd::BeginsAsRegister(t) && m.labelAll(cs, i, op)) return cs.ErrorKazu;
  Report(cs, kFirstMsgs[m.p2], slots);
  cs.Count(Severity::Error);
  m.analyse(cs, t, i);
  return cs.ErrorKazu;
}

std::string TextOf(const char* s) { return s != nullptr ? s : ""; }

}  // namespace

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
int CkOpTypeOprndOneAdr(TCorrectScode& cs, int i, const char* op, const char* jpnName, const char* enuName) {
  return AddressFirst<ModelN>(cs, i, TextOf(op), TextOf(jpnName), TextOf(enuName), kFirstN);
}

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
