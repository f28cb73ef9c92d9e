#include "lexcheck/register_comma.h"

#include <cstddef>
#include <string>
#include <type_traits>

#include "common/correct_scode.h"
#include "common/text_model.h"
#include "lexcheck/oprnd_fields.h"
#include "lexcheck/register_comma_messages.h"
#include "source/edit_common.h"

namespace {

using oprnd::ModelN;

// The working copies of operand 1, in characters with their end.
constexpr size_t kCommaCopySize = 34;
constexpr size_t kLabelAllCopySize = 30;

template <class Model>
typename Model::Text Operand1(TCorrectScode& cs, int i) {
  return oprnd::Field<Model>(cs, i, 1).Text();
}

// WP looks at operand 1 only when the line has operand-and-comment text.
std::wstring Operand1WP(TCorrectScode& cs, int i) {
  return oprnd::Field<ModelWP>(cs, i, 0).Empty() ? std::wstring() : Operand1<ModelWP>(cs, i);
}

// What sets one member apart: where operand 1 is, and the row of a register where an address
// must stand.
template <class CharT>
struct RegMember {
  std::basic_string<CharT> (*operand1)(TCorrectScode&, int);
  const lexmsg::Message& registerForAddress;
};

const RegMember<wchar_t> kRegWP = {Operand1WP, lexmsg::kRegisterForAddressWP};
const RegMember<wchar_t> kRegNW = {Operand1<ModelNW>, lexmsg::kRegisterForAddress};
const RegMember<char> kRegAP = {Operand1<ModelAP>, lexmsg::kRegisterForAddress};
const RegMember<char> kRegNA = {Operand1<ModelNA>, lexmsg::kRegisterForAddress};
const RegMember<char> kRegN = {Operand1<ModelN>, lexmsg::kRegisterForAddress};

// The register that operand t names, one trailing comma set aside (comma tells whether it was
// there); empty when t is no register name. A text too long for the working copy is none; the
// wide members say that the copy failed.
template <class CharT>
std::basic_string<CharT> RegisterOf(std::basic_string<CharT> t, size_t copySize, bool& comma) {
  comma = false;
  if (t.size() >= copySize) {
    if constexpr (!std::is_same_v<CharT, char>) console::out << "Error: wcscpy_s() in WCsCpy().  " << console::endl;
    return {};
  }
  if (!t.empty() && t.back() == CharT(',')) {
    comma = true;
    t.pop_back();
  }
  return t.size() == 3 && oprnd::BeginsAsRegister(t) ? t : std::basic_string<CharT>();
}

// Reports message m about line i, token put in. The narrow members use the checker's short
// words, the wide ones the common words.
template <class CharT>
void Report(TCorrectScode& cs, int i, const lexmsg::Message& m, const std::basic_string<CharT>& token) {
  lexmsg::Slots<CharT> slots(cs, i);
  if constexpr (std::is_same_v<CharT, char>) {
    const bool jpn = cs.IsJapanese();
    slots.Set(MSG_ERRORW, jpn ? cs.ShortJpnError : cs.ShortEnuError)
        .Set(MSG_WARNINGW, jpn ? cs.ShortJpnWarning : cs.ShortEnuWarning)
        .Set(MSG_LINEW, jpn ? cs.ShortJpnLine : cs.ShortEnuLine);
  }
  lexmsg::Emit(cs, m, slots.Set(MSG_TOKEN, token));
}

template <class CharT>
bool CkGRxCommaBody(TCorrectScode& cs, int i, const RegMember<CharT>& m) {
  bool comma = false;
  const auto reg = RegisterOf(m.operand1(cs, i), kCommaCopySize, comma);
  if (reg.empty()) return false;
  if (!comma) Report(cs, i, lexmsg::kRegCommaMissing, reg);
  return true;
}

template <class CharT>
bool GRxLabelAllBody(TCorrectScode& cs, int i, const std::basic_string<CharT>& op, const RegMember<CharT>& m) {
  bool comma = false;
  const auto reg = RegisterOf(m.operand1(cs, i), kLabelAllCopySize, comma);
  if (reg.empty()) return false;
  if (edit::IsWord(op, "POP")) {
    if (comma) Report(cs, i, lexmsg::kRegCommaOfNoUse, reg);
  } else if (edit::IsAnyWord(op, {"JZE", "JPL", "JNZ", "JMI", "JOV", "JUMP", "CALL", "SVC", "PUSH", "IN", "OUT"})) {
    Report(cs, i, m.registerForAddress, op);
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
