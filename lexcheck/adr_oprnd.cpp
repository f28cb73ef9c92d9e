#include "lexcheck/adr_oprnd.h"

#include <cstddef>
#include <string>
#include <type_traits>

#include "common/correct_scode.h"
#include "common/text_model.h"
#include "common/text_utils.h"
#include "lexcheck/oprnd_fields.h"
#include "lexcheck/oprnd_messages.h"
#include "source/edit_common.h"

namespace {

using oprnd::ModelN;

enum AdrMsg {
  kM1First,   // operand k missing, by k
  kM1Second,
  kM1Other,
  kM2,        // a lone comma
  kW1,        // a comma left over at the end
  kM3Wide,    // a comma missing before operand k+1
  kM3Narrow,
  kM3N,
  kAdrMsgCount
};

const edit::TextRow<1> kAdrMsgs[kAdrMsgCount] = {
    {{DUAL(MSG_HEAD MSG_NR " つ目のオペランドが必要。")}, {DUAL(MSG_HEAD "The 1st operand is expected. ")}},
    {{DUAL(MSG_HEAD MSG_NR " つ目のオペランドが必要。")}, {DUAL(MSG_HEAD "The 2nd operand is expected. ")}},
    {{DUAL(MSG_HEAD MSG_NR " つ目のオペランドが必要。")}, {DUAL(MSG_HEAD "Another operand is expected. ")}},
    {{DUAL(MSG_HEAD "コンマの重複あるいはコンマの前に" "オペランドの記述がない。  ")},
     {DUAL(MSG_HEAD "Dupulication of comma. " "Or an operand is expected " "at the left side of the comma. ")}},
    {{DUAL(MSG_WHEAD "指標レジスターの記述がないのだから " MSG_NR " つ目のオペランドの右のコンマは不要です。"
           "あるいは、このコンマに続く指標レジスターの記述が必要です。")},
     {DUAL(MSG_WHEAD "There is a comma at the right side of the operand. " "This comma is of no use. "
           "Or an index register is expected at the right side of the comma. ")}},
    {{DUAL(MSG_HEAD MSG_QNEXT ": " " 二つ目のオペランド " MSG_QOPRND " の右にコンマが無いのに"
           "三つ目のオペランド（指標レジスタ）" MSG_QNEXT " の記述がある。 ")},
     {DUAL(MSG_HEAD MSG_QNEXT ": " "A comma is expected between the 2nd operand and the 3rd one. "
           "2nd operand=" MSG_OPRND "   " "3rd operand=" MSG_NEXT "  ")}},
    {{DUAL(MSG_HEAD MSG_NEXT ": " " 二つ目のオペランド " MSG_QOPRND " の右にコンマが無いのに"
           "三つ目のオペランド（指標レジスタ）" MSG_NEXT " の記述がある。(AdrOprnd_1) ")},
     {DUAL(MSG_HEAD MSG_NEXT ": " "A comma is expected between the 2nd operand and the 3rd one. "
           "2nd operand=" MSG_OPRND "   " "3rd operand=" MSG_NEXT "  ")}},
    {{DUAL(MSG_HEAD MSG_NEXT " 二つ目のオペランド " MSG_OPRND " の右にコンマが無いのに"
           "三つ目のオペランド（指標レジスタ）" MSG_NEXT " の記述がある。(AdrOprnd_1) ")},
     {DUAL(MSG_HEAD MSG_NEXT ": " "A comma is expected " "between the 2nd and the 3rd operands. " MSG_LINE
           "2nd operand=" MSG_OPRND MSG_LINE "3rd operand=" MSG_NEXT)}},
};

// Presence of field f in a record: the WP form also needs the operand-and-comment buffer.
template <class Model>
bool OprndThere(TCorrectScode& cs, int i, int f) {
  bool there = !oprnd::Field<Model>(cs, i, f).Empty();
  if constexpr (std::is_same_v<Model, ModelWP>) there = there && oprnd::Field<Model>(cs, i, 0).Exists();
  cs.OprndThereFlag = there ? 1 : 0;
  return there;
}

// What sets one member apart: how it tells whether the next operand is there, and its row of a
// missing comma. The char-array member looks at its table and sets no flag.
struct AdrMember {
  bool (*there)(TCorrectScode&, int, int);
  AdrMsg missingComma;
};

const AdrMember kAdrWP = {IsOprndThereWP, kM3Wide};
const AdrMember kAdrNW = {IsOprndThereNW, kM3Wide};
const AdrMember kAdrAP = {IsOprndThereAP, kM3Narrow};
const AdrMember kAdrNA = {IsOprndThereNA, kM3Narrow};
const AdrMember kAdrN = {[](TCorrectScode& cs, int i, int f) { return !oprnd::Field<ModelN>(cs, i, f).Empty(); },
                         kM3N};

template <class CharT>
void Report(TCorrectScode& cs, AdrMsg id, const lexmsg::Slots<CharT>& slots) {
  lexmsg::Print(std::basic_string<CharT>(), lexmsg::FillSlots(kAdrMsgs[id].Piece<CharT>(cs, 0).c_str(), slots));
}

template <class CharT>
bool IsLoneComma(const std::basic_string<CharT>& t) {
  return (t.size() == 1 && t[0] == CharT(',')) || (t.size() == 2 && IsBlankOrTab(t[0]) && t[1] == CharT(','));
}

// Where the operand's trailing comma begins: at a blank or TAB right before it, else at the
// comma; the end of t when t has none.
template <class CharT>
size_t CommaCut(const std::basic_string<CharT>& t) {
  const size_t n = t.size();
  for (size_t j = 0; j < n; ++j) {
    if (IsBlankOrTab(t[j]) && j + 2 == n && t[j + 1] == CharT(',')) return j;
    if (t[j] == CharT(',') && j + 1 == n) return j;
  }
  return n;
}

template <class Model>
int AdrOperand(TCorrectScode& cs, int i, int k, const AdrMember& m) {
  using Char = typename Model::Char;
  auto field = oprnd::Field<Model>(cs, i, k);
  const typename Model::Text t = field.Text();
  lexmsg::Slots<Char> slots(cs, i);
  slots.Set(MSG_NR, IntToText<Char>(k)).Set(MSG_OPRND, t).Set(MSG_QOPRND, QuoteStr(t));
  if (t.empty()) {
    Report(cs, k == 1 ? kM1First : k == 2 ? kM1Second : kM1Other, slots);
    cs.Count(Severity::Error);
    return 0;
  }
  if (IsLoneComma(t)) {
    Report(cs, kM2, slots);
    cs.Count(Severity::Error);
    return 0;
  }
  cs.CommaAriFlag = t.back() == Char(',') ? 1 : 0;
  const bool next = m.there(cs, i, k + 1);
  if (!CommaNextOprnd3NA(cs, "CkAdrOperand") && next) {
    const typename Model::Text u = oprnd::Field<Model>(cs, i, k + 1).Text();
    slots.Set(MSG_NEXT, u).Set(MSG_QNEXT, QuoteStr(u));
    Report(cs, m.missingComma, slots);
    cs.Count(Severity::Error);
    return 1;
  }
  const size_t j = CommaCut(t);
  if (j < t.size()) {
    // A comma with no index register after it is of no use; a blank before it goes silently.
    if (!next && t[j] == Char(',')) {
      Report(cs, kW1, slots);
      cs.Count(Severity::Warning);
    }
    field.CutAt(j);
  }
  oprnd::SetTwoWordLine<Model>(cs, i);
  return 2;
}

}  // namespace

int CkAdrOperandNWPCS(TCorrectScode& cs, int i, int k) { return AdrOperand<ModelWP>(cs, i, k, kAdrWP); }
int CkAdrOperandNWCS(TCorrectScode& cs, int i, int k) { return AdrOperand<ModelNW>(cs, i, k, kAdrNW); }
int CkAdrOperandAPCS(TCorrectScode& cs, int i, int k) { return AdrOperand<ModelAP>(cs, i, k, kAdrAP); }
int CkAdrOperandNACS(TCorrectScode& cs, int i, int k) { return AdrOperand<ModelNA>(cs, i, k, kAdrNA); }
int CkAdrOperandN(TCorrectScode& cs, int i, int k) { return AdrOperand<ModelN>(cs, i, k, kAdrN); }

bool IsOprndThereWP(TCorrectScode& cs, int i, int f) { return OprndThere<ModelWP>(cs, i, f); }
bool IsOprndThereNW(TCorrectScode& cs, int i, int f) { return OprndThere<ModelNW>(cs, i, f); }
bool IsOprndThereAP(TCorrectScode& cs, int i, int f) { return OprndThere<ModelAP>(cs, i, f); }
bool IsOprndThereNA(TCorrectScode& cs, int i, int f) { return OprndThere<ModelNA>(cs, i, f); }

bool CommaNextOprnd3NA(TCorrectScode& cs, const std::string&) { return cs.GetCommaAriFlagForNextOprnd(); }
