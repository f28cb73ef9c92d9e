/*
 * Checks that a source's START and END lines pair up into programs, for the wide and narrow record
 * models through PairRecords and for the char-array cells through PairCells. Both find the START
 * lines and then the END lines, store up to kMaxPrgN of each in the TBasicData tables ended by -1,
 * and report a missing word, a label on the wrong side, unequal counts and pairs out of order. On
 * success they then store the program count and warn about the first program without a RET line.
 * PairRecords stops at the first fault with a negative code and rebuilds the model's program list;
 * PairCells first clears the file tables, reports every ordering fault, and returns 1, 3 or 2 for
 * a missing START, a missing END or unequal counts, otherwise 0.
 */
#include "link/start_end_pairing.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "common/basic_data.h"
#include "common/correct_scode.h"
#include "common/msg_list.h"
#include "common/session_data.h"
#include "common/text_model.h"
#include "common/text_utils.h"
#include "link/start_end_pair_messages.h"
#include "link/start_end_scan.h"
#include "link/start_end_why.h"
#include "source/edit_common.h"

namespace startend {
namespace {

// The lines whose text holds the word as its operation word.
template <class CharT>
std::vector<int> OpWordLines(const Texts<CharT>& lines, const char* word, After after) {
  // The word is turned into the lines' character type, so one search serves both widths.
  const auto w = edit::Ascii<CharT>(word);
  std::vector<int> found;
  for (size_t i = 0; i < lines.size(); ++i) {
    // Indices are 0-based and ascending, so back() is the last line holding the word.
    if (IsOpWordLine<CharT>(lines[i], w, after)) found.push_back(static_cast<int>(i));
  }
  return found;
}

// A program table of TBasicData: the first six lines, then the end mark.
void FillPrgTable(int32_t (&table)[kPrgTableN], const std::vector<int>& lines) {
  // Only the first kMaxPrgN lines are stored. The -1 mark at table[n] needs kPrgTableN to exceed
  // kMaxPrgN. With no lines, table[0] is -1.
  const size_t n = std::min(lines.size(), static_cast<size_t>(kMaxPrgN));
  for (size_t k = 0; k < n; ++k) table[k] = lines[k];
  table[n] = -1;
}

// The first program k (of the pairs given) none of whose lines START(k) to END(k) is a RET line;
// -1 when every one has one.
template <class CharT>
int FirstPrgWithoutRet(const Texts<CharT>& lines, const std::vector<int>& starts, const std::vector<int>& ends,
                       size_t count, After after) {
  const auto ret = edit::Ascii<CharT>("RET");
  for (size_t k = 0; k < count; ++k) {
    bool found = false;
    for (int i = std::max(starts[k], 0); i <= ends[k] && static_cast<size_t>(i) < lines.size() && !found; ++i) {
      found = IsOpWordLine<CharT>(lines[i], ret, after);
    }
    // The lowest program without RET wins, so each check gives at most one warning.
    if (!found) return static_cast<int>(k);
  }
  return -1;
}

template <class CharT>
lexmsg::Slots<CharT> CountSlots(TSessionData& s, const std::basic_string<CharT>& path, size_t starts, size_t ends) {
  lexmsg::Slots<CharT> slots(s, 0);
  slots.Set(SE_FILE, path)
      .Set(SE_S, IntToText<CharT>(static_cast<int32_t>(starts)))
      .Set(SE_E, IntToText<CharT>(static_cast<int32_t>(ends)));
  return slots;
}

template <class CharT>
void ReportNoRet(TSessionData& s, const Message& m, int k, int endLine) {
  // The warning is placed at the program's END line.
  lexmsg::Slots<CharT> slots(s, endLine);
  slots.Set(SE_NR, IntToText<CharT>(k + 1));
  // The ordinal is built in the console's character type.
  if constexpr (std::is_same_v<CharT, char>) slots.Set(SE_ORD, OrdinalSuffixA(k + 1));
  else slots.Set(SE_ORD, OrdinalSuffixW(k + 1));
  lexmsg::Emit(s, m, slots);
}

// The program count; the wide member files it with kind 0 and no severity word.
template <class CharT>
void ReportCount(TSessionData& s, int n, const Message& one, const Message& many) {
  const Message& m = n == 1 ? one : many;
  lexmsg::Slots<CharT> slots(s, 0);
  slots.Set(SE_NR, IntToText<CharT>(n));
  lexmsg::Emit(s, m, slots);
  if constexpr (std::is_same_v<CharT, wchar_t>) {
    // The kS9 rows are kNotFiled, so the wide text, filled with the same slots, is collected here
    // separately.
    CollectMsgW(0, 0, LangOf(s), std::wstring(), lexmsg::FillSlots(m.text.Piece<wchar_t>(s, 0).c_str(), slots));
  }
}

// The per-member messages and glued-END check that PairRecords uses; kS3NoEnd and the kS9 rows are
// shared, so they are not members here.
struct PairMember {
  const Message& noStart;
  const Message& noLabel;
  const Message& endLabel;
  const Message& moreStarts;
  const Message& moreEnds;
  const Message& endFirst;
  const Message& startEarly;
  const Message& noRet;
  int (*gluedEnd)(TSessionData&);
};

// The wide member is checked by CkEnd_LR_W and the narrow one by CkEnd_LR_NA.
const PairMember kPairW = {kS1NoStart,  kS2NoLabel,   kS4EndLabel,    kS5MoreStarts, kS6MoreEnds,
                           kS7EndFirst, kS8StartEarly, kS10NoRet,     CkEnd_LR_W};
const PairMember kPairA = {kS1NoStartA,  kS2NoLabelA,    kS4EndLabelA,   kS5MoreStartsA, kS6MoreEndsA,
                           kS7EndFirstA, kS8StartEarlyA, kS10NoRetA,     CkEnd_LR_NA};

template <class Model>
int PairRecords(TSessionData& s, const PairMember& m) {
  using CharT = typename Model::Char;
  // The record models accept a blank, a semicolon or the line end after the word; PairCells
  // accepts only a blank or the line end.
  constexpr After kAfter = After::BlankSemicolonOrEnd;
  const Texts<CharT> lines = WorkTexts(Model::Lines());
  std::basic_string<CharT> path;
  if constexpr (Model::kWide) path = s.LastAssembledSrcFilePathW;
  else path = s.LastAssembledSrcFilePath;

  // Both are reset first, so an early return leaves 0 in any value not yet found.
  s.LastStartLine = 0;
  s.LastEndLine = 0;
  const std::vector<int> starts = OpWordLines(lines, "START", kAfter);
  // The table is filled even when empty, so an absent START leaves -1 in slot 0.
  FillPrgTable(pBasicData->StartLineN, starts);
  if (starts.empty()) {
    lexmsg::Emit(s, m.noStart, lexmsg::Slots<CharT>(s, 0));
    return -1;
  }
  s.LastStartLine = starts.back();
  // Only the last START line is checked for a label.
  if (IsBlankOrTab(FirstChar(lines[s.LastStartLine]))) lexmsg::Emit(s, m.noLabel, lexmsg::Slots<CharT>(s, s.LastStartLine));

  const std::vector<int> ends = OpWordLines(lines, "END", kAfter);
  FillPrgTable(pBasicData->EndLineN, ends);
  if (ends.empty()) {
    lexmsg::Emit(s, kS3NoEnd, lexmsg::Slots<CharT>(s, 0));
    // The glued-END check explains an END that was not recognised; its result is not used.
    m.gluedEnd(s);
    return -3;
  }
  s.LastEndLine = ends.back();
  if (!IsBlankOrTab(FirstChar(lines[s.LastEndLine]))) lexmsg::Emit(s, m.endLabel, lexmsg::Slots<CharT>(s, s.LastEndLine));

  // Counts are compared before order. Only the START-surplus case also runs the glued-END check.
  if (starts.size() > ends.size()) {
    lexmsg::Emit(s, m.moreStarts, CountSlots(s, path, starts.size(), ends.size()));
    m.gluedEnd(s);
    return -4;
  }
  if (starts.size() < ends.size()) {
    lexmsg::Emit(s, m.moreEnds, CountSlots(s, path, starts.size(), ends.size()));
    return -5;
  }
  const size_t n = starts.size();
  for (size_t k = 0; k < n; ++k) {
    if (ends[k] <= starts[k]) {
      lexmsg::Emit(s, m.endFirst, lexmsg::Slots<CharT>(s, ends[k]));
      return -6;
    }
  }
  // A line that holds both words may end one program and start the next.
  for (size_t k = 0; k + 1 < n; ++k) {
    if (starts[k + 1] < ends[k]) {
      lexmsg::Emit(s, m.startEarly, lexmsg::Slots<CharT>(s, ends[k]));
      return -7;
    }
  }
  // The count is stored in the session and in TBasicData only after every pairing check has
  // passed.
  s.PrgKazuCopy = static_cast<int32_t>(n);
  pBasicData->SetPrgKazuInFile(static_cast<int32_t>(n));
  ReportCount<CharT>(s, static_cast<int>(n), kS9OnePrg, kS9Prgs);
  const int noRet = FirstPrgWithoutRet(lines, starts, ends, n, kAfter);
  if (noRet >= 0) ReportNoRet<CharT>(s, m.noRet, noRet, ends[noRet]);

  auto& prgs = Model::Prgs();
  // The list is rebuilt from scratch, one entry per pair holding its START and END lines.
  prgs.clear();
  for (size_t k = 0; k < n; ++k) {
    prgs.emplace_back();
    prgs.back().StartLine = starts[k];
    prgs.back().EndLine = ends[k];
  }
  // Returns 0, or the session's error count negated.
  return s.ErrorKazu == 0 ? 0 : -s.ErrorKazu;
}

// A new file starts from empty label and program tables: nothing of an earlier file may be taken
// for this one's.
void ClearFileTablesN() {
  TCorrectScode& cs = *pCorrectScode;
  for (int i = 0; i < kLineTableN; ++i) {
    cs.LabelChH[i][0] = '\0';
    // LabelValue is reset to -99 and PrgNameLineN to -999 rather than 0, a value a real entry
    // could hold.
    cs.LabelValue[i] = -99;
    cs.LabelUsedN[i] = 0;
  }
  cs.LabelKazuInFile = 0;
  TBasicData& b = *pBasicData;
  for (int k = 0; k < kPrgTableN; ++k) {
    cs.PrgStartLine[k] = 0;
    cs.PrgDataLine[k] = 0;
    cs.PrgEndLine[k] = 0;
    b.PrgNameN[k][0] = '\0';
    b.PrgCalledN[k] = 0;
    b.PrgNameLineN[k] = -999;
    b.PrgSizeN[k] = 0;
    b.PrgBaseN[k] = 0;
  }
  b.PrgKazuInFile = 0;
}

int PairCells(TSessionData& s) {
  constexpr After kAfter = After::BlankOrEnd;
  ClearFileTablesN();
  const Texts<char> lines = CellTexts();
  // The path is read no further than the array's size, even if it has no terminator.
  const std::string path(pBasicData->SrcFilePathChH, strnlen(pBasicData->SrcFilePathChH, sizeof pBasicData->SrcFilePathChH));
  // The limit slots are built once and shared by kN5TooManyStarts and kN6TooManyEnds.
  const lexmsg::Slots<char> limit = lexmsg::Slots<char>(s, 0).Set(SE_NR, IntToText<char>(kMaxPrgN));

  s.LastStartLine = 0;
  // LastEndLine starts at kMaxLineN here, not at 0 as in PairRecords.
  s.LastEndLine = kMaxLineN;
  const std::vector<int> starts = OpWordLines(lines, "START", kAfter);
  FillPrgTable(pBasicData->StartLineN, starts);
  if (starts.empty()) {
    lexmsg::Emit(s, kN1NoStart, lexmsg::Slots<char>(s, 0));
    return 1;
  }
  s.LastStartLine = starts.back();
  if (IsBlankOrTab(FirstChar(lines[s.LastStartLine]))) lexmsg::Emit(s, kN2NoLabel, lexmsg::Slots<char>(s, s.LastStartLine));

  const std::vector<int> ends = OpWordLines(lines, "END", kAfter);
  FillPrgTable(pBasicData->EndLineN, ends);
  if (ends.empty()) {
    lexmsg::Emit(s, kN3NoEnd, lexmsg::Slots<char>(s, 0));
    CkEnd_LR(s);
    return 3;
  }
  s.LastEndLine = ends.back();
  if (!IsBlankOrTab(FirstChar(lines[s.LastEndLine]))) lexmsg::Emit(s, kN4EndLabel, lexmsg::Slots<char>(s, s.LastEndLine));

  // The too-many reports do not stop the check; the tables already hold only the first kMaxPrgN
  // lines.
  if (starts.size() > static_cast<size_t>(kMaxPrgN)) lexmsg::Emit(s, kN5TooManyStarts, limit);
  if (ends.size() > static_cast<size_t>(kMaxPrgN)) lexmsg::Emit(s, kN6TooManyEnds, limit);
  // Both count mismatches return 2; only the START surplus runs CkEnd_LR.
  if (starts.size() > ends.size()) {
    lexmsg::Emit(s, kN7MoreStarts, CountSlots(s, path, starts.size(), ends.size()));
    CkEnd_LR(s);
    return 2;
  }
  if (starts.size() < ends.size()) {
    lexmsg::Emit(s, kN8MoreEnds, CountSlots(s, path, starts.size(), ends.size()));
    return 2;
  }
  // Every program of the tables is looked at; a START on the line of the previous END is a fault.
  const size_t inTables = std::min(starts.size(), static_cast<size_t>(kMaxPrgN));
  for (size_t k = 0; k < inTables; ++k) {
    if (ends[k] <= starts[k]) lexmsg::Emit(s, kN9EndFirst, lexmsg::Slots<char>(s, ends[k]));
    if (k + 1 < inTables && starts[k + 1] <= ends[k]) lexmsg::Emit(s, kN10StartEarly, lexmsg::Slots<char>(s, ends[k]));
  }
  // The count is stored and reported only when it fits the tables.
  if (starts.size() <= static_cast<size_t>(kMaxPrgN)) {
    s.PrgKazuCopy = static_cast<int32_t>(starts.size());
    pBasicData->SetPrgKazuInFile(static_cast<int32_t>(starts.size()));
    ReportCount<char>(s, static_cast<int>(starts.size()), kN11OnePrg, kN11Prgs);
  }
  // Counts are equal here, so ends[k] exists for every k below inTables.
  const int noRet = FirstPrgWithoutRet(lines, starts, ends, inTables, kAfter);
  if (noRet >= 0) ReportNoRet<char>(s, kS10NoRetA, noRet, ends[noRet]);
  return 0;
}

}  // namespace
}  // namespace startend

// The three entry points: wide records, narrow records and char-array cells.
int StartEnd20NW(TSessionData& s) { return startend::PairRecords<ModelWP>(s, startend::kPairW); }
int StartEnd20NA(TSessionData& s) { return startend::PairRecords<ModelNA>(s, startend::kPairA); }
int StartEnd20N(TSessionData& s) { return startend::PairCells(s); }
