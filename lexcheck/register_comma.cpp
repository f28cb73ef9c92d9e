#include "lexcheck/register_comma.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>

#include "common/correct_scode.h"
#include "common/globals.h"
#include "common/text_model.h"
#include "lexcheck/token_messages.h"
#include "source/edit_common.h"

namespace {

template <class CharT>
using View = std::basic_string_view<CharT>;

// The working copies of operand 1, in characters with their end.
constexpr size_t kCommaCopySize = 34;
constexpr size_t kLabelAllCopySize = 30;

enum RegMsg { kCommaMissing, kCommaOfNoUse, kRegisterForAddress, kRegisterForAddressWP, kRegMsgCount };

struct RegMsgRow {
  Severity severity;
  DualText jpn;
  DualText enu;
};

const RegMsgRow kRegMsgs[kRegMsgCount] = {
    {Severity::Error, DUAL(MSG_TOKEN " の右にコンマが必要！"),
     DUAL("A comma is expected at the right side " "of " MSG_TOKEN ". ")},
    {Severity::Warning, DUAL(MSG_TOKEN " の右にコンマは不要です。"),
     DUAL("A comma at the right side " "of " MSG_TOKEN " is of no use. ")},
    {Severity::Error,
     DUAL(MSG_TOKEN " は一つめオペランドとして" "レジスタ名をとらない。" "アドレス定数をオペランドとする。"),
     DUAL("The opcode " MSG_TOKEN " does not take a general register "
          "but an address constant as the first operand.  ")},
    {Severity::Error,
     DUAL(MSG_TOKEN " は第一オペランドとしてレジスタ名をとらない。" MSG_LINE
          "アドレス定数を第一オペランドとする。（COMET2の仕様 1.2）"),
     DUAL(MSG_LINE "The 1st operand of " MSG_TOKEN " is an address constant. (Spec. of COMET2  1.2)" MSG_LINE
          "The opcode " MSG_TOKEN " does not take a general register as the 1st operand.")},
};

// A NUL-terminated text in a buffer of `size` characters, read no further than the buffer.
template <class CharT>
View<CharT> Bounded(const CharT* p, size_t size) {
  if (p == nullptr) return {};
  size_t n = 0;
  while (n < size && p[n] != CharT(0)) ++n;
  return {p, n};
}

// Operand 1 of line i where a record pipeline keeps it; empty for a line that does not exist
// or a heap buffer that is absent.
template <class Model>
View<typename Model::Char> RecordOperand1(TCorrectScode&, int i) {
  auto& lines = Model::Lines();
  if (i < 0 || static_cast<size_t>(i) >= lines.size()) return {};
  auto& line = lines[static_cast<size_t>(i)];
  if constexpr (Model::kHeap) return Bounded(Model::Oprnd(line, 1), line.OprndChHP[0].Buf.Size());
  else return Bounded(Model::Oprnd(line, 1), kOprndChSize);
}

// WP looks at operand 1 only when the line has operand-and-comment text.
View<wchar_t> Operand1WP(TCorrectScode& cs, int i) {
  auto& lines = ModelWP::Lines();
  if (i < 0 || static_cast<size_t>(i) >= lines.size()) return {};
  const wchar_t* oprndCom = ModelWP::OprndCom(lines[static_cast<size_t>(i)]);
  if (oprndCom == nullptr || oprndCom[0] == L'\0') return {};
  return RecordOperand1<ModelWP>(cs, i);
}

View<char> Operand1N(TCorrectScode& cs, int i) {
  if (i < 0 || i >= kLineTableN) return {};
  return Bounded(cs.OprndChH[i][1], kLineTextN);
}

// What sets one member apart: where operand 1 is, and the row of a register where an address
// must stand.
template <class CharT>
struct RegMember {
  View<CharT> (*operand1)(TCorrectScode&, int);
  RegMsg registerForAddress;
};

const RegMember<wchar_t> kRegWP = {Operand1WP, kRegisterForAddressWP};
const RegMember<wchar_t> kRegNW = {RecordOperand1<ModelNW>, kRegisterForAddress};
const RegMember<char> kRegAP = {RecordOperand1<ModelAP>, kRegisterForAddress};
const RegMember<char> kRegNA = {RecordOperand1<ModelNA>, kRegisterForAddress};
const RegMember<char> kRegN = {Operand1N, kRegisterForAddress};

template <class CharT>
bool IsRegName(View<CharT> t) {
  return t.size() == 3 && t[0] == CharT('G') && t[1] == CharT('R') && t[2] >= CharT('0') && t[2] <= CharT('7');
}

// The register that operand t names, one trailing comma set aside (comma tells whether it was
// there); empty when t is no register name. A text too long for the working copy is none; the
// wide members say that the copy failed.
template <class CharT>
View<CharT> RegisterOf(View<CharT> t, size_t copySize, bool& comma) {
  comma = false;
  if (t.size() >= copySize) {
    if constexpr (!std::is_same_v<CharT, char>) console::out << "Error: wcscpy_s() in WCsCpy().  " << console::endl;
    return {};
  }
  if (!t.empty() && t.back() == CharT(',')) {
    comma = true;
    t.remove_suffix(1);
  }
  return IsRegName(t) ? t : View<CharT>();
}

// Reports message id about line i, token put in, and counts it. The narrow members use the
// checker's short words, the wide ones the common words.
template <class CharT>
void Report(TCorrectScode& cs, int i, RegMsg id, View<CharT> token) {
  using Text = std::basic_string<CharT>;
  const RegMsgRow& row = kRegMsgs[id];
  const bool japanese = cs.IsJapanese();
  Text severity;
  Text lineWord;
  if constexpr (std::is_same_v<CharT, char>) {
    const bool error = row.severity == Severity::Error;
    severity = japanese ? (error ? cs.ShortJpnError : cs.ShortJpnWarning) : (error ? cs.ShortEnuError : cs.ShortEnuWarning);
    lineWord = japanese ? cs.ShortJpnLine : cs.ShortEnuLine;
  } else {
    severity = SeverityWord<CharT>(cs, row.severity);
    lineWord = WordText<CharT>(cs, ReportWord::Line);
  }
  const CharT* tail = japanese ? DUAL("").Get<CharT>() : DUAL(": ").Get<CharT>();
  const DualText& text = japanese ? row.jpn : row.enu;
  lexmsg::Print(lexmsg::LineHead(japanese, severity, lineWord, i, tail), lexmsg::FillLines(text.Get<CharT>(), Text(token)));
  cs.Count(row.severity);
}

template <class CharT>
bool CkGRxCommaBody(TCorrectScode& cs, int i, const RegMember<CharT>& m) {
  bool comma = false;
  const View<CharT> reg = RegisterOf(m.operand1(cs, i), kCommaCopySize, comma);
  if (reg.empty()) return false;
  if (!comma) Report(cs, i, kCommaMissing, reg);
  return true;
}

template <class CharT>
bool GRxLabelAllBody(TCorrectScode& cs, int i, const std::basic_string<CharT>& op, const RegMember<CharT>& m) {
  bool comma = false;
  const View<CharT> reg = RegisterOf(m.operand1(cs, i), kLabelAllCopySize, comma);
  if (reg.empty()) return false;
  if (edit::IsWord(op, "POP")) {
    if (comma) Report(cs, i, kCommaOfNoUse, reg);
  } else if (edit::IsAnyWord(op, {"JZE", "JPL", "JNZ", "JMI", "JOV", "JUMP", "CALL", "SVC", "PUSH", "IN", "OUT"})) {
    Report(cs, i, m.registerForAddress, View<CharT>(op));
  }
  return true;
}

}  // namespace

bool CkGRxComma10NWPCS(TCorrectScode& cs, int i) { return CkGRxCommaBody(cs, i, kRegWP); }
bool CkGRxComma10NWCS(TCorrectScode& cs, int i) { return CkGRxCommaBody(cs, i, kRegNW); }
bool CkGRxComma10APCS(TCorrectScode& cs, int i) { return CkGRxCommaBody(cs, i, kRegAP); }
bool CkGRxComma10NACS(TCorrectScode& cs, int i) { return CkGRxCommaBody(cs, i, kRegNA); }
bool CkGRxComma(TCorrectScode& cs, int i) { return CkGRxCommaBody(cs, i, kRegN); }

bool GRxLabelAll10NWPCS(TCorrectScode& cs, int i, const std::wstring& op) { return GRxLabelAllBody(cs, i, op, kRegWP); }
bool GRxLabelAll10NWCS(TCorrectScode& cs, int i, const std::wstring& op) { return GRxLabelAllBody(cs, i, op, kRegNW); }
bool GRxLabelAll10APCS(TCorrectScode& cs, int i, const std::string& op) { return GRxLabelAllBody(cs, i, op, kRegAP); }
bool GRxLabelAll10NACS(TCorrectScode& cs, int i, const std::string& op) { return GRxLabelAllBody(cs, i, op, kRegNA); }
bool GRxLabelAll(TCorrectScode& cs, int i, const char* op) {
  return GRxLabelAllBody(cs, i, std::string(op != nullptr ? op : ""), kRegN);
}
