// Learner mistakes that the dispatcher and its macro and no-operand checks report, with their
// exact texts, and the words the dispatchers know.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "encode/dispatch.h"
#include "tests/encode/dispatch_fixture.h"

namespace {

using dispatch_test::NameOf;
using dispatch_test::Target;
using stage_test::kEnglish;
using stage_test::kJapanese;
using stage_test::Pipe;

// Runs one-line programs through Encode for each target and compares the console with the
// dispatcher's exact message.
class DispatchMistakes : public dispatch_test::DispatchFixture {
 protected:
  static std::string ProgramOf(const std::string& line) { return "PRG\tSTART\n\t" + line + "\n\tEND\n"; }
};

struct MistakeCase {
  const char* line;
  int lang;
  const char* console;  // records; the char-array tables end no line after a macro message
  // consoleN, when not null, replaces console for the char-array target; null means that target
  // prints the same text as the records.
  const char* consoleN;
};

const MistakeCase kMistakes[] = {
    {"IN\tBUF", kEnglish,
     "Error : line 2: A comma is expected at the right side of the first operand. "
     "Each of the IN and OUT macro instructions takes two operands. \n",
     "Error : line 2: A comma is expected at the right side of the first operand. "
     "Each of the IN and OUT macro instructions takes two operands. "},
    {"IN\tBUF", kJapanese,
     u8"エラー： 2 行目： マクロ命令の１番目のオペランドの右にコンマが必要です。　IN と OUT のマクロ命令はオペランドを2つとる。\n",
     u8"エラー： 2 行目： マクロ命令の１番目のオペランドの右にコンマが必要です。　IN と OUT のマクロ命令はオペランドを2つとる。"},
    {"RET\t1", kEnglish,
     "Error : line 2:  \"1\" NOP, RET, and END do not take any operand. One space and a comment mark(;) are expected "
     "between the instruction code and a comment description. \n"
     "Good Example: RET ;Comment (Spec. of CASL2 2.1 (4)) \n",
     nullptr},
    {"RET\t1", kJapanese,
     u8"エラー： 2 行目：  \"1\" オペランドをとらない命令（NOP, RET, END）の右のコメントには"
     u8"必ず一個の空白とセミコロン（；）が必要。 \n"
     u8"例： RET ;コメント (仕様２．１の（４）)   \n",
     nullptr},
};

TEST_F(DispatchMistakes, ExactTextsInBothLanguages) {
  for (const MistakeCase& c : kMistakes) {
    // Each case runs on all three targets and must count exactly one error, whatever the language.
    for (const Target t : dispatch_test::kTargets) {
      const std::string expected = t == Target::N && c.consoleN != nullptr ? c.consoleN : c.console;
      EXPECT_EQ(ConsoleOfEncode(c.lang, t, ProgramOf(c.line)), expected) << NameOf(t) << ": " << c.line;
      EXPECT_EQ(pCorrectScode->ErrorKazu, 1) << NameOf(t) << ": " << c.line;
    }
  }
}

// A record line keeps a single word that is still 0, while the char-array line has none, which
// WordsOf gives for a count of zero or less.
TEST_F(DispatchMistakes, RetWithAnOperandKeepsItsWords) {
  for (const Target t : dispatch_test::kTargets) {
    Reset(kEnglish);
    console::Capture cap;
    Encode(t, ProgramOf("RET\tX"));
    // The words stay as the stages before left them: no RET word.
    EXPECT_EQ(WordsOf(t, 1), t == Target::N ? std::vector<uint32_t>{} : std::vector<uint32_t>{0}) << NameOf(t);
  }
}

// The error is counted once and the count of 14 words stays, so addresses laid from the counts
// still leave 14 words for the line.
TEST_F(DispatchMistakes, RpushWithAnOperandKeepsItsWordCount) {
  for (const Target t : dispatch_test::kTargets) {
    Reset(kEnglish);
    console::Capture cap;
    Encode(t, ProgramOf("RPUSH\tGR1"));
    EXPECT_EQ(pCorrectScode->ErrorKazu, 1) << NameOf(t);
    EXPECT_EQ(WordKazuOf(t, 1), 14) << NameOf(t);
  }
}

// EXIT never passes the record pipelines' instruction-word stage; where it reaches a dispatcher,
// the wide ones encode it and the narrow ones refuse it.
TEST_F(DispatchMistakes, ExitAtTheDispatchers) {
  struct ExitCase {
    Pipe pipe;
    // The dispatcher under test for that pipeline, called for program 0.
    int (*dispatch)(TCorrectScode&, int);
    int result;
    const char* console;
  };
  const ExitCase cases[] = {
      {Pipe::WP, OpCkWPCS, 0, ""},
      {Pipe::NW, OpCkNWCS, 0, ""},
      {Pipe::AP, OpCkAP10CS, -2, "Prg. Error: Error : line 2:  \"EXIT\"  is not a registred instruction of casl2. \n"},
      {Pipe::NA, OpCkNA10CS, -2, "Prg. Error: Error : line 2:  \"EXIT\"  is not an instruction of casl2. \n"},
  };
  for (const ExitCase& c : cases) {
    Reset(kEnglish);
    // The rows are built by hand, not through Encode, so EXIT reaches the dispatcher without the
    // instruction-word stage; narrow pipelines take char rows, wide ones wchar_t rows.
    for (const char* w : {"START", "EXIT", "END"}) {
      if (stage_test::IsNarrow(c.pipe)) pBasicData->vecSrcA.emplace_back().OpStr = w;
      else pBasicData->vecSrcW.emplace_back().OpStr = edit::Ascii<wchar_t>(w);
    }
    AddProgram(0, 2, c.pipe);
    console::Capture cap;
    EXPECT_EQ(c.dispatch(*pCorrectScode, 0), c.result);
    EXPECT_EQ(cap.Text(), c.console);
    // On the wide pipelines EXIT becomes one word, 0x8800, with no error counted.
    if (!stage_test::IsNarrow(c.pipe)) {
      EXPECT_EQ(LineW(1).word_kazu, 1);
      EXPECT_EQ(LineW(1).first_word, 0x8800u);
      EXPECT_EQ(pCorrectScode->ErrorKazu, 0);
    }
  }
  // The char-array pipeline: its operation-word check lets EXIT pass, its dispatcher refuses it.
  EXPECT_EQ(ConsoleOfEncode(kEnglish, Target::N, ProgramOf("EXIT")),
            "Error : line 2:  \"EXIT\"  is not an instruction of casl2. \n");
  EXPECT_EQ(ConsoleOfEncode(kJapanese, Target::N, ProgramOf("EXIT")),
            u8"エラー： 2 行目： :  \"EXIT\"  に該当する命令がない。\n");
}

// A record dispatcher stops at the first unknown word; the char-array one reports each and goes on.
TEST_F(DispatchMistakes, UnknownWords) {
  for (const wchar_t* w : {L"START", L"ld", L"XYZ", L"END"}) {
    AddLineW(w);
    pBasicData->vecSrcW.back().OpStr = w;
  }
  AddProgram(0, 3);
  {
    console::Capture cap;
    SetLang(kJapanese);
    // The record dispatcher returns -2 at "ld", so "XYZ" is never reported; lower case is not
    // taken as LD.
    EXPECT_EQ(OpCkWPCS(*pCorrectScode, 0), -2);
    EXPECT_EQ(cap.Text(), u8"Prg. Error: エラー： 2 行目： :  \"ld\"  に該当する命令がない。\n");
  }
  EXPECT_EQ(pCorrectScode->ErrorKazu, 1);
  ASSERT_EQ(Collected().size(), 1u);
  EXPECT_EQ(Collected().front().KindCode, 4444);
  // LineIndex is the zero-based row, one less than the line number in the message.
  EXPECT_EQ(Collected().front().LineIndex, 1);
  EXPECT_EQ(Collected().front().Token, L" \"ld\" ");

  Reset(kEnglish);
  TCorrectScode& cs = *pCorrectScode;
  // Rows 2 and 3 have no opcode: row 3 has a label and is reported, while row 2 has none and
  // passes silently, its count of 5 reset to 0.
  const char* const words[] = {"START", "ld", "", "", "XYZ", "END"};
  for (int i = 0; i < 6; ++i) std::strcpy(cs.OpcodeChH[i], words[i]);
  std::strcpy(cs.LabelChH[3], "LBL");
  cs.word_kazu[2] = 5;
  cs.PrgStartLine[0] = 0;
  cs.PrgDataLine[0] = cs.PrgEndLine[0] = 5;
  console::Capture cap;
  // The char-array dispatcher returns 0 despite three errors, reporting each unknown word and
  // going on to the end.
  EXPECT_EQ(OpCk(cs, 0), 0);
  EXPECT_EQ(cap.Text(),
            "Error : line 2:  \"ld\"  is not an instruction of casl2. \n"
            "Error : line 4:  \"LBL\" : An instruction code is expected at the right side of the label. \n"
            "Error : line 5:  \"XYZ\"  is not an instruction of casl2. \n");
  EXPECT_EQ(cs.ErrorKazu, 3);
  EXPECT_EQ(cs.word_kazu[2], 0);
}

}  // namespace
