#include "source/blanks_pass.h"

#include <string>

#include "common/text_model.h"
#include "common/text_utils.h"
#include "source/blanks_opgroups.h"
#include "source/blanks_text.h"
#include "source/comments_cut.h"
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

template <class Model>
int TrimZenOprndCom(const BlankPassRow& row) {
  using Char = typename Model::Char;
  for (auto& line : Model::Lines()) {
    if (line.OpStr.empty() || line.OprndComStr.empty()) continue;
    const StepList* steps = nullptr;
    switch (BlankGroupOf(line.OpStr)) {
      case BlankGroup::Special: steps = &row.special; break;
      case BlankGroup::Dc: steps = &row.dc; break;
      case BlankGroup::GrAdr: steps = &row.grAdr; break;
      case BlankGroup::Other: break;
    }
    if (steps == nullptr) {
      if (row.reportOther) {
        Model::Out() << kOtherReport[0].Get<Char>() << line.OpStr << kOtherReport[1].Get<Char>()
                     << kOtherReport[2].Get<Char>() << console::endl;
      }
      continue;
    }
    typename Model::Text t = line.OprndComStr;
    for (int i = 0; i < steps->count; ++i) t = ApplyStep(steps->steps[i], row, std::move(t));
    line.OprndComStr = t;
  }
  return 0;
}

}  // namespace

int TrimZenOprndComNWCS() { return TrimZenOprndCom<ModelNW>(kWidePass); }
int TrimZenOprndComNACS() { return TrimZenOprndCom<ModelNA>(kNarrowPass); }
