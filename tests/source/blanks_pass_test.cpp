#include "source/blanks_pass.h"

#include <gtest/gtest.h>

#include "oprnd_buffers_records.h"

namespace {

class BlanksPass : public hand::Fixture {};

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

}  // namespace
