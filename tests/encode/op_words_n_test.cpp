// The operation-word stage of the char-array pipeline, from the source rows.
#include <gtest/gtest.h>

#include <string>

#include "tests/source/stage_fixture.h"

namespace {

using stage_test::kEnglish;
using stage_test::kJapanese;

// Word reads the operation word stored for row i. Count restarts its search at p + 1, so
// overlapping occurrences are counted too.
class OpWordsN : public stage_test::StageFixture {
 protected:
  static std::string Word(int i) { return pCorrectScode->OpcodeChH[i]; }
  static size_t Count(const std::string& text, const std::string& piece) {
    size_t n = 0;
    for (size_t p = text.find(piece); p != std::string::npos; p = text.find(piece, p + 1)) ++n;
    return n;
  }
};

TEST_F(OpWordsN, WordsAndTheFirstDataLine) {
  // PrepareN returns 0 when all stages up to kRowNOpWords pass. The rows are START 0, RPUSH 1, the
  // label-only L1 2 (so an empty word), EXIT 3, DS 4, DC 5 and END 6, so the first data row is 4.
  ASSERT_EQ(PrepareN("PRG\tSTART\n\tRPUSH\nL1\n\tEXIT\nA\tDS\t1\nB\tDC\t2\n\tEND\n", stage_test::kRowNOpWords), 0);
  EXPECT_EQ(Word(1), "RPUSH");
  EXPECT_EQ(Word(2), "");
  EXPECT_EQ(Word(3), "EXIT");
  EXPECT_EQ(Word(6), "END");
  // The word table ends where the line table does.
  int end = 0;
  while (static_cast<unsigned char>(pBasicData->SrcLineChH[end][0]) != 0xFF) ++end;
  EXPECT_EQ(static_cast<unsigned char>(pCorrectScode->OpcodeChH[end][0]), 0xFF);
  EXPECT_EQ(pCorrectScode->PrgDataLine[0], 4);
  EXPECT_EQ(pCorrectScode->CurPrgDataLine, 4);

  Reset(kEnglish);
  ASSERT_EQ(PrepareN("PRG\tSTART\n\tNOP\n\tEND\n", stage_test::kRowNOpWords), 0);
  // With no DS or DC in the program, the data line is the END row, 2.
  EXPECT_EQ(pCorrectScode->PrgDataLine[0], 2);
}

struct TextCase {
  const char* source;
  int lang;
  const char* console;
};

TEST_F(OpWordsN, Refusals) {
  const TextCase cases[] = {
      {"PRG\tSTART\n\tABCDEF\tGR1\n\tNOP\n\tEND\n", kEnglish,
       "Error : line 2:  \"ABCDEF\" : There does not exist any operator which consists of more than 5 characters. \n"},
      {"PRG\tSTART\n\tABCDEF\tGR1\n\tNOP\n\tEND\n", kJapanese,
       u8"エラー： 2 行目： 5 文字を超える演算子は存在しない。 \"ABCDEF\"  \n"},
      {"PRG\tSTART\n\tLd\tGR1,A\n\tEND\n", kEnglish,
       "Error : line 2: 'Ld' is not either assembler instruction, machine instruction, or macro instruction.  \n"
       "Error : line 2: There is a small letter in Ld. \n"},
      {"PRG\tSTART\n\tLd\tGR1,A\n\tEND\n", kJapanese,
       u8"エラー： 2 行目： :  \"Ld\"  は アセンブラ命令 でも 機械語命令 でも マクロ命令 でもない。  正しい 命令語 の記述が必要です。 \n"
       u8"エラー： 2 行目： : 演算子 Ld の中に小文字がある。\n"},
      {"PRG\tSTART\n\tLD,\tGR1,A\n\tEND\n", kJapanese,
       u8"エラー： 2 行目： :  \"LD,\"  は アセンブラ命令 でも 機械語命令 でも マクロ命令 でもない。  正しい 命令語 の記述が必要です。 \n"
       u8"エラー： 2 行目： 演算子の右は空白にする。コンマは不要です。 \n"},
      {"PRG\tSTART\n\tNOP\nA\tDC\t1\n\tRET\n\tEND\n", kEnglish,
       "Error : line 4: Both DC and DS are assembler instructions. They should be described between all the machine "
       "instructions and END assembler instruction. (Spec. of velmora) It improves readability of the source codes. \n"},
      {"PRG\tSTART\n\tNOP\nA\tDC\t1\n\tRET\n\tEND\n", kJapanese,
       u8"エラー： 4 行目： DC と DS の 非実行文は、ソースコードを読みやすくするために、 "
       u8"END アセンブラ命令の直前にまとめて記述する（独自仕様）。 "
       u8"Ｃ言語でも同様の理由で関数の前半に定義文をまとめる。\n"},
  };
  for (const TextCase& c : cases) {
    Reset(c.lang);
    console::Capture cap;
    EXPECT_EQ(PrepareN(c.source, stage_test::kRowNOpWords), stage_test::kRowNOpWords) << c.source;
    EXPECT_EQ(cap.Text(), c.console) << c.source;
  }
}

// After ABCDEF the following rows get no word at all. Of five unknown words only four are counted.
// LD, counts two errors. cap has collected text since the ABCDEF run, so the 5 matches count four
// from AA to DD plus one from LD,.
TEST_F(OpWordsN, CountsOfRefusedWords) {
  // A word of six characters stops the cut: the rows after it keep no word.
  Reset(kEnglish);
  console::Capture cap;
  EXPECT_EQ(PrepareN("PRG\tSTART\n\tABCDEF\n\tNOP\n\tEND\n", stage_test::kRowNOpWords), stage_test::kRowNOpWords);
  EXPECT_EQ(Word(1), "ABCDEF");
  EXPECT_EQ(Word(2), "");
  EXPECT_EQ(pCorrectScode->ErrorKazu, 1);

  // Four unknown words are reported, then the check stops.
  Reset(kEnglish);
  EXPECT_EQ(PrepareN("PRG\tSTART\n\tAA\n\tBB\n\tCC\n\tDD\n\tEE\n\tEND\n", stage_test::kRowNOpWords),
            stage_test::kRowNOpWords);
  EXPECT_EQ(pCorrectScode->ErrorKazu, 4);

  // A word with a comma counts twice.
  Reset(kEnglish);
  PrepareN("PRG\tSTART\n\tLD,\tGR1,A\n\tEND\n", stage_test::kRowNOpWords);
  EXPECT_EQ(pCorrectScode->ErrorKazu, 2);
  EXPECT_EQ(Count(cap.Text(), "is not either assembler instruction"), 5u);
}

}  // namespace
