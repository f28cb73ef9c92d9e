/*
 * Exercises the stray-apostrophe checks, which look at an operand holding a semicolon and
 * apostrophes and may move the part from a semicolon on into CommentStr. The wide checker
 * SearchApostForNonCharConstOP_NWCS rewrites the operand and prints nothing. Its program pass
 * SearchApostPrgW returns -1 at the first word it does not know. The narrow
 * SearchApostForNonCharConstOP_NAWCS keeps the operand, prints reports and counts errors, and its
 * pass SearchApostPrgA goes on past unknown words. The last tests run the row inside the stage
 * loop, after the earlier rows have prepared the lines.
 */
#include "source/comments_apost.h"

#include <gtest/gtest.h>

#include "stage_fixture.h"

namespace {

using stage_test::Pipe;
using stage_test::StageFixture;

class StrayApostrophe : public StageFixture {};

TEST_F(StrayApostrophe, CheckerResults) {
  struct Case {
    const wchar_t* oprnd;
    int result;
    const wchar_t* oprndAfter;
    const wchar_t* commentAfter;
  };
  // An empty operand gives -1. Without apostrophes the result is 2 when there is no semicolon and
  // 3 when there is one. A semicolon after the closing apostrophe gives -4. 'A;B' gives 0 and is
  // cut at its semicolon into 'A and ;B'.
  const Case cases[] = {
      {L"", -1, L"", L""},
      {L"GR1", 2, L"GR1", L""},
      {L"A;B", 3, L"A;B", L""},
      {L"'A';", -4, L"'A';", L""},
      {L"'A;B'", 0, L"'A", L";B'"},
      {L";'", 0, L"", L";'"},  // no message even with nothing before the semicolon
  };
  // Only one line is loaded, so the indexes 1 and -1 checked after the loop are both outside the
  // store and return -1.
  LoadW(L" JUMP X\n");
  for (const Case& c : cases) {
    LineW(0).OprndComStr = c.oprnd;
    // The comment is cleared on each round because a previous case may have filled it.
    LineW(0).CommentStr.clear();
    console::Capture cap;
    EXPECT_EQ(SearchApostForNonCharConstOP_NWCS(0), c.result) << "case " << &c - cases;
    EXPECT_EQ(LineW(0).OprndComStr, c.oprndAfter) << "case " << &c - cases;
    EXPECT_EQ(LineW(0).CommentStr, c.commentAfter) << "case " << &c - cases;
    EXPECT_EQ(cap.Text(), "");
  }
  EXPECT_EQ(SearchApostForNonCharConstOP_NWCS(1), -1);
  EXPECT_EQ(SearchApostForNonCharConstOP_NWCS(-1), -1);
  // No case counts an error in the wide checker, not even ;', which the narrow checker counts.
  EXPECT_EQ(ErrorSum(), 0);
}

TEST_F(StrayApostrophe, OnlyInstructionsWithoutCharacterConstantsAreChecked) {
  struct Case {
    const wchar_t* op;
    const wchar_t* oprndAfter;
  };
  // The pass splits the operand only under the first four words. Under DC, LD and CPL it is left
  // whole, and the pass still returns 0.
  const Case cases[] = {
      {L"JUMP", L"'A"}, {L"PUSH", L"'A"}, {L"DS", L"'A"},  {L"START", L"'A"},
      {L"DC", L"'A;B'"}, {L"LD", L"'A;B'"}, {L"CPL", L"'A;B'"},
  };
  LoadW(L" START\n X\n END\n");
  AddProgram(0, 2);
  for (const Case& c : cases) {
    LineW(1).OpStr = c.op;
    // The operand is set again on each round, since a split under the previous word shortened it.
    LineW(1).OprndComStr = L"'A;B'";
    EXPECT_EQ(SearchApostPrgW(0), 0);
    EXPECT_EQ(LineW(1).OprndComStr, c.oprndAfter) << "word " << &c - cases;
  }
}

TEST_F(StrayApostrophe, UnknownWordStopsThePass) {
  for (const wchar_t* unknown : {L"LDX", L"jump", L"JUMP;"}) {
    LoadW(L" START\n X\n X\n X\n END\n");
    // Clearing the program list makes the program added next index 0 again on every round.
    pBasicData->vecPrgW.clear();
    AddProgram(0, 4);
    const wchar_t* ops[] = {L"JUMP", unknown, L"JUMP"};
    for (int i = 0; i < 3; ++i) {
      LineW(i + 1).OpStr = ops[i];
      LineW(i + 1).OprndComStr = L"'A;B'";
    }
    // The pass returns -1 at the unknown word. The line before it has already been split, and the
    // line after it is never reached.
    EXPECT_EQ(SearchApostPrgW(0), -1);
    EXPECT_EQ(LineW(1).OprndComStr, L"'A");
    EXPECT_EQ(LineW(3).OprndComStr, L"'A;B'");  // not visited
  }
}

TEST_F(StrayApostrophe, InTheStageOrder) {
  // Prepare runs the rows up to kRowApost. The JUMP operand is split as in the unit cases. The
  // PUSH line, whose apostrophe lies after its semicolon, reaches this row with its comment
  // already gone and gets no CommentStr.
  EXPECT_EQ(Prepare(L"P START\n JUMP 'X;Y'\n PUSH 0,GR1 ;it's\n RET\n END\n", stage_test::kRowApost), 0);
  EXPECT_EQ(LineW(1).OprndComStr, L"'X");
  EXPECT_EQ(LineW(1).CommentStr, L";Y'");
  EXPECT_EQ(LineW(2).OprndComStr, L"0,GR1 ");
  EXPECT_EQ(LineW(2).CommentStr, L"");
}

// The narrow checker keeps the operand text, reports a text that starts with a semicolon (in
// English whatever the language, with the 1-based line) and has one result for "no semicolon"
// and "no apostrophe".
TEST_F(StrayApostrophe, NarrowCheckerResults) {
  struct Case {
    const char* oprnd;
    int result;
    const char* commentAfter;
    const char* console;
    int errors;
  };
  const Case cases[] = {
      {"", -1, "", "", 0},
      {"GR1", 2, "", "", 0},
      {"A;B", 2, "", "", 0},
      {"'A'", 2, "", "", 0},
      {"'A';", -4, "", "Prg Error: Unknown Prg Error!\nnPosMae > nPosAto\n", 0},
      {"'A;B'", 0, ";B'", "", 0},
      {";'", -2, "", "Error: line=2: No description of operands. \n", 1},
  };
  for (int lang : {stage_test::kEnglish, stage_test::kJapanese}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "case " << &c - cases << " lang " << lang);
      // Reset before each case clears the error counts, so ErrorKazu and ErrorSum show only that
      // case's report.
      Reset(lang);
      LoadA(u8" START\n JUMP X\n");
      LineA(1).OprndComStr = c.oprnd;
      console::Capture cap;
      // Index 1 is the JUMP line, which the ;' report prints as line=2.
      EXPECT_EQ(SearchApostForNonCharConstOP_NAWCS(*pCorrectScode, 1), c.result);
      // Unlike the wide checker, even the 'A;B' case leaves the operand as it was and only fills
      // CommentStr.
      EXPECT_EQ(LineA(1).OprndComStr, c.oprnd);
      EXPECT_EQ(LineA(1).CommentStr, c.commentAfter);
      EXPECT_EQ(cap.Text(), c.console);
      // The -4 case prints a message yet counts no error. Only the -2 case counts one.
      EXPECT_EQ(pCorrectScode->ErrorKazu, c.errors);
      EXPECT_EQ(ErrorSum(), c.errors);
    }
  }
  EXPECT_EQ(SearchApostForNonCharConstOP_NAWCS(*pCorrectScode, 2), -1);
  EXPECT_EQ(SearchApostForNonCharConstOP_NAWCS(*pCorrectScode, -1), -1);
}

// The narrow pass goes on after an instruction word it does not know.
TEST_F(StrayApostrophe, NarrowPassContinuesAfterAnUnknownWord) {
  LoadA(u8" START\n X\n X\n X\n X\n END\n");
  AddProgram(0, 5, Pipe::NA);
  const char* ops[] = {"JUMP", "LDX", "DC", "RET"};
  for (int i = 0; i < 4; ++i) {
    LineA(i + 1).OpStr = ops[i];
    LineA(i + 1).OprndComStr = "'A;B'";
  }
  // Unlike SearchApostPrgW, this pass returns 0 with LDX present. The JUMP and RET lines get ;B',
  // while the LDX and DC lines keep an empty comment.
  EXPECT_EQ(SearchApostPrgA(0), 0);
  const char* comments[] = {";B'", "", "", ";B'"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(LineA(i + 1).CommentStr, comments[i]) << ops[i];
}

// Only an open constant before the semicolon (in a label or a word, which earlier rows refuse)
// keeps the comment cut from taking it: the operand text is given as it would then stand.
TEST_F(StrayApostrophe, NarrowReportStopsTheLoop) {
  ASSERT_EQ(Prepare(u8"P START\nAB RET\n JUMP 'X;Y'\n END\n", stage_test::kRowDcDsPlace, Pipe::NA), 0);
  LineA(1).OprndComStr = ";C'";
  console::Capture cap;
  int kept = 0;
  const stages::Stop stop = stages::RunRows(stage_test::RecordRows(Pipe::NA), Game(), 0, stage_test::kRowApost,
                                            stage_test::kRowSecondPass, kept);
  ASSERT_NE(stop.row, nullptr);
  EXPECT_EQ(stop.row->row, stage_test::kRowApost);
  EXPECT_EQ(cap.Text(), "Error: line=2: No description of operands. \n");
  EXPECT_EQ(LineA(2).CommentStr, ";Y'");
  EXPECT_EQ(pCorrectScode->ErrorKazu, 1);
}

}  // namespace
