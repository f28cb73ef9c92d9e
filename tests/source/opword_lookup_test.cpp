#include "source/opword_lookup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "oprnd_buffers_records.h"

namespace {

class OpWordLookup : public hand::Fixture {};

// The operand-and-comment text in both buffers of a line: the heap one (WP) and the inline one
// (NaW, NWW).
void FillBuffers(SrcDataW& line) {
  const std::wstring& text = line.OprndComStr;
  ASSERT_TRUE(line.OprndComChHP.Allocate(text.size() + kHeapExtra));
  text.copy(line.OprndComChHP.Get(), text.size());
  line.OprndComChHP.Get()[text.size()] = L'\0';
  ASSERT_LT(text.size(), static_cast<size_t>(kOprndComChSize));
  text.copy(line.OprndComChWH, text.size());
  line.OprndComChWH[text.size()] = L'\0';
}

// Marks every preset field, so that an untouched one shows.
void Mark(SrcDataW& line) {
  line.OprndKazu = -7;
  line.word_kazu = -7;
  line.first_word = 77;
  line.second_word = 77;
}

struct PresetCase {
  const wchar_t* op;
  int32_t oprndKazu;
  int32_t wordKazu;
  uint32_t firstWord;
  uint32_t secondWord;
};

TEST_F(OpWordLookup, PresetsEachGroup) {
  const PresetCase cases[] = {
      {L"LD", -7, -7, 77, 77},   {L"ADDA", -7, -7, 77, 77}, {L"CPL", -7, -7, 77, 77},
      {L"JUMP", -7, 2, 77, 77},  {L"JOV", -7, 2, 77, 77},   {L"CALL", -7, 2, 77, 77},
      {L"PUSH", -7, 2, 77, 77},  {L"SVC", -7, 2, 77, 77},   {L"POP", 1, 1, 77, 0},
      {L"DS", 1, 1, 77, 0},      {L"RET", 0, 1, 77, 77},    {L"RPUSH", 0, 1, 77, 77},
      {L"NOP", 0, 1, 77, 77},    {L"IN", -7, -7, 77, 77},   {L"OUT", -7, -7, 77, 77},
      {L"DC", -7, -7, 77, 77},   {L"", -7, -7, 77, 77},
  };
  for (bool wp : {true, false}) {
    for (const PresetCase& c : cases) {
      SCOPED_TRACE(testing::Message() << "case " << static_cast<int>(&c - cases) << (wp ? " WP" : " NW"));
      Reset(stage_test::kEnglish);
      hand::AddStartProgram({{c.op, L"X"}});
      Mark(LineW(0));
      Mark(LineW(1));
      EXPECT_EQ(wp ? ExtractAllOprndsNWPCS(*pCorrectScode, 0) : ExtractAllOprndsNWCS(0), 0);
      EXPECT_EQ(LineW(1).OprndKazu, c.oprndKazu);
      EXPECT_EQ(LineW(1).word_kazu, c.wordKazu);
      EXPECT_EQ(LineW(1).first_word, c.firstWord);
      EXPECT_EQ(LineW(1).second_word, c.secondWord);
      // START: no operands, one word, both words 0, with or without its operand.
      EXPECT_EQ(LineW(0).OprndKazu, 0);
      EXPECT_EQ(LineW(0).word_kazu, 1);
      EXPECT_EQ(LineW(0).first_word, 0u);
      EXPECT_EQ(LineW(0).second_word, 0u);
      EXPECT_EQ(ErrorSum(), 0);
    }
  }
}

TEST_F(OpWordLookup, DcLinesGoToTheCheckOfTheirPipeline) {
  // Each lookup has the DC lines' own buffer of its pipeline prepared; the other buffer and the
  // other lines stay as they were.
  hand::AddStartProgram({{L"LD", L"GR1 , A"}, {L"DC", L"'A' , 3 ;c"}, {L"DC", L"4 ,  5"}});
  for (size_t i = 1; i <= 3; ++i) FillBuffers(LineW(i));
  EXPECT_EQ(ExtractAllOprndsNWPCS(*pCorrectScode, 0), 0);
  EXPECT_EQ(std::wstring(LineW(1).OprndComChHP.Get()), L"GR1 , A");
  EXPECT_EQ(std::wstring(LineW(2).OprndComChHP.Get()), L"'A',3 ");
  EXPECT_EQ(std::wstring(LineW(3).OprndComChHP.Get()), L"4,5");
  EXPECT_EQ(std::wstring(LineW(2).OprndComChWH), L"'A' , 3 ;c");
  EXPECT_EQ(ExtractAllOprndsNWCS(0), 0);
  EXPECT_EQ(std::wstring(LineW(1).OprndComChWH), L"GR1 , A");
  EXPECT_EQ(std::wstring(LineW(2).OprndComChWH), L"'A',3 ");
  EXPECT_EQ(std::wstring(LineW(3).OprndComChWH), L"4,5");
  EXPECT_EQ(ErrorSum(), 0);
}

TEST_F(OpWordLookup, FaultOfADcLineIsCountedAndTheLookupGoesOn) {
  for (bool wp : {true, false}) {
    SCOPED_TRACE(wp ? "WP" : "NW");
    Reset(stage_test::kEnglish);
    hand::AddStartProgram({{L"DC", L"''"}, {L"JUMP", L"L"}});
    FillBuffers(LineW(1));
    Mark(LineW(2));
    console::Capture cap;
    EXPECT_EQ(wp ? ExtractAllOprndsNWPCS(*pCorrectScode, 0) : ExtractAllOprndsNWCS(0), 0);
    EXPECT_EQ(pCorrectScode->ErrorKazu, 1);
    EXPECT_EQ(Collected().size(), wp ? 1u : 0u);
    EXPECT_EQ(LineW(2).word_kazu, 2);
  }
}

TEST_F(OpWordLookup, OperandlessWordsTakeTheirTextAsComment) {
  hand::AddStartProgram({{L"RET", L" extra words \x3000"}, {L"NOP", L"x"}, {L"POP", L"GR1"}, {L"LD", L"GR1,A"}});
  LineW(2).CommentStr = L";kept";
  EXPECT_EQ(ExtractAllOprndsNWCS(0), 0);
  EXPECT_EQ(LineW(1).CommentStr, L"extra words");
  EXPECT_EQ(LineW(1).OprndComStr, L" extra words \x3000");
  EXPECT_EQ(LineW(2).CommentStr, L";kept");
  EXPECT_EQ(LineW(3).CommentStr, L"GR1");
  EXPECT_EQ(LineW(4).CommentStr, L"");
}

TEST_F(OpWordLookup, CommentStepAlone) {
  hand::AddLine(L"RET", L"\t note\t");
  EXPECT_EQ(OprndComToCommentW(0), 0);
  EXPECT_EQ(LineW(0).CommentStr, L"note\t");  // a trailing TAB stays
  EXPECT_EQ(OprndComToCommentW(-1), 0);
  EXPECT_EQ(OprndComToCommentW(5), 0);
}

TEST_F(OpWordLookup, EndLineAndLabelOnlyLinesAreNotExamined) {
  hand::AddStartProgram({{L"", L""}, {L"RET", L""}});
  LineW(3).OpStr = L"end";  // the END line, whatever it holds
  EXPECT_EQ(ExtractAllOprndsNWPCS(*pCorrectScode, 0), 0);
  EXPECT_EQ(ErrorSum(), 0);
}

struct UnknownCase {
  int lang;
  const char* console;
  std::vector<std::wstring> textLines;
};

TEST_F(OpWordLookup, WordOutsideTheTableStopsTheStage) {
  const UnknownCase cases[] = {
      {stage_test::kEnglish, "Prg Error: line= 2: There does not exist an op code of ld in casl2.\n",
       {L"There does not exist an op code of ld in casl2."}},
      {stage_test::kJapanese, u8"Prg Error: line=2:  \"ld\" : 該当する OP code が存在しない。\n",
       {L" \"ld\" : ", L"該当する OP code が存在しない。"}},
  };
  for (const UnknownCase& c : cases) {
    for (bool wp : {true, false}) {
      SCOPED_TRACE(testing::Message() << "case " << static_cast<int>(&c - cases) << (wp ? " WP" : " NW"));
      Reset(c.lang);
      hand::AddStartProgram({{L"RET", L""}, {L"ld", L"GR1,A"}, {L"JUMP", L"L"}});
      Mark(LineW(3));
      console::Capture cap;
      EXPECT_EQ(wp ? ExtractAllOprndsNWPCS(*pCorrectScode, 0) : ExtractAllOprndsNWCS(0), -1);
      EXPECT_EQ(cap.Text(), c.console);
      EXPECT_EQ(pCorrectScode->ErrorKazu, 1);
      EXPECT_EQ(LineW(1).word_kazu, 1);
      EXPECT_EQ(LineW(3).word_kazu, -7);  // lines after it keep their values
      if (!wp) {
        EXPECT_TRUE(Collected().empty());
        continue;
      }
      ASSERT_EQ(Collected().size(), 1u);
      const TMsgRecW& rec = Collected().front();
      EXPECT_EQ(rec.KindCode, 4444);
      EXPECT_EQ(rec.LineIndex, 2);
      EXPECT_EQ(rec.SevWord, L"");
      EXPECT_EQ(rec.Token, L" \"ld\" ");
      for (size_t i = 0; i < 9; ++i) {
        EXPECT_EQ(rec.TextLine[i], i < c.textLines.size() ? c.textLines[i] : L"") << "text line " << i;
      }
    }
  }
}

TEST_F(OpWordLookup, ProgramThatDoesNotExistIsNothingToDo) {
  hand::AddStartProgram({{L"ld", L""}});
  EXPECT_EQ(ExtractAllOprndsNWCS(1), 0);
  EXPECT_EQ(ExtractAllOprndsNWCS(-1), 0);
  pBasicData->vecPrgW[0].EndLine = 99;  // past the store: only the lines that exist
  Reset(stage_test::kEnglish);
  hand::AddStartProgram({{L"JUMP", L"L"}});
  pBasicData->vecPrgW[0].EndLine = 99;
  EXPECT_EQ(ExtractAllOprndsNWCS(0), 0);
  EXPECT_EQ(LineW(1).word_kazu, 2);
}

}  // namespace
