#include "source/oprnd_split.h"

#include <gtest/gtest.h>

#include <string>

#include "oprnd_buffers_records.h"
#include "source/oprnd_buffers_alloc.h"
#include "source/oprnd_buffers_copy.h"

namespace {

class OprndSplit : public hand::Fixture {
 protected:
  // One program around one line of the given word and operand text; the line is line 1.
  static SrcDataW& OneLine(const std::wstring& op, const std::wstring& text) {
    hand::AddStartProgram({{op, text}});
    return LineW(1);
  }
  // The WP buffers as the stages before the split leave them, then the split.
  static void SplitWP() {
    CopyOprndComStrToChWH_WP3BD(0);
    NewOprndNChHP_AllLinesW(0);
    operand20m15NWPCS(0);
  }
  static void SplitNW() {
    CopyOprndComStrToChWH2BD(0);
    SplitOperands4(0);
  }
  static std::wstring FieldWP(SrcDataW& line, int k) { return line.OprndChHP[k - 1].Buf.Get(); }
  static std::wstring FieldNW(SrcDataW& line, int k) { return line.OprndChH[k - 1]; }
};

struct SplitCase {
  const wchar_t* text;
  const wchar_t* field[4];
};

const SplitCase kSplitCases[] = {
    {L"GR1,GR2", {L"GR1,", L"GR2", L"", L""}},
    {L"GR1, GR2", {L"GR1,", L"GR2", L"", L""}},
    {L"GR1 ,GR2", {L"GR1,", L"GR2", L"", L""}},
    {L"GR1 ,\t GR2", {L"GR1,", L"GR2", L"", L""}},
    {L"GR1,", {L"GR1,", L"", L"", L""}},
    {L"GR1,,GR2", {L"GR1,", L",", L"GR2", L""}},
    {L",GR1", {L",", L"GR1", L"", L""}},
    {L"GR1 GR2", {L"GR1", L"GR2", L"", L""}},
    {L"A  B", {L"A", L"", L"B", L""}},
    {L"GR1,='A,B'", {L"GR1,", L"='A,B'", L"", L""}},
    {L"='It''s'", {L"='It''s'", L"", L"", L""}},
    {L"GR1,='A' ,X", {L"GR1,", L"='A',", L"X", L""}},
    {L"A'B,C", {L"A'B,", L"C", L"", L""}},  // an apostrophe without "=" is an ordinary character
    {L"A,B,C,D,E", {L"A,", L"B,", L"C,", L"D,E"}},
    {L"A,B,C,D 'x, y'", {L"A,", L"B,", L"C,", L"D 'x, y'"}},
};

TEST_F(OprndSplit, CutsTheTextIntoFourFields) {
  for (bool heap : {true, false}) {
    for (const SplitCase& c : kSplitCases) {
      SCOPED_TRACE(testing::Message() << "case " << static_cast<int>(&c - kSplitCases) << (heap ? " WP" : " NW"));
      Reset(stage_test::kEnglish);
      SrcDataW& line = OneLine(L"LD", c.text);
      if (heap) SplitWP();
      else SplitNW();
      for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(heap ? FieldWP(line, k) : FieldNW(line, k), c.field[k - 1]) << "field " << k;
        if (heap) {
          EXPECT_EQ(line.OprndStrP[k - 1], c.field[k - 1]) << "string " << k;
        }
      }
      EXPECT_EQ(ErrorSum(), 0);
    }
  }
}

TEST_F(OprndSplit, FixedSplitCopiesStringsOnlyUpToThreeOperands) {
  SrcDataW& two = hand::AddLine(L"LD", L"GR1,A");
  SrcDataW& three = hand::AddLine(L"LD", L"GR1,A,GR2");
  SrcDataW& none = hand::AddLine(L"RET", L"");
  hand::AddLine(L"END");
  hand::AddProgram(0, 3);
  for (SrcDataW* line : {&two, &three, &none}) {
    for (int k = 0; k < 4; ++k) {
      line->OprndStr[k] = L"old";
      std::wcscpy(line->OprndChH[k], L"junk");
    }
  }
  SplitNW();
  EXPECT_EQ(two.OprndStr[0], L"GR1,");
  EXPECT_EQ(two.OprndStr[1], L"A");
  EXPECT_EQ(two.OprndStr[2], L"junk");  // field 3 is copied as it stands
  EXPECT_EQ(two.OprndStr[3], L"old");
  EXPECT_EQ(FieldNW(two, 4), L"");
  for (int k = 0; k < 4; ++k) EXPECT_EQ(three.OprndStr[k], L"old");
  EXPECT_EQ(FieldNW(three, 3), L"GR2");
  EXPECT_EQ(FieldNW(three, 4), L"junk");
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(FieldNW(none, k), L"");  // empty text: fields emptied
  EXPECT_EQ(none.OprndStr[0], L"old");
}

TEST_F(OprndSplit, DcLinesAreNeverCut) {
  SrcDataW& dcNW = OneLine(L"DC", L"1,2");
  SplitNW();
  EXPECT_EQ(FieldNW(dcNW, 1), L"");
  Reset(stage_test::kEnglish);
  SrcDataW& dcWP = OneLine(L"DC", L"1,2");
  SplitWP();
  EXPECT_EQ(FieldWP(dcWP, 1), L"");
  EXPECT_EQ(dcWP.OprndStrP[0], L"");
}

TEST_F(OprndSplit, LinesWithoutWordAreCutOnlyInTheFixedPipeline) {
  SrcDataW& line = OneLine(L"", L"A,B");
  std::wcscpy(line.OprndComChWH, L"A,B");
  SplitOperands4(0);
  EXPECT_EQ(FieldNW(line, 1), L"A,");
  line.OprndComChHP.Allocate(10);
  std::wcscpy(line.OprndComChHP.Get(), L"A,B");
  operand20m15NWPCS(0);
  EXPECT_EQ(FieldWP(line, 1), L"");
}

TEST_F(OprndSplit, EmptyHeapTextLeavesTheFieldsAndCopiesThem) {
  SrcDataW& line = OneLine(L"LD", L"GR1,A");
  std::wcscpy(line.OprndChHP[0].Buf.Get(), L"kept");
  line.OprndComChHP.Allocate(25);  // a buffer that holds the empty text
  operand20m15NWPCS(0);
  EXPECT_EQ(FieldWP(line, 1), L"kept");
  EXPECT_EQ(line.OprndStrP[0], L"kept");
}

struct FaultCase {
  const wchar_t* text;
  int lang;
  const char* console;
  const wchar_t* sevWord;
  const wchar_t* textLine;
  const wchar_t* field2;
};

TEST_F(OprndSplit, UnclosedLiteralIsReportedCountedAndCollected) {
  const FaultCase cases[] = {
      {L"GR1,='AB'C", stage_test::kEnglish,
       "Error : line 2:  \"GR1,='AB'C\" : A literal charcter constant is not correctly closed. \n", L"Error: ",
       L" \"GR1,='AB'C\" : A literal charcter constant is not correctly closed. ", L"='AB"},
      {L"GR1,='AB", stage_test::kEnglish,
       "Error : line 2:  \"GR1,='AB\" : The literal string constant is not correctly closed. \n", L"Error: ",
       L" \"GR1,='AB\" : The literal string constant is not correctly closed. ", L"='AB"},
      {L"GR1,='AB'C", stage_test::kJapanese,
       u8"エラー： 2 行目：  \"GR1,='AB'C\" : リテラル文字定数が正しく閉じていない。 \n", L"エラー： ",
       L" \"GR1,='AB'C\" : リテラル文字定数が正しく閉じていない。 ", L"='AB"},
      {L"GR1,='It''", stage_test::kJapanese,
       u8"エラー： 2 行目：  \"GR1,='It''\" : リテラル文字定数が正しく閉じていない。\n", L"エラー： ",
       L" \"GR1,='It''\" : リテラル文字定数が正しく閉じていない。", L"='It''"},
  };
  for (const FaultCase& c : cases) {
    for (bool heap : {true, false}) {
      SCOPED_TRACE(testing::Message() << "case " << static_cast<int>(&c - cases) << (heap ? " WP" : " NW"));
      Reset(c.lang);
      SrcDataW& line = OneLine(L"LD", c.text);
      hand::AddLine(L"LD", L"GR2,B");  // after the END line: not visited
      console::Capture cap;
      if (heap) SplitWP();
      else SplitNW();
      EXPECT_EQ(cap.Text(), c.console);
      EXPECT_EQ(pCorrectScode->ErrorKazu, 1);
      EXPECT_EQ(heap ? FieldWP(line, 1) : FieldNW(line, 1), L"GR1,");
      EXPECT_EQ(heap ? FieldWP(line, 2) : FieldNW(line, 2), c.field2);
      ASSERT_EQ(Collected().size(), 1u);
      const TMsgRecW& rec = Collected().front();
      EXPECT_EQ(rec.KindCode, 100);
      EXPECT_EQ(rec.LineIndex, 1);
      EXPECT_EQ(rec.SevWord, c.sevWord);
      EXPECT_EQ(rec.Token, L" \"" + std::wstring(c.text) + L"\" ");
      EXPECT_EQ(rec.TextLine[0], c.textLine);
      EXPECT_EQ(rec.TextLine[1], L"");
    }
  }
}

TEST_F(OprndSplit, FaultyLineStopsOnlyItsOwnCut) {
  // The split goes on with the next line; the stage loop then stops on the counted error.
  const wchar_t* src = L"P START\n LD GR1,='AB\n LD GR2,B\n RET\n END\n";
  for (stage_test::Pipe pipe : {stage_test::Pipe::WP, stage_test::Pipe::NW}) {
    const bool heap = pipe == stage_test::Pipe::WP;
    SCOPED_TRACE(heap ? "WP" : "NW");
    Reset(stage_test::kEnglish);
    console::Capture cap;
    EXPECT_EQ(Prepare(src, stage_test::kRowSecondPass, pipe),
              heap ? stage_test::kRowOprndSplit : stage_test::kRowOprndBuffers);
    EXPECT_EQ(pCorrectScode->ErrorKazu, 1);
    EXPECT_EQ(Collected().size(), 1u);
    EXPECT_EQ(heap ? FieldWP(LineW(1), 2) : FieldNW(LineW(1), 2), L"='AB");
    EXPECT_EQ(heap ? FieldWP(LineW(2), 1) : FieldNW(LineW(2), 1), L"GR2,");
    EXPECT_EQ(heap ? FieldWP(LineW(2), 2) : FieldNW(LineW(2), 2), L"B");
    EXPECT_EQ(heap ? LineW(2).OprndStrP[1] : LineW(2).OprndStr[1], L"B");
  }
}

TEST_F(OprndSplit, LineWithoutRoomInItsOperandBuffersIsSkipped) {
  hand::AddStartProgram({{L"LD", L"GR1,A"}, {L"ST", L"GR2,B"}});
  CopyOprndComStrToChWH_WP3BD(0);
  NewOprndNChHP_AllLinesW(0);
  NewOprnd3ChHP_WSD(LineW(1), 0, L"");  // as after a failed allocation
  NewOprnd2ChHP_WSD(LineW(2), 3, L"");  // smaller than the text
  console::Capture cap;
  EXPECT_EQ(operand20m15NWPCS(0), 0);
  EXPECT_EQ(cap.Text(),
            "Prg Error: line=1: the operand buffers are missing or too small. \n"
            "Prg Error: line=2: the operand buffers are missing or too small. \n");
  EXPECT_EQ(pCorrectScode->ErrorKazu, 2);
  EXPECT_EQ(LineW(1).OprndStrP[0], L"");
  EXPECT_EQ(LineW(2).OprndStrP[0], L"");
}

TEST_F(OprndSplit, CutterRefusesAnOperandNumberOutsideOneToFour) {
  wchar_t src[] = L"A,B";
  wchar_t f1[8] = L"", f2[8] = L"", f3[8] = L"", f4[8] = L"";
  wchar_t* texts[5] = {src, f1, f2, f3, f4};
  int k = 5;
  unsigned w = 0, r = 0;
  EXPECT_EQ(ExtractOprnd5NW(*pCorrectScode, 0, texts, &k, &w, &r), 1);
  k = 1;
  EXPECT_EQ(ExtractOprnd5NW(*pCorrectScode, 0, texts, &k, &w, &r), 0);
  EXPECT_EQ(std::wstring(f1), L"A,");
  EXPECT_EQ(k, 2);
  EXPECT_EQ(r, 2u);
}

}  // namespace
