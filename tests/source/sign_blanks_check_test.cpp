#include "source/sign_blanks_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/text_utils.h"
#include "stage_fixture.h"

namespace {

using stage_test::StageFixture;

class SignBlanks : public StageFixture {
 protected:
  // Program 0 with one line whose working text is the operand text given.
  void OneLine(const wchar_t* work) {
    Reset(stage_test::kEnglish);
    LoadW(L" START\nx\n END\n");
    AddProgram(0, 2);
    LineW(1).WorkStr = work;
  }
};

struct SignCase {
  const wchar_t* work;
  int result;
  const wchar_t* workAfter;
};

TEST_F(SignBlanks, LiteralSigns) {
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
      {L"GR1,- 1", 0, L"GR1,- 1"},        // no '=' before the sign
      {L"", 0, L""},
  };
  for (const SignCase& c : cases) {
    OneLine(c.work);
    console::Capture cap;
    EXPECT_EQ(edit30cNWCS(0), c.result) << "case " << &c - cases;
    EXPECT_EQ(LineW(1).WorkStr, c.workAfter) << "case " << &c - cases;
    EXPECT_EQ(pCorrectScode->ErrorKazu, c.result == 0 ? 0 : 1) << "case " << &c - cases;
    EXPECT_EQ(cap.Text().empty(), c.result == 0) << "case " << &c - cases;
  }
}

TEST_F(SignBlanks, OperandSigns) {
  const SignCase cases[] = {
      {L"GR1,+ 3", -1, nullptr},  {L"GR1,-\t1", -1, nullptr}, {L"#\tFFFF", -1, nullptr},
      {L"-1,=' - '", -1, nullptr},  // once a sign stands first, the constant is searched too
      {L"'A',- 1", 0, nullptr},     // the apostrophe comes first: skipped
      {L"GR1,A", 0, nullptr},       {L"#FFFF", 0, nullptr},      {L"GR1,=-5", 0, nullptr},
      {L"GR1,-", 0, nullptr},
  };
  for (const SignCase& c : cases) {
    OneLine(c.work);
    EXPECT_EQ(edit50NWCS(0), c.result) << "case " << &c - cases;
    EXPECT_EQ(LineW(1).WorkStr, c.work) << "case " << &c - cases;  // nothing is repaired
    EXPECT_EQ(pCorrectScode->ErrorKazu, c.result == 0 ? 0 : 1) << "case " << &c - cases;
  }
}

TEST_F(SignBlanks, ReportsInBothLanguages) {
  // The literal check reports on one line, the operand check on two; each stops at its first
  // faulty line.
  const wchar_t* literal = L"P START\n LD GR1,= - 5\n LD GR2,=+ 1\n RET\n END\n";
  const wchar_t* operand = L"P START\n LD GR1,=5\n LAD GR1,+ 3\n LAD GR2,- 1\n END\n";
  struct Case {
    const wchar_t* src;
    int stoppedAt;
    int lang;
    const char* console;
    const wchar_t* sevWord;
    std::vector<std::wstring> textLines;
  };
  const Case cases[] = {
      {literal, stage_test::kRowLiteralSigns, stage_test::kEnglish,
       u8"Error : line 2:  \"GR1,=- 5\" : There is a space just after =+, =-, or =#. Remove off the space at the "
       u8"right side of the literal figure. \n",
       L"Error: ",
       {L" \"GR1,=- 5\" : There is a space just after =+, =-, or =#. Remove off the space at the right side of the "
        L"literal figure. "}},
      {literal, stage_test::kRowLiteralSigns, stage_test::kJapanese,
       u8"エラー： 2 行目：  \"GR1,=- 5\" : =+, =-, =# 記号の直後に空白がある。記号の直後、数字の直前にある空白を取り除く"
       u8"こと。\n",
       L"エラー： ",
       {L" \"GR1,=- 5\" : =+, =-, =# 記号の直後に空白がある。記号の直後、数字の直前にある空白を取り除くこと。"}},
      {operand, stage_test::kRowSigns, stage_test::kEnglish,
       u8"Error : line 3:  \"GR1,+ 3\" : There is a space just after +, -, or #. \n"
       u8"Remove off the space at the left side of the figure.\n",
       L"Error: ",
       {L" \"GR1,+ 3\" : There is a space just after +, -, or #. ",
        L"Remove off the space at the left side of the figure."}},
      {operand, stage_test::kRowSigns, stage_test::kJapanese,
       u8"エラー： 3 行目：  \"GR1,+ 3\" : +, -, # 記号の直後に空白がある。\n"
       u8"記号の直後、数字の直前にある空白を取り除くこと。\n",
       L"エラー： ",
       {L" \"GR1,+ 3\" : +, -, # 記号の直後に空白がある。", L"記号の直後、数字の直前にある空白を取り除くこと。"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ConsoleOfRun(c.lang, c.src, stage_test::kRowSecondPass), c.console) << "case " << &c - cases;
    EXPECT_EQ(pCorrectScode->ErrorKazu, 1);
    const int line = (c.src == literal) ? 1 : 2;
    ExpectOneError(line, c.sevWord, QuoteStrW(LineW(line).WorkStr), c.textLines);
    Reset(c.lang);
    EXPECT_EQ(Prepare(c.src, stage_test::kRowSecondPass), c.stoppedAt);
  }
}

TEST_F(SignBlanks, CleanProgramPassesBothChecks) {
  EXPECT_EQ(Prepare(L"P START\n LD GR1,=  -5 ;c\n LAD GR2,-1\n RET\nA DC '- x',-3\n END\n", stage_test::kRowSigns), 0);
  EXPECT_EQ(LineW(1).WorkStr, L"GR1,=-5 ");
}

}  // namespace
