// The char-array DC/DS block: the character-constant and blank passes over its lines, the search
// for DC and DS, the DC operand list and table, and the DS operand.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/basic_data.h"
#include "common/correct_scode.h"
#include "common/globals.h"
#include "data/dc_block_n.h"
#include "data/dc_charconst.h"
#include "platform/console.h"
#include "data/dc_test_lines.h"

namespace {

using stage_test::kEnglish;
using stage_test::kJapanese;

class DcBlockN : public dc_test::DcLineFixture {
 protected:
  // Program 0: "PRG START" on row 0, the given rows (UTF-8) as its DC/DS block, " END" after them.
  static void LoadBlock(const std::vector<std::string>& rows) {
    auto put = [](int i, const std::string& cp932) {
      char* cell = pBasicData->SrcLineChH[i];
      cell[cp932.copy(cell, kLineTextN - 1)] = '\0';
    };
    put(0, "PRG START");
    for (size_t i = 0; i < rows.size(); ++i) put(static_cast<int>(i) + 1, Cp932(rows[i]));
    const int end = static_cast<int>(rows.size()) + 1;
    put(end, " END");
    TCorrectScode& cs = *pCorrectScode;
    cs.PrgStartLine[0] = 0;
    cs.PrgDataLine[0] = 1;
    cs.PrgEndLine[0] = end;
    cs.CurPrgStartLine = 0;
    cs.CurPrgEndLine = end;
    cs.CurPrg = 0;
    ClearPrgTablesCS(cs);
  }
  // dcds10N, then dcds30N when it passed (as the stage loop runs them); the result that ended it.
  static int RunBlock() {
    const int r = dcds10N(*pCorrectScode, 0);
    return r != 0 ? r : dcds30N(*pCorrectScode, 0);
  }
  static std::vector<std::string> Slots(int d) {
    std::vector<std::string> out;
    for (int k = 0; k < kDcOprndSlots && pCorrectScode->DcOprndChH[d][k][0] != '\0'; ++k) {
      out.push_back(Utf8(pCorrectScode->DcOprndChH[d][k]));
    }
    return out;
  }
};

// The passes over the block's lines: the line text they leave, the result, the errors.
struct TextCase {
  const char* in;
  const char* out;
  int result;
  int errors;
};

TEST_F(DcBlockN, CharacterConstantsAndBlanksOfTheLines) {
  const TextCase cases[] = {
      {"LAB DC 12, #00FF ,'A''B'", "LAB DC 12,#00FF,'A''B'", 0, 0},
      {"  DC\t'A  B' , 3 ; note", " DC 'A  B',3", 0, 0},  // a blank at the end goes
      {" DC ';'", " DC ';'", 0, 0},
      {" DS 10 ; reserve", " DS 10", 0, 0},
      {" DC 'A','',5", " DC 'A',''", 0, 1},  // empty: reported, the line cut after it
      {" DC 'ABC", " DC 'ABC", 1, 1},
      {" DC 'AB''", " DC 'AB''", 1, 1},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.in);
    Reset(kEnglish);
    LoadBlock({c.in});
    console::Capture cap;
    EXPECT_EQ(dcds10N(*pCorrectScode, 0), c.result);
    EXPECT_EQ(LineN(1), Cp932(std::string(c.out)));
    EXPECT_EQ(pCorrectScode->ErrorKazu, c.errors);
    EXPECT_EQ(LineN(2), " END");
  }
  // The first unclosed constant ends the passes: the lines after it keep their blanks.
  Reset(kJapanese);
  LoadBlock({" DC '' ,1", " DC 'X", " DC 1 , 2"});
  console::Capture cap;
  EXPECT_EQ(dcds10N(*pCorrectScode, 0), 1);
  EXPECT_EQ(cap.Text(), u8"エラー： 2 行目： 文字定数の文字数は１個以上必要です。０個は不可。 仕様 2.3 (4) 文字定数\n"
                        u8" DC 'X\nエラー： 3 行目： 文字定数が正しく閉じていない。アポストロフィに着目。 "
                        u8"アポストロフィ(')は２個続けて('')書く。 仕様 2.3 (4) 文字定数\n");
  EXPECT_EQ(LineN(3), " DC 1 , 2");
}

TEST_F(DcBlockN, EmptyConstantReportInEnglish) {
  LoadBlock({" DC ''"});
  console::Capture cap;
  EXPECT_EQ(dcds10N(*pCorrectScode, 0), 0);
  EXPECT_EQ(cap.Text(),
            "Error : line 2: One or more characters must be contained in a character constant. It is not allowed that "
            "the length of of the character constant is zero. (Spec. of CASL2: 2.3 (4) Character Constant) \n");
}

// The DC lines of the block and what goes into the DC table.
struct DcCase {
  const char* in;
  std::vector<std::string> slots;
  int result;
  int errors;
  int notes;
};

TEST_F(DcBlockN, DcOperandsGoIntoTheTable) {
  std::string many = " DC 1";
  for (int k = 2; k <= 21; ++k) many += "," + std::to_string(k);
  std::vector<std::string> twenty;
  for (int k = 1; k <= 20; ++k) twenty.push_back(std::to_string(k));
  const DcCase cases[] = {
      {"LAB DC 12, #00FF ,'A''B'", {"12", "#00FF", "'A''B'"}, 0, 0, 0},
      {" DC 'A,B',3", {"'A,B'", "3"}, 0, 0, 0},
      {" DC + 5,- 6", {"+5", "-6"}, 0, 0, 0},        // a sign's blank goes silently
      {" DC 1,2,", {"1", "2"}, 0, 0, 1},             // the comma that ends the list goes
      {" DC 'AB'C,1", {"'AB'C", "1"}, 1, 1, 0},     // one slot, refused by the kind check
      {" DC 1,,2", {}, 1, 1, 0},
      {" DC # 12", {}, 1, 2, 0},                     // the blank after '#', then a blank before more text
      {" DC 1 2", {}, 1, 1, 0},
      {" DC #0012,AB_1", {"#0012", "AB_1"}, 1, 2, 0},  // a character fault, and no such label
      {many.c_str(), twenty, 1, 1, 0},
      {" DC", {}, 1, 1, 0},
      {" DS", {}, 1, 1, 0},
  };
  for (const DcCase& c : cases) {
    SCOPED_TRACE(c.in);
    Reset(kEnglish);
    LoadBlock({c.in});
    console::Capture cap;
    EXPECT_EQ(RunBlock(), c.result);
    EXPECT_EQ(Slots(0), c.slots);
    EXPECT_EQ(pCorrectScode->ErrorKazu, c.errors);
    EXPECT_EQ(pCorrectScode->NoteKazu, c.notes);
  }
}

TEST_F(DcBlockN, TableRecordsTheLines) {
  LoadBlock({"A DC 1,'XY'", "B DS 3", "C DC LOOP"});
  strcpy(pCorrectScode->LabelChH[3], "LOOP");  // the label table as the label check leaves it
  console::Capture cap;
  EXPECT_EQ(RunBlock(), 0);
  const TCorrectScode& cs = *pCorrectScode;
  EXPECT_EQ(cs.DcLineUsed, 2);
  EXPECT_EQ(cs.DcLine[0], 1);
  EXPECT_EQ(cs.DcLine[1], 3);
  EXPECT_EQ(cs.DcLine[2], -1);
  EXPECT_EQ(cs.DcOprndKazu[0], 2);
  EXPECT_EQ(cs.DcOprndKazu[1], 1);
  EXPECT_EQ(Slots(1), std::vector<std::string>{"LOOP"});
  EXPECT_EQ(Utf8(cs.OprndChH[2][1]), "3");  // the DS size
  EXPECT_EQ(cap.Text(), "");
}

// A table of 55 DC lines takes no more; the line is left to the count of DC and DS lines.
TEST_F(DcBlockN, FullTableRecordsNothingMore) {
  LoadBlock({" DC 1"});
  pCorrectScode->DcLineUsed = kDcLineN;
  console::Capture cap;
  EXPECT_EQ(dcTakeOutOperand(*pCorrectScode, 1, 4), 0);
  EXPECT_EQ(pCorrectScode->DcLineUsed, kDcLineN);
  pCorrectScode->DcLineUsed = kDcLineN - 1;
  EXPECT_EQ(dcTakeOutOperand(*pCorrectScode, 1, 4), 0);
  EXPECT_EQ(pCorrectScode->DcLine[kDcLineN - 1], 1);
  EXPECT_EQ(pCorrectScode->DcLineUsed, kDcLineN);
  EXPECT_EQ(dc40N(*pCorrectScode, 1, 99), 0);  // a position past the text
}

struct MsgCase {
  int lang;
  const char* in;
  const char* console;  // UTF-8
};

TEST_F(DcBlockN, ReportsInBothLanguages) {
  const MsgCase cases[] = {
      {kJapanese, " DC", u8"エラー： 2 行目： DC 命令 の 右に オペランド(定数) の記述がない。\n"},
      {kEnglish, " DC", "Error : line 2: An constant operand is expected at the right side of the DC instruction. \n"},
      {kJapanese, " DS", u8"エラー： 2 行目： DS 命令 の 右に オペランド（10 進定数）の記述がない。 \n"},
      {kEnglish, " DS",
       "Error : line 2: A constant operand in decimal number is expected at the right side of the DS instruction. \n"},
      {kJapanese, "L LD GR1,A", u8"エラー： 2 行目： DC 又は DS の記述が必要。\n"},
      {kEnglish, "L LD GR1,A", "Error : line 2: Either DC or DS instruction is expected. \n"},
      {kEnglish, " LD GR1,A", ""},  // without a label in front it is left to the other checks
      {kEnglish, "L DC 1,2,",
       "Note : line 2:  \"L DC 1,2,\"  The comma is of no use at the end of the constant. Because there is not any "
       "constant description at the right side of the comma. \n"},
      {kJapanese, " DC # 12",
       u8"エラー： 2 行目： １６進数を表す記号 # の直後に空白がある。# と１６進数数字の間にある空白を取り除くこと。\n"
       u8"エラー： 2 行目： : \"12\" が定数ならば、定数の前にコンマが必要です。 定数でないならばセミコロン；を記述して"
       u8"明示的に注釈にすること。（推奨） 定数 DC 命令の複数のオペランドはコンマで区切る。　例： LABEL DC 22, 55, "
       u8"'abc', 88 ; コメント\n"},
      {kJapanese, " DC 1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21",
       u8"エラー： 2 行目： DC アセンブラ命令のオペランドの個数が多すぎる。 このアセンブラでは 一行につき　20 "
       u8"個までに制限されています。 ただし、ここでは、一つの文字列を 1 個と数える。（独自仕様） \n"},
      {kEnglish, " DC 1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21",
       "Error : line 2: There are too many operands of DC instruction. The number of the operand is limited to 20 in "
       "a line (Spec. of velmora). \nYour program needs decreasing the number of DC operands. \n"},
  };
  ExpectReports(cases, [](const MsgCase& c) { LoadBlock({c.in}); }, [](const MsgCase&) { RunBlock(); });
}

// The DS operand: its size goes into the line's first operand field.
struct DsCase {
  const char* in;
  const char* field;
  int errors;
  int warnings;
  int memos;
};

TEST_F(DcBlockN, DsOperand) {
  const DsCase cases[] = {
      {" DS 10", "10", 0, 0, 0},
      {" DS 0", "0", 0, 0, 0},
      {" DS + 5", "+5", 0, 0, 0},
      {" DS 10 reserve", "10", 0, 0, 1},
      {" DS #10", "#10", 1, 0, 0},
      {" DS -1", "-1", 1, 0, 0},
      {" DS - 1", "-1", 1, 0, 0},
      {" DS 1X", "1X", 1, 0, 0},
      {" DS 5,", "5", 1, 1, 0},
      {" DS 5,,", "5", 1, 2, 0},
      // '+' stands only first and before a digit; a size begins with a digit or that '+'
      {" DS +", "+", 1, 0, 0},
      {" DS ++5", "++5", 1, 0, 0},
      {" DS 1+2", "1+2", 1, 0, 0},
      {" DS A", "A", 1, 0, 0},
  };
  for (const DsCase& c : cases) {
    SCOPED_TRACE(c.in);
    Reset(kEnglish);
    LoadBlock({c.in});
    console::Capture cap;
    EXPECT_EQ(RunBlock(), 0);
    EXPECT_EQ(Utf8(pCorrectScode->OprndChH[1][1]), c.field);
    EXPECT_EQ(pCorrectScode->ErrorKazu, c.errors);
    EXPECT_EQ(pCorrectScode->WarningKazu, c.warnings);
    EXPECT_EQ(pCorrectScode->MemoKazu, c.memos);
  }
}

TEST_F(DcBlockN, DsReportsInBothLanguages) {
  const MsgCase cases[] = {
      {kJapanese, " DS 10 area",
       u8"メモ： 2 行目： DS 命令のオペランド（数字）の右に空白があればそれ以降はコメントとみなされる。 \n"},
      {kEnglish, " DS 10 area",
       "Note : line 2: When there is a space at the right side of DS instruction, the followings in the line are "
       "regarded as a comment. \n"},
      {kJapanese, " DS #10", u8"エラー： 2 行目： DS 命令は 10 進数で指定する。 16 進数は使えない。\n"},
      {kEnglish, " DS #10",
       "Error : line 2: An operand of DS must be specified in decimal. It cannot be specified in hexadecimal. \n"},
      {kJapanese, " DS -1",
       u8"エラー： 2 行目： 負の符号 は使えない。 DS 命令は 語数を ０ 以上の 10 進定数で指定する。 語数が ０ のとき "
       u8"領域は確保しないが、ラベルは有効。\n"},
      {kEnglish, " DS -1",
       "Error : line 2: A minus sign cannot be used. An operand of the DS assembere instructions is specified in a "
       "decimal number including zero. When it is zero, the assembler does not reserve any memory domain.  "
       "Nevertheless, a label of the DS is effective. (Spec. 2 2.3.(3)) \n"},
      {kJapanese, " DS 5,",
       u8"エラー： 2 行目： DS 命令に数字以外の文字がある。 \n警告： 2 行目： DS 命令の場合数字の右に , は不要です。 空白でよい。\n"},
      {kEnglish, " DS 5,",
       "Error : line 2: There is non-numeral character in the operand of DS instruction. \nWarning : line 2: A "
       "comma is of no use at the end of the operand of DS instruction. It could be deleted. \n"},
  };
  ExpectReports(cases, [](const MsgCase& c) { LoadBlock({c.in}); }, [](const MsgCase&) { RunBlock(); });
}

}  // namespace
