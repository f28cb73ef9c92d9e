// Operand splitting of the char tables.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "oprnd_buffers_records.h"
#include "source/oprnd_split.h"

namespace {

// Runs SplitOprndFieldChH on hand-set rows of pCorrectScode's char tables.
class OprndSplitChH : public hand::Fixture {
 protected:
  // Program 0 of the char tables: field 0 of each row; the DC/DS block starts at row `data`.
  static void SetRows(std::initializer_list<const char*> rows, int data) {
    // Fields 1 to 4 start as junk, so a test can tell which fields the split wrote and which it
    // left alone. The program's start, data and end rows bound the cut.
    TCorrectScode& cs = *pCorrectScode;
    int i = 0;
    for (const char* row : rows) {
      std::strcpy(cs.OprndChH[i][0], row);
      for (int j = 1; j <= 4; ++j) std::strcpy(cs.OprndChH[i][j], "junk-junk-junk");
      ++i;
    }
    cs.PrgStartLine[0] = 0;
    cs.PrgDataLine[0] = data;
    cs.PrgEndLine[0] = i - 1;
  }
  static std::string Field(int row, int k) { return pCorrectScode->OprndChH[row][k]; }
};

TEST_F(OprndSplitChH, CutsCodeRowsAndTheEndRowButNotTheDcDsBlock) {
  // With data at 5, rows 5 and 6 form the DC/DS block and row 7 is the END row. Text after a
  // fourth comma stays in field 4.
  SetRows({"", "GR1, GR2", "GR1,", "A,B,C,D,E", "GR1,　A", "1,2", "3", ""}, 5);
  console::Capture cap;
  EXPECT_EQ(SplitOprndFieldChH(*pCorrectScode, 0), 0);
  EXPECT_EQ(cap.Text(), "");
  const char* expected[][4] = {
      {"", "", "", ""},
      {"GR1,", "GR2", "", ""},
      {"GR1,", "", "", ""},  // a comma without a next operand
      {"A,", "B,", "C,", "D,E"},
      {"GR1,", "　A", "", ""},  // a full-width blank is an ordinary character here
  };
  for (int row = 0; row < 5; ++row) {
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(Field(row, k), expected[row][k - 1]) << "row " << row << " field " << k;
  }
  for (int row : {5, 6}) EXPECT_EQ(Field(row, 1), "junk-junk-junk") << "row " << row;  // DC/DS block
  EXPECT_EQ(Field(7, 1), "");                                                           // the END row
  EXPECT_EQ(pCorrectScode->ErrorKazu, 0);
}

// For each language and each kind of unclosed literal, one error is counted and field 1 keeps
// "GR1,". Fields 2 to 4 are emptied and the next row is cut as usual. This split files no message
// record.
TEST_F(OprndSplitChH, UnclosedLiteralIsReportedAndItsFieldEmptied) {
  struct Case {
    const char* row;
    int lang;
    const char* console;
  };
  const Case cases[] = {
      {"GR1,='AB'C", stage_test::kEnglish,
       "Error : line 2:  \"GR1,='AB'C\" : A literal charcter constant is not correctly closed. \n"},
      {"GR1,='AB", stage_test::kEnglish,
       "Error : line 2:  \"GR1,='AB\" : This literal character constant is not correctly closed. \n"},
      {"GR1,='AB'C", stage_test::kJapanese,
       u8"エラー： 2 行目：  \"GR1,='AB'C\" : リテラル文字定数が正しく閉じていない。 \n"},
      {"GR1,='AB", stage_test::kJapanese, u8"エラー： 2 行目：  \"GR1,='AB\" : リテラル文字定数が正しく閉じていない。\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << static_cast<int>(&c - cases));
    Reset(c.lang);
    SetRows({"", c.row, "GR2,B", ""}, 3);
    console::Capture cap;
    EXPECT_EQ(SplitOprndFieldChH(*pCorrectScode, 0), 0);
    EXPECT_EQ(cap.Text(), c.console);
    EXPECT_EQ(pCorrectScode->ErrorKazu, 1);
    EXPECT_EQ(Field(1, 1), "GR1,");
    for (int k = 2; k <= 4; ++k) EXPECT_EQ(Field(1, k), "");
    EXPECT_EQ(Field(2, 1), "GR2,");  // the next row is cut all the same
    EXPECT_EQ(Field(2, 2), "B");
    EXPECT_TRUE(Collected().empty());
  }
}

// Program 1 starts at the last table row, with its data and end rows past the table. The cut stays
// inside the table and still splits the last row. Program indexes kPrgTableN and -1 return 0.
TEST_F(OprndSplitChH, StaysInsideTheTables) {
  TCorrectScode& cs = *pCorrectScode;
  std::strcpy(cs.OprndChH[kLineTableN - 1][0], "A,B");
  cs.PrgStartLine[1] = kLineTableN - 1;
  cs.PrgDataLine[1] = kLineTableN + 5;
  cs.PrgEndLine[1] = kLineTableN + 5;
  EXPECT_EQ(SplitOprndFieldChH(cs, 1), 0);
  EXPECT_EQ(Field(kLineTableN - 1, 2), "B");
  EXPECT_EQ(SplitOprndFieldChH(cs, kPrgTableN), 0);
  EXPECT_EQ(SplitOprndFieldChH(cs, -1), 0);
  // A row with no terminator is reported as missing or too small buffers and counted as one error.
  std::memset(cs.OprndChH[3][0], 'x', kLineTextN);  // no end within the row
  cs.PrgStartLine[2] = 3;
  cs.PrgDataLine[2] = 4;
  cs.PrgEndLine[2] = 4;
  console::Capture cap;
  EXPECT_EQ(SplitOprndFieldChH(cs, 2), 0);
  EXPECT_EQ(cap.Text(), "Prg Error: line=3: the operand buffers are missing or too small. \n");
  EXPECT_EQ(cs.ErrorKazu, 1);
  // The bounds of programs 1 and 2 are set back to 0 so they do not remain in the table.
  cs.PrgStartLine[1] = cs.PrgDataLine[1] = cs.PrgEndLine[1] = 0;
  cs.PrgStartLine[2] = cs.PrgDataLine[2] = cs.PrgEndLine[2] = 0;
}

// Each call cuts one operand into field k and advances k. Blanks before the comma are dropped, so
// "GR1 ,X" gives "GR1,". The second call returns 1 at the end of the text, as it does for a line
// past the table or a null line pointer.
TEST_F(OprndSplitChH, CutterTakesOneOperandOfALine) {
  TCorrectScode& cs = *pCorrectScode;
  std::strcpy(cs.OprndChH[7][0], "GR1 ,X");
  unsigned line = 7;
  int k = 1;
  unsigned w = 0, r = 0;
  EXPECT_EQ(ExtractOprnd4N(cs, &line, &k, &w, &r), 0);
  EXPECT_EQ(Field(7, 1), "GR1,");
  EXPECT_EQ(k, 2);
  w = 0;
  EXPECT_EQ(ExtractOprnd4N(cs, &line, &k, &w, &r), 1);
  EXPECT_EQ(Field(7, 2), "X");
  line = kLineTableN;
  EXPECT_EQ(ExtractOprnd4N(cs, &line, &k, &w, &r), 1);
  EXPECT_EQ(ExtractOprnd4N(cs, nullptr, &k, &w, &r), 1);
}

}  // namespace
