/*
 * Checks where programs begin and end, for the wide and narrow record models and the char-array
 * cells. Layout tests one program's START and END texts, and LayoutRows picks the messages of each
 * member. LayoutRecords adds bounds checks and, on success, stamps the program number on the
 * program's lines. Between scans the lines between each END and the next START and stops at the
 * first line holding other text. BetweenMember picks whether a TAB counts as a blank, whether a
 * position report comes first, and which messages are used.
 */
#include "link/prg_layout.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "common/basic_data.h"
#include "common/correct_scode.h"
#include "common/text_model.h"
#include "common/text_utils.h"
#include "link/prg_layout_messages.h"
#include "link/start_end_scan.h"

namespace layout {
namespace {

using startend::Texts;
using startend::View;

struct LayoutRows {
  const Message& noLabel;
  const Message& endLabel;
};

const LayoutRows kLayoutW = {kNoLabel, kEndLabel};
const LayoutRows kLayoutA = {kNoLabel, kEndLabelA};
const LayoutRows kLayoutN = {kNoLabelN, kEndLabelA};

// 0 when the START text s (line si) begins with neither a blank nor a TAB and the END text e
// (line ei) with one; else 1.
template <class CharT>
int Layout(TCorrectScode& cs, int si, View<CharT> s, int ei, View<CharT> e, const LayoutRows& rows) {
  // An empty START text gives 1 without a report, and so does an empty END text below once START
  // has passed.
  if (s.empty()) return 1;
  if (IsBlankOrTab(s.front())) {
    lexmsg::Emit(cs, rows.noLabel, lexmsg::Slots<CharT>(cs, si));
    return 1;
  }
  if (e.empty()) return 1;
  if (!IsBlankOrTab(e.front())) {
    lexmsg::Emit(cs, rows.endLabel, lexmsg::Slots<CharT>(cs, ei));
    return 1;
  }
  return 0;
}

template <class Model>
int LayoutRecords(TCorrectScode& cs, int k, const LayoutRows& rows) {
  using CharT = typename Model::Char;
  auto& prgs = Model::Prgs();
  auto& lines = Model::Lines();
  if (k < 0 || static_cast<size_t>(k) >= prgs.size()) return 1;
  const int s = prgs[k].StartLine;
  const int e = prgs[k].EndLine;
  if (s < 0 || e < s || static_cast<size_t>(e) >= lines.size()) return 1;
  const int r = Layout<CharT>(cs, s, lines[s].SrcStr, e, lines[e].SrcStr, rows);
  if (r == 0) {
    // Lines s to e-1 get the number k; the END line keeps the PrgNo it had.
    for (int i = s; i < e; ++i) lines[i].PrgNo = k;
  }
  return r;
}

// tabIsBlank makes a TAB count as a blank (false for the char array); showWhere emits kStrayWhere
// before the report itself.
struct BetweenMember {
  bool tabIsBlank;
  bool showWhere;
  const Message& stray;
  const Message& strayZen;
};

const BetweenMember kBetweenW = {true, false, kStray, kStrayZen};
const BetweenMember kBetweenA = {true, true, kStrayA, kStrayZenA};
const BetweenMember kBetweenN = {false, true, kStrayN, kStrayZenN};

// (START line, END line) of each program, in file order.
using Bounds = std::vector<std::pair<int, int>>;

template <class CharT>
int Between(TCorrectScode& cs, const Texts<CharT>& lines, const Bounds& prgs, const BetweenMember& m) {
  auto skipped = [&m](CharT c) { return c == CharT(' ') || (m.tabIsBlank && c == CharT('\t')); };
  for (size_t k = 1; k < prgs.size(); ++k) {
    // The gap runs from the line after the previous END up to the line before this START, clipped
    // to the texts. When an END lies at or after the next START, the range is empty and the inner
    // loop does not run.
    const int from = std::max(prgs[k - 1].second + 1, 0);
    const int to = std::min(prgs[k].first, static_cast<int>(lines.size()));
    for (int i = from; i < to; ++i) {
      const View<CharT> t = lines[i];
      // A blank or a TAB is never the second byte of a two-byte character.
      size_t first = 0;
      while (first < t.size() && skipped(t[first])) ++first;
      if (first == t.size()) continue;
      size_t last = t.size() - 1;
      while (skipped(t[last])) --last;
      const std::basic_string<CharT> x(t.substr(first, last - first + 1));
      if (m.showWhere) {
        lexmsg::Slots<CharT> where(cs, i);
        where.Set(LAYOUT_FIRST, IntToText<CharT>(static_cast<int32_t>(first)))
            .Set(LAYOUT_LAST, IntToText<CharT>(static_cast<int32_t>(last)))
            .Set(LAYOUT_SIZE, IntToText<CharT>(static_cast<int32_t>(x.size())))
            .Set(LAYOUT_LINE, std::basic_string<CharT>(t))
            .Set(MSG_TOKEN, x);
        lexmsg::Emit(cs, kStrayWhere, where);
      }
      // A trimmed text that is exactly one full-width blank picks the strayZen message.
      const bool zen = x == DUAL("　").Get<CharT>();
      lexmsg::Emit(cs, zen ? m.strayZen : m.stray, lexmsg::Slots<CharT>(cs, i).Set(MSG_QTOKEN, QuoteStr(x)));
      // Only the first stray line in the whole file is reported; the rest are never looked at.
      return -1;
    }
  }
  return 0;
}

template <class Model>
int BetweenRecords(TCorrectScode& cs, const BetweenMember& m) {
  Bounds prgs;
  for (const auto& prg : Model::Prgs()) prgs.emplace_back(prg.StartLine, prg.EndLine);
  return Between(cs, startend::WorkTexts(Model::Lines()), prgs, m);
}

}  // namespace
}  // namespace layout

int StartEndNWCS(TCorrectScode& cs, int k) { return layout::LayoutRecords<ModelWP>(cs, k, layout::kLayoutW); }
int StartEndNACS(TCorrectScode& cs, int k) { return layout::LayoutRecords<ModelNA>(cs, k, layout::kLayoutA); }

int StartEndCS(TCorrectScode& cs, int p) {
  if (p < 0 || p >= kPrgTableN) return 1;
  const int s = pBasicData->StartLineN[p];
  const int e = pBasicData->EndLineN[p];
  // The char-array member takes program p's lines from TBasicData's StartLineN and EndLineN, not
  // from the checker's own tables.
  return layout::Layout<char>(cs, s, startend::CellText(s), e, startend::CellText(e), layout::kLayoutN);
}

int IsAnySrcOutsideSartEndNWCS(TCorrectScode& cs) { return layout::BetweenRecords<ModelWP>(cs, layout::kBetweenW); }
int IsAnySrcOutsideSartEndNACS(TCorrectScode& cs) { return layout::BetweenRecords<ModelNA>(cs, layout::kBetweenA); }

int IsThereAnySrcOutsideSartEndInMultPrgsCS(TCorrectScode& cs) {
  layout::Bounds prgs;
  const int n = std::min(pBasicData->PrgKazuInFile, kPrgTableN);
  for (int k = 0; k < n; ++k) prgs.emplace_back(cs.PrgStartLine[k], cs.PrgEndLine[k]);
  return layout::Between(cs, startend::CellTexts(), prgs, layout::kBetweenN);
}
