/*
 * Checks what follows the second register of an r1,r2 operand and trims the line's operand fields
 * so the rest of the line reads as a comment. Tail<Model> reads characters 3 and 4 of operand 2's
 * text and sorts them into one of four findings. It reports the finding through Say and cuts
 * operands 2 to 4 in place. Say looks up the finding's row in kTailMsgs by message and model bit,
 * then emits it with slots filled from line i and operand 2. The Filing constants decide how each
 * model keeps a report, and the five exported functions instantiate Tail once per record model.
 */
#include "encode/reg_tail.h"

#include <string>

#include "common/correct_scode.h"
#include "encode/enc_line.h"
#include "encode/enc_messages.h"
#include "lexcheck/zen_check.h"

namespace {

using enc::At;
using oprnd::ModelN;

// The findings, by the text of operand 2: Comma is "GR1," with nothing behind it, BlankComma is
// "GR1 ,", CommaMore is "GR1," with an operand 3 behind it, and BadName is any other text longer
// than three characters.
enum class TailMsg : uint8_t { Comma, BlankComma, CommaMore, BadName };

using T = TailMsg;
using enc::Insn;
using lexmsg::Filing;
using lexmsg::Word;

// How a member keeps what it reports: WP files every report whole, the texts after the head as
// its lines; NW files the first finding whole and the others as bare records (kind and line
// only); the narrow members file nothing. The blank-and-comma memo is filed as a note.
const Filing kWholeWarning{kKindWarning, DUAL("")};
const Filing kWholeNote{kTailMemoKind, DUAL(""), Word::OfKind};
const Filing kWholeBadName{kKindError, DUAL(MSG_QOPRND)};
const Filing kBareWarning{kKindWarning, DUAL(""), Word::None, DUAL("")};
const Filing kBareNote{kTailMemoKind, DUAL(""), Word::None, DUAL("")};
const Filing kBareError{kKindError, DUAL(""), Word::None, DUAL("")};

// Every row is marked Counted::Yes and carries a Japanese and an English text, each through DUAL.
#define TAIL_ROW(sev, filing, jpn, enu) {Severity::sev, lexmsg::Counted::Yes, filing, {{DUAL(jpn)}, {DUAL(enu)}}}
#define TAIL_COMMA_MORE(filing)                                                                               \
  TAIL_ROW(Warning, filing,                                                                                   \
           MSG_WHEAD MSG_BODY "２つ目のレジスターの右にコンマは不要です。コンマがあるとオペランドがさらに続くと読める。" MSG_PART \
           "２つ目のレジスターの右には空白又はセミコロンの記述が適正です。空白以降はコメントとなる。 ",                   \
           MSG_WHEAD MSG_BODY "The comma is of no use at the right side of the 2nd operand register. " MSG_PART     \
           "Either a space or a semicolon is suitable at the right side of the 2nd operand "                         \
           "register. " MSG_PART "The following in the line is regarded as a comment. ")
// A blank before the comma is only a memo, not a warning.
#define TAIL_BLANK_COMMA(filing)                                                                               \
  TAIL_ROW(Memo, filing, MSG_MHEAD MSG_BODY "２つ目のレジスターの右に空白があれば以降はコメントとみなされる。",       \
           MSG_MHEAD MSG_BODY "When there is a space at the right side of the 2nd operand register, the following " \
           "in the line is regarded as a comment. ")
#define TAIL_BAD_NAME_JPN "レジスタ名 (GR0 - GR7) が正しくない。"
#define TAIL_BAD_NAME_ENU "An exact general register name is expected. "
#define TAIL_BAD_NAME_WIDE(filing)                                                                 \
  TAIL_ROW(Error, filing, MSG_ERRORW MSG_QOPRND MSG_LINENR MSG_LINEW MSG_BODY TAIL_BAD_NAME_JPN, \
           MSG_ERRORW MSG_QOPRND MSG_LINEW MSG_LINENR ": " MSG_BODY TAIL_BAD_NAME_ENU)

// Rows are keyed by finding, instruction (here always Insn::kAny) and model set. Each
// model-specific row stands before the kAllModels row of the same finding, and Comma has a single
// row for all models.
const enc::MsgRow<TailMsg> kTailMsgs[] = {
    {T::Comma, Insn::kAny, enc::kAllModels,
     TAIL_ROW(Warning, kWholeWarning,
              MSG_WHEAD MSG_BODY "２つ目のレジスターの右にコンマは不要です。" MSG_PART
              "２つ目のレジスターの右には空白又はセミコロンの記述が適正です。" MSG_PART "空白以降はコメントとなる。 ",
              MSG_WHEAD MSG_BODY "A comma is of no use at the right side of the 2nd operand register. " MSG_PART
              "Either a space or a semicolon is suitable at the right side of the 2nd operand register. " MSG_PART
              "The following description is regarded as a comment in the line. ")},
    {T::BlankComma, Insn::kAny, enc::kBitNW, TAIL_BLANK_COMMA(kBareNote)},
    {T::BlankComma, Insn::kAny, enc::kAllModels, TAIL_BLANK_COMMA(kWholeNote)},
    {T::CommaMore, Insn::kAny, enc::kBitNW, TAIL_COMMA_MORE(kBareWarning)},
    {T::CommaMore, Insn::kAny, enc::kAllModels, TAIL_COMMA_MORE(kWholeWarning)},
    {T::BadName, Insn::kAny, enc::kBitN,
     TAIL_ROW(Error, lexmsg::kNotFiled, MSG_HEAD MSG_BODY TAIL_BAD_NAME_JPN, MSG_HEAD MSG_BODY TAIL_BAD_NAME_ENU)},
    // The narrow records leave an empty line after it.
    {T::BadName, Insn::kAny, enc::kNarrowRecords,
     TAIL_ROW(Error, lexmsg::kNotFiled, MSG_ERRORW MSG_QOPRND MSG_LINENR MSG_LINEW MSG_BODY TAIL_BAD_NAME_JPN "\n",
              MSG_ERRORW MSG_QOPRND MSG_LINEW MSG_LINENR ": " MSG_BODY TAIL_BAD_NAME_ENU "\n")},
    {T::BadName, Insn::kAny, enc::kBitNW, TAIL_BAD_NAME_WIDE(kBareError)},
    {T::BadName, Insn::kAny, enc::kBitWP, TAIL_BAD_NAME_WIDE(kWholeBadName)},
};

#undef TAIL_ROW
#undef TAIL_COMMA_MORE
#undef TAIL_BLANK_COMMA
#undef TAIL_BAD_NAME_JPN
#undef TAIL_BAD_NAME_ENU
#undef TAIL_BAD_NAME_WIDE

// The full-width blank check of operand 2's text: on the wide form of the narrow text in the
// narrow members, on the wide text in the wide members.
void ZenBlank(TCorrectScode& cs, const std::string& t, int i) { AnalystZenKSpace20(cs, t.c_str(), i); }
void ZenBlank(TCorrectScode& cs, const std::wstring& t, int i) { AnalystZenKSpace20NW(cs, t, i); }

template <class Model>
void Say(TCorrectScode& cs, int i, TailMsg id, const typename Model::Text& oprnd2) {
  // The row is chosen by the finding and this member's model bit; any instruction matches.
  const enc::MsgRow<TailMsg>* row = enc::Pick(kTailMsgs, id, Insn::kAny, enc::BitOf<Model>());
  lexmsg::Emit(cs, row->msg, enc::SlotsOf(cs, i, oprnd2));
}

template <class Model>
int Tail(TCorrectScode& cs, int i) {
  using Char = typename Model::Char;
  const enc::EncLine<Model> line(cs, i);
  auto oprnd2 = line.Field(2);
  const typename Model::Text t = oprnd2.Text();
  // What follows "GRn", read within the text only.
  const Char c3 = At(t, 3);
  const Char c4 = At(t, 4);
  if (c3 == Char(',') && c4 == Char(0)) {
    // With no operand 3 the comma is only warned about, and no field is cut.
    if (line.Field(3).Empty()) {
      Say<Model>(cs, i, TailMsg::Comma, t);
      return 0;
    }
    Say<Model>(cs, i, TailMsg::CommaMore, t);
    // Cutting operand 2 at 3 leaves "GR1", and emptying operand 3 turns what followed into comment
    // text.
    oprnd2.CutAt(3);
    line.Field(3).CutAt(0);
    return 0;
  }
  if ((c3 == Char(' ') || c3 == Char('\t')) && c4 == Char(',')) {
    Say<Model>(cs, i, TailMsg::BlankComma, t);
    // Both operand 3 and operand 4 are emptied here, one more field than in the comma case.
    oprnd2.CutAt(3);
    line.Field(3).CutAt(0);
    line.Field(4).CutAt(0);
    return 0;
  }
  // For exactly "GRn" only operand 4 is cleared, and no message is given.
  if (c3 == Char(0)) {
    line.Field(4).CutAt(0);
    return 0;
  }
  // Anything else, such as "GR10" or "GR1X", is a malformed name. It is reported and then checked
  // for a full-width blank, and the result 1 tells the encoder not to build the word.
  Say<Model>(cs, i, TailMsg::BadName, t);
  ZenBlank(cs, t, i);
  return 1;
}

}  // namespace

// There is one entry per record model, and all of them share Tail.
int r2N(TCorrectScode& cs, int i) { return Tail<ModelN>(cs, i); }
int r2APCS(TCorrectScode& cs, int i) { return Tail<ModelAP>(cs, i); }
int r2NACS(TCorrectScode& cs, int i) { return Tail<ModelNA>(cs, i); }
int r2NWCS(TCorrectScode& cs, int i) { return Tail<ModelNW>(cs, i); }
int r2NWPCS(TCorrectScode& cs, int i) { return Tail<ModelWP>(cs, i); }
