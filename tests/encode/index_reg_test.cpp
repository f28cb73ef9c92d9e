// The index register after an address operand: its bits, the word count, the cuts and the texts.
#include <gtest/gtest.h>

#include <string>

#include "encode/index_reg.h"
#include "lexcheck/oprnd_fixture.h"

namespace {

using oprnd_test::kEnglish;
using oprnd_test::kJapanese;
using oprnd_test::Pipe;

// Calls the pipe's index-register member on line i. k is the operand that should hold the
// register: 3 after a register-first address, 2 after an address-first one. -9 is reached only for
// a value outside the five pipes.
int IndexReg(Pipe p, int i, int k) {
  switch (p) {
    case Pipe::WP: return RegXNWPCS(*pCorrectScode, i, k);
    case Pipe::NW: return RegXNWCS(*pCorrectScode, i, k);
    case Pipe::AP: return RegXAPCS(*pCorrectScode, i, k);
    case Pipe::NA: return RegXNACS(*pCorrectScode, i, k);
    case Pipe::N: return RegXN(*pCorrectScode, i, k);
  }
  return -9;
}

uint32_t FirstWord(Pipe p, int i) {
  if (p == Pipe::N) return static_cast<uint32_t>(pCorrectScode->first_word[i]);
  return oprnd_test::IsWide(p) ? pBasicData->vecSrcW.at(i).first_word : pBasicData->vecSrcA.at(i).first_word;
}
// Seeds the first word so a test sees only what the member ORs into it; starting from 0x1010, GR3
// makes the word 0x1013.
void SetFirstWord(Pipe p, int i, uint32_t w) {
  if (p == Pipe::N) pCorrectScode->first_word[i] = static_cast<int32_t>(w);
  else if (oprnd_test::IsWide(p)) pBasicData->vecSrcW.at(i).first_word = w;
  else pBasicData->vecSrcA.at(i).first_word = w;
}

class IndexRegTest : public oprnd_test::OprndFixture {};

struct IndexCase {
  uint8_t commaFlag;  // the address operand ended with a comma
  std::vector<std::string> oprnds;
  int result;
  uint32_t x;          // bits 3-0 afterwards
  int32_t wordKazu;    // afterwards (0 untouched)
  std::string oprnd3;  // afterwards
  std::string oprnd4;
  int errors, warnings;
};

TEST_F(IndexRegTest, IndexRegisterOfARegisterFirstLineInEveryPipeline) {
  // When a register is taken, a comment or trailing comma is cut from operand 3 and operand 4 is
  // emptied, as "GR3 ;C" and "GR7," show. A refused register keeps its text with the comma cut, as
  // "GR0," shows. Without the comma flag, operands 3 and 4 stay as given.
  const IndexCase cases[] = {
      {0, {"GR1", "ADR"}, 0, 0, 2, "", "", 0, 0},                     // none
      {1, {"GR1", "ADR"}, 1, 0, 0, "", "", 1, 0},                     // a comma, nothing after it
      {0, {"GR1", "ADR", "GR3", "X"}, 1, 0, 0, "GR3", "X", 1, 0},     // no comma before operand 3
      {1, {"GR1", "ADR", "GR3"}, 0, 3, 2, "GR3", "", 0, 0},
      {1, {"GR1", "ADR", "GR3 ;C", "X"}, 0, 3, 2, "GR3", "", 0, 0},
      {1, {"GR1", "ADR", "GR7,", "X"}, 0, 7, 2, "GR7", "", 0, 1},     // a comma of no use after it
      {1, {"GR1", "ADR", "GR0,"}, 1, 0, 0, "GR0", "", 1, 0},
      {1, {"GR1", "ADR", "GR8"}, 1, 0, 0, "GR8", "", 2, 0},           // and the GR8/GR9 explanation
      {1, {"GR1", "ADR", "GR12"}, 1, 0, 0, "GR12", "", 1, 0},
      {1, {"GR1", "ADR", "gr1"}, 1, 0, 0, "gr1", "", 2, 0},           // and the small-letter explanation
  };
  for (const Pipe p : oprnd_test::kPipes) {
    for (const IndexCase& c : cases) {
      Reset(kEnglish);
      SetLine(p, 0, c.oprnds);
      SetFirstWord(p, 0, 0x1010);
      // The flag stands for what the address check leaves: 1 when the address operand ended with a
      // comma, which the member needs before it accepts operand 3.
      pCorrectScode->CommaAriFlag = c.commaFlag;
      console::Capture cap;
      const std::string where = std::string(Name(p)) + ": " + (c.oprnds.size() > 2 ? c.oprnds[2] : "-");
      EXPECT_EQ(IndexReg(p, 0, 3), c.result) << where;
      // Bits outside 3-0 must survive. Every refused case leaves x at 0 and the word count
      // untouched at 0.
      EXPECT_EQ(FirstWord(p, 0), 0x1010 | c.x) << where;
      EXPECT_EQ(WordKazu(p, 0), c.wordKazu) << where;
      EXPECT_EQ(Field(p, 0, 3), c.oprnd3) << where;
      EXPECT_EQ(Field(p, 0, 4), c.oprnd4) << where;
      EXPECT_EQ(pCorrectScode->ErrorKazu, c.errors) << where;
      EXPECT_EQ(pCorrectScode->WarningKazu, c.warnings) << where;
    }
  }
}

// With buffer 2 gone the member returns -2, and once buffer 0 is gone as well it returns -1, so
// buffer 0's absence is reported first. Neither case prints anything or counts an error.
TEST_F(IndexRegTest, WidePointerLineWithoutBuffers) {
  console::Capture cap;
  SetLine(Pipe::WP, 0, {"ADR", "GR1"});
  DropBuffer(Pipe::WP, 0, 2);
  EXPECT_EQ(RegXNWPCS(*pCorrectScode, 0, 2), -2);
  DropBuffer(Pipe::WP, 0, 0);
  EXPECT_EQ(RegXNWPCS(*pCorrectScode, 0, 2), -1);
  EXPECT_EQ(cap.Text(), "");
  EXPECT_EQ(pCorrectScode->ErrorKazu, 0);
}

// Only the wide pointer member counts a second error for a doubled comma.
TEST_F(IndexRegTest, DoubledCommaBeforeTheIndexRegister) {
  // ",GR1" stands in operand 2 after an address that ended with a comma, so k is 2. Every pipe
  // returns 1, and the WP member's extra error is the comma-doubling message shown in the last
  // text case.
  for (const Pipe p : oprnd_test::kPipes) {
    Reset(kEnglish);
    SetLine(p, 0, {"ADR", ",GR1"});
    pCorrectScode->CommaAriFlag = 1;
    console::Capture cap;
    EXPECT_EQ(IndexReg(p, 0, 2), 1) << Name(p);
    EXPECT_EQ(pCorrectScode->ErrorKazu, p == Pipe::WP ? 2 : 1) << Name(p);
  }
}

// One message case: the pipe, the comma flag the address check would have left, the operands, and
// the exact console text in Japanese and in English.
struct TextCase {
  Pipe pipe;
  uint8_t commaFlag;
  std::vector<std::string> oprnds;
  const char* jpn;
  const char* enu;
};

TEST_F(IndexRegTest, TextsInBothLanguages) {
  const TextCase cases[] = {
      {Pipe::N, 1, {"GR1", "ADR"},
       u8"エラー： 5 行目：  \"ADR\"   二つめのオペランドの右にコンマがあるのにコンマの右に指標レジスタの記述がない。 \n",
       "Error : line 5:  \"ADR\"   Although there is a comma at the right side of the 2nd operand, there is no "
       "description of an index register follwing the comma. \n"},
      {Pipe::NW, 1, {"GR1", "ADR"},
       u8"エラー： 5 行目：  \"ADR\" :   二つめのオペランドの右にコンマがあるのにコンマの右に指標レジスタの記述がない。 \n",
       "Error : line 5:  \"ADR\" :   Although there is a comma at the right side of the 2nd operand, there is no "
       "description of an index register follwing the comma. \n"},
      {Pipe::N, 0, {"GR1", "ADR", "GR2", "X"},
       u8"エラー： 5 行目：  \"GR2\"  二つめのオペランドの右にコンマが無いのにコンマの右に指標レジスタの記述がある。 \n",
       "Error : line 5 \"GR2\"   A comma is expected between the 2nd and the 3rd operand. A comma is expected at "
       "the left of the index register. \n"},
      {Pipe::AP, 0, {"GR1", "ADR", "GR2", "X"},
       u8"エラー： 5 行目：  \"GR2\" : 第2オペランドの右にコンマが無い。 "
       u8"第２オペランドの右にコンマあるいはコメント記号（；）を明示すること。 \n",
       "Error : line 5 \"GR2\" : Either a comma or a comment mark(;)is expected at the right side of the 2nd "
       "operand. \n"},
      {Pipe::WP, 1, {"GR1", "ADR", "GR0"}, u8"エラー： 5 行目： 指標レジスターに GR0 は使えない。 \n",
       "Error : line 5: GR0 cannnot be used as an index register. \n"},
      {Pipe::NA, 1, {"GR1", "ADR", "GR1,"}, u8"警告： 5 行目： 指標レジスターの右のコンマは不要です。\n",
       "Warning : line 5: A comma is of no use at the right side of the the index register. \n"},
      {Pipe::N, 1, {"GR1", "ADR", "GR12"}, u8"エラー： 5 行目：  \"GR12\"  指標レジスター GR1-GR7 が正しく記述されていない。\n",
       "Error : line 5:  \"GR12\" :  An exact description of Index Register(GR1-GR7) is expected. \n"},
      {Pipe::NW, 1, {"GR1", "ADR", "GR12"}, u8"エラー： 5 行目：  \"GR12\"  指標レジスター GR1-GR7 が正しく記述されていない。\n",
       "Error : line 5:  \"GR12\"   An exact description of Index Register(GR1-GR7) is expected. \n"},
      {Pipe::WP, 1, {"GR1", "ADR", ",X"},
       u8"エラー： 5 行目：  \",X\"  指標レジスター GR1-GR7 が正しく記述されていない。\n"
       u8"エラー： 5 行目：  \",X\"  コンマの連続がある。\n",
       "Error : line 5:  \",X\"   An exact description of one of the Index Registers(GR1-GR7) is expected there. \n"
       "Error : line 5:  \",X\"   Duplication of comma between two operands! \n"},
  };
  for (const TextCase& c : cases) {
    for (const int lang : {kJapanese, kEnglish}) {
      Reset(lang);
      SetLine(c.pipe, 4, c.oprnds);
      pCorrectScode->CommaAriFlag = c.commaFlag;
      console::Capture cap;
      // k is 3 because every case here puts the address in operand 2. The result is ignored; only
      // the printed text is compared.
      IndexReg(c.pipe, 4, 3);
      // The failure label names the pipe and the last operand, which tells apart the cases that
      // share a pipe.
      EXPECT_EQ(cap.Text(), lang == kJapanese ? c.jpn : c.enu) << Name(c.pipe) << " " << c.oprnds.back();
    }
  }
}

}  // namespace
