// The common shape of the encoders on lines whose operands are set by hand: the form each line
// takes, what a fault leaves in the line, the texts of the encoders' own messages, and the wide
// pointer lines without operand buffers.
#include <gtest/gtest.h>

#include <string>

#include "lexcheck/oprnd_fixture.h"
#include "tests/encode/encoder_members.h"

namespace {

using oprnd_test::kEnglish;
using oprnd_test::kJapanese;
using oprnd_test::Pipe;

struct LineCase {
  const char* mnemonic;
  std::vector<std::string> oprnds;
  int result;
  uint32_t first;
  int32_t wordKazu;
  int errors, warnings;
};

class EncoderShapeTest : public oprnd_test::OprndFixture {
 protected:
  static int Run(const char* mnemonic, Pipe p, int i) {
    const enc_test::MemberRow* row = enc_test::FindMember(std::string(mnemonic));
    EXPECT_NE(row, nullptr) << mnemonic;
    if (p == Pipe::N) std::strcpy(pCorrectScode->OpcodeChH[i], mnemonic);
    return row->fn[static_cast<int>(p)](*pCorrectScode, i);
  }
  static uint32_t FirstWord(Pipe p, int i) {
    if (p == Pipe::N) return static_cast<uint32_t>(pCorrectScode->first_word[i]);
    return oprnd_test::IsWide(p) ? pBasicData->vecSrcW.at(i).first_word : pBasicData->vecSrcA.at(i).first_word;
  }
  // Each case on line 0 of every pipeline, the comma flag of an earlier line as given.
  template <size_t N>
  static void ExpectEveryPipeline(const LineCase (&cases)[N], uint8_t commaFlag) {
    for (const Pipe p : oprnd_test::kPipes) {
      for (const LineCase& c : cases) {
        Reset(kEnglish);
        SetLine(p, 0, c.oprnds);
        pCorrectScode->CommaAriFlag = commaFlag;
        console::Capture cap;
        std::string where = std::string(Name(p)) + ": " + c.mnemonic;
        for (const std::string& o : c.oprnds) where += " " + o;
        EXPECT_EQ(Run(c.mnemonic, p, 0), c.result) << where;
        EXPECT_EQ(FirstWord(p, 0), c.first) << where;
        EXPECT_EQ(WordKazu(p, 0), c.wordKazu) << where;
        EXPECT_EQ(pCorrectScode->ErrorKazu, c.errors) << where;
        EXPECT_EQ(pCorrectScode->WarningKazu, c.warnings) << where;
      }
    }
  }
  // The console text of one encoder run on line 2 with these operands, in a language.
  static std::string TextOf(int lang, Pipe p, const char* mnemonic, const std::vector<std::string>& oprnds) {
    Reset(lang);
    SetLine(p, 2, oprnds);
    console::Capture cap;
    Run(mnemonic, p, 2);
    return cap.Text();
  }
};

TEST_F(EncoderShapeTest, FormsAndFaultsInEveryPipeline) {
  const LineCase cases[] = {
      {"ADDA", {"GR1,", "GR2,"}, 0, 0x2412, 1, 0, 1},        // the tail's warning, still r1,r2
      {"SUBA", {"GR1,", "GR8"}, 0, 0x2110, 2, 0, 0},         // GR8 is a label
      {"ADDA", {"GR1,", "GR2X"}, 1, 0x0012, 0, 1, 0},        // refused by the tail
      {"ADDL", {"GR1,"}, 1, 0x0010, 0, 1, 0},                // operand 2 missing ends ADDL
      {"ADDA", {"GR1,"}, 1, 0x0010, 0, 2, 0},                // ADDA goes on to the address check
      {"LD", {"GR1,", "GR2,", ""}, 1, 0x1010, 2, 1, 1},      // "GR2," is no r1,r2
      {"LD", {"GR1,", "GR12"}, 0, 0x1010, 2, 0, 0},
      {"ST", {"GR1,", "GR8"}, 1, 0x0010, 0, 1, 0},           // GR8 refused as a register here
      {"LAD", {"GR1,", "GR9"}, 0, 0x1210, 2, 0, 1},          // but warned and taken as a label here
      {"LAD", {"GR1,", "GR2"}, 1, 0x0010, 0, 1, 0},
      {"SLA", {"GR1,", "GR9 ;C"}, 1, 0x0010, 0, 1, 0},
      {"SLA", {"GR1,", "GR12"}, 0, 0x5010, 2, 0, 0},
      {"SLA", {"GR1,"}, 1, 0x5010, 0, 2, 0},                 // operand 2 missing, told twice
      {"JMI", {"GR1"}, 2, 0, 0, 2, 0},                       // a register where the address stands
      {"POP", {"GR3,"}, 0, 0x7130, 1, 0, 1},
      {"POP", {"GR8"}, 1, 0x7100, 0, 1, 0},
      {"SVC", {"2,", "GR1"}, 0, 0xF001, 2, 0, 1},
  };
  ExpectEveryPipeline(cases, 0);
}

// A missing address operand (or a lone comma) is told once by the address check; the comma flag
// that an earlier line left does not make an index-register error of it.
TEST_F(EncoderShapeTest, NoIndexRegisterAfterAMissingAddress) {
  const LineCase cases[] = {
      {"ADDA", {"GR1,"}, 1, 0x0010, 0, 2, 0},
      {"LD", {"GR1,", ",", "GR2"}, 1, 0x0010, 0, 1, 0},
      {"JUMP", {","}, 1, 0, 0, 1, 0},
  };
  ExpectEveryPipeline(cases, 1);
}

// Once an error is counted in the cycle, a later line stops after its first-operand check.
TEST_F(EncoderShapeTest, AfterAnErrorOnlyTheFirstOperandIsExamined) {
  for (const Pipe p : oprnd_test::kPipes) {
    Reset(kEnglish);
    pCorrectScode->ErrorKazu = 1;
    SetLine(p, 0, {"GR1,", "GR2"});
    console::Capture cap;
    EXPECT_EQ(Run("ADDA", p, 0), 1) << Name(p);
    EXPECT_EQ(FirstWord(p, 0), 0u) << Name(p);
    EXPECT_EQ(WordKazu(p, 0), 0) << Name(p);
    EXPECT_EQ(cap.Text(), "") << Name(p);
  }
}

TEST_F(EncoderShapeTest, PopCutsItsOperands) {
  for (const Pipe p : oprnd_test::kPipes) {
    Reset(kEnglish);
    SetLine(p, 0, {"GR3,", "GR4", "X", "Y"});
    console::Capture cap;
    Run("POP", p, 0);
    EXPECT_EQ(Field(p, 0, 1), "GR3") << Name(p);
    EXPECT_EQ(Field(p, 0, 2), "") << Name(p);
    EXPECT_EQ(Field(p, 0, 3), "") << Name(p);
    EXPECT_EQ(Field(p, 0, 4), p == Pipe::N ? "Y" : "") << Name(p);  // the tables keep operand 4
    EXPECT_EQ(SecondWord(p, 0), 0) << Name(p);
    if (p == Pipe::WP) {
      EXPECT_EQ(pBasicData->vecSrcW[0].OprndStrP[0], L"GR3");
      EXPECT_EQ(pBasicData->vecSrcW[0].OprndStrP[1], L"");
      EXPECT_EQ(pBasicData->vecSrcW[0].OprndStrP[3], L"");
    }
    if (p == Pipe::AP) {
      EXPECT_EQ(pBasicData->vecSrcA[0].OprndKazu, 1);
    }
  }
}

struct TextCase {
  Pipe pipe;
  const char* mnemonic;
  std::vector<std::string> oprnds;
  const char* jpn;
  const char* enu;
};

TEST_F(EncoderShapeTest, OwnTextsInBothLanguages) {
  const TextCase cases[] = {
      {Pipe::AP, "ADDA", {"GR1,"},
       u8"エラー： 3 行目： 算術加算 ADDA 元を示すレジスター名又はアドレス名（ラベル）が必要。\n"
       u8"エラー： 3 行目： 2 つ目のオペランドが必要。\n",
       "Error : line 3: ADDA Add Arithmetic: The 2nd operand is expected. It is either a general register(GRx)  "
       "or an adress constant(label).\nError : line 3: The 2nd operand is expected. \n"},
      {Pipe::WP, "SUBL", {"GR1,"}, u8"エラー： 3 行目： 論理減算 SUBL の２番目のレジスター名又はアドレス名（ラベル）が必要。\n",
       "Error : line 3: SUBL: Either a general register or an address constant is expected as the 2nd operand of "
       "the SUBL. \n"},
      {Pipe::N, "ST", {"GR1,", "GR2"},
       u8"エラー： 3 行目： ST 命令は ST r1, r2 形式をとらない。\nST r1,adr または ST r1, adr, r2(COMET2の仕様 1.2命令(1)）\n",
       "Error : line 3: ST cannot be written in a format of ST r1, r2. \nThe 2nd operand of ST must be an address "
       "constant(or a label). (Spec.of COMET2 1.2 (1))\n"},
      {Pipe::WP, "SRA", {"GR1,", "GR2"},
       u8"エラー： 3 行目： : SRA 命令は SRA r1,r2 形式をとらない。Format1: SRA r1,adr\nFormat2: SRA r1,adr,r2\n\n",
       "Error : line 3: SRA does not take a format of SRA r1, r2. Format1: SRA r1,adr\nFormat2: SRA r1,adr,r2\n\n"},
      {Pipe::AP, "SRL", {"GR1,", "GR2"},
       u8"エラー： 3 行目：  SRL 命令は SRL r1,r2 形式をとらない。エラー： 3 行目： SRL 命令は SRL r1, r2 形式をとらない。\n"
       u8"SRL r1,adr または SRL r1, adr, r2(COMET2の仕様 1.2命令(1)）\n",
       "Error : line 3: SRL instruction does not take a format of SRL r1, r2. Error : line 3: SRL cannot be written "
       "in a format of SRL r1, r2. \nThe 2nd operand of SRL must be an address constant(or a label). (Spec.of "
       "COMET2 1.2 (1))\n"},
      {Pipe::N, "SLL", {"GR1,"},
       u8"エラー： 3 行目： 論理左シフト SLL するビット数を示すアドレスの記述が必要。エラー： 3 行目： 2 つ目のオペランドが必要。\n",
       "Error : line 3: An address constant is expected as the 2nd operand of the SLL, which specifies the number "
       "of shift-left logical conversion. Error : line 3: The 2nd operand is expected. \n"},
      {Pipe::NW, "SVC", {"1"},
       u8"警告： 3 行目：  ソースコードに直接 SVC 命令を記述しないでください。SVC 1 の場合、COMET2 は暴走します。 "
       u8"（将来のバージョンで修正します。）マクロ命令 IN, OUT の中で使われる SVC1, SVC2 "
       u8"については問題はおこりません。COMET2 の仕様に現在のところ SVC の具体的な記述がなく動作は定まっていません。",
       "Warning : line 3: Do not write SVC 1 in the source code, or the comet2 will run out of control. SVC 1 "
       "expanded in Macro IN and OUT instructions does not cause this problem. There is not any exact definition "
       "about SVC in the casl2 specification at present. "},
      {Pipe::AP, "XOR", {"GR1,", ","},
       u8"エラー： 3 行目： コンマの重複あるいはコンマの前にオペランドの記述がない。  \nPrg. Error of else: \n",
       "Error : line 3: Dupulication of comma. Or an operand is expected at the left side of the comma. \n"
       "Prg. Error of else: \n"},
      {Pipe::NW, "JUMP", {","},
       u8"エラー： 3 行目： コンマの重複あるいはコンマの前にオペランドの記述がない。  \nsome error about word_kazu.",
       "Error : line 3: Dupulication of comma. Or an operand is expected at the left side of the comma. \n"
       "some error about word_kazu."},
      {Pipe::AP, "JPL", {","},
       u8"エラー： 3 行目： コンマの重複あるいはコンマの前にオペランドの記述がない。  \n"
       "line=3: some error about word_kazu[i]; !",
       "Error : line 3: Dupulication of comma. Or an operand is expected at the left side of the comma. \n"
       "line=3: some error about word_kazu[i]; !"},
  };
  for (const TextCase& c : cases) {
    EXPECT_EQ(TextOf(kJapanese, c.pipe, c.mnemonic, c.oprnds), c.jpn) << Name(c.pipe) << " " << c.mnemonic;
    EXPECT_EQ(TextOf(kEnglish, c.pipe, c.mnemonic, c.oprnds), c.enu) << Name(c.pipe) << " " << c.mnemonic;
  }
}

// A wide pointer line without operand buffers: only a missing buffer is absent; an empty operand
// in a buffer that exists is told as in every pipeline.
TEST_F(EncoderShapeTest, WidePointerMissingBuffersAndEmptyOperands) {
  console::Capture cap;
  // LAD without any operand text: the first-operand check's error, not a silent pass.
  SetLine(Pipe::WP, 0, {});
  EXPECT_GT(lad2NWPCS(*pCorrectScode, 0), 0);
  EXPECT_GT(pCorrectScode->ErrorKazu, 0);
  EXPECT_EQ(WordKazu(Pipe::WP, 0), 0);

  Reset(kEnglish);
  SetLine(Pipe::WP, 0, {"GR1,", "ADR"});
  DropBuffer(Pipe::WP, 0, 0);
  EXPECT_EQ(lad2NWPCS(*pCorrectScode, 0), 0);
  EXPECT_EQ(st2NWPCS(*pCorrectScode, 0), 1);
  EXPECT_EQ(ld2NWPCS(*pCorrectScode, 0), -1);
  EXPECT_EQ(adda2NWPCS(*pCorrectScode, 0), 0);
  SetLine(Pipe::WP, 0, {"GR1,", "ADR"});
  DropBuffer(Pipe::WP, 0, 2);
  EXPECT_EQ(st2NWPCS(*pCorrectScode, 0), 3);
  EXPECT_EQ(ld2NWPCS(*pCorrectScode, 0), -2);
  DropBuffer(Pipe::WP, 0, 1);
  EXPECT_EQ(st2NWPCS(*pCorrectScode, 0), 2);
  EXPECT_EQ(jump2NWPCS(*pCorrectScode, 0), 0);
  EXPECT_EQ(pop2NWPCS(*pCorrectScode, 0), 0);
  EXPECT_EQ(svc2NWPCS(*pCorrectScode, 0), 0);
  EXPECT_EQ(FirstWord(Pipe::WP, 0), 0u);
  EXPECT_EQ(WordKazu(Pipe::WP, 0), 0);
  EXPECT_EQ(pCorrectScode->ErrorKazu, 0);
  EXPECT_EQ(pCorrectScode->WarningKazu, 0);
}

// LD of the wide pointer pipeline tells an empty operand itself and stops there.
TEST_F(EncoderShapeTest, WidePointerLoadTellsEmptyOperands) {
  const struct {
    std::vector<std::string> oprnds;
    int result;
    const char* jpn;
    const char* enu;
  } cases[] = {
      {{"", "ADR"}, -1, u8"エラー： 3 行目： LD命令の第1オペランドを示すレジスター名(GR0-GR7)が必要。\n",
       "Error : line 3: The 1st operand(GR0-GR7) of LD is expected. \n"},
      {{"GR1,"}, -2, u8"エラー： 3 行目： LD命令の第2オペランドを示すレジスター名又はアドレス定数（ラベル）が必要。\n",
       "Error : line 3: The 2nd operand of LD should be either an address constant(label) or GR0-GR7. \n"},
  };
  for (const auto& c : cases) {
    for (const int lang : {kJapanese, kEnglish}) {
      Reset(lang);
      SetLine(Pipe::WP, 2, c.oprnds);
      console::Capture cap;
      EXPECT_EQ(ld2NWPCS(*pCorrectScode, 2), c.result);
      EXPECT_EQ(cap.Text(), lang == kJapanese ? c.jpn : c.enu);
      EXPECT_EQ(pCorrectScode->ErrorKazu, 1);
    }
  }
}

}  // namespace
