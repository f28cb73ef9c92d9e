#include "lexcheck/register_name.h"

#include <string>

#include "common/correct_scode.h"
#include "common/text_model.h"
#include "lexcheck/char_class.h"
#include "lexcheck/register_name_messages.h"
#include "source/edit_common.h"

namespace {

// Text of a NUL-terminated buffer of `size` characters, never read past the buffer.
template <class CharT>
std::basic_string<CharT> BufferText(const CharT* p, size_t size) {
  if (p == nullptr) return {};
  size_t n = 0;
  while (n < size && p[n] != CharT(0)) ++n;
  return std::basic_string<CharT>(p, n);
}

// Field k of a record line (0 the operand-and-comment text, 1 to 4 an operand) as the model holds it.
template <class Model>
typename Model::Text FieldText(typename Model::Line& rec, int k) {
  if (k == 0) {
    const size_t size = Model::kHeap ? rec.OprndComChHP.Size() : static_cast<size_t>(kOprndComChSize);
    return BufferText(Model::OprndCom(rec), size);
  }
  const size_t size = Model::kHeap ? rec.OprndChHP[k - 1].Buf.Size() : static_cast<size_t>(kOprndChSize);
  return BufferText(Model::Oprnd(rec, k), size);
}

// Field k of line i of the model's store; false when the line or the field does not exist.
template <class Model>
bool RecordField(int line, int k, typename Model::Text& text) {
  auto& lines = Model::Lines();
  if (line < 0 || static_cast<size_t>(line) >= lines.size() || k < 0 || k > 4) return false;
  text = FieldText<Model>(lines[static_cast<size_t>(line)], k);
  return true;
}

// Field k of line i of the char-array operand table.
bool TableField(const OprndRowN* table, int line, int k, std::string& text) {
  if (table == nullptr || line < 0 || line >= kLineTableN || k < 0 || k > 4) return false;
  text = BufferText(table[line][k], kLineTextN);
  return true;
}

// Prints one explanation when it applies; counts it when it is counted. 1 when it applied.
template <class CharT>
int Rule(TCorrectScode& cs, bool applies, const lex::Msg& msg, const lex::Fill<CharT>& fill, bool counted) {
  if (!applies) return 0;
  lex::Explain<CharT>(cs, msg, fill);
  if (counted) cs.Count(fill.severity);
  return 1;
}

template <class CharT>
bool DigitFirst(const std::basic_string<CharT>& t) {
  return !t.empty() && lex::IsDigit09(t[0]);
}

template <class CharT>
bool HasSmall(const std::basic_string<CharT>& t) {
  return lex::FirstSmall(t) != std::basic_string<CharT>::npos;
}

// An operand that should have named GR0 to GR7.
template <class CharT>
int RegisterName(TCorrectScode& cs, const std::basic_string<CharT>& t, int line) {
  const lex::Fill<CharT> fill{Severity::Error, line, 0, t};
  const bool gr89 = t.size() >= 3 && t[0] == CharT('G') && t[1] == CharT('R') && (t[2] == CharT('8') || t[2] == CharT('9'));
  int found = Rule(cs, gr89, lex::kRegGR89, fill, false);
  found += Rule(cs, DigitFirst(t), lex::kRegDigitFirst, fill, true);
  found += Rule(cs, HasSmall(t), lex::kRegSmall, fill, true);
  return found;
}

// GR8 or GR9 as the second operand of LAD.
template <class CharT>
int LadGR89(TCorrectScode& cs, const std::basic_string<CharT>& oprnd2, int line, const std::basic_string<CharT>& mode) {
  if (!edit::IsAnyWord(oprnd2, {"GR8", "GR9"})) return 0;
  if (edit::IsWord(mode, "Warning")) {
    Rule(cs, true, lex::kLadGR89Warning, lex::Fill<CharT>{Severity::Warning, line, 0, oprnd2}, true);
  } else if (edit::IsWord(mode, "Error")) {
    Rule(cs, true, lex::kLadGR89Error, lex::Fill<CharT>{Severity::Error, line, 0, oprnd2}, true);
  }
  return 0;
}

// A bad index register.
template <class CharT>
int IndexRegister(TCorrectScode& cs, const std::basic_string<CharT>& t, int line) {
  if (t.empty()) return 0;
  const lex::Fill<CharT> fill{Severity::Error, line, 0, t};
  const bool gr0 = edit::IsWord(t, "GR0");
  int found = Rule(cs, gr0, lex::kIndexGR0, fill, true);
  found += Rule(cs, !gr0 && edit::IsAnyWord(t, {"GR8", "GR9"}), lex::kIndexGR89, fill, true);
  found += Rule(cs, DigitFirst(t), lex::kIndexDigitFirst, fill, true);
  found += Rule(cs, HasSmall(t), lex::kIndexSmall, fill, true);
  return found;
}

template <class Model>
int LadGR89Of(TCorrectScode& cs, int line, const typename Model::Text& mode) {
  typename Model::Text oprnd2;
  return RecordField<Model>(line, 2, oprnd2) ? LadGR89(cs, oprnd2, line, mode) : 0;
}

template <class Model>
int IndexRegisterOf(TCorrectScode& cs, int line, int k) {
  typename Model::Text field;
  return RecordField<Model>(line, k, field) ? IndexRegister(cs, field, line) : 0;
}

}  // namespace

int Analyst(TCorrectScode& cs, const std::string& oprnd, int line) { return RegisterName(cs, oprnd, line); }
int AnalystNW(TCorrectScode& cs, const std::wstring& oprnd, int line) { return RegisterName(cs, oprnd, line); }

int AnalystRegMoziNA(TCorrectScode& cs, const OprndRowN* table, int line) {
  std::string oprnd1;
  return TableField(table, line, 1, oprnd1) ? RegisterName(cs, oprnd1, line) : 0;
}

int AnalystGR89(TCorrectScode& cs, int line, const std::string& mode) {
  std::string oprnd2;
  return TableField(cs.OprndChH, line, 2, oprnd2) ? LadGR89(cs, oprnd2, line, mode) : 0;
}
int AnalystGR89APCS(TCorrectScode& cs, int line, const std::string& mode) { return LadGR89Of<ModelAP>(cs, line, mode); }
int AnalystGR89NACS(TCorrectScode& cs, int line, const std::string& mode) { return LadGR89Of<ModelNA>(cs, line, mode); }
int AnalystGR89NWCS(TCorrectScode& cs, int line, const std::wstring& mode) { return LadGR89Of<ModelNW>(cs, line, mode); }
int AnalystGR89NWPCS(TCorrectScode& cs, int line, const std::wstring& mode) { return LadGR89Of<ModelWP>(cs, line, mode); }

int AnalystIndexReg(TCorrectScode& cs, const OprndRowN* table, int line, int k) {
  std::string field;
  return TableField(table, line, k, field) ? IndexRegister(cs, field, line) : 0;
}

int AnalystIndexRegNACS(TCorrectScode& cs, int line, int k) {
  // The AP pipeline fills the heap buffers and the NA pipeline the inline fields; the other
  // kind stays empty, so the field that holds text is the running pipeline's.
  std::string field;
  if (!RecordField<ModelAP>(line, k, field)) return 0;
  if (field.empty()) RecordField<ModelNA>(line, k, field);
  return IndexRegister(cs, field, line);
}
int AnalystIndexRegNWCS(TCorrectScode& cs, int line, int k) { return IndexRegisterOf<ModelNW>(cs, line, k); }
int AnalystIndexRegNWPCS(TCorrectScode& cs, int line, int k) { return IndexRegisterOf<ModelWP>(cs, line, k); }
