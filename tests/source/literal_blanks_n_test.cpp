#include "source/literal_blanks_n.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "stage_fixture.h"

namespace {

using stage_test::StageFixture;

class LiteralBlanksN : public StageFixture {
 protected:
  // Program 0 of the char-array tables: the code rows, then the DC/DS rows, then an END row.
  static void Rows(const std::vector<std::string>& code, const std::vector<std::string>& data = {}) {
    ResetBasicDataH(*pBasicData);
    int i = 0;
    for (const std::string& row : code) SetRow(i++, row);
    const int dataRow = i;
    for (const std::string& row : data) SetRow(i++, row);
    SetRow(i, " END");
    pCorrectScode->PrgStartLine[0] = 0;
    pCorrectScode->PrgDataLine[0] = dataRow;
    pCorrectScode->PrgEndLine[0] = i;
  }
  static void SetRow(int i, const std::string& text) {
    ASSERT_LT(text.size(), static_cast<size_t>(kLineTextN));
    std::memset(pBasicData->SrcLineChH[i], 0, kLineTextN);
    text.copy(pBasicData->SrcLineChH[i], text.size());
  }
  static std::string Row(int i) { return pBasicData->SrcLineChH[i]; }
};

struct LangCase {
  int lang;
  const char* console;
};

struct RowCase {
  const char* in;
  const char* out;
  bool reported;
};

TEST_F(LiteralBlanksN, SignPassRepairsAndReportsOnlyABlankAfterHash) {
  const RowCase cases[] = {
      {"LBL  LD  GR1, =-  5", "LBL LD GR1, =-5", false},
      {"LBL  LD  GR1,=  5", "LBL LD GR1,=5", false},
      {" LD GR1,= - 5", " LD GR1,=-5", false},
      {" LD GR1,=+\t3", " LD GR1,=+3", false},
      {" LD GR1,= # 00FF", " LD GR1,=# 00FF", true},
      {" LD GR1,=#\t00FF", " LD GR1,=#\t00FF", false},  // a TAB after =# is not reported
      {" RET   ", " RET ", false},                      // a run at the end keeps one blank
      {"\t\tLD\t GR1,A", "\tLD\tGR1,A", false},
      {" LD  GR1,=' -  x'", " LD GR1,=' -  x'", false},  // from the '=' on: as it stands
      {"ＡＢ  LD  GR1", "ＡＢ LD GR1", false},
      {"", "", false},
  };
  for (const RowCase& c : cases) {
    SCOPED_TRACE(c.in);
    Reset(stage_test::kEnglish);
    Rows({c.in});
    console::Capture cap;
    EXPECT_EQ(edit30cN(*pCorrectScode, 0), 0);
    EXPECT_EQ(Row(0), c.out);
    EXPECT_EQ(pCorrectScode->ErrorKazu, c.reported ? 1 : 0);
    EXPECT_EQ(cap.Text().empty(), !c.reported);
    EXPECT_EQ(edit30cN(*pCorrectScode, 0), 0);  // a second run changes nothing more
    EXPECT_EQ(Row(0), c.out);
  }
}

TEST_F(LiteralBlanksN, SignPassReportsEveryFaultyRowInBothLanguages) {
  const LangCase cases[] = {
      {stage_test::kEnglish,
       "Error : line 2: Hex constants must have at least one hex digit. There is a space just after #. The # is a "
       "prefix of hexadecimal number. Remove off the space at the right side of the #. \n"
       "Error : line 3: Hex constants must have at least one hex digit. There is a space just after #. The # is a "
       "prefix of hexadecimal number. Remove off the space at the right side of the #. \n"},
      {stage_test::kJapanese,
       u8"エラー： 2 行目： １６進数を表す記号 # の直後に空白がある。# と１６進数数字の間にある空白を取り除くこと。\n"
       u8"エラー： 3 行目： １６進数を表す記号 # の直後に空白がある。# と１６進数数字の間にある空白を取り除くこと。\n"},
  };
  for (const LangCase& c : cases) {
    Reset(c.lang);
    Rows({"P START", " LD GR1,=# 1", " LD GR2,=  # 2", " RET"}, {"A  DC  = # 1"});
    console::Capture cap;
    EXPECT_EQ(edit30cN(*pCorrectScode, 0), 0);
    EXPECT_EQ(cap.Text(), c.console);
    EXPECT_EQ(pCorrectScode->ErrorKazu, 2);
    EXPECT_EQ(Row(4), "A  DC  = # 1");  // the DC/DS block is not touched
  }
}

TEST_F(LiteralBlanksN, LinePassCarriesCharacterLiteralsAndClosesUpCommas) {
  const RowCase cases[] = {
      {"LBL LD GR1, =-5", "LBL LD GR1,=-5", false},
      {" LD GR1,='A B' ,  X ;c", " LD GR1,='A B' , X ", false},
      {" LD GR1, ='A',  B", " LD GR1,='A', B", false},
      {" LD GR1,='It''s';x", " LD GR1,='It''s'", false},
      {" LAD GR1,+ 3", " LAD GR1,+3", false},  // no '=': the whole row
      {" LAD GR1,- \t3", " LAD GR1,-\t3", false},  // only one blank or TAB goes
      {" LD GR1 , A", " LD GR1 ,A", false},        // a blank before the comma stays
      {" LD GR1, A;c = 1", " LD GR1,A", false},    // a ';' before the '=' ends the row
      {"=  x", "=  x", false},
      {" LD GR1,=' a ", " LD GR1,=' a ", true},    // not closed: reported, not counted
      {" LD GR1,='", " LD GR1,='", true},
  };
  for (const RowCase& c : cases) {
    SCOPED_TRACE(c.in);
    Reset(stage_test::kEnglish);
    Rows({c.in}, {"A DC ', ;'"});
    console::Capture cap;
    EXPECT_EQ(EditLiteralLineChH(*pCorrectScode, 0), 0);
    EXPECT_EQ(Row(0), c.out);
    EXPECT_EQ(Row(1), "A DC ', ;'");
    EXPECT_EQ(cap.Text().empty(), !c.reported);
    EXPECT_EQ(pCorrectScode->ErrorKazu, 0);
  }
}

TEST_F(LiteralBlanksN, BothPassesInTheStageLoop) {
  // The literal check between the two passes squeezes the blank runs after a good literal and
  // finds no hex digit after "=#", so the row with the blank draws both reports.
  console::Capture cap;
  EXPECT_EQ(PrepareN(u8"P START\nLBL  LD  GR1, =-  5\n LD GR2, ='A' ,  B ;c\n LD GR3,=  #  1\n RET\n END\n",
                     stage_test::kRowNLiteralLines),
            0);
  EXPECT_EQ(LineN(1), "LBL LD GR1,=-5");
  EXPECT_EQ(LineN(2), " LD GR2,='A' ,B ");
  EXPECT_EQ(LineN(3), " LD GR3,=#  1");
  const std::string text = cap.Text();
  EXPECT_EQ(text.substr(std::min(text.find("Error"), text.size())),  // after the file stages' notes
            "Error : line 4: Hex constants must have at least one hex digit. There is a space just after #. The # is a "
            "prefix of hexadecimal number. Remove off the space at the right side of the #. \n"
            "Error : line 4: A hexadecimal number should be written in four letters. \n");
  EXPECT_EQ(pCorrectScode->ErrorKazu, 2);
}

TEST_F(LiteralBlanksN, OpenLiteralReportInBothLanguages) {
  const LangCase cases[] = {
      {stage_test::kEnglish,
       "Error : line 1: A literal string constant is not correctly closed. The both ends of a literal string should "
       "be enclosed by an apostrophe. For example, ='ABC' \n"},
      {stage_test::kJapanese,
       u8"エラー： 1 行目： リテラル文字定数が正しく閉じていない。 文字定数は文字列の両側をアポストロフィで囲む。たとえば、　"
       u8"='ABC' \n"},
  };
  for (const LangCase& c : cases) {
    Reset(c.lang);
    Rows({" LD GR1,='AB"});
    int line = 0;
    int w = 11;
    int r = 12;  // the end of the row
    console::Capture cap;
    EXPECT_EQ(literal2mNCS(*pCorrectScode, line, w, r), 1);
    EXPECT_EQ(cap.Text(), c.console);
    EXPECT_EQ(Row(0), " LD GR1,='A");  // ended at the write position
    EXPECT_EQ(pCorrectScode->ErrorKazu, 0);
  }
}

TEST_F(LiteralBlanksN, LiteralCloserCopiesTheRestBehindTheWritePosition) {
  Rows({" LD GR1,='AB'', \tX;c"});
  int line = 0;
  int w = 11;  // one character of the literal dropped before it
  int r = 12;
  EXPECT_EQ(literal2mNCS(*pCorrectScode, line, w, r), 1);
  EXPECT_EQ(Row(0), " LD GR1,='A'',\tX");  // one blank or TAB after the comma goes
  EXPECT_EQ(w, 16);
  EXPECT_EQ(r, 18);  // on the ';'
  // Positions outside the row or the table do nothing.
  int bad = kLineTableN;
  EXPECT_EQ(literal2mNCS(*pCorrectScode, bad, w, r), 1);
  int neg = -1;
  EXPECT_EQ(literal2mNCS(*pCorrectScode, line, neg, r), 1);
  EXPECT_EQ(Row(0), " LD GR1,='A'',\tX");
}

TEST_F(LiteralBlanksN, ProgramSlotsOutsideTheTablesAreNothingToDo) {
  Rows({" LD  GR1, =  # 1"});
  EXPECT_EQ(edit30cN(*pCorrectScode, -1), 0);
  EXPECT_EQ(EditLiteralLineChH(*pCorrectScode, kPrgTableN), 0);
  pCorrectScode->PrgDataLine[1] = 999;  // past the table: only the rows that exist
  pCorrectScode->PrgStartLine[1] = kLineTableN - 1;
  SetRow(kLineTableN - 1, " LD  GR1,A");
  EXPECT_EQ(edit30cN(*pCorrectScode, 1), 0);
  EXPECT_EQ(Row(kLineTableN - 1), " LD GR1,A");
  EXPECT_EQ(Row(0), " LD  GR1, =  # 1");
  EXPECT_EQ(pCorrectScode->ErrorKazu, 0);
  pCorrectScode->PrgStartLine[1] = 0;
  pCorrectScode->PrgDataLine[1] = 0;
}

}  // namespace
