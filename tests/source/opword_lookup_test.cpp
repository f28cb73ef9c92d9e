/*
 * Tests for the four operand lookups (NWPCS, NWCS, AP_CS, NA10CS), run over small programs built
 * with the hand helpers. For each op code they check what a lookup leaves in the line records: the
 * operand count, the word count and the two word fields. Further tests cover how DC lines are
 * handed to the check of their pipeline, how a DC fault is counted while the pass goes on, and how
 * operandless words turn their text into a comment. The last group covers how an op code outside
 * the table stops the stage. The kMembers table lets one loop run the same case over the wide
 * store (vecSrcW) and the narrow store (vecSrcA).
 */
#include "source/opword_lookup.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "data/dc_charconst.h"
#include "oprnd_buffers_records.h"

namespace {

class OpWordLookup : public hand::Fixture {};

// The operand-and-comment text in both buffers of a line: the heap one (WP) and the inline one
// (NaW, NWW).
void FillBuffers(SrcDataW& line) {
  // The heap buffer gets kHeapExtra more room than the text and is terminated by hand, because
  // std::wstring::copy writes no terminator; the inline buffer must hold the text strictly below
  // kOprndComChSize. A failed ASSERT in this void helper returns only from the helper.
  const std::wstring& text = line.OprndComStr;
  ASSERT_TRUE(line.OprndComChHP.Allocate(text.size() + kHeapExtra));
  text.copy(line.OprndComChHP.Get(), text.size());
  line.OprndComChHP.Get()[text.size()] = L'\0';
  ASSERT_LT(text.size(), static_cast<size_t>(kOprndComChSize));
  line.OprndComChWH.Assign(text, text.size());
}

// Marks every preset field, so that an untouched one shows.
template <class Line>
void Mark(Line& line) {
  // The template serves both SrcDataW and SrcDataA, which share these four fields; -7 and 77 are
  // values none of the cases below has a lookup write.
  line.OprndKazu = -7;
  line.word_kazu = -7;
  line.first_word = 77;
  line.second_word = 77;
}

// The four members, each on the records of its pipeline.
struct Member {
  const char* name;
  int (*lookup)(int);
  bool wide;
};
// Each extractor is wrapped in a captureless lambda so that all four fit int(*)(int), whose
// argument is the program index; NA10CS already has that shape. The wide flag selects vecSrcW or
// vecSrcA in the helpers below.
const Member kMembers[] = {
    {"NWPCS", [](int k) { return ExtractAllOprndsNWPCS(*pCorrectScode, k, OprndAtDCtoChH_NWPCS); }, true},
    {"NWCS", [](int k) { return ExtractAllOprndsNWCS(k, OprndAtDCtoChH_NWCS); }, true},
    {"AP_CS", [](int k) { return ExtractAllOprndsAP_CS(k, OprndAtDCtoChH_NACS); }, false},
    {"NA10CS", ExtractAllOprndsNA10CS, false},
};

// Line i of the store the member works on: the fields this stage writes.
struct Presets {
  int32_t oprndKazu;
  int32_t wordKazu;
  uint32_t firstWord;
  uint32_t secondWord;
};
// START, the lines, END, as one more program in the records of the member.
void AddProgramFor(const Member& m, const std::vector<std::pair<std::wstring, std::wstring>>& lines) {
  if (m.wide) hand::AddStartProgramOf<ModelWP>(lines);
  else hand::AddStartProgramOf<ModelNA>(lines);
}
void MarkLine(const Member& m, size_t i) {
  if (m.wide) Mark(pBasicData->vecSrcW.at(i));
  else Mark(pBasicData->vecSrcA.at(i));
}

// Copies the four fields out of either store, so one set of expectations checks both kinds of
// record; .at throws if the line does not exist.
Presets PresetsOf(const Member& m, size_t i) {
  if (m.wide) {
    const SrcDataW& l = pBasicData->vecSrcW.at(i);
    return {l.OprndKazu, l.word_kazu, l.first_word, l.second_word};
  }
  const SrcDataA& l = pBasicData->vecSrcA.at(i);
  return {l.OprndKazu, l.word_kazu, l.first_word, l.second_word};
}

struct PresetCase {
  const wchar_t* op;
  int32_t oprndKazu;
  int32_t wordKazu;
  uint32_t firstWord;
  uint32_t secondWord;
};

TEST_F(OpWordLookup, PresetsEachGroup) {
  // Expected values by group. LD, ADDA, CPL, IN, OUT, DC and an empty op are left fully untouched
  // (-7/-7/77/77). The jump, call, PUSH and SVC group gets only word_kazu 2. POP and DS get one
  // operand, one word and second_word 0. RET, RPUSH and NOP get no operand and one word.
  const PresetCase cases[] = {
      {L"LD", -7, -7, 77, 77},   {L"ADDA", -7, -7, 77, 77}, {L"CPL", -7, -7, 77, 77},
      {L"JUMP", -7, 2, 77, 77},  {L"JOV", -7, 2, 77, 77},   {L"CALL", -7, 2, 77, 77},
      {L"PUSH", -7, 2, 77, 77},  {L"SVC", -7, 2, 77, 77},   {L"POP", 1, 1, 77, 0},
      {L"DS", 1, 1, 77, 0},      {L"RET", 0, 1, 77, 77},    {L"RPUSH", 0, 1, 77, 77},
      {L"NOP", 0, 1, 77, 77},    {L"IN", -7, -7, 77, 77},   {L"OUT", -7, -7, 77, 77},
      {L"DC", -7, -7, 77, 77},   {L"", -7, -7, 77, 77},
  };
  for (const Member& m : kMembers) {
    for (const PresetCase& c : cases) {
      SCOPED_TRACE(testing::Message() << m.name << " case " << static_cast<int>(&c - cases));
      Reset(stage_test::kEnglish);
      AddProgramFor(m, {{c.op, L"X"}});
      MarkLine(m, 0);
      MarkLine(m, 1);
      EXPECT_EQ(m.lookup(0), 0);
      const Presets line = PresetsOf(m, 1);
      EXPECT_EQ(line.oprndKazu, c.oprndKazu);
      EXPECT_EQ(line.wordKazu, c.wordKazu);
      EXPECT_EQ(line.firstWord, c.firstWord);
      EXPECT_EQ(line.secondWord, c.secondWord);
      // START: no operands, one word, both words 0, with or without its operand.
      const Presets start = PresetsOf(m, 0);
      EXPECT_EQ(start.oprndKazu, 0);
      EXPECT_EQ(start.wordKazu, 1);
      EXPECT_EQ(start.firstWord, 0u);
      EXPECT_EQ(start.secondWord, 0u);
      EXPECT_EQ(ErrorSum(), 0);
    }
  }
}

TEST_F(OpWordLookup, DcLinesGoToTheCheckOfTheirPipeline) {
  // Each lookup has the DC lines' own buffer of its pipeline prepared; the other buffer and the
  // other lines stay as they were.
  hand::AddStartProgram({{L"LD", L"GR1 , A"}, {L"DC", L"'A' , 3 ;c"}, {L"DC", L"4 ,  5"}});
  for (size_t i = 1; i <= 3; ++i) FillBuffers(LineW(i));
  EXPECT_EQ(ExtractAllOprndsNWPCS(*pCorrectScode, 0, OprndAtDCtoChH_NWPCS), 0);
  EXPECT_EQ(std::wstring(LineW(1).OprndComChHP.Get()), L"GR1 , A");
  // In the DC text, blanks around commas and the ";c" comment are dropped while the trailing blank
  // after 3 stays; the LD line keeps its blanks because it is not a DC line.
  EXPECT_EQ(std::wstring(LineW(2).OprndComChHP.Get()), L"'A',3 ");
  EXPECT_EQ(std::wstring(LineW(3).OprndComChHP.Get()), L"4,5");
  EXPECT_EQ(std::wstring(LineW(2).OprndComChWH), L"'A' , 3 ;c");
  EXPECT_EQ(ExtractAllOprndsNWCS(0, OprndAtDCtoChH_NWCS), 0);
  EXPECT_EQ(std::wstring(LineW(1).OprndComChWH), L"GR1 , A");
  EXPECT_EQ(std::wstring(LineW(2).OprndComChWH), L"'A',3 ");
  EXPECT_EQ(std::wstring(LineW(3).OprndComChWH), L"4,5");
  EXPECT_EQ(ErrorSum(), 0);
}

// The DC operand '' is a fault: ErrorKazu reaches 1 and the return is still 0. The JUMP after it
// still gets word_kazu 2, so the pass went on. Only the WP pipeline also collects a message
// record.
TEST_F(OpWordLookup, FaultOfADcLineIsCountedAndTheLookupGoesOn) {
  for (bool wp : {true, false}) {
    SCOPED_TRACE(wp ? "WP" : "NW");
    Reset(stage_test::kEnglish);
    hand::AddStartProgram({{L"DC", L"''"}, {L"JUMP", L"L"}});
    FillBuffers(LineW(1));
    Mark(LineW(2));
    // Takes in the fault's console text so it does not reach the test output; the text is not
    // checked here.
    console::Capture cap;
    EXPECT_EQ(wp ? ExtractAllOprndsNWPCS(*pCorrectScode, 0, OprndAtDCtoChH_NWPCS) : ExtractAllOprndsNWCS(0, OprndAtDCtoChH_NWCS), 0);
    EXPECT_EQ(pCorrectScode->ErrorKazu, 1);
    EXPECT_EQ(Collected().size(), wp ? 1u : 0u);
    EXPECT_EQ(LineW(2).word_kazu, 2);
  }
}

// Runs only NWCS and NA10CS, on the NW or NA pipe that matches the width of each.
TEST_F(OpWordLookup, OperandlessWordsTakeTheirTextAsComment) {
  for (const Member& m : {kMembers[1], kMembers[3]}) {
    SCOPED_TRACE(m.name);
    Reset(stage_test::kEnglish);
    const stage_test::Pipe pipe = m.wide ? stage_test::Pipe::NW : stage_test::Pipe::NA;
    // The RET text has blanks at both ends, including a full-width space (U+3000); the comment
    // expected for it below has both ends trimmed, while OprndComStr keeps the raw text.
    AddProgramFor(m, {{L"RET", L" extra words \x3000"}, {L"NOP", L"x"}, {L"POP", L"GR1"}, {L"LD", L"GR1,A"}});
    SetFieldOf(pipe, 2, L";kept", [](auto& line, const auto& text) { line.CommentStr = text; });
    EXPECT_EQ(m.lookup(0), 0);
    auto comment = [](auto& line) { return line.CommentStr; };
    EXPECT_EQ(FieldOf(pipe, 1, comment), L"extra words");
    EXPECT_EQ(FieldOf(pipe, 1, [](auto& line) { return line.OprndComStr; }), L" extra words \x3000");
    EXPECT_EQ(FieldOf(pipe, 2, comment), L";kept");
    // The POP line's text also becomes its comment, while the LD line, which has operands, gets an
    // empty comment.
    EXPECT_EQ(FieldOf(pipe, 3, comment), L"GR1");
    EXPECT_EQ(FieldOf(pipe, 4, comment), L"");
  }
}

// Calls the comment step directly with a line index: leading blanks and TABs are removed, while a
// trailing TAB is kept.
TEST_F(OpWordLookup, CommentStepAlone) {
  hand::AddLine(L"RET", L"\t note\t");
  hand::AddLineOf<ModelNA>("RET", "\t note\t");
  hand::AddLineOf<ModelNA>("RET", "\x81\x40\x81\x81@\x81\x40");  // ＝ is 0x81 0x81: no blank with the '@'
  EXPECT_EQ(OprndComToCommentW(0), 0);
  EXPECT_EQ(LineW(0).CommentStr, L"note\t");  // a trailing TAB stays
  EXPECT_EQ(OprndComToCommentA(0), 0);
  EXPECT_EQ(LineA(0).CommentStr, "note\t");
  EXPECT_EQ(OprndComToCommentA(1), 0);
  // The two-byte pairs at each end are trimmed while the bytes in the middle stay whole, so the
  // trim steps by character and not by byte.
  EXPECT_EQ(LineA(1).CommentStr, "\x81\x81@");
  // Indices outside either store return 0 without touching anything.
  for (int i : {-1, 5}) {
    EXPECT_EQ(OprndComToCommentW(i), 0);
    EXPECT_EQ(OprndComToCommentA(i), 0);
  }
}

TEST_F(OpWordLookup, EndLineAndLabelOnlyLinesAreNotExamined) {
  hand::AddStartProgram({{L"", L""}, {L"RET", L""}});
  LineW(3).OpStr = L"end";  // the END line, whatever it holds
  EXPECT_EQ(ExtractAllOprndsNWPCS(*pCorrectScode, 0, OprndAtDCtoChH_NWPCS), 0);
  EXPECT_EQ(ErrorSum(), 0);
}

// A lowercase "ld" is not in the table. Each lookup returns -1, counts one error and prints a
// message in the session language. The RET before the bad line gets its word count, while the line
// after it keeps its mark. Only NWPCS also collects a record.
TEST_F(OpWordLookup, WordOutsideTheTableStopsTheStage) {
  struct Case {
    const Member& member;
    int lang;
    const char* console;
  };
  const char* const kEnglish = "Prg Error: line= 2: There does not exist an op code of ld in casl2.\n";
  const char* const kJapanese = u8"Prg Error: line=2:  \"ld\" : 該当する OP code が存在しない。\n";
  const Case cases[] = {
      {kMembers[0], stage_test::kEnglish, kEnglish},
      {kMembers[0], stage_test::kJapanese, kJapanese},
      {kMembers[1], stage_test::kEnglish, kEnglish},
      {kMembers[1], stage_test::kJapanese, kJapanese},
      {kMembers[2], stage_test::kEnglish, kEnglish},
      {kMembers[2], stage_test::kJapanese, kJapanese},
      {kMembers[3], stage_test::kEnglish, "Prg. Error: line= 2:  \"ld\"  is not an op code defined in casl2. \n"},
      {kMembers[3], stage_test::kJapanese, u8"Prg. Error: line=2:  \"ld\" : 該当する OP code が存在しない。\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.member.name << " case " << static_cast<int>(&c - cases));
    Reset(c.lang);
    AddProgramFor(c.member, {{L"RET", L""}, {L"ld", L"GR1,A"}, {L"JUMP", L"L"}});
    MarkLine(c.member, 3);
    console::Capture cap;
    EXPECT_EQ(c.member.lookup(0), -1);
    EXPECT_EQ(cap.Text(), c.console);
    EXPECT_EQ(pCorrectScode->ErrorKazu, 1);
    EXPECT_EQ(PresetsOf(c.member, 1).wordKazu, 1);
    EXPECT_EQ(PresetsOf(c.member, 3).wordKazu, -7);  // lines after it keep their values
    if (&c.member != &kMembers[0]) {
      EXPECT_TRUE(Collected().empty());
      continue;
    }
    ASSERT_EQ(Collected().size(), 1u);
    const TMsgRecW& rec = Collected().front();
    EXPECT_EQ(rec.KindCode, 4444);
    EXPECT_EQ(rec.LineIndex, 2);
    EXPECT_EQ(rec.SevWord, L"");
    EXPECT_EQ(rec.Token, L" \"ld\" ");
    // The English text fills one text line and the Japanese text two; the loop checks that all
    // nine slots past those are empty.
    const std::vector<std::wstring> textLines =
        c.lang == stage_test::kEnglish ? std::vector<std::wstring>{L"There does not exist an op code of ld in casl2."}
                                       : std::vector<std::wstring>{L" \"ld\" : ", L"該当する OP code が存在しない。"};
    for (size_t i = 0; i < 9; ++i) {
      EXPECT_EQ(rec.TextLine[i], i < textLines.size() ? textLines[i] : L"") << "text line " << i;
    }
  }
}

// NA10CS leaves the DC line's buffer exactly as given and counts no error for '', which the wide
// pipelines report as a fault. The JUMP after it still gets word_kazu 2.
TEST_F(OpWordLookup, NaLeavesDcLinesToTheEncoderDispatch) {
  hand::AddStartProgramOf<ModelNA>({{L"DC", L"''"}, {L"JUMP", L"L"}});
  LineA(1).OprndComChH.Assign("''  ;c", 6);
  EXPECT_EQ(ExtractAllOprndsNA10CS(0), 0);
  EXPECT_EQ(std::string(LineA(1).OprndComChH), "''  ;c");
  EXPECT_EQ(LineA(2).word_kazu, 2);
  EXPECT_EQ(ErrorSum(), 0);
}

TEST_F(OpWordLookup, ProgramThatDoesNotExistIsNothingToDo) {
  // Only program 0 exists, so indices 1 and -1 return 0 with nothing done.
  hand::AddStartProgram({{L"ld", L""}});
  EXPECT_EQ(ExtractAllOprndsNWCS(1, OprndAtDCtoChH_NWCS), 0);
  EXPECT_EQ(ExtractAllOprndsNWCS(-1, OprndAtDCtoChH_NWCS), 0);
  pBasicData->vecPrgW[0].EndLine = 99;  // past the store: only the lines that exist
  Reset(stage_test::kEnglish);
  hand::AddStartProgram({{L"JUMP", L"L"}});
  // With EndLine past the three records of this program, the lookup still returns 0 and still sets
  // the JUMP's word count, so it walks only the lines the store holds.
  pBasicData->vecPrgW[0].EndLine = 99;
  EXPECT_EQ(ExtractAllOprndsNWCS(0, OprndAtDCtoChH_NWCS), 0);
  EXPECT_EQ(LineW(1).word_kazu, 2);
}

}  // namespace
