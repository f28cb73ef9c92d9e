#include "lexcheck/adr_oprnd.h"

#include <cstddef>
#include <string>
#include <type_traits>

#include "common/correct_scode.h"
#include "common/text_model.h"
#include "common/text_utils.h"
#include "lexcheck/adr_oprnd_messages.h"
#include "lexcheck/oprnd_fields.h"
#include "source/edit_common.h"

namespace {

using oprnd::ModelN;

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
  const lexmsg::Message& missingComma;
};

const AdrMember kAdrWP = {IsOprndThereWP, lexmsg::kNoCommaWide};
const AdrMember kAdrNW = {IsOprndThereNW, lexmsg::kNoCommaWide};
const AdrMember kAdrAP = {IsOprndThereAP, lexmsg::kNoCommaNarrow};
const AdrMember kAdrNA = {IsOprndThereNA, lexmsg::kNoCommaNarrow};
const AdrMember kAdrN = {[](TCorrectScode& cs, int i, int f) { return !oprnd::Field<ModelN>(cs, i, f).Empty(); },
                         lexmsg::kNoCommaN};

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
    lexmsg::Emit(cs, k == 1 ? lexmsg::kNoOprnd1 : k == 2 ? lexmsg::kNoOprnd2 : lexmsg::kNoOprndOther, slots);
    return 0;
  }
  if (IsLoneComma(t)) {
    lexmsg::Emit(cs, lexmsg::kLoneComma, slots);
    return 0;
  }
  cs.CommaAriFlag = t.back() == Char(',') ? 1 : 0;
  const bool next = m.there(cs, i, k + 1);
  if (!CommaNextOprnd3NA(cs, "CkAdrOperand") && next) {
    const typename Model::Text u = oprnd::Field<Model>(cs, i, k + 1).Text();
    lexmsg::Emit(cs, m.missingComma, slots.Set(MSG_NEXT, u).Set(MSG_QNEXT, QuoteStr(u)));
    return 1;
  }
  const size_t j = CommaCut(t);
  if (j < t.size()) {
    // A comma with no index register after it is of no use; a blank before it goes silently.
    if (!next && t[j] == Char(',')) lexmsg::Emit(cs, lexmsg::kCommaOfNoUse, slots);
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
