/*
 * Runs the encoding stage over one program's lines. Each line's operation word is looked up in the
 * dispatch table within the calling dispatcher's word set, and the row's action decides what
 * follows. OpCk works on the checker's char-array tables and keeps going after a fault.
 * OpCkRecords, one template for the four record models, stops at the first unknown word and keeps
 * each model's differences in a RecordMember.
 */
#include "encode/dispatch.h"

#include <string>

#include "common/basic_data.h"
#include "common/correct_scode.h"
#include "common/globals.h"
#include "common/messages.h"
#include "common/name_lookup.h"
#include "common/text_utils.h"
#include "encode/dispatch_table.h"
#include "encode/line_access.h"
#include "encode/no_operand.h"
#include "lexcheck/zen_check.h"
#include "source/edit_common.h"

namespace {

// The unknown-word reports; WP files its report as kind 4444 with the word quoted.
const lexmsg::Filing kFiledInternal{kKindInternal, DUAL(MSG_QOPRND), lexmsg::Word::OfKind};
// Each id indexes kDispatchMsgs, so the enum and the array must keep the same order;
// kDispatchMsgCount sizes the array.
enum DispatchMsgId { kUnknownN, kUnknownAP, kUnknownRecords, kUnknownWP, kLabelOnlyN, kDispatchMsgCount };
#define DISPATCH_ROW(filing, jpn, enu) {Severity::Error, lexmsg::Counted::Yes, filing, {{DUAL(jpn)}, {DUAL(enu)}}}
#define DISPATCH_UNKNOWN_RECORDS(filing)                                                  \
  DISPATCH_ROW(filing, "Prg. Error: " MSG_HEAD ": " MSG_QOPRND " に該当する命令がない。", \
               "Prg. Error: " MSG_HEAD MSG_QOPRND " is not an instruction of casl2. ")
const lexmsg::Message kDispatchMsgs[kDispatchMsgCount] = {
    DISPATCH_ROW(lexmsg::kNotFiled, MSG_HEAD ": " MSG_QOPRND " に該当する命令がない。",
                 MSG_HEAD MSG_QOPRND " is not an instruction of casl2. "),
    DISPATCH_ROW(lexmsg::kNotFiled, "Prg. Error: " MSG_HEAD ": " MSG_QOPRND " に該当する命令がない。",
                 "Prg. Error: " MSG_HEAD MSG_QOPRND " is not a registred instruction of casl2. "),
    DISPATCH_UNKNOWN_RECORDS(lexmsg::kNotFiled),
    DISPATCH_UNKNOWN_RECORDS(kFiledInternal),
    DISPATCH_ROW(lexmsg::kNotFiled,
                 MSG_HEAD ": " MSG_QOPRND "; " "ラベルはあるが命令語の記述がない。" "ラベルと共に命令語の記述が必要です。",
                 MSG_HEAD MSG_QOPRND ": " "An instruction code is expected " "at the right side " "of the label. "),
};
#undef DISPATCH_ROW
#undef DISPATCH_UNKNOWN_RECORDS

// Fills the MSG_QOPRND slot with the quoted word before emitting; the word's char type picks
// narrow or wide slots.
template <class CharT>
void ReportOpWord(TCorrectScode& cs, int i, DispatchMsgId id, const std::basic_string<CharT>& w) {
  lexmsg::Slots<CharT> slots(cs, i);
  slots.Set(MSG_QOPRND, QuoteStr(w));
  lexmsg::Emit(cs, kDispatchMsgs[id], slots);
}

// What sets one record dispatcher apart.
template <class CharT>
struct RecordMember {
  dispatch::Model column;
  DispatchMsgId unknown;
  int (*noOperand)(TCorrectScode&, int, const CharT*);
  int (*zenSpace)(TCorrectScode&, const std::basic_string<CharT>&, int);
};
// AP and NA share the narrow zenSpace check, and NW and WP share the wide one. NA and NW share
// kUnknownRecords, AP has its own text and WP uses the filed report.
const RecordMember<char> kOpCkAP = {dispatch::kAP, kUnknownAP, OpNoOperandAPCS, AnalystZenKSpace20NA};
const RecordMember<char> kOpCkNA = {dispatch::kNA, kUnknownRecords, OpNoOperandNACS, AnalystZenKSpace20NA};
const RecordMember<wchar_t> kOpCkNW = {dispatch::kNW, kUnknownRecords, OpNoOperandNW, AnalystZenKSpace20NW};
const RecordMember<wchar_t> kOpCkWP = {dispatch::kWP, kUnknownWP, OpNoOperandNWP, AnalystZenKSpace20NW};

// Runs the model's steps in order and ignores their results. For a DC line on NA these are
// OprndAtDCtoChH_NACS, OprndAtDC_NACS and then SetWordKazuAtDC_NA, each run even if the one before
// it failed.
void RunSteps(TCorrectScode& cs, int i, const dispatch::Row& row, dispatch::Model column) {
  for (dispatch::Step step : row.steps[column]) {
    if (step != nullptr) step(cs, i);
  }
}

template <class Model>
int OpCkRecords(TCorrectScode& cs, int k, const RecordMember<typename Model::Char>& m) {
  auto& lines = Model::Lines();
  const lookup::NamesFixed fixed(lookup::kPrgNames | lookup::kLabels);  // encoding renames nothing
  const edit::LineRange r = edit::PrgLines<Model>(*pBasicData, k, edit::EndLine::Included);
  for (size_t n = r.first; n < r.end; ++n) {
    const int i = static_cast<int>(n);
    const typename Model::Text w = lines[n].OpStr;
    if (w.empty()) continue;
    // The column is also the word-set bit: NA is column 2, so only rows carrying 1u << 2, which is
    // kInNA, match, and EXIT, found only in kInWide, is unknown there.
    const dispatch::Row* row = dispatch::FindRow(w, 1u << m.column);
    if (row == nullptr) {
      ReportOpWord(cs, i, m.unknown, w);
      m.zenSpace(cs, w, i);
      return -2;
    }
    auto& line = lines[n];
    switch (row->action) {
      case dispatch::Action::Run:
        RunSteps(cs, i, *row, m.column);
        break;
      case dispatch::Action::NoOperand:
        // Every record line here gets one word rather than row.wordKazuN, so END counts 1 on the
        // records and 0 on the char-array tables.
        if (m.noOperand(cs, i, Model::Oprnd(line, 1)) == 0) {
          line.OprndKazu = 0;
          line.word_kazu = 1;
          line.first_word = row->firstWord;
          line.second_word = 0;
        }
        break;
      case dispatch::Action::Start: {
        const typename Model::Char* oprnd = Model::Oprnd(line, 1);
        // An operand on START, as in START BEGIN, gives 2; no operand, or an empty one, gives 1.
        line.word_kazu = oprnd != nullptr && oprnd[0] != 0 ? 2 : 1;
        break;
      }
    }
  }
  return 0;
}

void CarryOutN(TCorrectScode& cs, int i, const dispatch::Row& row) {
  switch (row.action) {
    case dispatch::Action::Run:
      RunSteps(cs, i, row, dispatch::kN);
      break;
    case dispatch::Action::NoOperand:
      if (OpNoOperand(cs, i, cs.OprndChH[i][1]) == 0) {
        cs.word_kazu[i] = row.wordKazuN;
        cs.first_word[i] = static_cast<int32_t>(row.firstWord);
        cs.second_word[i] = 0;
      }
      break;
    case dispatch::Action::Start:
      // The char-array START tests the first character of field 0 of the operand table, not
      // operand 1.
      cs.word_kazu[i] = cs.OprndChH[i][0][0] != '\0' ? 2 : 1;
      break;
  }
}

}  // namespace

int OpCk(TCorrectScode& cs, int k) {
  if (k < 0 || k >= kPrgTableN) return 0;
  const edit::RowRange r = edit::PrgRowsN(cs, k);
  for (int i = r.start; i < r.end; ++i) {
    // With r.data at 10 and PrgEndLine[k] at 14, rows 10 to 13 are skipped and the END row 14 is
    // still looked at.
    if (i >= r.data && i < cs.PrgEndLine[k]) continue;  // the DC/DS block
    const std::string w = encode::FieldText(cs.OpcodeChH[i]);
    // DC and DS rows are not in kInN, so either word outside the skipped block ends below as an
    // unknown word.
    if (const dispatch::Row* row = dispatch::FindRow(w, dispatch::kInN)) {
      CarryOutN(cs, i, *row);
      continue;
    }
    const std::string label = encode::FieldText(cs.LabelChH[i]);
    // Unlike the record path, a report here does not stop the loop, and the result stays 0.
    if (w.empty() && label.empty()) {
      cs.word_kazu[i] = 0;
    } else if (w.empty()) {
      ReportOpWord(cs, i, kLabelOnlyN, label);
    } else {
      ReportOpWord(cs, i, kUnknownN, w);
      AnalystZenKSpace20(cs, w.c_str(), i);
    }
  }
  return 0;
}

int OpCkAP10CS(TCorrectScode& cs, int k) { return OpCkRecords<ModelAP>(cs, k, kOpCkAP); }
int OpCkNA10CS(TCorrectScode& cs, int k) { return OpCkRecords<ModelNA>(cs, k, kOpCkNA); }
int OpCkNWCS(TCorrectScode& cs, int k) { return OpCkRecords<ModelNW>(cs, k, kOpCkNW); }
int OpCkWPCS(TCorrectScode& cs, int k) { return OpCkRecords<ModelWP>(cs, k, kOpCkWP); }
