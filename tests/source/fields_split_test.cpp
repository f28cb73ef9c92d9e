/*
 * Tests how working text is split into label, text after the label, instruction word and
 * operand-and-comment text, over four pipes. The tests also cover the copies of the operand text.
 * The inline copy takes at most 225 characters and warns for the first overlong line of each
 * program. The heap copy takes the whole text into a buffer sized from its length. Copying operand
 * text to the working text and trimming it leave START and END alone. For char-array rows, the
 * operand field is the text after the second blank, and the DC/DS block is skipped.
 */
#include "source/fields_split.h"

#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <string>
#include <utility>

#include "stage_fixture.h"

namespace {

using stage_test::Pipe;
using stage_test::StageFixture;

class FieldSplit : public StageFixture {};

// One working text and the label, text after the label, word and operand-and-comment text expected
// from it.
struct FieldCase {
  const wchar_t* work;
  const wchar_t* label;
  const wchar_t* afterLabel;
  const wchar_t* op;
  const wchar_t* oprndCom;
};

// Traced example: "LBL\tLD\t\tGR1,A" gives label "LBL", text after the label "LD\t\tGR1,A", word
// "LD" and operand text "GR1,A". A leading blank means there is no label. U+3000 belongs to the
// label or the operand, not to a separator, and trailing blanks stay in the operand text.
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
  for (Pipe pipe : {Pipe::WP, Pipe::NW, Pipe::NA, Pipe::AP}) {
    for (const FieldCase& c : cases) {
      SCOPED_TRACE(testing::Message() << "case " << &c - cases << " pipe " << static_cast<int>(pipe));
      Reset(stage_test::kEnglish);
      Load(L" START\nx\n END\n", pipe);
      AddProgram(0, 2, pipe);
      SetFieldOf(pipe, 1, c.work, [](auto& l, auto t) { l.WorkStr = t; });
      // "old" is preset so the label-only case can show that a missing operand leaves this text
      // alone.
      SetFieldOf(pipe, 1, L"old", [](auto& l, auto t) { l.OprndComStr = t; });
      RunRow(stage_test::kRowFields, 0, pipe);
      EXPECT_EQ(FieldOf(pipe, 1, [](auto& l) { return l.LabelStr; }), c.label);
      EXPECT_EQ(FieldOf(pipe, 1, [](auto& l) { return l.AfterLabelStr; }), c.afterLabel);
      EXPECT_EQ(FieldOf(pipe, 1, [](auto& l) { return l.OpStr; }), c.op);
      EXPECT_EQ(FieldOf(pipe, 1, [](auto& l) { return l.OprndComStr; }), c.oprndCom);
      EXPECT_EQ(ErrorSum(), 0);
      // In the narrow pipes the split fills neither the inline array nor the heap buffer.
      if (stage_test::IsNarrow(pipe)) {  // the narrow split makes no copy of the text
        EXPECT_EQ(LineA(1).OprndComChH[0], '\0');
        EXPECT_EQ(LineA(1).OprndComChHP.Get(), nullptr);
      }
    }
  }
}

// An empty working text clears the word and the text after the label but keeps the label and
// operand text. The same holds for the wide and the NA records.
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

  LoadA(u8" START\nx\n END\n");
  AddProgram(0, 2, Pipe::NA);
  SrcDataA& lineA = LineA(1);
  lineA.WorkStr.clear();
  lineA.LabelStr = "L";
  lineA.OprndComStr = "GR1";
  lineA.OpStr = "LD";
  SplitFieldsPrgA(0);
  EXPECT_EQ(lineA.LabelStr, "L");
  EXPECT_EQ(lineA.AfterLabelStr, "");
  EXPECT_EQ(lineA.OpStr, "");
  EXPECT_EQ(lineA.OprndComStr, "GR1");
}

// The split also covers the START and END lines of a program.
TEST_F(FieldSplit, StartAndEndLinesAreSplitToo) {
  Prepare(L"PRG START\n RET\n END\n", stage_test::kRowFields);
  EXPECT_EQ(LineW(0).LabelStr, L"PRG");
  EXPECT_EQ(LineW(0).OpStr, L"START");
  EXPECT_EQ(LineW(2).OpStr, L"END");
}

// Builds one program with a DC line for each length, the operand being that many '9's. For
// example, Source({3}) gives "P START\n DC 999\n END\n".
std::wstring Source(std::initializer_list<size_t> operandLengths, const std::wstring& name = L"P") {
  std::wstring src = name + L" START\n";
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
  Prepare(Source({3, 226, 300}) + Source({240}, L"Q"), stage_test::kRowFields, Pipe::NW);
  EXPECT_EQ(cap.Text(),
            u8"Warning: line 3: There are 226 characters in the line. The Spec. of velmora has a length limit for "
            u8"every line. The assembler reads 225 characters or less a line. This might have caused an error for "
            u8"all your intention. \n"
            u8"Warning: line 7: There are 240 characters in the line. The Spec. of velmora has a length limit for "
            u8"every line. The assembler reads 225 characters or less a line. This might have caused an error for "
            u8"all your intention. \n");
  EXPECT_EQ(std::wstring(LineW(1).OprndComChWH), L"999");
  EXPECT_EQ(std::wstring(LineW(2).OprndComChWH), std::wstring(225, L'9'));
  // Only the inline copy is cut; the operand text itself keeps all 226 characters.
  EXPECT_EQ(LineW(2).OprndComStr, std::wstring(226, L'9'));  // the text itself stays whole
  EXPECT_EQ(std::wstring(LineW(3).OprndComChWH), std::wstring(225, L'9'));
  // The long-line warning is printed but never counted or collected.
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

// The buffer holds the text length plus 25, so 600 characters give 625 and an empty operand gives
// 25.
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

  // Copying program 0 again replaces the buffer, so the allocation count stays at 1.
  TakeOutOprndComStrNWP2BD(*pBasicData, 0);  // a new buffer replaces the old one
  EXPECT_EQ(LineW(1).OprndComAllocKazu, 1);
  EXPECT_EQ(std::wstring(LineW(1).OprndComChHP.Get()), std::wstring(600, L'9'));
}

// A missing buffer, or one without room for the terminator, returns -1 and adds one error. The
// short buffer gets only a terminator at index 0, and five characters need a buffer of six.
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
  for (Pipe pipe : {Pipe::WP, Pipe::NA}) {
    Reset(stage_test::kEnglish);
    Prepare(L"P START\n LD GR1, A \t;c\n END ;e\n", stage_test::kRowFields, pipe);
    auto oprndCom = [pipe](size_t i) { return FieldOf(pipe, i, [](auto& l) { return l.OprndComStr; }); };
    auto work = [pipe](size_t i) { return FieldOf(pipe, i, [](auto& l) { return l.WorkStr; }); };
    EXPECT_EQ(oprndCom(1), L"GR1, A  ");
    EXPECT_EQ(pipe == Pipe::WP ? CopyOprndComToWorkW(0) : CopyOprndComToWorkA(0), 0);
    EXPECT_EQ(work(0), L"");
    EXPECT_EQ(work(1), L"GR1, A  ");
    EXPECT_EQ(work(2), L" END ;e");
    SetFieldOf(pipe, 2, L" ;e ", [](auto& l, auto t) { l.OprndComStr = t; });
    EXPECT_EQ(pipe == Pipe::WP ? TrimLinePrgW(0) : TrimLinePrgA(0), 0);
    EXPECT_EQ(oprndCom(1), L"GR1, A");
    EXPECT_EQ(oprndCom(2), L" ;e ");
  }
}

// Char-array rows: the text after the second blank or TAB (each one counts) is the operand field.
TEST_F(FieldSplit, CharRowOperandFieldAfterTheSecondBlank) {
  const std::pair<const char*, const char*> cases[] = {
      {" LD GR1,A", "GR1,A"},
      {"LBL LD GR1,A", "GR1,A"},
      {"LBL\tLD\tGR1,A", "GR1,A"},
      {"  LD GR1", "LD GR1"},
      {" RET", "old"},
      {"LBL RET ", ""},
      {"", "old"},
      {u8"\u3000 LD \u3000GR1", u8"\u3000GR1"},
  };
  for (const auto& c : cases) {
    // The row is stored in CP932, as the char-array tables hold it.
    std::strcpy(pBasicData->SrcLineChH[1], Cp932(std::string(c.first)).c_str());
    std::strcpy(pCorrectScode->OprndChH[1][0], "old");
    pCorrectScode->PrgStartLine[0] = 0;
    // Program 0 spans rows 0 to 2.
    SetPrgEndLineN(0, 2);
    EXPECT_EQ(CopyOprndFieldChH(*pCorrectScode, 0), 0);
    EXPECT_EQ(Utf8(OprndN(1)), c.second) << c.first;
  }
}

// Rows 2 and 3, from the DC line on, get no operand field, while the END row gets "X". The comment
// pass has to run first so that row 1 ends as "GR1,A ".
TEST_F(FieldSplit, CharRowsSkipTheDcDsBlockButNotEnd) {
  ASSERT_EQ(PrepareN(u8"PRG START\n LD GR1,A ;c\nD DC 1\nE DS 2\n END X\n", stage_test::kRowNOpWords), 0);
  pCorrectScode->PrgDataLine[0] = 2;  // the first DC line, as the word pass finds it
  RunRowN(stage_test::kRowNComments, 0);
  RunRowN(stage_test::kRowNOprndField, 0);
  const char* fields[] = {"", "GR1,A ", "", "", "X"};
  for (size_t i = 0; i < std::size(fields); ++i) EXPECT_EQ(OprndN(i), fields[i]) << "row " << i;
}

// The row edit changes only the first two blank runs, so the TAB after the operand stays in the
// field. RET has no operand and gets an empty field.
TEST_F(FieldSplit, CharRowOperandFieldInTheStageOrder) {
  EXPECT_EQ(PrepareN(u8"PRG START\n LD\tGR1,A\t;c\n RET\n END\n", stage_test::kRowNOprndField), 0);
  EXPECT_EQ(LineN(1), " LD GR1,A\t");
  EXPECT_EQ(OprndN(1), "GR1,A\t");
  EXPECT_EQ(OprndN(2), "");
}

}  // namespace
