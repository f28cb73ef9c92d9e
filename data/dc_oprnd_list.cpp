/*
 * Runs the DC operand chain of four record pipelines, which is presence, then scan, then split.
 * Each step calls the next and turns its result into 0 or 1. Each step is one template over the
 * text model that reads the line's record and operand buffer and takes its rules, reports and kind
 * check from a ListMember row. The scan rewrites the operand buffer in place, so the split reads
 * the compacted list. The split then replaces the record's vecOprndAtDC with one entry per
 * operand.
 */
#include "data/dc_oprnd_list.h"

#include <cstddef>
#include <string>

#include "common/correct_scode.h"
#include "common/line_records.h"
#include "common/text_model.h"
#include "data/dc_kinds.h"
#include "data/dc_line_buffer.h"
#include "data/dc_oprnd_list_messages.h"
#include "data/dc_oprnd_scan.h"
#include "data/dc_records.h"
#include "data/dc_slots.h"
#include "source/edit_common.h"

namespace {

// How the presence step reads the scan's result.
enum class Passes { AboveZero, NonZero };

// What sets one pipeline's chain apart.
struct ListMember {
  dc_scan::Rules rules;
  const dc_list::ScanMsgs& msgs;
  const dc_list::Internal& internal;
  // Decides which scan results make the presence step return 1.
  Passes passes;
  const char* otherKind;  // the kind of an operand that is no character constant
  // Constant-kind check run after the split; a result above 0 makes the split return 1.
  int (*kinds)(TCorrectScode&, int);
};

// WP and NW share their internal reports, other kind and kind check, and differ only in scan rules
// and scan reports; NA and AP likewise differ only in their rules.
const ListMember kMemberWP = {dc_scan::kRulesWP, dc_list::kScanWP, dc_list::kInternalWide, Passes::NonZero, "Const",
                              CkDC33NW};
const ListMember kMemberNW = {dc_scan::kRulesNW, dc_list::kScanNW, dc_list::kInternalWide, Passes::NonZero, "Const",
                              CkDC33NW};
const ListMember kMemberNA = {dc_scan::kRulesNA, dc_list::kScanNarrow, dc_list::kInternalNarrow, Passes::AboveZero,
                              "AdrConst", CkDC33NA};
const ListMember kMemberAP = {dc_scan::kRulesAP, dc_list::kScanNarrow, dc_list::kInternalNarrow, Passes::AboveZero,
                              "AdrConst", CkDC33NA};

// The line is a DC line; otherwise the internal report and false.
template <class Model>
bool IsDcLine(TCorrectScode& cs, int line, const typename Model::Line* rec, const lexmsg::Message& report) {
  if (rec != nullptr && edit::IsWord(rec->OpStr, "DC")) return true;
  // A missing record still gets the internal report, only without MSG_TOKEN set.
  lexmsg::Slots<typename Model::Char> slots(cs, line);
  if (rec != nullptr) slots.Set(MSG_TOKEN, rec->OpStr);
  lexmsg::Emit(cs, report, slots);
  return false;
}

// The operand-and-comment buffer of a DC line; null (with the internal report) where it is absent.
template <class Model>
typename Model::Char* ListBuffer(TCorrectScode& cs, int line, typename Model::Line& rec) {
  using Char = typename Model::Char;
  Char* buf = DcOprndBuffer<Model>(rec);
  if (buf == nullptr) lexmsg::Emit(cs, dc_list::kNoBuffer, lexmsg::Slots<Char>(cs, line));
  return buf;
}

template <class Model>
int Split(TCorrectScode& cs, int line, const ListMember& member) {
  using Char = typename Model::Char;
  auto* rec = DcLineRecord<Model>(line);
  // A line outside the store gives 0 with no report, whereas scan and presence report it through
  // IsDcLine.
  if (rec == nullptr) return 0;
  const Char* buf = ListBuffer<Model>(cs, line, *rec);
  if (buf == nullptr) return -2;
  // Clearing first keeps a rerun from appending to an earlier run's operands. An unclosed
  // character constant makes no record: "1,'AB" gives just "1", of the member's other kind.
  rec->vecOprndAtDC.clear();
  for (const auto& operand : dc_scan::Split(buf)) {
    auto& dc = rec->vecOprndAtDC.emplace_back();
    DcOprndText(dc) = operand.text;
    dc.DataTypeStrFlag = edit::Ascii<Char>(operand.charConst ? "CharConst" : member.otherKind);
  }
  return member.kinds(cs, line) > 0 ? 1 : 0;
}

template <class Model>
int Scan(TCorrectScode& cs, int line, const ListMember& member) {
  using Char = typename Model::Char;
  auto* rec = DcLineRecord<Model>(line);
  if (!IsDcLine<Model>(cs, line, rec, member.internal.scan)) return -1;
  Char* buf = ListBuffer<Model>(cs, line, *rec);
  if (buf == nullptr) return -2;
  const dc_list::ScanMsgs& msgs = member.msgs;
  auto report = [&](dc_scan::Fault fault, const dc_scan::Shown<Char>& shown) {
    using dc_scan::Fault;
    // HashBlank and BlankBetween quote the text from the fault on (after the blank for
    // BlankBetween); the other faults quote the compacted operand text.
    const auto args = dc_slots::Of(cs, line, fault == Fault::HashBlank || fault == Fault::BlankBetween ? shown.tail : shown.operand);
    switch (fault) {
      case Fault::DupComma: lexmsg::Emit(cs, msgs.dupComma, args); break;
      case Fault::DupCommaSpaced: lexmsg::Emit(cs, msgs.dupCommaSpaced, args); break;
      case Fault::SignBlank: lexmsg::Emit(cs, msgs.signBlank, args); break;
      case Fault::HashBlank: lexmsg::Emit(cs, msgs.hashBlank, args); break;
      case Fault::TrailingComma: lexmsg::Emit(cs, msgs.trailingComma, args); break;
      case Fault::BlankBetween: lexmsg::Emit(cs, msgs.blankBetween, args); break;
    }
  };
  // A fault that stops the scan ends the chain with 1 and no split. A trailing comma is reported,
  // yet the scan returns true, so the split still runs.
  if (!dc_scan::Scan(buf, member.rules, report)) return 1;
  return Split<Model>(cs, line, member) > 0 ? 1 : 0;
}

template <class Model>
int Presence(TCorrectScode& cs, int line, const ListMember& member) {
  using Char = typename Model::Char;
  auto* rec = DcLineRecord<Model>(line);
  if (!IsDcLine<Model>(cs, line, rec, member.internal.presence)) return -1;
  const Char* buf = DcOprndBuffer<Model>(*rec);
  // Both an absent buffer and an empty one give kMissing here, not kNoBuffer, and the chain stops
  // before the scan.
  if (buf == nullptr || buf[0] == Char(0)) {
    lexmsg::Emit(cs, dc_list::kMissing, dc_slots::Of<Char>(cs, line));
    return 1;
  }
  const int scanned = Scan<Model>(cs, line, member);
  // Example: a scan result of -1 gives 0 under AboveZero but 1 under NonZero; 0 gives 0 under
  // both, and 1 gives 1 under both.
  return (member.passes == Passes::AboveZero ? scanned >= 1 : scanned != 0) ? 1 : 0;
}

}  // namespace

// Entry points bind each model to its member row: presence starts the full chain, while the dc45
// and TakeOut forms enter it at the scan or the split.
int OprndAtDC_NWPCS(TCorrectScode& cs, int line) { return Presence<ModelWP>(cs, line, kMemberWP); }
int OprndAtDC_NWCS(TCorrectScode& cs, int line) { return Presence<ModelNW>(cs, line, kMemberNW); }
int OprndAtDC_NACS(TCorrectScode& cs, int line) { return Presence<ModelNA>(cs, line, kMemberNA); }
int OprndAtDC_APCS(TCorrectScode& cs, int line) { return Presence<ModelAP>(cs, line, kMemberAP); }

int dc45NWPCS(TCorrectScode& cs, int line) { return Scan<ModelWP>(cs, line, kMemberWP); }
int dc45NWCS(TCorrectScode& cs, int line) { return Scan<ModelNW>(cs, line, kMemberNW); }
int dc45NACS(TCorrectScode& cs, int line, int) { return Scan<ModelNA>(cs, line, kMemberNA); }
int dc45APCS(TCorrectScode& cs, int line) { return Scan<ModelAP>(cs, line, kMemberAP); }

int TakeOutOprndsAtDC10NWPCS(TCorrectScode& cs, int line) { return Split<ModelWP>(cs, line, kMemberWP); }
int TakeOutOprndsAtDC10NWCS(TCorrectScode& cs, int line) { return Split<ModelNW>(cs, line, kMemberNW); }
int TakeOutOprndsAtDC10NACS(TCorrectScode& cs, int line) { return Split<ModelNA>(cs, line, kMemberNA); }
int TakeOutOprndsAtDC10APCS(TCorrectScode& cs, int line) { return Split<ModelAP>(cs, line, kMemberAP); }
