#include "source/blanks_pass.h"

#include <gtest/gtest.h>

#include "oprnd_buffers_records.h"

namespace {

class BlanksPass : public hand::Fixture {};

struct GroupCase {
  const wchar_t* op;
  const wchar_t* in;
  const wchar_t* out;
};

TEST_F(BlanksPass, RewritesTheOperandTextByInstructionGroup) {
  const GroupCase cases[] = {
      // register and address: comment cut, TABs and blank runs outside the span, no comma step
      {L"LD", L"GR1, GR2 ;load", L"GR1, GR2"},
      {L"LD", L"GR1,\t\t='A\tB'  ;c", L"GR1, ='A\tB'"},
      {L"JUMP", L"LOOP   ;again", L"LOOP"},
      // DC: the comma step as well; commas inside the span keep their blanks
      {L"DC", L"'A, B' , 3", L"'A, B',3"},
      {L"DC", L"'A', 'B'", L"'A', 'B'"},
      {L"DC", L"'A\tB'\t;c", L"'A\tB'"},
      {L"DC", L"1 ,  2", L"1,2"},
      // special: cut at any ';', every TAB a blank, blank pairs halved, trimmed
      {L"DS", L"BUF,LEN;rest", L"BUF,LEN"},
      {L"IN", L"'A;B'", L"'A"},
      {L"OUT", L"BUF,\tLEN", L"BUF, LEN"},
      {L"START", L"BEGIN   X", L"BEGIN  X"},
      {L"RET", L";note", L""},
      {L"RET", L"   ", L""},
      // other words: unchanged, nothing printed
      {L"ld", L"GR1 ,  A ;c", L"GR1 ,  A ;c"},
  };
  for (const GroupCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << static_cast<int>(&c - cases));
    Reset(stage_test::kEnglish);
    hand::AddLine(c.op, c.in);
    console::Capture cap;
    EXPECT_EQ(TrimZenOprndComNWCS(), 0);
    EXPECT_EQ(LineW(0).OprndComStr, c.out);
    EXPECT_EQ(cap.Text(), "");
  }
}

TEST_F(BlanksPass, LeavesLinesWithoutWordOrText) {
  hand::AddLine(L"", L"GR1,  A ;c");
  hand::AddLine(L"LD", L"");
  EXPECT_EQ(TrimZenOprndComNWCS(), 0);
  EXPECT_EQ(LineW(0).OprndComStr, L"GR1,  A ;c");
  EXPECT_EQ(LineW(1).OprndComStr, L"");
}

TEST_F(BlanksPass, WorksOnEveryLineSoEachCallHalvesSpecialBlanksAgain) {
  hand::AddStartProgram({{L"OUT", L"A    B"}, {L"LD", L"GR1,   A"}});
  hand::AddStartProgram({{L"NOP", L""}});
  EXPECT_EQ(TrimZenOprndComNWCS(), 0);  // called for program 0
  EXPECT_EQ(LineW(1).OprndComStr, L"A  B");
  EXPECT_EQ(LineW(2).OprndComStr, L"GR1, A");
  EXPECT_EQ(TrimZenOprndComNWCS(), 0);  // and again for program 1
  EXPECT_EQ(LineW(1).OprndComStr, L"A B");
  EXPECT_EQ(LineW(2).OprndComStr, L"GR1, A");
}

}  // namespace
