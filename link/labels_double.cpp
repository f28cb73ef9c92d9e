/*
 * Finds duplicate labels in three storage forms. Each member gathers the program's labels in line
 * order, and names::NextSame gives each one the index of the next equal label, negative for none.
 * ReportDoubles reports each labelled line that has one, naming both lines. The record members
 * stop after the first pair and return -1; the char-array member reports every pair and returns 0.
 */
#include "link/labels_double.h"

#include <cstdint>
#include <string>
#include <vector>

#include "common/basic_data.h"
#include "common/correct_scode.h"
#include "common/globals.h"
#include "common/text_model.h"
#include "link/labels_messages.h"
#include "link/name_rules.h"

namespace {

// Reports the pairs of equal labels among lines first..end-1; labelAt(i) gives line i's label
// (empty: none). Stops after the first pair unless `all`. Whether a pair was reported.
template <class CharT, class LabelAtFn>
bool ReportDoubles(TCorrectScode& cs, int64_t first, int64_t end, LabelAtFn labelAt, const lexmsg::Message& msg,
                   bool all) {
  const int64_t from = first < 0 ? 0 : first;
  std::vector<std::basic_string<CharT>> labels;
  for (int64_t i = from; i < end; ++i) labels.push_back(labelAt(i));
  const std::vector<int64_t> next = names::NextSame(labels);
  bool reported = false;
  for (size_t k = 0; k < labels.size(); ++k) {
    const std::basic_string<CharT>& x = labels[k];
    // An empty entry is no label, so lines without one never form a pair.
    if (x.empty() || next[k] < 0) continue;
    const int64_t i = from + static_cast<int64_t>(k);
    const int64_t j = from + next[k];
    lexmsg::Slots<CharT> s = names::SlotsOf(cs, static_cast<int32_t>(i), x);
    // The second line is shown 1-based: from 10 and next[k] 4 give j 14 and LNK_LINENR2 15, while
    // line2 keeps 14.
    s.Set(LNK_LINENR2, IntToText<CharT>(static_cast<int32_t>(j + 1)));
    s.line2 = static_cast<int32_t>(j);
    lexmsg::Emit(cs, msg, s);
    reported = true;
    if (!all) break;
  }
  return reported;
}

template <class Model>
int CkLabelDouble(TCorrectScode& cs, int first, int last, const lexmsg::Message& msg) {
  const auto& lines = Model::Lines();
  const int64_t size = static_cast<int64_t>(lines.size());
  // end is one past last, capped at the store size.
  const int64_t end = int64_t{last} + 1 < size ? int64_t{last} + 1 : size;
  auto labelAt = [&](int64_t i) { return lines[static_cast<size_t>(i)].LabelStr; };
  return ReportDoubles<typename Model::Char>(cs, first, end, labelAt, msg, false) ? -1 : 0;
}

}  // namespace

int CkLabelDoubleNWCS(TCorrectScode& cs, int first, int last) {
  return CkLabelDouble<ModelNW>(cs, first, last, labels::kDoubleW);
}
int CkLabelDoubleNACS(TCorrectScode& cs, int first, int last) {
  return CkLabelDouble<ModelNA>(cs, first, last, labels::kDoubleNarrow);
}

int CkLabelDoubleGN(TCorrectScode& cs, int first, int last) {
  const int64_t end = int64_t{last} + 1 < kLineTableN ? int64_t{last} + 1 : kLineTableN;
  auto labelAt = [&](int64_t i) {
    std::string x = names::FieldText(cs.LabelChH[i], kLabelField);
    return x.size() == 1 && IsBlankOrTab(x[0]) ? std::string() : x;
  };
  // With equal labels on lines a, b and c, this reports a with b and b with c.
  ReportDoubles<char>(cs, first, end, labelAt, labels::kDoubleNarrow, true);
  return 0;
}
