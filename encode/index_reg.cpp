/*
 * Checks operand k of an address instruction as an optional index register GR1 to GR7. The
 * IndexReg template serves all five pipelines. IndexChecks supplies each model's presence test,
 * full-width blank check and detailed explanation. Say picks the message row by id and the model's
 * bit. The steps run in this order: the comma flag left by the address-operand check decides the
 * empty and misplaced cases, and only then is the text parsed as a register. An accepted register
 * is ORed into the first word, and the rest of the line is cut off as a comment.
 */
#include "encode/index_reg.h"

#include <string>
#include <type_traits>

#include "common/correct_scode.h"
#include "encode/enc_line.h"
#include "encode/enc_messages.h"
#include "lexcheck/adr_oprnd.h"
#include "lexcheck/register_name.h"
#include "lexcheck/zen_check.h"

namespace {

using enc::At;
using enc::Insn;
using enc::MsgRow;
using oprnd::ModelN;

// Several rows may share an id and differ only in the models they serve.
enum class IndexMsg : uint8_t { NoIndex, NoComma, GR0, Comma, BadIndex, DoubleComma };

using X = IndexMsg;

// Every row here is counted and never filed.
#define INDEX_ROW(sev, jpn, enu) {Severity::sev, lexmsg::Counted::Yes, lexmsg::kNotFiled, {{DUAL(jpn)}, {DUAL(enu)}}}
#define INDEX_NO_INDEX_JPN "  二つめのオペランドの右にコンマがあるのにコンマの右に指標レジスタの記述がない。 "
#define INDEX_NO_INDEX_ENU                                                                                     \
  "  Although there is a comma at the right side of the 2nd operand, there is no description of an index " \
  "register follwing the comma. "
#define INDEX_BAD_JPN " 指標レジスター GR1-GR7 が正しく記述されていない。"

// Pick finds a row by id and the model's bit, so each id needs a row for each model that can reach
// it. DoubleComma has a row for WP only, matching the one Say call limited to WP.
const MsgRow<IndexMsg> kIndexMsgs[] = {
    {X::NoIndex, Insn::kAny, enc::kBitN | enc::kNarrowRecords,
     INDEX_ROW(Error, MSG_HEAD MSG_QOPRND INDEX_NO_INDEX_JPN, MSG_HEAD MSG_QOPRND INDEX_NO_INDEX_ENU)},
    {X::NoIndex, Insn::kAny, enc::kWideModels,
     INDEX_ROW(Error, MSG_HEAD MSG_QOPRND ": " INDEX_NO_INDEX_JPN, MSG_HEAD MSG_QOPRND ": " INDEX_NO_INDEX_ENU)},
    {X::NoComma, Insn::kAny, enc::kBitN,
     INDEX_ROW(Error,
               MSG_ERRORW MSG_LINENR MSG_LINEW MSG_QOPRND " 二つめのオペランドの右にコンマが無いのにコンマの右に指標レジスタの記述がある。 ",
               MSG_ERRORW MSG_LINEW MSG_LINENR MSG_QOPRND "  A comma is expected between the 2nd and the 3rd operand. "
                                                          "A comma is expected at the left of the index register. ")},
    {X::NoComma, Insn::kAny, enc::kRecords,
     INDEX_ROW(Error,
               MSG_ERRORW MSG_LINENR MSG_LINEW MSG_QOPRND ": 第2オペランドの右にコンマが無い。 "
                                                          "第２オペランドの右にコンマあるいはコメント記号（；）を明示すること。 ",
               MSG_ERRORW MSG_LINEW MSG_LINENR MSG_QOPRND ": Either a comma or a comment mark(;)is expected at the right "
                                                          "side of the 2nd operand. ")},
    {X::GR0, Insn::kAny, enc::kAllModels,
     INDEX_ROW(Error, MSG_HEAD "指標レジスターに GR0 は使えない。 ", MSG_HEAD "GR0 cannnot be used as an index register. ")},
    {X::Comma, Insn::kAny, enc::kAllModels,
     INDEX_ROW(Warning, MSG_WHEAD "指標レジスターの右のコンマは不要です。",
               MSG_WHEAD "A comma is of no use at the right side of the the index register. ")},
    {X::BadIndex, Insn::kAny, enc::kBitN,
     INDEX_ROW(Error, MSG_HEAD MSG_QOPRND INDEX_BAD_JPN,
               MSG_HEAD MSG_QOPRND ":  An exact description of Index Register(GR1-GR7) is expected. ")},
    {X::BadIndex, Insn::kAny, enc::kNarrowRecords | enc::kBitNW,
     INDEX_ROW(Error, MSG_HEAD MSG_QOPRND INDEX_BAD_JPN,
               MSG_HEAD MSG_QOPRND "  An exact description of Index Register(GR1-GR7) is expected. ")},
    {X::BadIndex, Insn::kAny, enc::kBitWP,
     INDEX_ROW(Error, MSG_HEAD MSG_QOPRND INDEX_BAD_JPN,
               MSG_HEAD MSG_QOPRND "  An exact description of one of the Index Registers(GR1-GR7) is expected there. ")},
    {X::DoubleComma, Insn::kAny, enc::kBitWP,
     INDEX_ROW(Error, MSG_HEAD MSG_QOPRND " コンマの連続がある。",
               MSG_HEAD MSG_QOPRND "  Duplication of comma between two operands! ")},
};

#undef INDEX_ROW
#undef INDEX_NO_INDEX_JPN
#undef INDEX_NO_INDEX_ENU
#undef INDEX_BAD_JPN

// The checks of subsystem 8 that each member hands operand k to.
template <class Model>
struct IndexChecks;

template <>
struct IndexChecks<ModelN> {
  // Field f is there when it is not empty; the other models ask their own IsOprndThere function.
  static bool There(TCorrectScode& cs, int i, int f) { return !oprnd::Field<ModelN>(cs, i, f).Empty(); }
  static void ZenBlank(TCorrectScode& cs, const std::string& t, int i) { AnalystZenKSpace20(cs, t.c_str(), i); }
  // The char-array explanation also gets the checker's operand table.
  static void Explain(TCorrectScode& cs, int i, int k) { AnalystIndexReg(cs, cs.OprndChH, i, k); }
};
template <>
struct IndexChecks<ModelAP> {
  static bool There(TCorrectScode& cs, int i, int f) { return IsOprndThereAP(cs, i, f); }
  static void ZenBlank(TCorrectScode& cs, const std::string& t, int i) { AnalystZenKSpace20NA(cs, t, i); }
  static void Explain(TCorrectScode& cs, int i, int k) { AnalystIndexRegNACS(cs, i, k); }
};
template <>
struct IndexChecks<ModelNA> {
  static bool There(TCorrectScode& cs, int i, int f) { return IsOprndThereNA(cs, i, f); }
  static void ZenBlank(TCorrectScode& cs, const std::string& t, int i) { AnalystZenKSpace20NA(cs, t, i); }
  static void Explain(TCorrectScode& cs, int i, int k) { AnalystIndexRegNACS(cs, i, k); }
};
template <>
struct IndexChecks<ModelNW> {
  static bool There(TCorrectScode& cs, int i, int f) { return IsOprndThereNW(cs, i, f); }
  static void ZenBlank(TCorrectScode& cs, const std::wstring& t, int i) { AnalystZenKSpace20NW(cs, t, i); }
  static void Explain(TCorrectScode& cs, int i, int k) { AnalystIndexRegNWCS(cs, i, k); }
};
template <>
struct IndexChecks<ModelWP> {
  static bool There(TCorrectScode& cs, int i, int f) { return IsOprndThereWP(cs, i, f); }
  static void ZenBlank(TCorrectScode& cs, const std::wstring& t, int i) { AnalystZenKSpace20NW(cs, t, i); }
  static void Explain(TCorrectScode& cs, int i, int k) { AnalystIndexRegNWPCS(cs, i, k); }
};

template <class Model>
void Say(TCorrectScode& cs, int i, IndexMsg id, const typename Model::Text& oprnd) {
  using Char = typename Model::Char;
  // The slots are built from line i and oprnd, the text the message quotes.
  const MsgRow<IndexMsg>* row = enc::Pick(kIndexMsgs, id, Insn::kAny, enc::BitOf<Model>());
  lexmsg::Emit(cs, row->msg, enc::SlotsOf<Char>(cs, i, oprnd));
}

template <class Model>
int IndexReg(TCorrectScode& cs, int i, int k) {
  using Char = typename Model::Char;
  using C = IndexChecks<Model>;
  enc::EncLine<Model> line(cs, i);
  auto field = line.Field(k);
  if constexpr (std::is_same_v<Model, ModelWP>) {
    // Both WP guards return before any report and before the comma flag is read.
    if (!line.Field(0).Exists()) return -1;
    if (!field.Exists()) return -2;
  }
  // Whether the address operand was followed by a comma, as the address-operand check left it in
  // the checker.
  const bool comma = CommaNextOprnd3NA(cs, "RegX");
  const typename Model::Text t = field.Text();
  // A comma with nothing after it, as in "LD GR1,ADR,". The report quotes operand k-1, the
  // address, because operand k is empty.
  if (comma && t.empty()) {
    Say<Model>(cs, i, IndexMsg::NoIndex, line.Oprnd(k - 1));
    return 1;
  }
  // Text in operand k+1 without the comma is refused, quoting operand k.
  if (!comma && C::There(cs, i, k + 1)) {
    Say<Model>(cs, i, IndexMsg::NoComma, t);
    return 1;
  }
  // There is no index register, and the address form still takes two words.
  if (t.empty()) {
    line.SetWordKazu(2);
    return 0;
  }
  const int x = enc::RegisterDigit(t);
  // The character right after "GRn", which must end the name or be a comma.
  const Char c3 = At(t, 3);
  if (x >= 0 && (enc::EndsName(c3) || c3 == Char(','))) {
    if (x == 0) {
      Say<Model>(cs, i, IndexMsg::GR0, t);
      // GR0 is cut to its name as well, but the line is refused.
      field.CutAt(3);
      return 1;
    }
    if (c3 == Char(',')) Say<Model>(cs, i, IndexMsg::Comma, t);
    field.CutAt(3);
    // Cutting operand k after the name and emptying operand k+1 turns the rest, as in "GR3,X",
    // into comment, after the comma warning.
    line.Field(k + 1).CutAt(0);
    // GR5, for example, puts 5 into the first word.
    line.OrFirst(static_cast<uint32_t>(x));
    line.SetWordKazu(2);
    return 0;
  }
  Say<Model>(cs, i, IndexMsg::BadIndex, t);
  // For a bad register, the full-width blank check and, for WP, the double-comma report come
  // before the subsystem's own explanation. A t of ",GR1", from "ADR,,GR1", gets the double-comma
  // report.
  C::ZenBlank(cs, t, i);
  if (std::is_same_v<Model, ModelWP> && At(t, 0) == Char(',')) Say<Model>(cs, i, IndexMsg::DoubleComma, t);
  C::Explain(cs, i, k);
  return 1;
}

}  // namespace

// One wrapper per pipeline, each fixing the model of IndexReg.
int RegXN(TCorrectScode& cs, int i, int k) { return IndexReg<ModelN>(cs, i, k); }
int RegXAPCS(TCorrectScode& cs, int i, int k) { return IndexReg<ModelAP>(cs, i, k); }
int RegXNACS(TCorrectScode& cs, int i, int k) { return IndexReg<ModelNA>(cs, i, k); }
int RegXNWCS(TCorrectScode& cs, int i, int k) { return IndexReg<ModelNW>(cs, i, k); }
int RegXNWPCS(TCorrectScode& cs, int i, int k) { return IndexReg<ModelWP>(cs, i, k); }
