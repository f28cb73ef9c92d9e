#include "source/blanks_pass.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "common/text_model.h"
#include "common/text_utils.h"
#include "source/blanks_opgroups.h"
#include "source/blanks_text.h"
#include "source/comments_cut.h"
#include "source/edit_common.h"
#include "source/sign_blanks_check.h"

namespace {

enum class BlankStep {
  CutAtSemicolon,
  AllTabsToBlank,
  HalveBlankPairs,
  CutComment,
  TabToBlank,
  CollapseBlank,
  TrimAroundComma,
  TrimAroundEqual,  // narrow rows only
  Trim
};

constexpr int kMaxSteps = 6;
struct StepList {
  int count;
  BlankStep steps[kMaxSteps];
};

// The steps of each group in one text model, how far the comma step reaches, and whether a word
// outside the groups is reported.
struct BlankPassRow {
  StepList special;
  StepList dc;
  StepList grAdr;
  CommaReach commaReach;
  bool reportOther;
};

using S = BlankStep;
constexpr BlankPassRow kWidePass = {
    {4, {S::CutAtSemicolon, S::AllTabsToBlank, S::HalveBlankPairs, S::Trim}},
    {5, {S::CutComment, S::TabToBlank, S::CollapseBlank, S::TrimAroundComma, S::Trim}},
    {4, {S::CutComment, S::TabToBlank, S::CollapseBlank, S::Trim}},
    CommaReach::OutsideSpan,
    false,
};
constexpr BlankPassRow kNarrowPass = {
    {6, {S::CutAtSemicolon, S::AllTabsToBlank, S::HalveBlankPairs, S::TrimAroundComma, S::TrimAroundEqual, S::Trim}},
    {5, {S::CutComment, S::TabToBlank, S::CollapseBlank, S::TrimAroundComma, S::Trim}},
    {6, {S::CutComment, S::TabToBlank, S::CollapseBlank, S::TrimAroundComma, S::TrimAroundEqual, S::Trim}},
    CommaReach::BehindSpan,
    true,
};

const DualText kOtherReport[] = {DUAL("Prg. Error: "), DUAL(" is not an op code "), DUAL("defined in casl2.")};

std::string CutCommentText(std::string t) { return CutCommentA(std::move(t)); }
std::wstring CutCommentText(std::wstring t) { return CutCommentStrW(std::move(t)); }
std::string TrimAroundEqual(std::string t) { return TrimBlankAroundEqualA(std::move(t)); }
std::wstring TrimAroundEqual(std::wstring t) { return t; }  // no wide row has this step

template <class CharT>
std::basic_string<CharT> ApplyStep(BlankStep step, const BlankPassRow& row, std::basic_string<CharT> t) {
  switch (step) {
    case S::CutAtSemicolon: return CutAtSemicolonStr(std::move(t));
    case S::AllTabsToBlank: return AllTabsToBlank(std::move(t));
    case S::HalveBlankPairs: return HalveBlankPairs(std::move(t));
    case S::CutComment: return CutCommentText(std::move(t));
    case S::TabToBlank: return TabToBlankStr(std::move(t));
    case S::CollapseBlank: return CollapseBlankStr(std::move(t));
    case S::TrimAroundComma: return TrimBlankAroundComma(std::move(t), row.commaReach);
    case S::TrimAroundEqual: return TrimAroundEqual(std::move(t));
    case S::Trim: return TrimBackBlank(TrimFrontBlank(std::move(t)));
  }
  return t;
}

// The pass on one line; true when the line must be walked again at the next call: the pass
// reported its word, or changed its text (a changed text need not be final: each pass halves the
// blank pairs of the special group again). A line the pass left as it was and reported nothing
// for comes out of every later pass the same, until its word or text is written.
template <class Model>
bool TrimLine(const BlankPassRow& row, typename Model::Line& line) {
  using Char = typename Model::Char;
  if (line.OpStr.empty() || line.OprndComStr.empty()) return false;
  const StepList* steps = nullptr;
  switch (BlankGroupOf(line.OpStr)) {
    case BlankGroup::Special: steps = &row.special; break;
    case BlankGroup::Dc: steps = &row.dc; break;
    case BlankGroup::GrAdr: steps = &row.grAdr; break;
    case BlankGroup::Other: break;
  }
  if (steps == nullptr) {
    if (!row.reportOther) return false;
    Model::Out() << kOtherReport[0].Get<Char>() << line.OpStr << kOtherReport[1].Get<Char>()
                 << kOtherReport[2].Get<Char>() << console::endl;
    return true;
  }
  typename Model::Text t = line.OprndComStr;
  for (int i = 0; i < steps->count; ++i) t = ApplyStep(steps->steps[i], row, std::move(t));
  const bool changed = t != line.OprndComStr;
  line.OprndComStr = t;
  return changed;
}

// What a pass inside a program loop leaves for the next one of the same text model.
struct PassMemory {
  int program = -1;  // the loop's program at that pass; -1: none
  const void* store = nullptr;
  size_t size = 0;
  std::vector<size_t> again;  // ascending
};

}  // namespace

struct OprndComPassLoop::State {
  int program = -1;
  PassMemory wide;
  PassMemory narrow;
};

namespace {

using LoopState = OprndComPassLoop::State;
LoopState* g_loop = nullptr;

// Every line of the file, in order. Inside a loop, the pass right after the one for program k-1
// walks only the lines that one marked, and those of programs k-1 and k, which the loop's stages
// wrote since; every other line would come out as it is. Reports keep their line order.
template <class Model>
int TrimZenOprndCom(const BlankPassRow& row, PassMemory LoopState::*memoryOf) {
  auto& lines = Model::Lines();
  PassMemory* memory = g_loop != nullptr ? &(g_loop->*memoryOf) : nullptr;
  std::vector<size_t> walk;
  const bool follows = memory != nullptr && g_loop->program > 0 && memory->program == g_loop->program - 1 &&
                       memory->store == lines.data() && memory->size == lines.size();
  if (follows) {
    walk.swap(memory->again);
    for (int p : {g_loop->program - 1, g_loop->program}) {
      const edit::LineRange r = edit::PrgLines<Model>(*pBasicData, p, edit::EndLine::Included);
      for (size_t i = r.first; i < r.end; ++i) walk.push_back(i);
    }
    std::sort(walk.begin(), walk.end());
    walk.erase(std::unique(walk.begin(), walk.end()), walk.end());
  }
  std::vector<size_t> again;
  auto visit = [&](size_t i) {
    if (TrimLine<Model>(row, lines[i]) && memory != nullptr) again.push_back(i);
  };
  if (follows) {
    for (size_t i : walk) visit(i);
  } else {
    for (size_t i = 0; i < lines.size(); ++i) visit(i);
  }
  if (memory != nullptr) *memory = {g_loop->program, lines.data(), lines.size(), std::move(again)};
  return 0;
}

}  // namespace

int TrimZenOprndComNWCS() { return TrimZenOprndCom<ModelNW>(kWidePass, &LoopState::wide); }
int TrimZenOprndComNACS() { return TrimZenOprndCom<ModelNA>(kNarrowPass, &LoopState::narrow); }

OprndComPassLoop::OprndComPassLoop() : state_(std::make_unique<State>()), outer_(g_loop) {
  g_loop = state_.get();
}

OprndComPassLoop::~OprndComPassLoop() { g_loop = outer_; }

void OprndComPassLoop::AtProgram(int k) { state_->program = k; }
