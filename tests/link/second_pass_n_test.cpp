// The second pass of the char-array pipeline: the address operands of its tables, and programs
// through every stage of the pipeline with the words the pass leaves in the tables.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "link/link_step_n.h"
#include "link/second_pass_n.h"
#include "tests/source/stage_fixture.h"

namespace {

class SecondPassNTest : public stage_test::StageFixture {
 protected:
  // Program 0 (base 100) of lines 0 to 3: "PRG START", a two-word line, a one-word line and DATA
  // at 104; program 1 "SUB" at 200 from line 5. The operand under test is operand 2 of line 1.
  static void SetUpTables(int lang) {
    Reset(lang);
    TCorrectScode& cs = *pCorrectScode;
    cs.CurPrgStartLine = 0;
    cs.CurPrgEndLine = 4;
    const int32_t words[] = {1, 2, 1, 1};
    for (int i = 0; i < 4; ++i) cs.word_kazu[i] = words[i];
    std::strcpy(cs.LabelChH[0], "PRG");
    std::strcpy(cs.LabelChH[3], "DATA");
    std::strcpy(cs.LabelChH[5], "SUB");
    cs.CodeWordKazu = 4;
    cs.max_rl_memory_d = 3;
    TBasicData& b = *pBasicData;
    b.CurPrgN = 0;
    b.PrgKazuInFile = 2;
    std::strcpy(b.PrgNameN[0], "PRG");
    std::strcpy(b.PrgNameN[1], "SUB");
    b.PrgBaseN[0] = 100;
    b.PrgBaseN[1] = 200;
    b.StartLineN[0] = 0;
    b.StartLineN[1] = 5;
  }

  static int Resolve(const char* oprnd) {
    std::strcpy(pCorrectScode->OprndChH[1][2], oprnd);
    return CkAdrConstN(*pCorrectScode, 1, 2);
  }

  // Program p through every stage of the char-array loop up to the second pass, the programs
  // before it first (their tables are cleared for the next one).
  static void AssembleN(const std::string& source, int p) {
    LoadN(source);
    ASSERT_EQ(RunFileStagesN(), 0);
    ASSERT_EQ(RunStructureStagesN(), 0);
    RunThroughN(p);
  }
  static void RunThroughN(int p) {
    StartProgramsN(*pCorrectScode);
    for (int q = 0; q <= p; ++q) {
      SetUpProgramN(q);
      for (int row = stage_test::kRowNStartEnd; row <= stage_test::kRowNSecondPass; ++row) {
        RunRowN(static_cast<stage_test::RowN>(row), q);
      }
    }
  }
  static std::vector<int32_t> Words(const int32_t* table, int n) { return std::vector<int32_t>(table, table + n); }
};

struct OperandCase {
  const char* oprnd;
  int result;
  int32_t second;  // the second word afterwards (it starts at -7)
  int errors;
  int notes;
};

TEST_F(SecondPassNTest, AddressOperandsAndTheirWords) {
  const OperandCase cases[] = {
      {"DATA", 0, 104, 0, 0},       // a label of the program: base + the words before it
      {"SUB", 0, 200, 0, 0},        // another program: its base
      {"PRG", 0, 100, 0, 0},        // the program's own label comes before the program name
      {"#FFFF", 0, -1, 0, 0},       // sign extended
      {"#7FFF", 0, 32767, 0, 0},
      {"#12", 0, 0x12, 1, 0},       // C7
      {"#12345", 0, 0x2345, 1, 0},  // C6, the low 16 bits
      {"#00fF", 0, 0xFF, 1, 0},     // C5
      {"#", 1, -7, 1, 0},           // C6, nothing after '#'
      {"65535", 0, 65535, 0, 0},
      {"-1", 0, 65535, 0, 0},
      {"70000", 0, 4464, 0, 1},     // C10
      {"-40000", 0, 25536, 0, 1},   // C11
      {"12A", 1, -7, 1, 0},         // C8
      {"+1A", 1, -7, 1, 0},         // C9
      {"Ab", 1, -7, 3, 0},          // C1, C2, C4
      {"LONGLABEL9", 1, -7, 1, 0},  // C3
      {"NOWHERE", 1, -7, 1, 0},     // C4
      {"GR2", 1, -7, 1, 0},         // a register is no address: C4
      {"=X", 1, -7, 1, 0},          // C12
      {"ab", 1, -7, 1, 0},          // C12
  };
  for (const OperandCase& c : cases) {
    SetUpTables(stage_test::kEnglish);
    pCorrectScode->second_word[1] = -7;
    console::Capture cap;
    EXPECT_EQ(Resolve(c.oprnd), c.result) << c.oprnd;
    EXPECT_EQ(pCorrectScode->second_word[1], c.second) << c.oprnd;
    EXPECT_EQ(ErrorSum(), c.errors) << c.oprnd << "\n" << cap.Text();
    EXPECT_EQ(pCorrectScode->NoteKazu, c.notes) << c.oprnd;
  }
}

TEST_F(SecondPassNTest, NamesAreMarkedReferencedOrCalled) {
  SetUpTables(stage_test::kEnglish);
  Resolve("DATA");
  EXPECT_EQ(pCorrectScode->LabelUsedN[3], 1);
  EXPECT_EQ(pCorrectScode->LabelValue[3], 104);
  Resolve("SUB");
  EXPECT_EQ(pBasicData->PrgCalledN[1], 1);
  EXPECT_EQ(pCorrectScode->LabelUsedN[5], 1);
  Resolve("PRG");
  EXPECT_EQ(pBasicData->PrgCalledN[0], 0);
  EXPECT_EQ(pCorrectScode->LabelUsedN[0], 1);

  // A label of the program and a program of the same name: the label.
  SetUpTables(stage_test::kEnglish);
  std::strcpy(pCorrectScode->LabelChH[2], "SUB");
  EXPECT_EQ(Resolve("SUB"), 0);
  EXPECT_EQ(pCorrectScode->second_word[1], 103);
  EXPECT_EQ(pBasicData->PrgCalledN[1], 0);
}

// Each literal gets its own entry after the code and the DC/DS pool; a full pool is not written
// past its end, and the count goes on.
TEST_F(SecondPassNTest, HexadecimalLiteralsGoToThePool) {
  SetUpTables(stage_test::kEnglish);
  EXPECT_EQ(Resolve("=#0001"), 0);
  EXPECT_EQ(pCorrectScode->second_word[1], 107);
  EXPECT_EQ(Resolve("=#FFFF"), 0);
  EXPECT_EQ(pCorrectScode->second_word[1], 108);
  EXPECT_EQ(Words(pCorrectScode->LiteralPool, 3), (std::vector<int32_t>{1, -1, 0}));
  EXPECT_EQ(pCorrectScode->max_rl_memory_l, 2);
  EXPECT_EQ(pBasicData->AdrLineN[107], 1);
  EXPECT_EQ(pBasicData->AdrLineN[108], 1);

  pCorrectScode->LiteralIndex = kMaxMemoryLiteral;
  EXPECT_EQ(Resolve("=#0005"), 0);
  EXPECT_EQ(pCorrectScode->LiteralIndex, kMaxMemoryLiteral + 1);
  EXPECT_EQ(pCorrectScode->max_rl_memory_l, kMaxMemoryLiteral + 1);
  EXPECT_EQ(pCorrectScode->MacroWords[0], 0);
}

// A decimal literal holding a character other than a digit, with or without a sign, is refused
// and takes no pool entry; a good one after it takes the first.
TEST_F(SecondPassNTest, DecimalLiteralWithNonDigitIsNotPlaced) {
  SetUpTables(stage_test::kEnglish);
  pCorrectScode->second_word[1] = -7;
  for (const char* oprnd : {"=-5X", "=+5X", "=5X", "=-5A5"}) EXPECT_EQ(Resolve(oprnd), 1) << oprnd;
  EXPECT_EQ(ErrorSum(), 4);
  EXPECT_EQ(pCorrectScode->second_word[1], -7);
  EXPECT_EQ(pCorrectScode->LiteralIndex, 0);
  EXPECT_EQ(pCorrectScode->max_rl_memory_l, 0);
  EXPECT_EQ(Resolve("=-5"), 0);
  EXPECT_EQ(pCorrectScode->second_word[1], 107);
  EXPECT_EQ(pCorrectScode->LiteralPool[0], -5);
}

struct TextCase {
  const char* oprnd;
  int lang;
  const char* console;  // UTF-8
};

TEST_F(SecondPassNTest, AddressOperandMessagesInBothLanguages) {
  const TextCase cases[] = {
      {"LONGLABEL9", stage_test::kJapanese,
       u8"エラー： 2 行目：  \"LONGLABEL9\" : アドレス定数は８文字以内の制限がある。 10 文字ある。 \n"},
      {"LONGLABEL9", stage_test::kEnglish,
       "Error : line 2:  \"LONGLABEL9\" : An address constant must be 1 to 8 characters in length. There are 10 "
       "characters in it. \n"},
      {"NOWHERE", stage_test::kJapanese,
       u8"エラー： 2 行目： *アドレス定数  \"NOWHERE\"  と一致するラベル又はプログラム名（START アセンブラ命令の左にある"
       u8"ラベル）が存在しない。\n"},
      {"NOWHERE", stage_test::kEnglish,
       "Error : line 2:  \"NOWHERE\"  Undefined address constant.  There is neither label nor program name which is "
       "identical with the address constant of  \"NOWHERE\" . \nThe program name is a label at the left side of START "
       "assembler instruction. \n"},
      {"#", stage_test::kEnglish,
       "Error : line 2:  \"#\"  A hexadecimal nmuber should be written in four digits. \n(Spec. 2.3 (4)) \n"
       "There is no descrioption at the right side of #. \n"},
      {"#12", stage_test::kJapanese, u8"エラー： 2 行目：  \"#12\"  １６ 進数は ４ 桁で記述する。(仕様2･3 (4)) \n2 桁しかない。\n"},
      {"#12", stage_test::kEnglish,
       "Error : line 2:  \"#12\"  A hexadecimal number should be written in four digits. (Spec. 2.3 (4)) \n"
       "It is only 2 digit(s). \n"},
      {"12A", stage_test::kEnglish, "Error : line 2: \"12A\" There is a non-numerical character in the decimal number. \n"},
      {"+1A", stage_test::kJapanese, u8"エラー： 2 行目： :  \"+1A\" : １０進数の中に数字以外の文字がある。\n"},
      {"70000", stage_test::kEnglish,
       "Note : line 2: The decimal number is out of range. \nThe range of a decimal number is from zerp to 65535.\n"
       "When a decimal number exceeds the range, its lower 16-bits is\nsaved in a memory. (Spec. of CASL2 2.3 (4)) \n"
       "When a decimal number is between -32768 and 32767 \nit is saved in a memory as a binary data in 16 digits. \n"
       "The 15th bit is a sign bit. (Spec. of velmora) \n"},
      {"-40000", stage_test::kJapanese,
       u8"注意： 2 行目： 10 進数の記述が 0 から 65535 までの範囲外にある。\nその下位 16 ビットが格納される。(仕様 １・２、 注の２)  \n"
       u8"10 進数の記述が -32768 から 32767 のとき、\n16ビットの2進数データ（最上位ビットを符号ビットとする ）として格納される。\n"
       u8"その範囲外にあるとき、その下位 16 ビットが格納される。（独自仕様）\n"},
      {"=X", stage_test::kJapanese,
       u8"エラー： 2 行目： = と その直後の文字 の組み合わせ  \"=X\"  は、リテラルにもラベルにも読み取れない。\n"},
      {"=X", stage_test::kEnglish, "Error : line 2: The = and the following letters cannot be read as a literal. \n"},
      {"=-5X", stage_test::kJapanese, u8"エラー： 2 行目： 1 番目の定数： : \"5X\" : 10進定数の中に数字以外の文字がある。\n"},
      {"=+5X", stage_test::kEnglish,
       "Error : line 2:  Constant Nr=1:  \"5X\" : There is non-numerical letter in the decimal constant. \n"},
      {"Ab", stage_test::kEnglish,
       " \"Ab\" : Error : line 2: An address constant should be written in capital alphanumeric letters. \n"
       "There is a non alphanumeric letter in the address constant. \n\n"
       " \"Ab\"  Error : line 2: There is a small letter in the address constant. \nA small letter cannnot be used in "
       "casl2. \n"
       "Error : line 2:  \"Ab\"  Undefined address constant.  There is neither label nor program name which is "
       "identical with the address constant of  \"Ab\" . \nThe program name is a label at the left side of START "
       "assembler instruction. \n"},
  };
  for (const TextCase& c : cases) {
    SetUpTables(c.lang);
    console::Capture cap;
    Resolve(c.oprnd);
    EXPECT_EQ(cap.Text(), c.console) << c.oprnd << " " << c.lang;
  }
}

// An operation word that the pass cannot place (message A1) ends it; an empty one with a word
// count other than 1 gets none.
TEST_F(SecondPassNTest, WordThatCannotBePlaced) {
  const TextCase cases[] = {
      {"LD", stage_test::kJapanese, u8"エラー： 2 行目：  \"LD\"  に該当する命令がない。word_kazu[1]=0\n\n"},
      {"LD", stage_test::kEnglish,
       "Error : line 2: There is not any opcode which is identical with  \"LD\" . LD is not an opcode. \n"},
  };
  for (const TextCase& c : cases) {
    SetUpTables(c.lang);
    TCorrectScode& cs = *pCorrectScode;
    cs.PrgStartLine[0] = 0;
    cs.PrgDataLine[0] = 4;
    cs.PrgEndLine[0] = 4;
    std::strcpy(cs.OpcodeChH[0], "START");
    cs.word_kazu[0] = 1;
    std::strcpy(cs.OpcodeChH[1], "LD");
    cs.word_kazu[1] = 0;
    cs.word_kazu[2] = 2;  // no word
    console::Capture cap;
    EXPECT_EQ(AdrCk3(cs, 0), 1);
    EXPECT_EQ(cap.Text(), c.console);
    EXPECT_EQ(cs.ErrorKazu, 1);
    EXPECT_EQ(cs.word_kazu[2], 2);  // not visited

    cs.word_kazu[1] = 1;
    cs.ErrorKazu = 0;
    EXPECT_EQ(AdrCk3(cs, 0), 0);
    EXPECT_EQ(cs.word_kazu[2], 0);
    EXPECT_EQ(cs.CodeWordKazu, 5);  // summed before the pass
    EXPECT_EQ(ErrorSum(), 0);
  }
}

const char* const kProgramsN =
    "MAIN\tSTART\tBEGIN\n"
    "BEGIN\tLD\tGR1,DATA\n"
    "\tCALL\tSUB\n"
    "\tIN\tBUF,LEN\n"
    "\tRPUSH\n"
    "\tLD\tGR2,=#000A\n"
    "\tLD\tGR3,=5\n"
    "\tLD\tGR4,='AB'\n"
    "\tRPOP\n"
    "\tRET\n"
    "DATA\tDC\t7\n"
    "BUF\tDS\t2\n"
    "LEN\tDC\t2\n"
    "\tEND\n"
    "SUB\tSTART\n"
    "\tLD\tGR1,ONE\n"
    "\tRET\n"
    "ONE\tDC\t1\n"
    "\tEND\n";

// The words of two programs through every stage; the link step's run at the programs' bases.
TEST_F(SecondPassNTest, WordsOfTwoProgramsThroughTheStages) {
  console::Capture cap;
  AssembleN(kProgramsN, 0);
  pBasicData->PrgBaseN[1] = 54;
  RunThroughN(0);
  TCorrectScode& cs = *pCorrectScode;
  EXPECT_EQ(ErrorSum(), 0) << cap.Text();
  EXPECT_EQ(cs.CodeWordKazu, 46);
  EXPECT_EQ(cs.max_rl_memory_d, 4);
  const int32_t second[] = {2, 46, 54, 0, 0, 50, 51, 52};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(cs.second_word[i], second[i]) << "line " << i;
  EXPECT_EQ(cs.first_word[0], 0x6400);
  EXPECT_EQ(Words(cs.LiteralPool, 4), (std::vector<int32_t>{10, 5, 0x41, 0x42}));
  EXPECT_EQ(cs.max_rl_memory_l, 4);
  EXPECT_EQ(cs.MacroWordCursor, 33);
  EXPECT_EQ(Words(cs.MacroWords, 33),
            (std::vector<int32_t>{0x7001, 0,      0x7002, 0,      0x1210, 47,     0x1220, 49,     0xF000, 1,      0x7120,
                                  0x7110, 0x7001, 0,      0x7002, 0,      0x7003, 0,      0x7004, 0,      0x7005, 0,
                                  0x7006, 0,      0x7007, 0,      0x7170, 0x7160, 0x7150, 0x7140, 0x7130, 0x7120, 0x7110}));
  EXPECT_EQ(pBasicData->PrgCalledN[1], 1);

  RunThroughN(1);  // SUB at its base: LD's operand is 54 + the three words before ONE
  EXPECT_EQ(pCorrectScode->second_word[15], 58);
  EXPECT_EQ(ErrorSum(), 0) << cap.Text();
}

}  // namespace
