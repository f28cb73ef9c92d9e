#include "lexcheck/first_oprnd.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "oprnd_fixture.h"

namespace {

using oprnd_test::kEnglish;
using oprnd_test::kJapanese;
using oprnd_test::kPipes;
using oprnd_test::OprndFixture;
using oprnd_test::Pipe;

// Form selects the family of check entries that Check dispatches to.
enum class Form { RegFirst, AdrFirst, Pop };

// Learner mistakes and what each pipeline prints for them (line 1).
struct TextCase {
  Pipe pipe;
  int lang;
  Form form;
  const char* op;
  std::vector<std::string> oprnds;
  const char* console;
  // The Japanese and English instruction names that the address-first checks put in their header,
  // as in "Jump on Minus JMI"; they stay empty for the other forms.
  const char* jpn = "";
  const char* enu = "";
};


class FirstOprnd : public OprndFixture {
 protected:
  // Runs the form's member of the pipeline on line i; names are UTF-8.
  static int Check(Form form, Pipe p, int i, const std::string& op, const std::string& jpn = "",
                   const std::string& enu = "", bool byValue = false) {
    // The wide pipelines (WP, NW) get the Wide conversions and the narrow ones (AP, NA, N) get the
    // Narrow ones; the N entries take C strings.
    TCorrectScode& cs = *pCorrectScode;
    const std::wstring wo = Wide(op), wj = Wide(jpn), we = Wide(enu);
    const std::string no = Narrow(op), nj = Narrow(jpn), ne = Narrow(enu);
    switch (form) {
      case Form::RegFirst:
        switch (p) {
          // byValue picks the Val variant, which takes the same arguments. The N pipeline and the
          // Pop form have no such variant, so the flag is ignored there.
          case Pipe::WP: return byValue ? CkOpTypeOprndOneValNWPCS(cs, i, wo, wj, we) : CkOpTypeOprndOneNWPCS(cs, i, wo, wj, we);
          case Pipe::NW: return byValue ? CkOpTypeOprndOneValNWCS(cs, i, wo, wj, we) : CkOpTypeOprndOneNWCS(cs, i, wo, wj, we);
          case Pipe::AP: return byValue ? CkOpTypeOprndOneValAPCS(cs, i, no, nj, ne) : CkOpTypeOprndOneAPCS(cs, i, no, nj, ne);
          case Pipe::NA: return byValue ? CkOpTypeOprndOneValNACS(cs, i, no, nj, ne) : CkOpTypeOprndOneNACS(cs, i, no, nj, ne);
          case Pipe::N: return CkOpTypeOprndOne(cs, i, no.c_str());
        }
        break;
      case Form::AdrFirst:
        switch (p) {
          case Pipe::WP:
            return byValue ? CkOpTypeOprndOneAdrValNWPCS(cs, i, wo, wj, we) : CkOpTypeOprndOneAdrNWPCS(cs, i, wo, wj, we);
          case Pipe::NW:
            return byValue ? CkOpTypeOprndOneAdrValNWCS(cs, i, wo, wj, we) : CkOpTypeOprndOneAdrNWCS(cs, i, wo, wj, we);
          case Pipe::AP:
            return byValue ? CkOpTypeOprndOneAdrValAPCS(cs, i, no, nj, ne) : CkOpTypeOprndOneAdrAPCS(cs, i, no, nj, ne);
          case Pipe::NA:
            return byValue ? CkOpTypeOprndOneAdrValNACS(cs, i, no, nj, ne) : CkOpTypeOprndOneAdrNACS(cs, i, no, nj, ne);
          // Only the address-first N entry takes the names; the register-first N entry and the Pop
          // entries take the instruction alone.
          case Pipe::N: return CkOpTypeOprndOneAdr(cs, i, no.c_str(), nj.c_str(), ne.c_str());
        }
        break;
      case Form::Pop:
        switch (p) {
          case Pipe::WP: return CkOpTypeOprndOnePopNWPCS(cs, i, wo);
          case Pipe::NW: return CkOpTypeOprndOnePopNWCS(cs, i, wo);
          case Pipe::AP: return CkOpTypeOprndOnePopAPCS(cs, i, no);
          case Pipe::NA: return CkOpTypeOprndOnePopNACS(cs, i, no);
          case Pipe::N: return CkOpTypeOprndOnePop(cs, i, no.c_str());
        }
        break;
    }
    // The switch returns a result for every form and pipeline, so this value is only reached for
    // an out-of-range enum. It stays apart from any count a check returns.
    return -100;
  }

  // A snapshot taken right after one check, since the counters change on the next check.
  struct Counted {
    int result;
    int errors;
    int warnings;
    std::string console;
  };
  // One check on line 0 holding `oprnds`, from a fresh state.
  static Counted Run(Form form, Pipe p, int lang, const std::string& op, const std::vector<std::string>& oprnds,
                     const std::string& jpn = "", const std::string& enu = "", bool byValue = false) {
    Reset(lang);
    SetLine(p, 0, oprnds);
    console::Capture cap;
    const int r = Check(form, p, 0, op, jpn, enu, byValue);
    // The counts are read after the check because the result itself is the error count of the
    // cycle.
    return {r, pCorrectScode->ErrorKazu, pCorrectScode->WarningKazu, cap.Text()};
  }

  // Each case from a fresh state; nothing is collected.
  static void ExpectTexts(const std::vector<TextCase>& cases) {
    for (const TextCase& c : cases) {
      SCOPED_TRACE(testing::Message() << oprnd_test::Name(c.pipe) << " lang " << c.lang << " " << c.op << " "
                                      << (c.oprnds.empty() ? "" : c.oprnds[0]));
      EXPECT_EQ(Run(c.form, c.pipe, c.lang, c.op, c.oprnds, c.jpn, c.enu).console, c.console);
      // None of these pipelines puts a message into MsgListW.
      EXPECT_TRUE(pMsgList->MsgListW.empty());
    }
  }
};

// Counts per case, alike in every pipeline unless the case says otherwise for AP and NA, whose
// address-first check tests a register with the register-first comma check.
struct CountCase {
  Form form;
  const char* op;
  std::vector<std::string> oprnds;
  int errors;
  int warnings;
  // The address-first entries of AP and NA run the register-first comma check on a register
  // operand. So JUMP "GR1," counts 2 in the wide pipelines but 1 here, where the trailing comma is
  // accepted. JUMP "GR1" counts 2 everywhere: the missing comma plus the rejected register.
  int narrowErrors;  // AP and NA
};

TEST_F(FirstOprnd, CountsInEveryPipeline) {
  const CountCase cases[] = {
      {Form::RegFirst, "ADDA", {"GR1,", "GR2"}, 0, 0, 0},
      {Form::RegFirst, "LD", {"GR7,", "ADR", "GR1"}, 0, 0, 0},
      {Form::RegFirst, "ADDA", {"GR1,"}, 0, 0, 0},        // the missing second operand is not its business
      {Form::RegFirst, "ADDA", {"GR1"}, 2, 0, 2},         // missing comma, then no next operand
      {Form::RegFirst, "ADDA", {}, 2, 0, 2},              // empty, then no register name
      {Form::RegFirst, "ADDA", {"GR8,", "X"}, 1, 0, 1},   // GR8 explained without a count
      {Form::RegFirst, "ADDA", {"GR1X,", "X"}, 1, 0, 1},
      {Form::RegFirst, "ADDA", {"gr1,", "X"}, 2, 0, 2},   // small letter counted too
      {Form::RegFirst, "ADDA", {"1GR,", "X"}, 2, 0, 2},   // digit first counted too
      {Form::RegFirst, "ADDA", {u8"GR1　,", "X"}, 2, 0, 2},  // the full-width blank counted too
      {Form::RegFirst, "ADDA", {"GR1,,", "X"}, 1, 0, 1},
      {Form::AdrFirst, "JUMP", {"LABEL"}, 0, 0, 0},
      {Form::AdrFirst, "JUMP", {"LABEL,", "GR2"}, 0, 0, 0},
      {Form::AdrFirst, "JUMP", {"GR8"}, 0, 0, 0},          // a label
      {Form::AdrFirst, "JUMP", {"gr1"}, 0, 0, 0},
      {Form::AdrFirst, "JUMP", {"GR1"}, 2, 0, 2},
      {Form::AdrFirst, "JUMP", {"GR1,"}, 2, 0, 1},
      {Form::AdrFirst, "CALL", {"GR3,", "GR1"}, 2, 0, 1},
      {Form::AdrFirst, "JMI", {}, 1, 0, 1},
      {Form::AdrFirst, "SVC", {}, 1, 0, 1},
      {Form::Pop, "POP", {"GR3"}, 0, 0, 0},
      {Form::Pop, "POP", {"GR3,"}, 0, 1, 0},
      {Form::Pop, "POP", {}, 2, 0, 2},
      {Form::Pop, "POP", {"gr3"}, 2, 0, 2},
      {Form::Pop, "POP", {"GR8"}, 1, 0, 1},
      {Form::Pop, "POP", {"LABEL"}, 1, 0, 1},
  };
  // Every check returns ErrorKazu, so the result must equal the error count in each case; the
  // console must stay silent only when nothing was counted.
  for (Pipe p : kPipes) {
    for (const CountCase& c : cases) {
      SCOPED_TRACE(testing::Message() << oprnd_test::Name(p) << " case " << &c - cases);
      const bool narrow = p == Pipe::AP || p == Pipe::NA;
      const Counted r = Run(c.form, p, kEnglish, c.op, c.oprnds, "Name", "Gloss");
      EXPECT_EQ(r.errors, narrow ? c.narrowErrors : c.errors);
      EXPECT_EQ(r.warnings, c.warnings);
      EXPECT_EQ(r.result, r.errors);
      if (r.errors + r.warnings == 0) {
        EXPECT_EQ(r.console, "");
      }
      EXPECT_EQ(Field(p, 0, 1), c.oprnds.empty() ? "" : c.oprnds[0]);  // operand 1 is never changed
    }
  }
}

// ErrorKazu is set to 3 before a correct line, and the check then returns 3 with no output. This
// shows the result is the cycle's running total, not the errors of this line.
TEST_F(FirstOprnd, ResultIsTheErrorCountOfTheCycle) {
  // A correct line after earlier errors: the encoder stops there all the same.
  for (Pipe p : kPipes) {
    SCOPED_TRACE(oprnd_test::Name(p));
    for (Form form : {Form::RegFirst, Form::AdrFirst, Form::Pop}) {
      Reset(kEnglish);
      SetLine(p, 0, {form == Form::AdrFirst ? "LABEL" : form == Form::Pop ? "GR1" : "GR1,", "GR2"});
      pCorrectScode->ErrorKazu = 3;
      console::Capture cap;
      EXPECT_EQ(Check(form, p, 0, form == Form::AdrFirst ? "JUMP" : form == Form::Pop ? "POP" : "LD"), 3);
      EXPECT_EQ(cap.Text(), "");
    }
  }
}

// Dropping buffer 0 (operand-and-comment) leaves the register-first check at 0, while the
// address-first and Pop checks see a missing operand 1 and count 1 and 2, the same counts as an
// empty operand. Dropping buffer 1 (operand 1) leaves every form at 0.
TEST_F(FirstOprnd, WpLineWithoutBuffersPassesSilently) {
  // The register-first check also passes a line without operand-and-comment buffer; the others
  // look at the operand-1 buffer only.
  struct Case {
    int dropped;
    Form form;
    int result;
  };
  const Case cases[] = {
      {0, Form::RegFirst, 0}, {1, Form::RegFirst, 0}, {1, Form::AdrFirst, 0},
      {1, Form::Pop, 0},      {0, Form::AdrFirst, 1}, {0, Form::Pop, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << &c - cases);
    Reset(kEnglish);
    SetLine(Pipe::WP, 0, {});
    DropBuffer(Pipe::WP, 0, c.dropped);
    console::Capture cap;
    EXPECT_EQ(Check(c.form, Pipe::WP, 0, c.form == Form::Pop ? "POP" : c.form == Form::AdrFirst ? "JUMP" : "LD"),
              c.result);
    EXPECT_EQ(pCorrectScode->ErrorKazu, c.result);
  }
  // No line at all: nothing to check.
  Reset(kEnglish);
  EXPECT_EQ(Check(Form::RegFirst, Pipe::WP, 7, "LD"), 0);
}

// Without its operand-1 buffer, the AP line reads as empty. The register-first check counts 2, as
// for no operands. The Pop check then adds 2 more with no Reset in between, so the total is 4.
TEST_F(FirstOprnd, ApLineWithoutOperandBufferReadsAsEmpty) {
  Reset(kEnglish);
  SetLine(Pipe::AP, 0, {});
  DropBuffer(Pipe::AP, 0, 1);
  console::Capture cap;
  EXPECT_EQ(Check(Form::RegFirst, Pipe::AP, 0, "LD"), 2);
  EXPECT_EQ(Check(Form::Pop, Pipe::AP, 0, "POP"), 4);
}

// With no operands and Japanese texts, each by-value entry must return the same result and print
// the same text as its reference entry.
TEST_F(FirstOprnd, ByValueEntriesForward) {
  for (Pipe p : {Pipe::WP, Pipe::NW, Pipe::AP, Pipe::NA}) {
    SCOPED_TRACE(oprnd_test::Name(p));
    for (Form form : {Form::RegFirst, Form::AdrFirst}) {
      const Counted ref = Run(form, p, kJapanese, "JMI", {}, u8"負分岐命令", "Jump on Minus JMI");
      const Counted val = Run(form, p, kJapanese, "JMI", {}, u8"負分岐命令", "Jump on Minus JMI", true);
      EXPECT_EQ(val.result, ref.result);
      EXPECT_EQ(val.console, ref.console);
    }
  }
}

// Each register-name mistake prints two lines: the general "exact register name" error, then a
// line that explains the fault (registers only go up to GR7, or small letters are not allowed).
// Only the separators and the language differ between the pipelines.
TEST_F(FirstOprnd, RegisterNameMistakes) {
  ExpectTexts({
      {Pipe::WP, kEnglish, Form::RegFirst, "LD", {"GR8,", "X"},
       u8"Error : line 1:  \"GR8,\" An exact general register name is expected at the right side of LD. \n"
       u8"Error : line 1: The comet2 has eight general registers of GR0-GR7. "
       u8"Neither GR8 nor GR9 is a general register of comet2. \n"},
      {Pipe::WP, kJapanese, Form::RegFirst, "LD", {"GR8,", "X"},
       u8"エラー： 1 行目：  \"GR8,\" LD の右に正しいレジスター名が必要。\n"
       u8"エラー： 1 行目：  レジスタは GR0-GR7 の8個だけです。 GR8-GR9 は無いので使えない。 \n"},
      {Pipe::AP, kEnglish, Form::RegFirst, "LD", {"GR8,", "X"},
       u8"Error : line 1:  \"GR8,\" An exact general register name is expected at the right side of LD. \n"
       u8"Error : line 1: The comet2 has eight general registers of GR0-GR7. "
       u8"Neither GR8 nor GR9 is a general register of comet2. \n"},
      {Pipe::AP, kJapanese, Form::RegFirst, "LD", {"GR8,", "X"},
       u8"エラー： 1 行目：  \"GR8,\" LD の右に正しいレジスター名が必要。\n"
       u8"エラー： 1 行目：  レジスタは GR0-GR7 の8個だけです。 GR8-GR9 は無いので使えない。 \n"},
      {Pipe::WP, kEnglish, Form::RegFirst, "LD", {"gr1,", "X"},
       u8"Error : line 1:  \"gr1,\" An exact general register name is expected at the right side of LD. \n"
       u8"Error : line 1: gr1,: There is a small letter in it. It cannot be used in casl2.\n"},
      {Pipe::WP, kJapanese, Form::RegFirst, "LD", {"gr1,", "X"},
       u8"エラー： 1 行目：  \"gr1,\" LD の右に正しいレジスター名が必要。\n"
       u8"エラー： 1 行目： gr1, 小文字がある。 小文字は CASL2 では使えない。\n"},
      {Pipe::NA, kEnglish, Form::RegFirst, "LD", {"gr1,", "X"},
       u8"Error : line 1:  \"gr1,\" An exact general register name is expected at the right side of LD. \n"
       u8"Error : line 1: gr1,: There is a small letter in it. It cannot be used in casl2.\n"},
      {Pipe::NA, kJapanese, Form::RegFirst, "LD", {"gr1,", "X"},
       u8"エラー： 1 行目：  \"gr1,\" LD の右に正しいレジスター名が必要。\n"
       u8"エラー： 1 行目： gr1, 小文字がある。 小文字は CASL2 では使えない。\n"},
      {Pipe::NW, kEnglish, Form::Pop, "POP", {"gr3"},
       u8"Error : line 1: gr3: An exact register name is expected at the right side of POP. \n"
       u8"Error : line 1: gr3: There is a small letter in it. It cannot be used in casl2.\n"},
      {Pipe::AP, kJapanese, Form::Pop, "POP", {"gr3"},
       u8"エラー： 1 行目： gr3POP の右に正しいレジスター名が必要。\n"
       u8"エラー： 1 行目： gr3 小文字がある。 小文字は CASL2 では使えない。\n"},
      {Pipe::WP, kJapanese, Form::Pop, "POP", {"gr3"},
       u8"エラー： 1 行目： gr3: POP の右に正しいレジスター名が必要。\n"
       u8"エラー： 1 行目： gr3 小文字がある。 小文字は CASL2 では使えない。\n"},
  });
}

// With no operand, the register-first and Pop checks print two errors: no register at all, then no
// exact register name. The address-first checks print a header built from the names passed in
// `jpn` or `enu`, then a text that differs by instruction and pipeline.
TEST_F(FirstOprnd, MissingOperandMistakes) {
  ExpectTexts({
      {Pipe::WP, kEnglish, Form::RegFirst, "ADDA", {},
       u8"Error : line 1: A general register(GR0-GR7) is expected at the right side of ADDA. \n"
       u8"Error : line 1:  \"\" An exact general register name is expected at the right side of ADDA. \n"},
      {Pipe::WP, kJapanese, Form::RegFirst, "ADDA", {},
       u8"エラー： 1 行目： ADDA の右にレジスター名がない。\n"
       u8"エラー： 1 行目：  \"\" ADDA の右に正しいレジスター名が必要。\n"},
      {Pipe::NA, kEnglish, Form::RegFirst, "ADDA", {},
       u8"Error : line 1: A general register(GR0-GR7) is expected at the right side of ADDA. \n"
       u8"Error : line 1:  \"\" An exact general register name is expected at the right side of ADDA. \n"},
      {Pipe::NA, kJapanese, Form::RegFirst, "ADDA", {},
       u8"エラー： 1 行目： ADDA の右にレジスター名がない。\n"
       u8"エラー： 1 行目：  \"\" ADDA の右に正しいレジスター名が必要。\n"},
      {Pipe::N, kEnglish, Form::RegFirst, "ADDA", {},
       u8"Error : line 1: There is not a GRn at the right side of ADDA. \n"
       u8"Error : line 1:  \"\" An exact general register name is expected at the right side of ADDA. \n"},
      // A register with nothing after it: the missing comma (its own words), then the operand.
      {Pipe::WP, kJapanese, Form::RegFirst, "ADDA", {"GR1"},
       u8"エラー： 1 行目： GR1 の右にコンマが必要！\n"
       u8"エラー： 1 行目： ADDA の右にオペランドが必要。\n"},
      {Pipe::NA, kJapanese, Form::RegFirst, "ADDA", {"GR1"},
       u8"エラー 1行目 GR1 の右にコンマが必要！\n"
       u8"エラー： 1 行目： ADDA 元を示すレジスター名又はアドレス名（ラベル）が必要。\n"},
      {Pipe::NA, kEnglish, Form::RegFirst, "ADDA", {"GR1"},
       u8"Error: line= 1: A comma is expected at the right side of GR1. \n"
       u8"Error : line 1: An operand is expected at the right side of ADDA. \n"},
      {Pipe::WP, kEnglish, Form::AdrFirst, "JMI", {},
       u8"Error : line 1 Jump on Minus JMI:  \n"
       u8"An operand is expected at the right side of the JMI. The operand specifies a branching address. \n",
       u8"負分岐命令", "Jump on Minus JMI"},
      {Pipe::AP, kJapanese, Form::AdrFirst, "JMI", {},
       u8"エラー：  行目： 1負分岐命令  \n"
       u8"JMI は分岐先を示すアドレス名（ラベル）が必要。\n",
       u8"負分岐命令", "Jump on Minus JMI"},
      {Pipe::WP, kEnglish, Form::AdrFirst, "CALL", {},
       u8"Error : line 1 Call CALL:  \n"
       u8"An operand is expected at the right side of CALL. CALL command calls a subroutine. \n",
       u8"呼出し", "Call CALL"},
      {Pipe::NW, kEnglish, Form::AdrFirst, "CALL", {},
       u8"Error : line 1 Call CALL:  \n"
       u8"An operand is expected at the right side of the CALL. \n",
       u8"呼出し", "Call CALL"},
      {Pipe::NA, kJapanese, Form::AdrFirst, "CALL", {},
       u8"エラー：  行目： 1呼出し  \n"
       u8"CALL 命令は呼び出し先を示すアドレス（ラベル）が必要。 ただし、他のプログラム名は指定できるが、"
       u8"他のプログラム内のラベルは指定できない。 \n",
       u8"呼出し", "Call CALL"},
      {Pipe::N, kEnglish, Form::AdrFirst, "PUSH", {},
       u8"Error : line 1 Push PUSH:  \n"
       u8"PUSH takes an address constant ( or a label) as an operand. The stacked contents are stored at the address. \n",
       u8"プッシュ", "Push PUSH"},
      {Pipe::WP, kJapanese, Form::AdrFirst, "PUSH", {},
       u8"エラー：  行目： 1プッシュ  \n"
       u8"PUSH命令はオペランドとして（スタック内容が格納してある）アドレス名（ラベル）が必要。\n",
       u8"プッシュ", "Push PUSH"},
      {Pipe::AP, kEnglish, Form::AdrFirst, "SVC", {},
       u8"Error : line 1 Supervisor call SVC:  \n"
       u8"Error : line 1: SVC takes an address constant(or a label) as an operand. \n",
       u8"スーパーバイザ呼出し", "Supervisor call SVC"},
      {Pipe::WP, kJapanese, Form::AdrFirst, "SVC", {},
       u8"エラー：  行目： 1スーパーバイザ呼出し  \n"
       u8"エラー： 1 行目： 命令 SVC はオペランドとしてアドレス名（ラベル）が必要。\n",
       u8"スーパーバイザ呼出し", "Supervisor call SVC"},
      {Pipe::WP, kEnglish, Form::Pop, "POP", {},
       u8"Error : line 1: There is not any GRn at the right side of POP. \n"
       u8"Error : line 1: : An exact register name is expected at the right side of POP. \n"},
      {Pipe::N, kEnglish, Form::Pop, "POP", {},
       u8"Error : line 1: There is not any GRn at the right side of POP. \n"
       u8"Error : line 1: An exact register name is expected at the right side of POP. \n"},
      {Pipe::NA, kJapanese, Form::Pop, "POP", {},
       u8"エラー： 1 行目： POP の右にレジスター名がない。\n"
       u8"エラー： 1 行目： POP の右に正しいレジスター名が必要。\n"},
  });
}

// The wide and N pipelines use their own text for a register in place of an address. AP first runs
// the register-first comma check, so "GR1" also draws a missing-comma error, while "GR1," gives
// only the register error.
TEST_F(FirstOprnd, RegisterWhereAnAddressMustStand) {
  ExpectTexts({
      {Pipe::WP, kEnglish, Form::AdrFirst, "JUMP", {"GR1"},
       u8"Error : line 1: \n"
       u8"The 1st operand of JUMP is an address constant. (Spec. of COMET2  1.2)\n"
       u8"The opcode JUMP does not take a general register as the 1st operand.\n"
       u8"Error : line 1: JUMP does not take a general register as the 1st operand. \n"},
      {Pipe::WP, kJapanese, Form::AdrFirst, "JUMP", {"GR1"},
       u8"エラー： 1 行目： JUMP は第一オペランドとしてレジスタ名をとらない。\n"
       u8"アドレス定数を第一オペランドとする。（COMET2の仕様 1.2）\n"
       u8"エラー： 1 行目： JUMP は、一つ目のオペランドとしてレジスター GR0-GR7 をとらない。\n"},
      {Pipe::AP, kEnglish, Form::AdrFirst, "JUMP", {"GR1"},
       u8"Error: line= 1: A comma is expected at the right side of GR1. \n"
       u8"Error : line 1: JUMP does not take one of the general registers GR0-GR7 as the 1st operand. \n"},
      {Pipe::AP, kJapanese, Form::AdrFirst, "JUMP", {"GR1"},
       u8"エラー 1行目 GR1 の右にコンマが必要！\n"
       u8"エラー： 1 行目： JUMP は、一つ目のオペランドとしてレジスター GR0-GR7 をとらない。\n"},
      {Pipe::AP, kEnglish, Form::AdrFirst, "JUMP", {"GR1,"},
       u8"Error : line 1: JUMP does not take one of the general registers GR0-GR7 as the 1st operand. \n"},
      {Pipe::NW, kEnglish, Form::AdrFirst, "JUMP", {"GR1"},
       u8"Error : line 1: The opcode JUMP does not take a general register "
       u8"but an address constant as the first operand.  \n"
       u8"Error : line 1: JUMP does not take one of the general registers GR0-GR7 as the 1st operand. \n"},
      {Pipe::N, kJapanese, Form::AdrFirst, "JUMP", {"GR1"},
       u8"エラー 1行目 JUMP は一つめオペランドとしてレジスタ名をとらない。アドレス定数をオペランドとする。\n"
       u8"エラー： 1 行目： JUMP は、一つ目のオペランドとしてレジスター GR0-GR7 をとらない。\n"},
  });
}

// For POP, a comma after the register counts as one warning and no error, as in
// CountsInEveryPipeline.
TEST_F(FirstOprnd, CommaAfterPopRegisterIsAWarningOnly) {
  ExpectTexts({
      {Pipe::WP, kEnglish, Form::Pop, "POP", {"GR3,"}, u8"Warning : line 1: A comma at the right side of GR3 is of no use. \n"},
      {Pipe::AP, kEnglish, Form::Pop, "POP", {"GR3,"}, u8"Warning: line= 1: A comma at the right side of GR3 is of no use. \n"},
  });
}

TEST_F(FirstOprnd, FullWidthBlankInTheRegisterIsExplained) {
  // Found by the text model under any locale: the narrow members read CP932.
  for (Pipe p : kPipes) {
    SCOPED_TRACE(oprnd_test::Name(p));
    // The operand holds a full-width blank before the comma. Every pipeline counts 2 errors and
    // prints the 2-byte-space explanation among them.
    const Counted r = Run(Form::RegFirst, p, kEnglish, "LD", {u8"GR1　,", "X"});
    EXPECT_EQ(r.errors, 2);
    EXPECT_NE(r.console.find("There is a 2-byte space in the word. "), std::string::npos);
  }
}

}  // namespace
