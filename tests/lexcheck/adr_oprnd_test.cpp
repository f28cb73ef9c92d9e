#include "lexcheck/adr_oprnd.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lexcheck/first_oprnd.h"
#include "oprnd_fixture.h"
#include "source/stage_fixture.h"

namespace {

using oprnd_test::kEnglish;
using oprnd_test::kJapanese;
using oprnd_test::kPipes;
using oprnd_test::OprndFixture;
using oprnd_test::Pipe;

class AdrOprnd : public OprndFixture {
 protected:
  static int Check(Pipe p, int i, int k) {
    TCorrectScode& cs = *pCorrectScode;
    switch (p) {
      case Pipe::WP: return CkAdrOperandNWPCS(cs, i, k);
      case Pipe::NW: return CkAdrOperandNWCS(cs, i, k);
      case Pipe::AP: return CkAdrOperandAPCS(cs, i, k);
      case Pipe::NA: return CkAdrOperandNACS(cs, i, k);
      case Pipe::N: return CkAdrOperandN(cs, i, k);
    }
    return -100;
  }
  static bool There(Pipe p, int i, int f) {
    TCorrectScode& cs = *pCorrectScode;
    switch (p) {
      case Pipe::WP: return IsOprndThereWP(cs, i, f);
      case Pipe::NW: return IsOprndThereNW(cs, i, f);
      case Pipe::AP: return IsOprndThereAP(cs, i, f);
      case Pipe::NA: return IsOprndThereNA(cs, i, f);
      case Pipe::N: break;
    }
    return false;
  }

  // Line 0 holds `oprnds`, its word count 1 and second word 7, and the comma flag stands at
  // `flag`; then operand k is checked. What the console got.
  static std::string Run(Pipe p, int lang, const std::vector<std::string>& oprnds, int k, int& result,
                         uint8_t flag = 0) {
    Reset(lang);
    SetLine(p, 0, oprnds);
    SetWords(p, 0, 1, 7);
    pCorrectScode->CommaAriFlag = flag;
    console::Capture cap;
    result = Check(p, 0, k);
    return cap.Text();
  }
};

TEST_F(AdrOprnd, CutsTheCommaAndMakesTwoWords) {
  struct Case {
    std::vector<std::string> oprnds;
    int k;
    int result;
    int errors;
    int warnings;
    const char* after;  // operand k afterwards
    int flag;           // the comma flag afterwards (the flag stood at 1 before)
  };
  const Case cases[] = {
      {{"GR1,", "ADR"}, 2, 2, 0, 0, "ADR", 0},                 // LD GR1,ADR
      {{"GR1,", "ADR,", "GR2"}, 2, 2, 0, 0, "ADR", 1},         // LD GR1,ADR,GR2
      {{"GR1,", "ADR,"}, 2, 2, 0, 1, "ADR", 1},                // LD GR1,ADR, : the comma is of no use
      {{"GR1,", "ADR ,"}, 2, 2, 0, 0, "ADR", 1},               // a blank and a comma go silently
      {{"GR1,", "ADR\t,"}, 2, 2, 0, 0, "ADR", 1},
      {{"GR1,", "ADR ,", "GR2"}, 2, 2, 0, 0, "ADR", 1},
      {{"GR1,", "=#00FF,", "GR2"}, 2, 2, 0, 0, "=#00FF", 1},
      {{"GR1,", "A B"}, 2, 2, 0, 0, "A B", 0},                 // a blank inside stays
      {{"GR1,"}, 2, 0, 1, 0, "", 1},                           // LD GR1, : no address
      {{"GR1,", ",", "X"}, 2, 0, 1, 0, ",", 1},                // LD GR1,,X
      {{"GR1,", " ,", "X"}, 2, 0, 1, 0, " ,", 1},
      {{"ADR"}, 1, 2, 0, 0, "ADR", 0},                         // JUMP ADR
      {{"ADR,", "GR1"}, 1, 2, 0, 0, "ADR", 1},                 // JUMP ADR,GR1
      {{"ADR", "GR1"}, 1, 1, 1, 0, "ADR", 0},                  // JUMP ADR GR1 split apart: no comma
      {{}, 1, 0, 1, 0, "", 1},                                 // JUMP alone
  };
  for (Pipe p : kPipes) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << oprnd_test::Name(p) << " case " << &c - cases);
      int result = -1;
      const std::string console = Run(p, kEnglish, c.oprnds, c.k, result, 1);
      EXPECT_EQ(result, c.result);
      EXPECT_EQ(pCorrectScode->ErrorKazu, c.errors);
      EXPECT_EQ(pCorrectScode->WarningKazu, c.warnings);
      EXPECT_EQ(Field(p, 0, c.k), c.after);
      EXPECT_EQ(pCorrectScode->CommaAriFlag, c.flag);
      EXPECT_EQ(CommaNextOprnd3NA(*pCorrectScode, "test"), c.flag == 1);
      // Only a usable operand changes the line.
      EXPECT_EQ(WordKazu(p, 0), c.result == 2 ? 2 : 1);
      EXPECT_EQ(SecondWord(p, 0), c.result == 2 ? 0 : 7);
      if (c.errors + c.warnings == 0) {
        EXPECT_EQ(console, "");
      }
      EXPECT_TRUE(pMsgList->MsgListW.empty());
    }
  }
}

// Messages of the learner mistakes, line 1, in every member group.
struct TextCase {
  Pipe pipe;
  int lang;
  std::vector<std::string> oprnds;
  int k;
  const char* console;
};

TEST_F(AdrOprnd, MessagesInBothLanguages) {
  const TextCase cases[] = {
      // A missing operand: LD GR1,
      {Pipe::WP, kEnglish, {"GR1,"}, 2, u8"Error : line 1: The 2nd operand is expected. \n"},
      {Pipe::WP, kJapanese, {"GR1,"}, 2, u8"エラー： 1 行目： 2 つ目のオペランドが必要。\n"},
      {Pipe::AP, kEnglish, {"GR1,"}, 2, u8"Error : line 1: The 2nd operand is expected. \n"},
      {Pipe::AP, kJapanese, {"GR1,"}, 2, u8"エラー： 1 行目： 2 つ目のオペランドが必要。\n"},
      {Pipe::NA, kEnglish, {}, 1, u8"Error : line 1: The 1st operand is expected. \n"},
      {Pipe::N, kEnglish, {"A,", "B,"}, 3, u8"Error : line 1: Another operand is expected. \n"},
      {Pipe::N, kJapanese, {"A,", "B,"}, 3, u8"エラー： 1 行目： 3 つ目のオペランドが必要。\n"},
      // A comma without a next operand: LD GR1,ADR,
      {Pipe::WP, kEnglish, {"GR1,", "ADR,"}, 2,
       u8"Warning : line 1: There is a comma at the right side of the operand. This comma is of no use. "
       u8"Or an index register is expected at the right side of the comma. \n"},
      {Pipe::WP, kJapanese, {"GR1,", "ADR,"}, 2,
       u8"警告： 1 行目： 指標レジスターの記述がないのだから 2 つ目のオペランドの右のコンマは不要です。"
       u8"あるいは、このコンマに続く指標レジスターの記述が必要です。\n"},
      {Pipe::AP, kEnglish, {"GR1,", "ADR,"}, 2,
       u8"Warning : line 1: There is a comma at the right side of the operand. This comma is of no use. "
       u8"Or an index register is expected at the right side of the comma. \n"},
      {Pipe::AP, kJapanese, {"GR1,", "ADR,"}, 2,
       u8"警告： 1 行目： 指標レジスターの記述がないのだから 2 つ目のオペランドの右のコンマは不要です。"
       u8"あるいは、このコンマに続く指標レジスターの記述が必要です。\n"},
      {Pipe::NA, kJapanese, {"ADR,"}, 1,
       u8"警告： 1 行目： 指標レジスターの記述がないのだから 1 つ目のオペランドの右のコンマは不要です。"
       u8"あるいは、このコンマに続く指標レジスターの記述が必要です。\n"},
      // A lone comma: LD GR1,,X
      {Pipe::NW, kEnglish, {"GR1,", ",", "X"}, 2,
       u8"Error : line 1: Dupulication of comma. Or an operand is expected at the left side of the comma. \n"},
      {Pipe::N, kJapanese, {"GR1,", ",", "X"}, 2,
       u8"エラー： 1 行目： コンマの重複あるいはコンマの前にオペランドの記述がない。  \n"},
      // No comma before the index register: the texts speak of the 2nd and 3rd operands.
      {Pipe::WP, kEnglish, {"ADR", "X"}, 1,
       u8"Error : line 1:  \"X\" : A comma is expected between the 2nd operand and the 3rd one. "
       u8"2nd operand=ADR   3rd operand=X  \n"},
      {Pipe::NW, kJapanese, {"ADR", "X"}, 1,
       u8"エラー： 1 行目：  \"X\" :  二つ目のオペランド  \"ADR\"  の右にコンマが無いのに"
       u8"三つ目のオペランド（指標レジスタ） \"X\"  の記述がある。 \n"},
      {Pipe::AP, kEnglish, {"ADR", "X"}, 1,
       u8"Error : line 1: X: A comma is expected between the 2nd operand and the 3rd one. "
       u8"2nd operand=ADR   3rd operand=X  \n"},
      {Pipe::NA, kJapanese, {"ADR", "X"}, 1,
       u8"エラー： 1 行目： X:  二つ目のオペランド  \"ADR\"  の右にコンマが無いのに"
       u8"三つ目のオペランド（指標レジスタ）X の記述がある。(AdrOprnd_1) \n"},
      {Pipe::N, kEnglish, {"GR1,", "ADR", "X"}, 2,
       u8"Error : line 1: X: A comma is expected between the 2nd and the 3rd operands. \n"
       u8"2nd operand=ADR\n"
       u8"3rd operand=X\n"},
      {Pipe::N, kJapanese, {"GR1,", "ADR", "X"}, 2,
       u8"エラー： 1 行目： X 二つ目のオペランド ADR の右にコンマが無いのに"
       u8"三つ目のオペランド（指標レジスタ）X の記述がある。(AdrOprnd_1) \n"},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(testing::Message() << oprnd_test::Name(c.pipe) << " lang " << c.lang << " case " << &c - cases);
    int result = -1;
    EXPECT_EQ(Run(c.pipe, c.lang, c.oprnds, c.k, result), c.console);
  }
}

TEST_F(AdrOprnd, WpMissingBuffersReadAsEmpty) {
  struct Case {
    std::vector<std::string> oprnds;
    int dropped;  // the buffer that is missing (0 the operand-and-comment buffer)
    int k;
    int result;
    int errors;
    int warnings;
  };
  const Case cases[] = {
      {{"GR1,", "ADR"}, 2, 2, 0, 1, 0},          // no buffer for the address: missing
      {{"GR1,", "ADR,", "GR2"}, 3, 2, 2, 0, 1},  // none for the index register: the comma is of no use
      {{"ADR", "GR2"}, 0, 1, 2, 0, 0},           // no operand-and-comment buffer: no next operand
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << &c - cases);
    Reset(kEnglish);
    SetLine(Pipe::WP, 0, c.oprnds);
    DropBuffer(Pipe::WP, 0, c.dropped);
    console::Capture cap;
    EXPECT_EQ(CkAdrOperandNWPCS(*pCorrectScode, 0, c.k), c.result);
    EXPECT_EQ(pCorrectScode->ErrorKazu, c.errors);
    EXPECT_EQ(pCorrectScode->WarningKazu, c.warnings);
  }
  // A line index outside the store is a missing operand.
  Reset(kEnglish);
  console::Capture cap;
  EXPECT_EQ(Check(Pipe::AP, 3, 2), 0);
  EXPECT_EQ(Check(Pipe::N, -1, 2), 0);
  EXPECT_EQ(pCorrectScode->ErrorKazu, 2);
}

TEST_F(AdrOprnd, PresenceTests) {
  for (Pipe p : {Pipe::WP, Pipe::NW, Pipe::AP, Pipe::NA}) {
    SCOPED_TRACE(oprnd_test::Name(p));
    Reset(kEnglish);
    SetLine(p, 0, {"GR1,", "ADR"});
    SetLine(p, 1, {});
    const bool expected[5] = {true, true, true, false, false};
    for (int f = 0; f <= 4; ++f) {
      EXPECT_EQ(There(p, 0, f), expected[f]) << "field " << f;
      EXPECT_EQ(pCorrectScode->OprndThereFlag, expected[f] ? 1 : 0);
    }
    EXPECT_FALSE(There(p, 1, 0));  // a line without operand text
    EXPECT_FALSE(There(p, 5, 1));  // no such line
    EXPECT_FALSE(There(p, 0, 5));  // no such field
  }
  // Only WP also asks for the operand-and-comment buffer.
  for (Pipe p : {Pipe::WP, Pipe::AP}) {
    Reset(kEnglish);
    SetLine(p, 0, {"GR1,", "ADR"});
    DropBuffer(p, 0, 0);
    EXPECT_EQ(There(p, 0, 1), p == Pipe::AP) << oprnd_test::Name(p);
    DropBuffer(p, 0, 2);
    EXPECT_FALSE(There(p, 0, 2)) << oprnd_test::Name(p);
  }
}

// The splitter leaves each separating comma at the end of the operand before it; the checks of
// an encoder's head judge the operands so.
class AdrOprndSplit : public stage_test::StageFixture {};

TEST_F(AdrOprndSplit, ChecksJudgeTheSplitterOutput) {
  struct Case {
    const wchar_t* line;
    int adrResult;
    int errors;
    int warnings;
    const wchar_t* adr;
    int flag;
  };
  const Case cases[] = {
      {L" LD GR1,ADR", 2, 0, 0, L"ADR", 0},
      {L" LD GR1,ADR,GR2", 2, 0, 0, L"ADR", 1},
      {L" LD GR1,ADR,", 2, 0, 1, L"ADR", 1},
      {L" LD GR1,=3,GR2", 2, 0, 0, L"=3", 1},
      {L" LD GR1,", 0, 1, 0, L"", 0},
  };
  for (stage_test::Pipe pipe : {stage_test::Pipe::WP, stage_test::Pipe::NW}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << (pipe == stage_test::Pipe::WP ? "WP " : "NW ") << "case " << &c - cases);
      Reset(stage_test::kEnglish);
      console::Capture cap;
      ASSERT_EQ(Prepare(std::wstring(L"PRG START\n") + c.line + L"\n RET\n END\n", stage_test::kRowExtract, pipe), 0);
      pCorrectScode->CommaAriFlag = 0;
      const bool wp = pipe == stage_test::Pipe::WP;
      EXPECT_EQ(wp ? CkOpTypeOprndOneNWPCS(*pCorrectScode, 1, L"LD", L"", L"")
                   : CkOpTypeOprndOneNWCS(*pCorrectScode, 1, L"LD", L"", L""),
                0);
      EXPECT_EQ(wp ? CkAdrOperandNWPCS(*pCorrectScode, 1, 2) : CkAdrOperandNWCS(*pCorrectScode, 1, 2), c.adrResult);
      EXPECT_EQ(pCorrectScode->ErrorKazu, c.errors);
      EXPECT_EQ(pCorrectScode->WarningKazu, c.warnings);
      EXPECT_EQ(pCorrectScode->CommaAriFlag, c.flag);
      const SrcDataW& line = LineW(1);
      EXPECT_EQ(std::wstring(wp ? line.OprndChHP[1].Buf.Get() : line.OprndChH[1]), c.adr);
    }
  }
}

}  // namespace
