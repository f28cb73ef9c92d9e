// Operand mistakes of a learner, from the source line through the stages, the encoders and (for a
// line the encoders accept) the address operand: what the console shows in both languages, in
// the default, a narrow and the char-array pipeline.
#include <gtest/gtest.h>

#include "tests/encode/encode_stage_fixture.h"

namespace {

using enc_test::Column;
using stage_test::kEnglish;
using stage_test::kJapanese;

enum Set : unsigned { kWP = 1, kAP = 2, kN = 4, kAll = 7 };

struct Mistake {
  const char* line;
  unsigned columns;
  const char* jpn;
  const char* enu;
};

const Mistake kMistakes[] = {
    // GR8 is no register: a label that does not exist (the char-array pipeline tells it in its
    // second pass).
    {"LD GR1,GR8", kWP,
     u8"エラー： 2 行目： \nアドレス定数  \"GR8\"  と一致するラベル又はプログラム名（START アセンブラ命令の左にあるラベル）が存在しない。\n",
     "Error : line 2:  \"GR8\"  \nUndefined address constant.  \nNeither label nor program name it is. \n"},
    {"LD GR1,GR8", kAP,
     u8"エラー： 2 行目： アドレス定数  \"GR8\"  と一致するラベル又はプログラム名（START アセンブラ命令の左にあるラベル）が存在しない。\n",
     "Error : line 2:  \"GR8\"  Undefined address constant.  Neither label nor program name it is. There is not "
     "any identical label with  \"GR8\" . \n"},
    {"LD GR1,GR8", kN, "", ""},
    {"LAD GR0,LABEL,GR0", kAll, u8"エラー： 2 行目： 指標レジスターに GR0 は使えない。 \n",
     "Error : line 2: GR0 cannnot be used as an index register. \n"},
    {"ST GR1,GR2", kAll,
     u8"エラー： 2 行目： ST 命令は ST r1, r2 形式をとらない。\nST r1,adr または ST r1, adr, r2(COMET2の仕様 1.2命令(1)）\n",
     "Error : line 2: ST cannot be written in a format of ST r1, r2. \nThe 2nd operand of ST must be an address "
     "constant(or a label). (Spec.of COMET2 1.2 (1))\n"},
    // A negative shift count is no fault of the operand: its low 16 bits are the count.
    {"SLA GR1,-1", kAll, "", ""},
    {"JUMP", kAll, u8"エラー：  行目： 2無条件分岐命令  \nJUMP は分岐先を示すアドレス名（ラベル）が必要。\n",
     "Error : line 2 Unconditional Jump:  \nAn operand is expected at the right side of the JUMP. The operand "
     "specifies a branching address. \n"},
    {"LD GR1,ADR,", kWP,
     u8"警告： 2 行目： 指標レジスターの記述がないのだから 2 つ目のオペランドの右のコンマは不要です。"
     u8"あるいは、このコンマに続く指標レジスターの記述が必要です。\n"
     u8"エラー： 2 行目：  \"ADR\" :   二つめのオペランドの右にコンマがあるのにコンマの右に指標レジスタの記述がない。 \n",
     "Warning : line 2: There is a comma at the right side of the operand. This comma is of no use. Or an index "
     "register is expected at the right side of the comma. \nError : line 2:  \"ADR\" :   Although there is a "
     "comma at the right side of the 2nd operand, there is no description of an index register follwing the "
     "comma. \n"},
    {"LD GR1,ADR,", kAP | kN,
     u8"警告： 2 行目： 指標レジスターの記述がないのだから 2 つ目のオペランドの右のコンマは不要です。"
     u8"あるいは、このコンマに続く指標レジスターの記述が必要です。\n"
     u8"エラー： 2 行目：  \"ADR\"   二つめのオペランドの右にコンマがあるのにコンマの右に指標レジスタの記述がない。 \n",
     "Warning : line 2: There is a comma at the right side of the operand. This comma is of no use. Or an index "
     "register is expected at the right side of the comma. \nError : line 2:  \"ADR\"   Although there is a "
     "comma at the right side of the 2nd operand, there is no description of an index register follwing the "
     "comma. \n"},
    {"ADDA GR1,", kWP | kN,
     u8"エラー： 2 行目： 算術加算 ADDA 元を示すレジスター名又はアドレス名（ラベル）が必要。\n"
     u8"エラー： 2 行目： 2 つ目のオペランドが必要。\n",
     "Error : line 2: ADDA Add Arithmetic: Either a general register or a label is expected as the 2nd operand. \n"
     "Error : line 2: The 2nd operand is expected. \n"},
    {"ADDA GR1,", kAP,
     u8"エラー： 2 行目： 算術加算 ADDA 元を示すレジスター名又はアドレス名（ラベル）が必要。\n"
     u8"エラー： 2 行目： 2 つ目のオペランドが必要。\n",
     "Error : line 2: ADDA Add Arithmetic: The 2nd operand is expected. It is either a general register(GRx)  or "
     "an adress constant(label).\nError : line 2: The 2nd operand is expected. \n"},
    {"POP GR8", kWP,
     u8"エラー： 2 行目： GR8: POP の右に正しいレジスター名が必要。\n"
     u8"エラー： 2 行目：  レジスタは GR0-GR7 の8個だけです。 GR8-GR9 は無いので使えない。 \n",
     "Error : line 2: GR8: An exact register name is expected at the right side of POP. \nError : line 2: The "
     "comet2 has eight general registers of GR0-GR7. Neither GR8 nor GR9 is a general register of comet2. \n"},
    {"POP GR8", kAP,
     u8"エラー： 2 行目： GR8POP の右に正しいレジスター名が必要。\n"
     u8"エラー： 2 行目：  レジスタは GR0-GR7 の8個だけです。 GR8-GR9 は無いので使えない。 \n",
     "Error : line 2: GR8: An exact register name is expected at the right side of POP. \nError : line 2: The "
     "comet2 has eight general registers of GR0-GR7. Neither GR8 nor GR9 is a general register of comet2. \n"},
    {"POP GR8", kN,
     u8"エラー： 2 行目： GR8POP の右に正しいレジスター名が必要。\n"
     u8"エラー： 2 行目：  レジスタは GR0-GR7 の8個だけです。 GR8-GR9 は無いので使えない。 \n",
     "Error : line 2: An exact register name is expected at the right side of POP. \nError : line 2: The comet2 "
     "has eight general registers of GR0-GR7. Neither GR8 nor GR9 is a general register of comet2. \n"},
};

class LearnerMistakesTest : public enc_test::EncodeStageFixture {};

TEST_F(LearnerMistakesTest, TextsInBothLanguages) {
  const std::pair<Column, unsigned> columns[] = {{enc_test::kWP, kWP}, {enc_test::kAP, kAP}, {enc_test::kN, kN}};
  for (const Mistake& m : kMistakes) {
    for (const auto& [column, bit] : columns) {
      if ((m.columns & bit) == 0) continue;
      const std::string where = std::string(enc_test::NameOf(column)) + ": " + m.line;
      EXPECT_EQ(ConsoleOfEncode(kJapanese, column, m.line), m.jpn) << where;
      EXPECT_EQ(ConsoleOfEncode(kEnglish, column, m.line), m.enu) << where;
    }
  }
}

// The lines that pass the encoders keep their words: GR8 as a label, -1 as the count 0xFFFF.
TEST_F(LearnerMistakesTest, WordsOfTheLinesTheEncodersAccept) {
  // This test walks every column in enc_test::kAllColumns, not just the three that the text test
  // picks, so a column added there is checked here as well.
  for (const Column c : enc_test::kAllColumns) {
    // Reset comes before each Encode, so the SLA line starts from the same fresh English state as
    // the LD line and not from whatever the LD encoding left behind.
    Reset(kEnglish);
    console::Capture cap;
    // The encoders accept LD GR1,GR8 as a two-word instruction with first word 0x1010, which is
    // the case the text test expects to print nothing for the AP and N columns.
    const enc_test::Words ld = Encode(c, "LD GR1,GR8");
    EXPECT_EQ(ld.first, 0x1010u) << enc_test::NameOf(c);
    EXPECT_EQ(ld.count, 2) << enc_test::NameOf(c);
    Reset(kEnglish);
    // The shift count -1 is accepted, and the line encodes to two words with first word 0x5010.
    const enc_test::Words sla = Encode(c, "SLA GR1,-1");
    EXPECT_EQ(sla.first, 0x5010u) << enc_test::NameOf(c);
    EXPECT_EQ(sla.count, 2) << enc_test::NameOf(c);
    // For the N column only the first word and the count are compared; the second word is checked
    // for the other columns only.
    if (c != enc_test::kN) {
      EXPECT_EQ(sla.second, 0xFFFF) << enc_test::NameOf(c);
    }
  }
}

}  // namespace
