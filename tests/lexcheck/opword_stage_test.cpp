/*
 * Tests the stage that checks each line's instruction word in the WP, NW, AP and NA pipelines. Run
 * resets the globals, captures the console and prepares the source through the file stages up to
 * the word stage. It returns the console text and reports the row that stopped the loop. CkOpStr
 * calls the narrow or wide checker directly on a program that is already prepared. The tests
 * compare the exact console text in both languages, along with the error counts and the records
 * that the wide pipelines collect.
 */
#include "lexcheck/opword_stage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "source/stage_fixture.h"

namespace {

using stage_test::Pipe;
using stage_test::StageFixture;

// The N pipeline has no entry here, so only four pipelines are looped over.
const Pipe kPipes[] = {Pipe::WP, Pipe::NW, Pipe::AP, Pipe::NA};
const char* Name(Pipe p) {
  static const char* const names[] = {"WP", "NW", "AP", "NA"};
  return names[static_cast<int>(p)];
}

class OpWordStage : public StageFixture {
 protected:
  // The source through the file stages, the programs and the stage loop up to the word stage;
  // what the console got, and the row that stopped the loop.
  static std::string Run(Pipe pipe, int lang, const std::wstring& src, int& stopped) {
    Reset(lang);
    console::Capture cap;
    // Prepare gives 0 when every row passes, and kRowOpWords when the word stage stops the loop.
    stopped = Prepare(src, stage_test::kRowOpWords, pipe);
    return cap.Text();
  }
  static int CkOpStr(Pipe pipe, int k) {
    // The narrow pipelines go to CkOpStrNACS and the wide ones to CkOpStrNWCS. Both take a program
    // index k.
    return stage_test::IsNarrow(pipe) ? CkOpStrNACS(*pCorrectScode, k) : CkOpStrNWCS(*pCorrectScode, k);
  }
};

// The source covers every machine and assembler word, plus a comment line and a labelled line, so
// any false report shows up as non-empty console text.
TEST_F(OpWordStage, EveryWordOfTheSetPasses) {
  const std::wstring src =
      L"PRG START\n"
      L" LD GR1,A\n LAD GR1,A\n ST GR1,A\n ADDA GR1,A\n SUBA GR1,A\n ADDL GR1,A\n SUBL GR1,A\n"
      L" AND GR1,A\n OR GR1,A\n XOR GR1,A\n CPA GR1,A\n CPL GR1,A\n SRA GR1,1\n SRL GR1,1\n"
      L" SLA GR1,1\n SLL GR1,1\n JPL A\n JMI A\n JZE A\n JNZ A\n JOV A\n JUMP A\n CALL A\n"
      L" PUSH 0\n POP GR1\n NOP\n SVC 1\n IN A,A\n OUT A,A\n RPUSH\n RPOP\n"
      L"; a comment line\n"
      L"LBL RET\n"
      L"A DC 1\n"
      L" DS 1\n"
      L" END\n";
  for (Pipe pipe : kPipes) {
    int stopped = -1;
    EXPECT_EQ(Run(pipe, stage_test::kEnglish, src, stopped), "") << Name(pipe);
    EXPECT_EQ(stopped, 0) << Name(pipe);
    // A second direct run on program 0 must still pass once the stages have run.
    EXPECT_EQ(CkOpStr(pipe, 0), 0) << Name(pipe);
    EXPECT_EQ(ErrorSum(), 0) << Name(pipe);
  }
}

// Learner mistakes, each on line 2 of a program, with everything the stage prints about it. The
// members print the same texts, but for the stage's own line about a full-width blank.
struct Mistake {
  const wchar_t* line;
  // errors is the ErrorKazu expected after one run.
  int errors;
  // This is indexed by the language value, 0 for Japanese and 1 for English.
  const char* text[2];  // Japanese, English
  bool zenSpace;        // then the stage's own line about the full-width blank
};

// The macro pastes w between literal pieces, so it accepts only string literals.
#define UNKNOWN_JPN(w) u8"エラー： 2 行目：  \"" w u8"\"  は アセンブラ命令 でも 機械語命令 でも マクロ命令 でもない。  正しい 命令語 の記述が必要です。 \n"
#define UNKNOWN_ENU(w) \
  u8"Error : line 2 \"" w u8"\"  is not either assembler instruction, machine instruction, or macro instruction.  \n"
// The word check of the full-width blank.
#define ZEN_JPN(w) u8"エラー： 2 行目：  \"" w u8"\"  の中に全角の空白がある。 CASL2には全角の空白は使えない。　 CASL2では半角の空白を使う。\n"
#define ZEN_ENU(w)                                                                                                   \
  u8"Error : line 2:  \"" w u8"\" : There is a 2-byte space in the word. A 2-byte space is not allowed to be used in " \
  u8"casl2. A 2-byte space should be replaced with 1-byte space.  Remove off the 2-byte space in the word. \n"

// Lowercase and a glued comma each add a second report after the unknown-word one. A full-width
// blank adds both the word check's report and the stage's own line, which gives three errors.
const Mistake kMistakes[] = {
    {L" LDA GR1,A", 1, {UNKNOWN_JPN("LDA"), UNKNOWN_ENU("LDA")}, false},
    {L" EXIT", 1, {UNKNOWN_JPN("EXIT"), UNKNOWN_ENU("EXIT")}, false},
    {L" ld GR1,A",
     2,
     {UNKNOWN_JPN("ld") u8"エラー： 2 行目： : 演算子 ld の中に小文字がある。\n",
      UNKNOWN_ENU("ld") u8"Error : line 2: There is a small letter in ld. \n"},
     false},
    {L" Ld GR1,A",
     2,
     {UNKNOWN_JPN("Ld") u8"エラー： 2 行目： : 演算子 Ld の中に小文字がある。\n",
      UNKNOWN_ENU("Ld") u8"Error : line 2: There is a small letter in Ld. \n"},
     false},
    {L" LD, GR1,A",
     2,
     {UNKNOWN_JPN("LD,") u8"エラー： 2 行目： 演算子の右は空白にする。コンマは不要です。 \n",
      UNKNOWN_ENU("LD,") u8"Error : line 2: A space is expected at the right side of the opcode. A comma is of no use. \n"},
     false},
    // A full-width blank inside the word and beside it.
    {L" L\u3000D GR1,A", 3, {UNKNOWN_JPN("L　D") ZEN_JPN("L　D"), UNKNOWN_ENU("L　D") ZEN_ENU("L　D")}, true},
    {L" \u3000LD GR1,A", 3, {UNKNOWN_JPN("　LD") ZEN_JPN("　LD"), UNKNOWN_ENU("　LD") ZEN_ENU("　LD")}, true},
    // In CP932 メ@ is 0x83 0x81 0x40: no full-width blank, though its bytes hold 0x81 0x40.
    {L" \u30E1@ GR1,A", 1, {UNKNOWN_JPN("メ@"), UNKNOWN_ENU("メ@")}, false},
};

TEST_F(OpWordStage, LearnerMistakesInBothLanguages) {
  // The narrow and wide stage lines differ only in the case of "Byte" in the English text.
  const char* const zenSpaceNarrow[2] = {u8"Error: 全角の空白文字がある。\n", u8"Error: 2-byte Space\n"};
  const char* const zenSpaceWide[2] = {u8"Error: 全角の空白文字がある。\n", u8"Error: 2-Byte Space\n"};
  for (const Mistake& m : kMistakes) {
    const std::wstring src = L"PRG START\n" + std::wstring(m.line) + L"\n RET\nA DC 1\n END\n";
    for (Pipe pipe : kPipes) {
      for (int lang : {stage_test::kJapanese, stage_test::kEnglish}) {
        SCOPED_TRACE(testing::Message() << Name(pipe) << " lang " << lang << " case " << &m - kMistakes);
        int stopped = 0;
        const std::string console = Run(pipe, lang, src, stopped);
        const char* zenSpace = (stage_test::IsNarrow(pipe) ? zenSpaceNarrow : zenSpaceWide)[lang];
        EXPECT_EQ(console, std::string(m.text[lang]) + (m.zenSpace ? zenSpace : ""));
        EXPECT_EQ(stopped, stage_test::kRowOpWords);
        EXPECT_EQ(pCorrectScode->ErrorKazu, m.errors);
        // Run again, the counter already raised: minus the whole counter.
        console::Capture quiet;
        // The direct second run adds the same errors again and returns minus the total. For the
        // full-width blank cases, with three errors per run, the expected result is -6.
        EXPECT_EQ(CkOpStr(pipe, 0), -2 * m.errors);
      }
    }
  }
}

// Prepare stops at kRowFields, before the word stage, so CkOpStr(pipe, 1) is the first word check
// and examines only the second program.
TEST_F(OpWordStage, OnlyTheFirstUnknownWordOfTheProgramIsReported) {
  // Program 2 of 3; the lines of the other programs are not looked at.
  const std::wstring src =
      L"P1 START\n XX1\n END\n"
      L"P2 START\n RET\n XX2\n XX3\n END\n"
      L"P3 START\n XX4\n END\n";
  for (Pipe pipe : kPipes) {
    SCOPED_TRACE(Name(pipe));
    Reset(stage_test::kEnglish);
    ASSERT_EQ(Prepare(src, stage_test::kRowFields, pipe), 0);
    console::Capture cap;
    EXPECT_EQ(CkOpStr(pipe, 1), -1);
    EXPECT_EQ(cap.Text(), u8"Error : line 6 \"XX2\"  is not either assembler instruction, machine instruction, or "
                          u8"macro instruction.  \n");
    EXPECT_EQ(CkOpStr(pipe, 7), 0);  // no such program: no line examined
    EXPECT_EQ(pCorrectScode->ErrorKazu, 1);
  }
}

TEST_F(OpWordStage, WordOfAnyLength) {
  // No fixed buffer: the whole word is reported, and its comma is the last of the whole word.
  const std::string word(300, 'L');
  // The second word is 299 letters followed by a comma, 300 characters in all.
  const std::string comma = std::string(299, 'A') + ",";
  for (const std::string& w : {word, comma}) {
    // Each char is widened on its own, which is enough for this ASCII-only text.
    const std::wstring src = L"PRG START\n " + std::wstring(w.begin(), w.end()) + L"\n RET\n END\n";
    for (Pipe pipe : kPipes) {
      SCOPED_TRACE(Name(pipe));
      int stopped = 0;
      std::string expected = u8"Error : line 2 \"" + w +
                             u8"\"  is not either assembler instruction, machine instruction, or macro instruction.  \n";
      // Only the comma-ended word adds the comma report after the unknown-word report.
      if (w.back() == ',') {
        expected += u8"Error : line 2: A space is expected at the right side of the opcode. A comma is of no use. \n";
      }
      EXPECT_EQ(Run(pipe, stage_test::kEnglish, src, stopped), expected);
      EXPECT_EQ(stopped, stage_test::kRowOpWords);
    }
  }
}

TEST_F(OpWordStage, CommentGluedToTheEndLine) {
  // The comment cut leaves END;x as the word of the END line: unknown, then explained (the
  // explanation's result costs one error more), then its small letter.
  const std::wstring src = L"PRG START\n RET\n END;x\n";
  const char* const first = u8"Error : line 3 \"END;x\"  is not either";
  const char* const explained = u8"Error :  \" END;\" : ";
  const char* const last = u8"Error : line 3: There is a small letter in END;x. \n";
  for (Pipe pipe : kPipes) {
    SCOPED_TRACE(Name(pipe));
    Reset(stage_test::kEnglish);
    // The stages run one by one rather than through Run, so that CkOpStr runs on its own after the
    // field row.
    Load(src, pipe);
    ASSERT_EQ(RunFileStages(pipe), 0);
    AddProgram(0, 2, pipe);
    CutProgramComments(pipe);
    RunRow(stage_test::kRowFields, 0, pipe);
    console::Capture cap;
    // The expected -4 is the three reports plus the one extra error from the explanation's result.
    EXPECT_EQ(CkOpStr(pipe, 0), -4);
    const std::string console = cap.Text();
    // If the console had no newline, find would return npos and the +1 would wrap to 0. The substr
    // checks would then fail rather than read out of range.
    const size_t second = console.find('\n') + 1;
    EXPECT_EQ(console.substr(0, std::string(first).size()), first);
    EXPECT_EQ(console.substr(second, std::string(explained).size()), explained);
    // This guards the subtraction below against underflow when the console text is short.
    ASSERT_GE(console.size(), std::string(last).size());
    EXPECT_EQ(console.substr(console.size() - std::string(last).size()), last);
  }
}

TEST_F(OpWordStage, WideMembersCollectTheirReportsWithoutTheHead) {
  // Every report at once: unknown, full-width blank (the blank check's record and the stage's),
  // small letter, comma; the comma report is not collected.
  for (Pipe pipe : {Pipe::WP, Pipe::NW}) {
    for (int lang : {stage_test::kJapanese, stage_test::kEnglish}) {
      SCOPED_TRACE(testing::Message() << Name(pipe) << " lang " << lang);
      int stopped = 0;
      Run(pipe, lang, L"PRG START\n l\u3000d, GR1\n END\n", stopped);
      // Five errors are counted but only four records are collected, because the comma report is
      // not collected.
      EXPECT_EQ(pCorrectScode->ErrorKazu, 5);
      const bool jpn = lang == stage_test::kJapanese;
      const std::vector<std::wstring> texts = {
          jpn ? L" \"l\u3000d,\"  は アセンブラ命令 でも 機械語命令 でも マクロ命令 でもない。  正しい 命令語 の記述が必要です。 "
              : L" \"l\u3000d,\"  is not either assembler instruction, machine instruction, or macro instruction.  ",
          jpn ? L"Error: 全角の空白文字がある。" : L"Error: 2-Byte Space",
          jpn ? L"演算子 l\u3000d, の中に小文字がある。" : L"There is a small letter in l\u3000d,. ",
      };
      ASSERT_EQ(Collected().size(), 4u);
      auto rec = Collected().begin();
      for (size_t k = 0; k < 4; ++k, ++rec) {
        EXPECT_EQ(rec->KindCode, 100);
        EXPECT_EQ(rec->LineIndex, 1);
        EXPECT_EQ(rec->SevWord, jpn ? L"エラー： " : L"Error: ");
        if (k == 1) continue;  // the blank check's own record
        // Record 0 uses text 0, and records 2 and 3 use texts 1 and 2. Record 1 is the blank
        // check's own record and is skipped above.
        const std::wstring& text = texts[k == 0 ? 0 : k - 1];
        EXPECT_EQ(rec->TextLine[0], text) << k;
        EXPECT_EQ(rec->TextLine[1], L"") << k;
        EXPECT_EQ(rec->Token, L"") << k;
      }
    }
  }
}

TEST_F(OpWordStage, CommaAfterTheWideWord) {
  Reset(stage_test::kEnglish);
  LoadW(L" LD,\n LD\n\n");
  // OpStr is set by hand because LoadW does not split out the word.
  LineW(0).OpStr = L"LD,";
  LineW(1).OpStr = L"LD";
  console::Capture cap;
  // AnalystOPNWCS returns 1 for a word ending in a comma and 0 otherwise. Indices 2, 3 and -1 give
  // 0 and print nothing.
  EXPECT_EQ(AnalystOPNWCS(*pCorrectScode, 0), 1);
  EXPECT_EQ(AnalystOPNWCS(*pCorrectScode, 1), 0);
  EXPECT_EQ(AnalystOPNWCS(*pCorrectScode, 2), 0);
  EXPECT_EQ(AnalystOPNWCS(*pCorrectScode, 3), 0);
  EXPECT_EQ(AnalystOPNWCS(*pCorrectScode, -1), 0);
  EXPECT_EQ(cap.Text(), u8"Error : line 1: A space is expected at the right side of the opcode. A comma is of no use. \n");
  EXPECT_EQ(pCorrectScode->ErrorKazu, 1);
  // The comma report is counted but never collected.
  EXPECT_TRUE(Collected().empty());
}

// AnalystOP reads the word from row 4 of the narrow OpcodeChH table.
TEST_F(OpWordStage, CharArrayExplainsACommentGluedToAWordWithoutOperands) {
  const char* const text[2] = {
      u8"オペランドをとらない命令（NOP, RPUSH, RPOP, RET, END）の右に記述するコメントには、命令の直後にひとつ以上の空白と "
      u8"セミコロン; が必要です。\n"
      u8"例：  RPUSH ;GR1-GR7　の内容をスタックへ格納 (正）\n"
      u8"例：  RPUSH;GR1-GR7　の内容をスタックへ格納 (誤）\n"
      u8"仕様２．１（４）表の３行目\n",
      u8"These opcodes such as NOP, RPUSH, RPOP, RET, END do not take any operand. One space or more are expected "
      u8"between the opcode and a comment mark(;).\n"
      u8"Example 1: RPUSH ;Comments (Good)\n"
      u8"Example 2: RPUSH;Comments  (Error)\n"
      u8"Spec. 2. 1, Table (4) Row 3.\n"};
  struct Case {
    const char* word;
    int result;
  };
  // Only the five listed words, followed at once by a semicolon and nothing more, give 1. "RET;x",
  // lowercase "ret;" and an empty word give 0.
  const Case cases[] = {{"RET;", 1}, {"NOP;", 1}, {"RPUSH;", 1}, {"RPOP;", 1}, {"END;", 1},
                        {"RET", 0},  {"RET;x", 0}, {"ret;", 0},  {"", 0}};
  for (int lang : {stage_test::kJapanese, stage_test::kEnglish}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.word << " lang " << lang);
      Reset(lang);
      // At most kOpcodeField-1 characters are copied. The terminator is then placed at the word's
      // full length, which these short words keep in range.
      std::string(c.word).copy(pCorrectScode->OpcodeChH[4], kOpcodeField - 1);
      pCorrectScode->OpcodeChH[4][std::string(c.word).size()] = '\0';
      console::Capture cap;
      EXPECT_EQ(AnalystOP(*pCorrectScode, 4), c.result);
      EXPECT_EQ(cap.Text(), c.result == 1 ? text[lang] : "");
      // The explanation is printed but adds nothing to any counter.
      EXPECT_EQ(ErrorSum(), 0);
    }
  }
  // A negative index and kLineTableN both lie outside the table and give 0.
  EXPECT_EQ(AnalystOP(*pCorrectScode, -1), 0);
  EXPECT_EQ(AnalystOP(*pCorrectScode, kLineTableN), 0);
}

}  // namespace
