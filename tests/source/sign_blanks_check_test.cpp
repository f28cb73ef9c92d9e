/*
 * Tests the two sign-blank checks of the source stages. The literal check tidies blanks after '='
 * and fails on a blank after =+, =- or =#. The operand check fails on a blank after +, - or # and
 * changes nothing. Table cases run the wide member on WP records and the narrow one on NA records,
 * through a one-line program built by StageFixture. Further tests run whole sources up to the
 * second pass in both languages and compare the console text, the collected report and the row
 * where the stage loop stopped.
 */
#include "source/sign_blanks_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/text_utils.h"
#include "stage_fixture.h"

namespace {

using stage_test::Pipe;
using stage_test::StageFixture;

// The wide member and the narrow one of a pass, each on the records of its pipeline.
struct Member {
  const char* name;
  // Called with the program index (0 here); the tests expect 0 when the line is accepted and -1
  // when an error is filed.
  int (*pass)(int);
  Pipe pipe;
};
const Member kLiteralMembers[] = {{"edit30cNWCS", edit30cNWCS, Pipe::WP}, {"edit30cNACS", edit30cNACS, Pipe::NA}};
const Member kOperandMembers[] = {{"edit50NWCS", edit50NWCS, Pipe::WP}, {"edit50NACS", edit50NACS, Pipe::NA}};

class SignBlanks : public StageFixture {
 protected:
  // Program 0 with one line whose working text is the operand text given.
  void OneLine(const wchar_t* work, Pipe pipe) {
    // Reset empties the program records and error counters, so the program added below is program
    // 0 and ErrorKazu counts only this case.
    Reset(stage_test::kEnglish);
    // Three records put the operand line at index 1, between the START and END lines.
    Load(L" START\nx\n END\n", pipe);
    // The program record is made by hand, so no structure stage runs before the pass.
    AddProgram(0, 2, pipe);
    // No field split has run, so WorkStr is set directly; narrow records get the text as CP932.
    SetFieldOf(pipe, 1, work, [](auto& line, const auto& text) { line.WorkStr = text; });
  }
  static std::wstring WorkAfter(Pipe pipe) {
    return FieldOf(pipe, 1, [](auto& line) { return line.WorkStr; });
  }
};

struct SignCase {
  const wchar_t* work;
  int result;
  const wchar_t* workAfter;
};

TEST_F(SignBlanks, LiteralSigns) {
  // With a plain blank after '=', the blank is removed: "GR1,=\t5" becomes "GR1,=5". For "GR1,= -
  // 5", the blank before the sign is removed but the one after it stays, and the result is -1. A
  // lone '=' with only blanks after it is dropped as well.
  const SignCase cases[] = {
      {L"GR1,=  5", 0, L"GR1,=5"},
      {L"GR1,=\t5", 0, L"GR1,=5"},
      {L"GR1,=-5", 0, L"GR1,=-5"},
      {L"GR1,= - 5", -1, L"GR1,=- 5"},
      {L"GR1,=#\t00FF", -1, L"GR1,=#\t00FF"},
      {L"GR1,=+ 3", -1, L"GR1,=+ 3"},
      {L"GR1,=", 0, L"GR1,"},
      {L"GR1,=  ", 0, L"GR1,"},
      {L"GR1,'A'= B", 0, L"GR1,'A'= B"},  // the apostrophe comes first: skipped
      {L"GR1,= 'A'", 0, L"GR1,='A'"},
      {L"GR1,=' - '", 0, L"GR1,=' - '"},
      {L"GR1,- 1", 0, L"GR1,- 1"},  // no '=' before the sign
      {L"ＡＢ,= 1", 0, L"ＡＢ,=1"},
      {L"", 0, L""},
  };
  for (const Member& m : kLiteralMembers) {
    for (const SignCase& c : cases) {
      // The pointer difference gives the index of the case in the table.
      SCOPED_TRACE(testing::Message() << m.name << " case " << static_cast<int>(&c - cases));
      OneLine(c.work, m.pipe);
      // Capture starts after OneLine, so only the pass's own output is checked.
      console::Capture cap;
      EXPECT_EQ(m.pass(0), c.result);
      EXPECT_EQ(WorkAfter(m.pipe), c.workAfter);
      EXPECT_EQ(pCorrectScode->ErrorKazu, c.result == 0 ? 0 : 1);
      // The console stays empty exactly when the pass accepts the line.
      EXPECT_EQ(cap.Text().empty(), c.result == 0);
    }
  }
}

TEST_F(SignBlanks, OperandSigns) {
  // The repaired-text column is unused here (nullptr), because the operand check only reports.
  const SignCase cases[] = {
      {L"GR1,+ 3", -1, nullptr},  {L"GR1,-\t1", -1, nullptr}, {L"#\tFFFF", -1, nullptr},
      {L"-1,=' - '", -1, nullptr},  // once a sign stands first, the constant is searched too
      {L"'A',- 1", 0, nullptr},     // the apostrophe comes first: skipped
      {L"GR1,A", 0, nullptr},       {L"#FFFF", 0, nullptr},      {L"GR1,=-5", 0, nullptr},
      {L"GR1,-", 0, nullptr},
  };
  for (const Member& m : kOperandMembers) {
    for (const SignCase& c : cases) {
      SCOPED_TRACE(testing::Message() << m.name << " case " << static_cast<int>(&c - cases));
      OneLine(c.work, m.pipe);
      console::Capture cap;
      EXPECT_EQ(m.pass(0), c.result);
      EXPECT_EQ(WorkAfter(m.pipe), c.work);  // nothing is repaired
      EXPECT_EQ(pCorrectScode->ErrorKazu, c.result == 0 ? 0 : 1);
    }
  }
}

// A blank after the sign of a literal, and after the sign of an operand: each pass stops at its
// first faulty line. The wide members run in the stage loop; the narrow ones report on one line.
const wchar_t* const kLiteralSrc = L"P START\n LD GR1,= - 5\n LD GR2,=+ 1\n RET\n END\n";
const wchar_t* const kOperandSrc = L"P START\n LD GR1,=5\n LAD GR1,+ 3\n LAD GR2,- 1\n END\n";

TEST_F(SignBlanks, ReportsInBothLanguages) {
  struct Case {
    const wchar_t* src;
    int stoppedAt;
    int lang;
    const char* console;
    const wchar_t* sevWord;
    std::vector<std::wstring> textLines;
  };
  const Case cases[] = {
      {kLiteralSrc, stage_test::kRowLiteralSigns, stage_test::kEnglish,
       u8"Error : line 2:  \"GR1,=- 5\" : There is a space just after =+, =-, or =#. Remove off the space at the "
       u8"right side of the literal figure. \n",
       L"Error: ",
       {L" \"GR1,=- 5\" : There is a space just after =+, =-, or =#. Remove off the space at the right side of the "
        L"literal figure. "}},
      {kLiteralSrc, stage_test::kRowLiteralSigns, stage_test::kJapanese,
       u8"エラー： 2 行目：  \"GR1,=- 5\" : =+, =-, =# 記号の直後に空白がある。記号の直後、数字の直前にある空白を取り除く"
       u8"こと。\n",
       L"エラー： ",
       {L" \"GR1,=- 5\" : =+, =-, =# 記号の直後に空白がある。記号の直後、数字の直前にある空白を取り除くこと。"}},
      {kOperandSrc, stage_test::kRowSigns, stage_test::kEnglish,
       u8"Error : line 3:  \"GR1,+ 3\" : There is a space just after +, -, or #. \n"
       u8"Remove off the space at the left side of the figure.\n",
       L"Error: ",
       {L" \"GR1,+ 3\" : There is a space just after +, -, or #. ",
        L"Remove off the space at the left side of the figure."}},
      {kOperandSrc, stage_test::kRowSigns, stage_test::kJapanese,
       u8"エラー： 3 行目：  \"GR1,+ 3\" : +, -, # 記号の直後に空白がある。\n"
       u8"記号の直後、数字の直前にある空白を取り除くこと。\n",
       L"エラー： ",
       {L" \"GR1,+ 3\" : +, -, # 記号の直後に空白がある。", L"記号の直後、数字の直前にある空白を取り除くこと。"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << static_cast<int>(&c - cases));
    // Prepare stops the stage loop at the failing row, so no later row adds output.
    EXPECT_EQ(ConsoleOfRun(c.lang, c.src, stage_test::kRowSecondPass), c.console);
    EXPECT_EQ(pCorrectScode->ErrorKazu, 1);
    // Reports carry the record index, one below the printed line number: the literal fault is on
    // record 1 and the operand fault on record 2.
    const int line = (c.src == kLiteralSrc) ? 1 : 2;
    ExpectOneError(line, c.sevWord, QuoteStrW(LineW(line).WorkStr), c.textLines);
    // A second, quiet run returns the row that stopped the loop, which shows which of the two
    // checks fired.
    Reset(c.lang);
    console::Capture quiet;
    EXPECT_EQ(Prepare(c.src, stage_test::kRowSecondPass), c.stoppedAt);
  }
}

// The narrow members print the whole message on one console line and file nothing in MsgListW.
TEST_F(SignBlanks, NarrowReportsInBothLanguages) {
  struct Case {
    const wchar_t* src;
    int stoppedAt;
    int lang;
    const char* console;
  };
  const Case cases[] = {
      {kLiteralSrc, stage_test::kRowLiteralSigns, stage_test::kEnglish,
       u8"Error : line 2:  \"GR1,=- 5\" : There is a space just after =+, =-, or =#. Remove off the space at the left "
       u8"side of the literal figure.\n"},
      {kLiteralSrc, stage_test::kRowLiteralSigns, stage_test::kJapanese,
       u8"エラー： 2 行目：  \"GR1,=- 5\" : =+, =-, =# 記号の直後に空白がある。記号の直後、数字の直前にある空白を取り除く"
       u8"こと。\n"},
      {kOperandSrc, stage_test::kRowSigns, stage_test::kEnglish,
       u8"Error : line 3:  \"GR1,+ 3\" : There is a space just after +, -, or #. Remove off the space at the left side "
       u8"of the figure.\n"},
      {kOperandSrc, stage_test::kRowSigns, stage_test::kJapanese,
       u8"エラー： 3 行目：  \"GR1,+ 3\" : +, -, # 記号の直後に空白がある。記号の直後、数字の直前にある空白を取り除くこと。\n"},
  };
  for (const Case& c : cases) {
    for (Pipe pipe : {Pipe::NA, Pipe::AP}) {
      SCOPED_TRACE(testing::Message() << "case " << static_cast<int>(&c - cases) << (pipe == Pipe::NA ? " NA" : " AP"));
      EXPECT_EQ(ConsoleOfRun(c.lang, c.src, stage_test::kRowSecondPass, pipe), c.console);
      EXPECT_EQ(pCorrectScode->ErrorKazu, 1);
      EXPECT_TRUE(Collected().empty());
      Reset(c.lang);
      console::Capture quiet;
      EXPECT_EQ(Prepare(c.src, stage_test::kRowSecondPass, pipe), c.stoppedAt);
    }
  }
}

TEST_F(SignBlanks, CleanProgramPassesBothChecks) {
  for (Pipe pipe : {Pipe::WP, Pipe::NW, Pipe::AP, Pipe::NA}) {
    Reset(stage_test::kEnglish);
    // The run goes up to kRowSigns, so both checks run. "'- x'" sits inside apostrophes and "-3"
    // has no blank after its sign, so neither is flagged.
    EXPECT_EQ(Prepare(L"P START\n LD GR1,=  -5 ;c\n LAD GR2,-1\n RET\nA DC '- x',-3\n END\n", stage_test::kRowSigns, pipe),
              0);
    // The blanks between '=' and '-' are gone. The trailing blank is what remains after the
    // comment cut.
    EXPECT_EQ(FieldOf(pipe, 1, [](auto& line) { return line.WorkStr; }), L"GR1,=-5 ");
  }
}

// Blanks before an '=' are removed only in the text after the last apostrophe. Blanks before
// earlier '=' signs, and blanks after any '=', stay as they are.
TEST(TrimBlankAroundEqual, OnlyBehindTheLastApostrophe) {
  struct Case {
    const char* in;
    const char* out;
  };
  const Case cases[] = {
      {"", ""},
      {"=", "="},
      {"GR1, =5", "GR1, =5"},           // no apostrophe: unchanged
      {"A =B", "A =B"},
      {"'A' =B", "'A'=B"},
      {"'A',B   =C", "'A',B=C"},        // every blank before the '='
      {"'A' =B =C", "'A'=B=C"},
      {"X =' =',Y =Z", "X =' =',Y=Z"},  // before and inside the constant: unchanged
      {"' ='", "' ='"},
      {"'A'= B", "'A'= B"},             // a blank after the '=' stays
      {"'\x83\x52' =1", "'\x83\x52'=1"},  // CP932 text
  };
  for (const Case& c : cases) EXPECT_EQ(TrimBlankAroundEqualA(c.in), c.out) << c.in;
}

}  // namespace
