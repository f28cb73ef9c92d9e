/*
 * Tests the file-editing stage and the char-array row edit. The file edit gives each line a
 * working text and a comment text and leaves the source text as read. It turns TABs outside
 * character constants into blanks and refuses a source with no code. Most tests reset the shared
 * fixture state, load a source, run the stages up to a given row, and then read the line records
 * back. Call order matters here: the working texts have to be copied before the tab pass or the
 * narrow edit can change anything.
 */
#include "source/edit_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <utility>
#include <vector>

#include "stage_fixture.h"

namespace {

using stage_test::Pipe;
using stage_test::StageFixture;

class EditFile : public StageFixture {};

// One source line with the working text, comment text and source text that the file stages are
// expected to leave for it.
struct LineCase {
  const wchar_t* src;
  const wchar_t* work;
  const wchar_t* comment;
  const wchar_t* srcAfter;
};

// Traced example: "\t\tLD GR1,A   " becomes " LD GR1,A": the leading run shrinks to one blank and
// the trailing blanks go. Inner blanks such as "LBL  LD" stay. A line with only blanks or TABs
// also empties its source text, and U+3000 is not taken as a blank.
TEST_F(EditFile, EditsEachLineAndTurnsTabsOutsideConstantsIntoBlanks) {
  const LineCase cases[] = {
      {L"   ;note  \t", L"", L";note", L"   ;note  \t"},
      {L"\t; note", L"", L"; note", L"\t; note"},
      {L"   ", L"", L"", L""},
      {L" \t ", L"", L"", L""},
      {L"\t\tLD GR1,A   ", L" LD GR1,A", L"", L"\t\tLD GR1,A   "},
      {L"\tLD\tGR1,A", L" LD GR1,A", L"", L"\tLD\tGR1,A"},
      {L"    RET", L" RET", L"", L"    RET"},
      {L"LBL  LD GR1,A", L"LBL  LD GR1,A", L"", L"LBL  LD GR1,A"},
      {L"\x3000", L"\x3000", L"", L"\x3000"},
      // A TAB inside a constant stays; those before it and after the closing apostrophe go.
      {L"LBL\tDC\t'A\tB'\t;c", L"LBL DC 'A\tB' ;c", L"", L"LBL\tDC\t'A\tB'\t;c"},
      {L"\tLD\tGR1,='A'\t;c", L" LD GR1,='A' ;c", L"", L"\tLD\tGR1,='A'\t;c"},
      // Between two constants a TAB stays; after the last apostrophe it still becomes a blank.
      {L"\tDC\t'A',\t'B'\t;c", L" DC 'A',\t'B' ;c", L"", L"\tDC\t'A',\t'B'\t;c"},
      // A single apostrophe is the first and the last one.
      {L"\tDC\t'A\tB", L" DC 'A B", L"", L"\tDC\t'A\tB"},
  };
  // Every case runs through both pipes, and the trace marks WP as wide and NA as narrow.
  for (Pipe pipe : {Pipe::WP, Pipe::NA}) {
    for (const LineCase& c : cases) {
      // The case index comes from the pointer difference into the array.
      SCOPED_TRACE(testing::Message() << "case " << &c - cases << (pipe == Pipe::WP ? " wide" : " narrow"));
      Reset(stage_test::kEnglish);
      // The extra " NOP" line gives the source some code, so the run does not refuse it as
      // code-free.
      Load(std::wstring(c.src) + L"\n NOP\n", pipe);
      EXPECT_EQ(RunFileStages(pipe), 0);
      EXPECT_EQ(FieldOf(pipe, 0, [](auto& l) { return l.WorkStr; }), c.work);
      EXPECT_EQ(FieldOf(pipe, 0, [](auto& l) { return l.CommentStr; }), c.comment);
      EXPECT_EQ(FieldOf(pipe, 0, [](auto& l) { return l.SrcStr; }), c.srcAfter);
      EXPECT_EQ(ErrorSum(), 0);
    }
  }
}

// The tab pass only changes working texts. Run before the copy, it finds them empty, and the copy
// then takes the source unchanged, TAB and all.
TEST_F(EditFile, FirstTabToBlankRunsBeforeAnyWorkingText) {
  LoadW(L"\tNOP\n");
  EXPECT_EQ(TabToBlankNW(), 0);
  EXPECT_EQ(LineW(0).WorkStr, L"");
  EXPECT_EQ(CopyWorkTextAllW(), 0);
  EXPECT_EQ(LineW(0).WorkStr, L"\tNOP");

  LoadA(u8"\tNOP\n");
  EXPECT_EQ(TabToBlankNA(), 0);
  EXPECT_EQ(LineA(0).WorkStr, "");
  EXPECT_EQ(CopyWorkTextAllA(), 0);
  EXPECT_EQ(LineA(0).WorkStr, "\tNOP");
}

// The narrow edit does not make the working texts itself: the driver's copy comes first.
TEST_F(EditFile, NarrowEditWorksOnTheDriversWorkingTexts) {
  // The capture keeps the refusal message off the console.
  console::Capture cap;
  LoadA(u8"\t\tNOP  \n");
  // Without copied working texts the edit finds no code and returns 1.
  EXPECT_EQ(editNA(), 1);
  EXPECT_EQ(LineA(0).WorkStr, "");
  Reset(stage_test::kEnglish);
  LoadA(u8"\t\tNOP  \n");
  // Once the copy has run, "\t\tNOP  " edits to " NOP".
  CopyWorkTextAllA();
  EXPECT_EQ(editNA(), 0);
  EXPECT_EQ(LineA(0).WorkStr, " NOP");
}

// Empty input, blank-only lines and comment-only lines each count as a source without code.
TEST_F(EditFile, RefusesASourceWithoutCode) {
  struct Case {
    int lang;
    const wchar_t* src;
    const char* console;
    const wchar_t* sevWord;
    const wchar_t* text;
  };
  const wchar_t* enu = L"Error: The source code is empty.  The assembler is ready to go!";
  const wchar_t* jpn = L"エラー：　アセンブラは準備完了、 ソースコードの記述がない。 ";
  const char* enuOut = u8"Error: The source code is empty.  The assembler is ready to go!\n";
  const char* jpnOut = u8"エラー：　アセンブラは準備完了、 ソースコードの記述がない。 \n";
  const Case cases[] = {
      {stage_test::kEnglish, L"", enuOut, L"Error: ", enu},
      {stage_test::kEnglish, L"\n\n", enuOut, L"Error: ", enu},
      {stage_test::kEnglish, L"  \t\n\t\n", enuOut, L"Error: ", enu},
      {stage_test::kEnglish, L"; head\n   ;note\n\t\n", enuOut, L"Error: ", enu},
      {stage_test::kJapanese, L"  ;only a comment\n", jpnOut, L"エラー： ", jpn},
  };
  for (const Case& c : cases) {
    // The run stops one row before the labels row. Each case must print exactly the expected
    // message line.
    EXPECT_EQ(ConsoleOfRun(c.lang, c.src, stage_test::kRowLabels - 1), c.console) << "case " << &c - cases;
    // The refusal is counted only in the session data, while the other two error counters stay at
    // zero.
    EXPECT_EQ(pSessionData->ErrorKazu, 1);
    EXPECT_EQ(pCorrectScode->ErrorKazu + pBasicData->ErrorKazu, 0);
    ExpectOneError(0, c.sevWord, L"", {c.text});
  }
}

// In the narrow pipeline the English message is split over two text lines and the Japanese one
// stays on one. The record is collected only in the narrow collection, with kind code 100.
TEST_F(EditFile, NarrowEditRefusesASourceWithoutCode) {
  struct Case {
    int lang;
    const char* src;
    const char* console;
    const char* sevWord;
    std::vector<const char*> textLines;
  };
  const char* jpn = u8"エラー：　アセンブラは準備完了、 ソースコードの記述がない。 ";
  const Case cases[] = {
      {stage_test::kEnglish, u8"", u8"Error: The source code is empty.\n  The assembler is ready to go! \n", u8"Error: ",
       {u8"Error: The source code is empty.", u8"  The assembler is ready to go! "}},
      {stage_test::kEnglish, u8"\t\n ;x\n", u8"Error: The source code is empty.\n  The assembler is ready to go! \n",
       u8"Error: ", {u8"Error: The source code is empty.", u8"  The assembler is ready to go! "}},
      {stage_test::kJapanese, u8"  ;コメントだけ\n", u8"エラー：　アセンブラは準備完了、 ソースコードの記述がない。 \n",
       u8"エラー： ", {jpn}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << &c - cases);
    EXPECT_EQ(ConsoleOfRun(c.lang, std::string(c.src), stage_test::kRowLabels - 1, Pipe::NA), c.console);
    EXPECT_EQ(pSessionData->ErrorKazu, 1);
    EXPECT_EQ(pCorrectScode->ErrorKazu + pBasicData->ErrorKazu, 0);
    EXPECT_TRUE(Collected().empty());
    ASSERT_EQ(CollectedA().size(), 1u);
    const TMsgRec& rec = CollectedA().front();
    EXPECT_EQ(rec.KindCode, 100);
    EXPECT_EQ(Utf8(rec.SevWord), c.sevWord);
    // All nine text lines are checked, and the ones the message does not use must be empty.
    for (size_t i = 0; i < 9; ++i) {
      EXPECT_EQ(Utf8(rec.TextLine[i]), i < c.textLines.size() ? c.textLines[i] : "") << "text line " << i;
    }
  }
}

// Char-array rows: the first two runs of blanks and TABs become one blank each.
TEST_F(EditFile, CharRowsShortenTheirFirstTwoBlankRuns) {
  // Traced example: in "LBL\t\tLD\tGR1,A\t;c" the runs "\t\t" and "\t" each become one blank,
  // while the TAB before ";c" stays. A comment-only row becomes empty and an empty row becomes one
  // blank.
  const std::pair<const char*, const char*> cases[] = {
      {u8"LBL\t\tLD\tGR1,A\t;c", u8"LBL LD GR1,A\t;c"},
      {u8"    LD   GR1,  A  ", u8" LD GR1,  A  "},
      {u8"", u8" "},
      {u8"\t", u8" "},
      {u8"   ;note", u8""},
      {u8";note", u8""},
      {u8"LBL ;note", u8"LBL ;note"},
      {u8"\u3000 RET", u8"\u3000 RET"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first);
    Reset(stage_test::kEnglish);
    // The preparation stops one row before the start/end row.
    EXPECT_EQ(PrepareN(std::string(c.first) + u8"\n NOP\n", stage_test::kRowNStartEnd - 1), 0);
    EXPECT_EQ(Utf8(LineN(0)), c.second);
    EXPECT_EQ(LineN(1), " NOP");
    EXPECT_EQ(LineN(2), " ");  // the reader's empty row after the last line
    // Row 3, just after the reader's rows, holds the end marker byte.
    EXPECT_EQ(static_cast<unsigned char>(pBasicData->SrcLineChH[3][0]), 0xFF);
  }
}

// Char rows print their own refusal text and collect no record in either collection.
TEST_F(EditFile, CharRowsRefuseASourceWithoutCode) {
  const std::pair<int, const char*> cases[] = {
      {stage_test::kEnglish, u8"The assembler is ready to go! But the source code is empty. \n"},
      {stage_test::kJapanese, u8"アセンブラは準備完了、 ソースコードの記述がない。 \n"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ConsoleOfRunN(c.first, u8"\t\n  ;note\n;x\n", stage_test::kRowNStartEnd - 1), c.second);
    EXPECT_EQ(pSessionData->ErrorKazu, 1);
    EXPECT_EQ(pCorrectScode->ErrorKazu + pBasicData->ErrorKazu, 0);
    EXPECT_TRUE(CollectedA().empty());
    EXPECT_TRUE(Collected().empty());
  }
  Reset(stage_test::kEnglish);
  console::Capture cap;
  // A source with no line at all is refused as well.
  EXPECT_EQ(PrepareN("", stage_test::kRowNStartEnd - 1), 1);  // no line at all
}

// A table without an end marker never lets the edit write past it.
TEST_F(EditFile, CharRowsWithoutEndMarkerStayInTheTable) {
  // Every text row is filled with 'X' up to its last character, so the table has no end marker.
  for (auto& row : pSessionData->SrcTextChH) std::memset(row, 'X', kLineTextN - 1);
  EXPECT_EQ(editN(), 0);
  // The edit sets the marker in the last table row and writes nothing beyond it.
  EXPECT_EQ(static_cast<unsigned char>(pBasicData->SrcLineChH[kLineTableN - 1][0]), 0xFF);
  // Row 0 has no blanks, so it stays whole.
  EXPECT_EQ(LineN(0), std::string(kLineTextN - 1, 'X'));
}

}  // namespace
