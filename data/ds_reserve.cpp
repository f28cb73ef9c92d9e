/*
 * Sets the word counts of DS lines in two passes that share SetDsLine and the reading of operand
 * 1. CountDsWords checks and fills one line for any of the four record models, and ReserveDsWords
 * rebuilds every DS line of a program. The reservation's variants differ only in the report rows
 * and console picked by a ReserveMember. Their reports go through the global checker, not one
 * passed in.
 */
#include "data/ds_reserve.h"

#include <cstddef>
#include <string>

#include "common/basic_data.h"
#include "common/common_text.h"
#include "common/correct_scode.h"
#include "common/globals.h"
#include "common/text_model.h"
#include "data/ds_common.h"
#include "data/ds_messages.h"
#include "source/edit_common.h"

namespace {

// The pointer pipelines also set the operand count of a DS line.
template <class Model>
void SetDsLine(typename Model::Line& line, int32_t count) {
  line.word_kazu = count;
  line.first_word = 0;
  if constexpr (Model::kHeap) line.OprndKazu = 1;
}

template <class Model>
int CountDsWords(TCorrectScode& cs, int i) {
  using Char = typename Model::Char;
  auto& lines = Model::Lines();
  // An index outside the record table is ignored without a report, with result 0.
  if (i < 0 || static_cast<size_t>(i) >= lines.size()) return 0;
  auto& line = lines[static_cast<size_t>(i)];
  if (!edit::IsWord(line.OpStr, "DS")) {
    ds::Report<Char>(cs, i, ds_msg::kNotDsCount);
    return 0;
  }
  const ds::Count count = ds::CountOf(ds::OprndText<Model>(line, 1));
  if (count.leftover) ds::Report<Char>(cs, i, ds_msg::kCountLeftover, {{}, {}, count.value});
  // word_kazu is set before the range check, so a refused count such as 70000 stays in it while no
  // word is appended.
  SetDsLine<Model>(line, count.value);
  // Example: 65100 exceeds 65035 but not 65535, giving the stack-area error and -2; 70000 exceeds
  // both, giving the 16-bit error and -1.
  if (count.value > ds::kMaxWordsBelowStack) {
    const bool over16Bit = count.value > ds::kMaxWords16Bit;
    ds::Report<Char>(cs, i, over16Bit ? ds_msg::kOver16Bit : ds_msg::kOverStack);
    return over16Bit ? -1 : -2;
  }
  ds::AppendZeroWords(line.vecWord, count.value);
  return 0;
}

// What sets a reservation member apart: its internal reports and their console (the wide
// pointer pipeline's rows are filed).
struct ReserveMember {
  const lexmsg::Message& leftover;
  const lexmsg::Message& mismatch;
  bool wideConsole;  // else the narrow one
};

// AP and NA share the narrow rows; NW takes WP's leftover row yet prints on the narrow console;
// only WP prints on the wide one.
const ReserveMember kReserveAP = {ds_msg::kReserveLeftoverA, ds_msg::kMismatchA, false};
const ReserveMember kReserveNA = {ds_msg::kReserveLeftoverA, ds_msg::kMismatchA, false};
const ReserveMember kReserveNW = {ds_msg::kReserveLeftoverW, ds_msg::kMismatchNW, false};
const ReserveMember kReserveWP = {ds_msg::kReserveLeftoverW, ds_msg::kMismatchWP, true};

void ReportReserve(const ReserveMember& member, int i, const lexmsg::Message& row, int32_t value) {
  // The checker is always taken from pCorrectScode, which is why the NA and NW entry points ignore
  // the checker they receive.
  if (member.wideConsole) ds::Report<wchar_t>(*pCorrectScode, i, row, {{}, {}, value});
  else ds::Report<char>(*pCorrectScode, i, row, {{}, {}, value});
}

template <class Model>
int ReserveDsWords(int k, const ReserveMember& member) {
  edit::ForEachPrgLine<Model>(*pBasicData, k, edit::EndLine::Excluded, [&](auto& line, size_t index) {
    if (!edit::IsWord(line.OpStr, "DS")) return;
    const int i = static_cast<int>(index);
    const typename Model::Text oprnd = ds::OprndText<Model>(line, 1);
    if constexpr (Model::kHeap && Model::kWide) {
      if (!oprnd.empty()) line.OprndStrP[0] = oprnd;
    }
    const ds::Count count = ds::CountOf(oprnd);
    if (count.leftover) ReportReserve(member, i, member.leftover, count.value);
    SetDsLine<Model>(line, count.value);
    // Clearing first keeps the pass repeatable: words appended by an earlier word count are
    // replaced, not added to.
    line.vecWord.clear();
    // Only a count the word count has let through is reserved; any other shows as a mismatch.
    if (count.value <= ds::kMaxWordsBelowStack) ds::AppendZeroWords(line.vecWord, count.value);
    // Both sides are widened to 64 bits, so a negative word_kazu compares as negative: a count of
    // -3 leaves no words, -3 differs from 0, and the mismatch row is reported.
    if (static_cast<int64_t>(line.word_kazu) != static_cast<int64_t>(line.vecWord.size())) {
      ReportReserve(member, i, member.mismatch, 0);
    }
  });
  // Every report here is internal and counts nothing, so the result is always 0.
  return 0;
}

}  // namespace

int SetWordKazuAtDS_APCS(TCorrectScode& cs, int line) { return CountDsWords<ModelAP>(cs, line); }
int SetWordKazuAtDS_NACS(TCorrectScode& cs, int line) { return CountDsWords<ModelNA>(cs, line); }
int SetWordKazuAtDS_NWCS(TCorrectScode& cs, int line) { return CountDsWords<ModelNW>(cs, line); }
int SetWordKazuAtDS_NWPCS(TCorrectScode& cs, int line) { return CountDsWords<ModelWP>(cs, line); }

int SetMryInAtDS_APCS(int k) { return ReserveDsWords<ModelAP>(k, kReserveAP); }
int SetMryInAtDS_NWPCS(int k) { return ReserveDsWords<ModelWP>(k, kReserveWP); }
int SetMryInAtDS_NACS(TCorrectScode&, int k) { return ReserveDsWords<ModelNA>(k, kReserveNA); }
int SetMryInAtDS_NWCS(TCorrectScode&, int k) { return ReserveDsWords<ModelNW>(k, kReserveNW); }
