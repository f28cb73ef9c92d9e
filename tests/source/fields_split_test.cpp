#include "source/fields_split.h"

#include <gtest/gtest.h>

#include <string>

#include "stage_fixture.h"

namespace {

using stage_test::Pipe;
using stage_test::StageFixture;

class FieldSplit : public StageFixture {};

struct FieldCase {
  const wchar_t* work;
  const wchar_t* label;
  const wchar_t* afterLabel;
  const wchar_t* op;
  const wchar_t* oprndCom;
};

TEST_F(FieldSplit, SplitsLabelWordAndOperandText) {
  const FieldCase cases[] = {
      {L"LABEL", L"LABEL", L"", L"", L"old"},  // a label alone keeps its old operand text
      {L" LD GR1,A", L"", L"LD GR1,A", L"LD", L"GR1,A"},
      {L"LBL\tLD\t\tGR1,A", L"LBL", L"LD\t\tGR1,A", L"LD", L"GR1,A"},
      {L"\x3000LBL LD GR1", L"\x3000LBL", L"LD GR1", L"LD", L"GR1"},
      {L" RET", L"", L"RET", L"RET", L""},
      {L" RET  ", L"", L"RET  ", L"RET", L""},
      {L" LD GR1,A ", L"", L"LD GR1,A ", L"LD", L"GR1,A "},
      {L"L  \t LD \x3000GR1", L"L", L"LD \x3000GR1", L"LD", L"\x3000GR1"},
  };
  for (Pipe pipe : {Pipe::WP, Pipe::NW}) {
    for (const FieldCase& c : cases) {
      Reset(stage_test::kEnglish);
      LoadW(L" START\nx\n END\n");
      AddProgram(0, 2);
      LineW(1).WorkStr = c.work;
      LineW(1).OprndComStr = L"old";
      RunRow(stage_test::kRowFields, 0, pipe);
      const SrcDataW& line = LineW(1);
      EXPECT_EQ(line.LabelStr, c.label) << "case " << &c - cases;
      EXPECT_EQ(line.AfterLabelStr, c.afterLabel) << "case " << &c - cases;
      EXPECT_EQ(line.OpStr, c.op) << "case " << &c - cases;
      EXPECT_EQ(line.OprndComStr, c.oprndCom) << "case " << &c - cases;
      EXPECT_EQ(ErrorSum(), 0);
    }
  }
}

TEST_F(FieldSplit, EmptyWorkingTextKeepsFieldsButLosesItsWord) {
  LoadW(L" START\nx\n END\n");
  AddProgram(0, 2);
  SrcDataW& line = LineW(1);
  line.WorkStr.clear();
  line.LabelStr = L"L";
  line.OprndComStr = L"GR1";
  line.OpStr = L"LD";
  SplitFieldsPrgW(0);
  EXPECT_EQ(line.LabelStr, L"L");
  EXPECT_EQ(line.AfterLabelStr, L"");
  EXPECT_EQ(line.OpStr, L"");
  EXPECT_EQ(line.OprndComStr, L"GR1");
}

TEST_F(FieldSplit, StartAndEndLinesAreSplitToo) {
  Prepare(L"PRG START\n RET\n END\n", stage_test::kRowFields);
  EXPECT_EQ(LineW(0).LabelStr, L"PRG");
  EXPECT_EQ(LineW(0).OpStr, L"START");
  EXPECT_EQ(LineW(2).OpStr, L"END");
}

std::wstring Source(std::initializer_list<size_t> operandLengths) {
  std::wstring src = L"P START\n";
  for (size_t n : operandLengths) src += L" DC " + std::wstring(n, L'9') + L"\n";
  return src + L" END\n";
}

TEST_F(FieldSplit, InlineCopyTakes225CharactersAndWarnsOncePerProgram) {
  console::Capture cap;
  Prepare(Source({225}), stage_test::kRowFields, Pipe::NW);
  EXPECT_EQ(cap.Text(), "");
  EXPECT_EQ(std::wstring(LineW(1).OprndComChWH), std::wstring(225, L'9'));

  Reset(stage_test::kEnglish);
  cap.Clear();
  Prepare(Source({3, 226, 300}) + Source({240}), stage_test::kRowFields, Pipe::NW);
  EXPECT_EQ(cap.Text(),
            u8"Warning: line 3: There are 226 characters in the line. The Spec. of velmora has a length limit for "
            u8"every line. The assembler reads 225 characters or less a line. This might have caused an error for "
            u8"all your intention. \n"
            u8"Warning: line 7: There are 240 characters in the line. The Spec. of velmora has a length limit for "
            u8"every line. The assembler reads 225 characters or less a line. This might have caused an error for "
            u8"all your intention. \n");
  EXPECT_EQ(std::wstring(LineW(1).OprndComChWH), L"999");
  EXPECT_EQ(std::wstring(LineW(2).OprndComChWH), std::wstring(225, L'9'));
  EXPECT_EQ(LineW(2).OprndComStr, std::wstring(226, L'9'));  // the text itself stays whole
  EXPECT_EQ(std::wstring(LineW(3).OprndComChWH), std::wstring(225, L'9'));
  EXPECT_EQ(ErrorSum() + pCorrectScode->WarningKazu + pBasicData->WarningKazu, 0);
  EXPECT_TRUE(Collected().empty());
}

TEST_F(FieldSplit, LongLineWarningInJapanese) {
  Reset(stage_test::kJapanese);
  console::Capture cap;
  Prepare(Source({230}), stage_test::kRowFields, Pipe::NW);
  EXPECT_EQ(cap.Text(), u8"警告: 2行目：velmoraの仕様よりも長い行がある。 230 文字ある。225 文字まで読取り、"
                        u8"それ以降の文字は読み捨てる。\n");
}

TEST_F(FieldSplit, HeapCopyTakesTheWholeText) {
  console::Capture cap;
  Prepare(Source({600, 0}), stage_test::kRowFields, Pipe::WP);
  const SrcDataW& line = LineW(1);
  EXPECT_EQ(line.OprndComLen, 600u);
  EXPECT_EQ(line.OprndComChHP.Size(), 625u);
  EXPECT_EQ(std::wstring(line.OprndComChHP.Get()), std::wstring(600, L'9'));
  EXPECT_EQ(line.OprndComAllocKazu, 1);
  EXPECT_EQ(std::wstring(LineW(2).OprndComChHP.Get()), L"");  // " DC " alone: empty text
  EXPECT_EQ(LineW(2).OprndComChHP.Size(), 25u);
  EXPECT_EQ(cap.Text(), "");

  TakeOutOprndComStrNWP2BD(*pBasicData, 0);  // a new buffer replaces the old one
  EXPECT_EQ(LineW(1).OprndComAllocKazu, 1);
  EXPECT_EQ(std::wstring(LineW(1).OprndComChHP.Get()), std::wstring(600, L'9'));
}

TEST_F(FieldSplit, HeapCopyNeverWritesIntoAMissingOrShortBuffer) {
  SrcDataW line;
  line.OprndComStr = L"GR1,A";
  EXPECT_EQ(CopyOprndComToHeap(*pBasicData, line), -1);
  EXPECT_EQ(line.OprndComChHP.Get(), nullptr);
  EXPECT_EQ(pBasicData->ErrorKazu, 1);

  ASSERT_TRUE(line.OprndComChHP.Allocate(5));  // no room for the terminator
  EXPECT_EQ(CopyOprndComToHeap(*pBasicData, line), -1);
  EXPECT_EQ(line.OprndComChHP.Get()[0], L'\0');
  EXPECT_EQ(pBasicData->ErrorKazu, 2);

  ASSERT_TRUE(line.OprndComChHP.Allocate(6));
  EXPECT_EQ(CopyOprndComToHeap(*pBasicData, line), 0);
  EXPECT_EQ(std::wstring(line.OprndComChHP.Get()), L"GR1,A");
  EXPECT_EQ(pBasicData->ErrorKazu, 2);
}

TEST_F(FieldSplit, WorkingTextAndTrimLeaveTheEndLineAlone) {
  Prepare(L"P START\n LD GR1, A \t;c\n END ;e\n", stage_test::kRowFields);
  EXPECT_EQ(LineW(1).OprndComStr, L"GR1, A  ");
  EXPECT_EQ(CopyOprndComToWorkW(0), 0);
  EXPECT_EQ(LineW(0).WorkStr, L"");
  EXPECT_EQ(LineW(1).WorkStr, L"GR1, A  ");
  EXPECT_EQ(LineW(2).WorkStr, L" END ;e");
  LineW(2).OprndComStr = L" ;e ";
  EXPECT_EQ(TrimLinePrgW(0), 0);
  EXPECT_EQ(LineW(1).OprndComStr, L"GR1, A");
  EXPECT_EQ(LineW(2).OprndComStr, L" ;e ");
}

}  // namespace
