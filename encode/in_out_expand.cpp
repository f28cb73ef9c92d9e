/*
 * Expands an IN or OUT line into its twelve words: two pushes, LAD GR1 and LAD GR2 with address
 * words taken from the lines labelled by operands 1 and 2, the SVC with the word's number, then
 * two pops. The record pipelines share the InOut1 template, which appends items to the line's
 * vecWord through a local put. InOut1N appends to the macro word array through PutMacroWordN and
 * SetMacroAdrWordN. Both search only the current program's lines with FindLabel and stop at the
 * first operand without a label, through OperandFailure. The SVC word is decided last, so an
 * unknown word is reported only after both labels resolved.
 */
#include "encode/in_out_expand.h"

#include <cstdint>
#include <string>

#include "common/basic_data.h"
#include "common/correct_scode.h"
#include "common/globals.h"
#include "common/text_utils.h"
#include "encode/enc_line.h"
#include "encode/enc_messages.h"
#include "encode/in_out_check.h"
#include "encode/line_access.h"
#include "encode/macro_words_n.h"
#include "lexcheck/char_class.h"
#include "source/edit_common.h"

namespace {

// The twelve words; items 6 and 8 (the address words of the two LADs) and 10 (the SVC number)
// are filled in.
enum InOutItem { kPushGR1, kPushGR1Adr, kPushGR2, kPushGR2Adr, kLadGR1, kBufAdr, kLadGR2, kLenAdr, kSvc, kSvcNo,
                 kPopGR2, kPopGR1, kInOutItems };
// Indexed by InOutItem; the expansions copy the fixed words kPushGR1 to kLadGR1, kLadGR2, kSvc,
// kPopGR2 and kPopGR1 from here, and put the label addresses and SvcNumber's result between them
// in the order of the enum.
constexpr uint32_t kInOutWords[kInOutItems] = {0x7001, 0x0000, 0x7002, 0x0000, 0x1210, 0, 0x1220, 0, 0xF000, 0,
                                               0x7120, 0x7110};
// SvcNumber uses 0 as its failure result, so neither number may be 0.
constexpr uint32_t kSvcIn = 0x0001;
constexpr uint32_t kSvcOut = 0x0002;

// Each message table is indexed by this id and sized by kInOutMsgCount, so its rows must stay in
// this order.
enum InOutMsgId { kNoLabel1st, kNoLabel2nd, kNoOprnd, kNotAdrConst, kUnknownWord, kInOutMsgCount };

// The report of a word other than IN and OUT is internal: never counted.
#define INOUT_ROW(filing, jpn, enu) {Severity::Error, lexmsg::Counted::Yes, filing, {{DUAL(jpn)}, {DUAL(enu)}}}
#define INOUT_UNKNOWN(filing, text) {Severity::Error, lexmsg::Counted::No, filing, {{DUAL(text)}, {DUAL(text)}}}
#define INOUT_UNKNOWN_HEAD "Error : line " MSG_LINENR ": "
#define INOUT_UNKNOWN_1 "An unknown error has happened in InOut1(i). "
#define INOUT_UNKNOWN_2 "Please check the source program in it."
// One console line per report.
#define INOUT_LINE_ROWS(end)                                                                                   \
  {INOUT_ROW(lexmsg::kNotFiled,                                                                              \
             MSG_HEAD "アドレス定数 " MSG_SHOWN " と一致するラベルが存在しない。" "ラベルのミススペリングではありませんか？ " end, \
             MSG_HEAD MSG_QOPRND " is an undefined address constant. " "Neither label nor program name "           \
                      "is identical with the address constant. " "Make sure of your spelling of " MSG_QOPRND ". " end), \
   INOUT_ROW(lexmsg::kNotFiled, MSG_HEAD "アドレス定数 " MSG_SHOWN " と一致するラベルが存在しない。" end,          \
             MSG_HEAD MSG_QOPRND " is an undefined address contant. " "There is not any label or any programming name " \
                      "which is identical with the address contant. " end),                                         \
   INOUT_ROW(lexmsg::kNotFiled, MSG_HEAD MSG_TOKEN " はオペランドを二つ必要とする。　" end,                        \
             MSG_HEAD MSG_TOKEN " takes two operands. " end),                                                     \
   INOUT_ROW(lexmsg::kNotFiled, MSG_HEAD MSG_SHOWN " はアドレス定数ではない。" end,                               \
             MSG_HEAD MSG_SHOWN " is not an address constant. " end),                                             \
   INOUT_UNKNOWN(lexmsg::kNotFiled, INOUT_UNKNOWN_HEAD INOUT_UNKNOWN_1 INOUT_UNKNOWN_2 end)}
const lexmsg::Message kInOutLine[kInOutMsgCount] = INOUT_LINE_ROWS();
// The char-array member kInOutN uses this variant, with MSG_OPEN ending each row; kInOutLine
// leaves the rows with an empty end.
const lexmsg::Message kInOutOpen[kInOutMsgCount] = INOUT_LINE_ROWS(MSG_OPEN);
#undef INOUT_LINE_ROWS

// A heading line and text lines per report (wide records, heap buffers), filed without the head;
// the operand quoted is the record's token.
const lexmsg::Filing kFiledOprnd{kKindError, DUAL(MSG_QOPRND)};
const lexmsg::Filing kFiledInternal{kKindInternal, DUAL(""), lexmsg::Word::OfKind};
// Only the WP member uses these rows. The label and address-constant rows are filed under
// kFiledOprnd, the missing-operand row under lexmsg::kFiled, and the unknown-word row under the
// internal kind.
const lexmsg::Message kInOutLines[kInOutMsgCount] = {
    INOUT_ROW(kFiledOprnd,
              MSG_HEAD MSG_BODY "アドレス定数 " MSG_QOPRND " と一致するラベルが存在しない。" "\n"
              "ラベルのミススペリングではありませんか？ ",
              MSG_HEAD "\n" MSG_BODY MSG_QOPRND " is an undefined address constant. " "\n"
              "Neither label nor program name is identical with the address constant. " "\n"
              "Make sure of your spelling of " MSG_QOPRND ". "),
    INOUT_ROW(kFiledOprnd, MSG_HEAD "\n" MSG_BODY "アドレス定数 " MSG_QOPRND " と一致するラベルが存在しない。",
              MSG_HEAD "\n" MSG_BODY MSG_QOPRND " is an undefined address contant. " "\n"
              "There is not any label or any programming name which is identical with the address contant. "),
    INOUT_ROW(lexmsg::kFiled, MSG_HEAD "\n" MSG_BODY MSG_TOKEN " はオペランドを二つ必要とする。　",
              MSG_HEAD "\n" MSG_BODY MSG_TOKEN " takes two operands. "),
    INOUT_ROW(kFiledOprnd, MSG_HEAD "\n" MSG_BODY MSG_QOPRND " はアドレス定数ではない。",
              MSG_HEAD "\n" MSG_BODY MSG_QOPRND " is not an address constant. "),
    INOUT_UNKNOWN(kFiledInternal,
                  INOUT_UNKNOWN_HEAD "\n" INOUT_UNKNOWN_1 "\n" INOUT_UNKNOWN_2),
};
#undef INOUT_ROW
#undef INOUT_UNKNOWN
#undef INOUT_UNKNOWN_HEAD
#undef INOUT_UNKNOWN_1
#undef INOUT_UNKNOWN_2

// The settings of one pipeline, handed down to every report and to the first item's tag.
struct InOutMember {
  // One of kInOutOpen, kInOutLine or kInOutLines, indexed by InOutMsgId.
  const lexmsg::Message* msgs;
  bool quoteShown;     // names the operand quoted in running text
  const char* tag;     // of the first item
  bool guardOprndCom;  // -1 without an operand-and-comment buffer
};
// kInOutNarrow serves both AP and NA. Only NW and WP quote the operand, and only WP guards the
// buffer.
const InOutMember kInOutN = {kInOutOpen, false, "", false};
const InOutMember kInOutNarrow = {kInOutLine, false, "MacroIN", false};
const InOutMember kInOutNW = {kInOutLine, true, "MacroINorOUT", false};
const InOutMember kInOutWP = {kInOutLines, true, "MacroINorOUT", true};

// MacroSlots builds the slots from line i, text x and the member's quoting flag, and the row is
// taken from the member's table.
template <class Model>
void ReportInOut(TCorrectScode& cs, int i, InOutMsgId id, const typename Model::Text& x, const InOutMember& m) {
  lexmsg::Emit(cs, m.msgs[id], encode::MacroSlots<Model>(cs, i, x, m.quoteShown));
}

// Operand x of line i names no label of the program: 1, with a report where it is due.
template <class Model>
int OperandFailure(TCorrectScode& cs, int i, const typename Model::Text& x, InOutMsgId noLabel,
                   const InOutMember& m) {
  if (IsMacroRegister(x)) return 1;  // the label-form check has explained it
  // Operand 1 gets the row with the spelling hint, operand 2 the shorter one.
  InOutMsgId id = noLabel;
  if (x.empty()) {
    // One counted error already hides an empty operand, as in the label-form check.
    if (cs.ErrorKazu > 0) return 1;
    id = kNoOprnd;
  } else if (!lex::IsCapital(x[0])) {
    id = kNotAdrConst;
  }
  ReportInOut<Model>(cs, i, id, x, m);
  // The result is 1 whether or not a report was made, so the caller lays no more words; the words
  // already laid stay.
  return 1;
}

// The SVC number of the line's word; 0 after the internal report of another word.
template <class Model>
uint32_t SvcNumber(TCorrectScode& cs, int i, const InOutMember& m) {
  const typename Model::Text w = encode::OpWordOf<Model>(cs, i);
  if (edit::IsWord(w, "IN")) return kSvcIn;
  if (edit::IsWord(w, "OUT")) return kSvcOut;
  // The unknown-word row quotes no operand, hence the empty text.
  ReportInOut<Model>(cs, i, kUnknownWord, typename Model::Text(), m);
  return 0;
}

// The first labelled line of [first, end) whose label is x; -1 when there is none.
template <class Model>
int FindLabel(TCorrectScode& cs, int first, int end, const typename Model::Text& x) {
  // The scan runs in line order, so a label defined twice resolves to its first line.
  for (int k = first; k < end; ++k) {
    const typename Model::Text label = encode::LabelOf<Model>(cs, k);
    // Unlabelled lines are skipped, so an empty x never matches and ends in OperandFailure.
    if (!label.empty() && label == x) return k;
  }
  return -1;
}

// (checker, line, member) -> 0 with twelve items, 1 after a refusal, -1 for WP without the
// operand-and-comment buffer. For "IN INBUF,INLEN" the items are five fixed words, INBUF's
// address, LAD GR2, INLEN's address, the SVC word, 1, and the two pops.
template <class Model>
int InOut1(TCorrectScode& cs, int i, const InOutMember& m) {
  // Without a record for line i nothing is laid.
  auto* line = oprnd::LineAt<Model>(i);
  if (line == nullptr) return 1;
  // The pointer it returns is used only before the next put, to set the address fields of the item
  // just laid.
  auto put = [line](uint32_t word, const char* tag = "") {
    TWordItem item;
    item.Word = word;
    item.Tag = tag;
    line->vecWord.push_back(item);
    return &line->vecWord.back();
  };
  // Clearing first lets a repeated expansion of the line start from empty instead of appending to
  // old items.
  line->vecWord.clear();
  put(kInOutWords[kPushGR1], m.tag);
  // Items 0 to 4 are laid before any check, so the WP guard below returns with five items in
  // place.
  for (int n = kPushGR1Adr; n <= kLadGR1; ++n) put(kInOutWords[n]);
  const enc::EncLine<Model> fields(cs, i);
  if (m.guardOprndCom && !fields.Field(0).Exists()) return -1;

  // p, taken from line i, selects the program whose lines PrgLines gives; FindLabel scans
  // [r.first, r.end).
  const int p = Model::kWide ? pBasicData->GetLineNoW(i) : pBasicData->GetLineNoA(i);
  const edit::LineRange r = edit::PrgLines<Model>(*pBasicData, p, edit::EndLine::Excluded);
  const InOutMsgId noLabel[2] = {kNoLabel1st, kNoLabel2nd};
  // The fixed word laid after each address: LAD GR2 after buf's address, the SVC word after len's.
  const InOutItem next[2] = {kLadGR2, kSvc};
  for (int k = 1; k <= 2; ++k) {
    const typename Model::Text x = fields.Oprnd(k);  // a missing buffer: an empty operand
    const int target = FindLabel<Model>(cs, static_cast<int>(r.first), static_cast<int>(r.end), x);
    if (target < 0) return OperandFailure<Model>(cs, i, x, noLabel[k - 1], m);
    auto& labelLine = *oprnd::LineAt<Model>(target);
    // The address word's value is the label line's absolute address; the item also keeps its
    // relative and absolute address.
    TWordItem* adr = put(labelLine.AbsAdr);
    adr->RelAdr = labelLine.RelAdr;
    adr->AbsAdr = labelLine.AbsAdr;
    labelLine.LabelUsed = 1;
    put(kInOutWords[next[k - 1]]);
  }
  // The word is checked only after both operands are resolved, so an unknown word leaves ten items
  // and returns 1.
  const uint32_t svc = SvcNumber<Model>(cs, i, m);
  if (svc == 0) return 1;
  put(svc);
  put(kInOutWords[kPopGR2]);
  put(kInOutWords[kPopGR1]);
  return 0;
}

// Keeps a program bound inside [0, kLineTableN] for the loops; -1 becomes 0.
int32_t ClampRow(int32_t row) { return row < 0 ? 0 : (row > kLineTableN ? kLineTableN : row); }

}  // namespace

// AP and NA tag the first item "MacroIN", NW and WP "MacroINorOUT".
int InOut1APCS(TCorrectScode& cs, int i) { return InOut1<ModelAP>(cs, i, kInOutNarrow); }
int InOut1NACS(TCorrectScode& cs, int i) { return InOut1<ModelNA>(cs, i, kInOutNarrow); }
int InOut1NWCS(TCorrectScode& cs, int i) { return InOut1<ModelNW>(cs, i, kInOutNW); }
int InOut1NWPCS(TCorrectScode& cs, int i) { return InOut1<ModelWP>(cs, i, kInOutWP); }

int InOut1N(TCorrectScode& cs, int i) {
  using Model = oprnd::ModelN;
  const enc::EncLine<Model> fields(cs, i);
  // Room for all twelve words is checked before any is appended, so a refused line adds nothing. A
  // failed operand later still leaves the words laid before it.
  if (!fields.Exists() || !MacroRoomN(cs, i, kInOutItems)) return 1;
  for (int n = kPushGR1; n <= kLadGR1; ++n) PutMacroWordN(cs, static_cast<int32_t>(kInOutWords[n]));
  const int first = ClampRow(cs.CurPrgStartLine);
  // The search range is the checker's current program, clamped to the table.
  const int end = ClampRow(cs.CurPrgEndLine);
  const InOutMsgId noLabel[2] = {kNoLabel1st, kNoLabel2nd};
  const InOutItem next[2] = {kLadGR2, kSvc};
  for (int k = 1; k <= 2; ++k) {
    const std::string x = fields.Oprnd(k);
    const int target = FindLabel<Model>(cs, first, end, x);
    if (target < 0) return OperandFailure<Model>(cs, i, x, noLabel[k - 1], kInOutN);
    // The address word is computed from the word counts rather than read from a stored address.
    SetMacroAdrWordN(cs, target);
    cs.LabelUsedN[target] = 1;
    PutMacroWordN(cs, static_cast<int32_t>(kInOutWords[next[k - 1]]));
  }
  const uint32_t svc = SvcNumber<Model>(cs, i, kInOutN);
  if (svc == 0) return 1;
  PutMacroWordN(cs, static_cast<int32_t>(svc));
  PutMacroWordN(cs, static_cast<int32_t>(kInOutWords[kPopGR2]));
  PutMacroWordN(cs, static_cast<int32_t>(kInOutWords[kPopGR1]));
  return 0;
}

// Also used for a single address word outside IN and OUT.
int SetMacroAdrWordN(TCorrectScode& cs, int k) {
  // A line index outside the table appends nothing, with the same result 0.
  if (k < 0 || k >= kLineTableN) return 0;
  const int32_t prg = pBasicData->CurPrgN;
  // The base is 0 when the current program number falls outside the program table.
  int64_t adr = prg >= 0 && prg < kPrgTableN ? pBasicData->PrgBaseN[prg] : 0;
  // For example, base 100 with word counts 2, 1 and 2 on the program's lines before k gives 105.
  for (int j = ClampRow(cs.CurPrgStartLine); j < k; ++j) adr += cs.word_kazu[j];
  // Only a line with a label gets the label value and the referenced mark.
  if (cs.LabelChH[k][0] != '\0') {
    cs.LabelUsedN[k] = 1;
    cs.LabelValue[k] = static_cast<int32_t>(adr);
  }
  // Without room the label value is still set, but no word is appended.
  if (!MacroRoomN(cs, k, 1)) return 0;
  // Only the low 16 bits are kept; 0x18000 keeps 0x8000 and is passed as -32768.
  PutMacroWordN(cs, static_cast<int16_t>(static_cast<uint16_t>(adr & 0xFFFF)));
  return 0;
}
