#include "source/blanks_pass.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "oprnd_buffers_records.h"

namespace {

class BlanksPass : public hand::Fixture {
 protected:
  // Three programs as a stage loop sees them: a program's words appear when its turn comes, and
  // after the pass a later stage of the program writes one of its texts again. Inside a loop the
  // pass walks only what can change; its texts and reports must be those of whole-file passes.
  template <class Model>
  static std::vector<std::wstring> RunLoopScript(bool inLoop, int (*pass)()) {
    using hand::To;
    Reset(stage_test::kEnglish);
    const std::vector<std::vector<std::pair<std::wstring, std::wstring>>> prgs = {
        {{L"OUT", L"A        B"}, {L"LD", L"GR1,  A ;c"}, {L"ld", L"GR1 ,  A"}},
        {{L"DC", L"1 ,  2"}, {L"OUT", L"X    Y"}},
        {{L"NOP", L""}, {L"RET", L";note"}}};
    std::vector<int> starts;
    for (const auto& p : prgs) starts.push_back(hand::AddStartProgramOf<Model>(p));
    auto& lines = Model::Lines();
    std::vector<typename Model::Text> words;
    for (auto& line : lines) words.push_back(line.OpStr);
    for (size_t i = static_cast<size_t>(starts[1]); i < lines.size(); ++i) lines[i].OpStr.clear();

    std::optional<OprndComPassLoop> loop;
    if (inLoop) loop.emplace();
    std::vector<std::wstring> seen;
    for (int k = 0; k < static_cast<int>(prgs.size()); ++k) {
      if (loop) loop->AtProgram(k);
      const size_t first = static_cast<size_t>(starts[k]);
      const size_t end = first + prgs[k].size() + 2;
      for (size_t i = first; i < end; ++i) lines[i].OpStr = words[i];
      console::Capture cap;
      pass();
      std::wstring state = StrToWstr(cap.Text());
      for (const auto& line : lines) state += hand::Wide<Model>(line.OprndComStr) + L"|";
      seen.push_back(state);
      lines[first + 1].OprndComStr += To<Model>(L"  ,  Z     ");
    }
    return seen;
  }
};

struct GroupCase {
  const wchar_t* op;
  const wchar_t* in;
  const wchar_t* wide;    // after TrimZenOprndComNWCS
  const wchar_t* narrow;  // after TrimZenOprndComNACS
};

TEST_F(BlanksPass, RewritesTheOperandTextByInstructionGroup) {
  const GroupCase cases[] = {
      // register and address: comment cut, TABs and blank runs outside the span; the narrow pass
      // also removes blanks next to commas and before '=' behind the last apostrophe
      {L"LD", L"GR1, GR2 ;load", L"GR1, GR2", L"GR1, GR2"},
      {L"LD", L"GR1,\t\t='A\tB'  ;c", L"GR1, ='A\tB'", L"GR1, ='A\tB'"},
      {L"LD", L"GR1 ,  GR2", L"GR1 , GR2", L"GR1 , GR2"},
      {L"LD", L"'x' , =1", L"'x' , =1", L"'x',=1"},
      {L"JUMP", L"LOOP   ;again", L"LOOP", L"LOOP"},
      // a full-width blank is an ordinary character here, beside or inside a word
      {L"LD", L"GR1,\u3000A\u3000 ;c", L"GR1,\u3000A\u3000", L"GR1,\u3000A\u3000"},
      {L"LD", L"\u3000GR\u30001", L"\u3000GR\u30001", L"\u3000GR\u30001"},
      // DC: the comma step as well; commas inside the span keep their blanks
      {L"DC", L"'A, B' , 3", L"'A, B',3", L"'A, B',3"},
      {L"DC", L"'A', 'B'", L"'A', 'B'", L"'A', 'B'"},
      {L"DC", L"'A\tB'\t;c", L"'A\tB'", L"'A\tB'"},
      {L"DC", L"1 ,  2", L"1,2", L"1 , 2"},
      {L"DC", L"'x' =1", L"'x' =1", L"'x' =1"},
      // special: cut at any ';', every TAB a blank, blank pairs halved, trimmed
      {L"DS", L"BUF,LEN;rest", L"BUF,LEN", L"BUF,LEN"},
      {L"IN", L"'A;B'", L"'A", L"'A"},
      {L"OUT", L"BUF,\tLEN", L"BUF, LEN", L"BUF, LEN"},
      {L"START", L"BEGIN   X", L"BEGIN  X", L"BEGIN  X"},
      {L"RET", L";note", L"", L""},
      {L"RET", L"   ", L"", L""},
      // other words: unchanged
      {L"ld", L"GR1 ,  A ;c", L"GR1 ,  A ;c", L"GR1 ,  A ;c"},
  };
  for (const GroupCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << static_cast<int>(&c - cases));
    Reset(stage_test::kEnglish);
    hand::AddLineOf<ModelNW>(c.op, c.in);
    hand::AddLineOf<ModelNA>(WStrToStr(c.op), WStrToStr(c.in));
    console::Capture cap;
    EXPECT_EQ(TrimZenOprndComNWCS(), 0);
    EXPECT_EQ(LineW(0).OprndComStr, c.wide);
    EXPECT_EQ(cap.Text(), "");
    EXPECT_EQ(TrimZenOprndComNACS(), 0);
    EXPECT_EQ(pBasicData->vecSrcA[0].OprndComStr, WStrToStr(c.narrow));
  }
}

TEST_F(BlanksPass, NarrowPassReportsAWordOutsideTheGroupsAndGoesOn) {
  for (int lang : {stage_test::kEnglish, stage_test::kJapanese}) {
    Reset(lang);  // the line is in English whatever the language
    hand::AddLineOf<ModelNA>("ld", "GR1 ,  A ;c");
    hand::AddLineOf<ModelNA>("LDA", "");  // no text: not looked at
    hand::AddLineOf<ModelNA>("LD", "GR1,  A");
    console::Capture cap;
    EXPECT_EQ(TrimZenOprndComNACS(), 0);
    EXPECT_EQ(cap.Text(), "Prg. Error: ld is not an op code defined in casl2.\n");
    EXPECT_EQ(pBasicData->vecSrcA[0].OprndComStr, "GR1 ,  A ;c");
    EXPECT_EQ(pBasicData->vecSrcA[2].OprndComStr, "GR1, A");
    EXPECT_EQ(ErrorSum(), 0);
  }
}

TEST_F(BlanksPass, LeavesLinesWithoutWordOrText) {
  hand::AddLine(L"", L"GR1,  A ;c");
  hand::AddLine(L"LD", L"");
  hand::AddLineOf<ModelNA>("", "GR1,  A ;c");
  EXPECT_EQ(TrimZenOprndComNWCS(), 0);
  EXPECT_EQ(TrimZenOprndComNACS(), 0);
  EXPECT_EQ(LineW(0).OprndComStr, L"GR1,  A ;c");
  EXPECT_EQ(LineW(1).OprndComStr, L"");
  EXPECT_EQ(pBasicData->vecSrcA[0].OprndComStr, "GR1,  A ;c");
}

TEST_F(BlanksPass, WorksOnEveryLineSoEachCallHalvesSpecialBlanksAgain) {
  hand::AddStartProgram({{L"OUT", L"A    B"}, {L"LD", L"GR1,   A"}});
  hand::AddStartProgram({{L"NOP", L""}});
  hand::AddStartProgramOf<ModelNA>({{L"OUT", L"A    B"}});
  hand::AddStartProgramOf<ModelNA>({{L"NOP", L""}});
  EXPECT_EQ(TrimZenOprndComNWCS(), 0);  // called for program 0
  EXPECT_EQ(TrimZenOprndComNACS(), 0);
  EXPECT_EQ(LineW(1).OprndComStr, L"A  B");
  EXPECT_EQ(LineW(2).OprndComStr, L"GR1, A");
  EXPECT_EQ(pBasicData->vecSrcA[1].OprndComStr, "A  B");
  EXPECT_EQ(TrimZenOprndComNWCS(), 0);  // and again for program 1
  EXPECT_EQ(TrimZenOprndComNACS(), 0);
  EXPECT_EQ(LineW(1).OprndComStr, L"A B");
  EXPECT_EQ(LineW(2).OprndComStr, L"GR1, A");
  EXPECT_EQ(pBasicData->vecSrcA[1].OprndComStr, "A B");
}

TEST_F(BlanksPass, InAProgramLoopGivesWhatWholeFilePassesGive) {
  const std::vector<std::wstring> wide = RunLoopScript<ModelNW>(false, TrimZenOprndComNWCS);
  EXPECT_EQ(RunLoopScript<ModelNW>(true, TrimZenOprndComNWCS), wide);
  EXPECT_EQ(wide.back(), L"|A B , Z|GR1, A|GR1 ,  A|||1,2,Z|X Y||||||");  // OUT of program 0 halved at each call

  const std::vector<std::wstring> narrow = RunLoopScript<ModelNA>(false, TrimZenOprndComNACS);
  EXPECT_EQ(RunLoopScript<ModelNA>(true, TrimZenOprndComNACS), narrow);
  const std::wstring report = L"Prg. Error: ld is not an op code defined in casl2.\n";
  EXPECT_EQ(narrow.back().substr(0, report.size()), report);
}

}  // namespace
