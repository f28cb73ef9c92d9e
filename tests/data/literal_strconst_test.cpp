/*
 * Tests the closing checks for literals of the narrow (NA) and wide (WP) pipelines. Each test
 * prepares the source through the sign row with the console silenced, runs only
 * CkStrConstLiteralNA10CS or CkStrConstLiteralNW10CS, and then reads the printed text, the
 * OprndComStr fields, the error count and the filed message records. The cases cover blanks around
 * the comma and after '=' being closed up while text from the literal on stays as written, DC
 * lines left alone, an unclosed literal drawing two reports, and a leftover work buffer being
 * released.
 */
#include "data/literal_strconst.h"

#include <gtest/gtest.h>

#include <string>

#include "common/correct_scode.h"
#include "common/globals.h"
#include "common/msg_list.h"
#include "platform/console.h"
#include "source/stage_fixture.h"

namespace {

using stage_test::kEnglish;
using stage_test::kJapanese;
using stage_test::Pipe;

class StrConstLiteral : public stage_test::StageFixture {
 protected:
  // The source through the rows before the literal rows (the fields are made in row 2), then the
  // closing check of the pipeline alone; what it printed.
  static std::string RunCheck(Pipe pipe, const std::wstring& src) {
    {
      // This capture is scoped to the block, so whatever Prepare prints is dropped and only the
      // check's own output is returned.
      console::Capture quiet;
      Prepare(src, stage_test::kRowSigns, pipe);
    }
    console::Capture cap;
    // Both checks must return 0 even when they report faults; the unclosed-literal cases print two
    // errors and still pass this expectation.
    EXPECT_EQ(IsNarrow(pipe) ? CkStrConstLiteralNA10CS(*pCorrectScode, 0) : CkStrConstLiteralNW10CS(*pCorrectScode, 0),
              0);
    return cap.Text();
  }
  static std::wstring OprndCom(Pipe pipe, size_t i) {
    return FieldOf(pipe, i, [](auto& line) { return line.OprndComStr.c_str(); });
  }
};

TEST_F(StrConstLiteral, NormalisesTheOperandText) {
  struct Case {
    const wchar_t* in;
    const wchar_t* out;
  };
  const Case cases[] = {
      {L"GR1,= 12", L"GR1,=12"},
      {L"GR1 ,  =\t'A B' , X", L"GR1,='A B' , X"},  // from the '=' on, the text stays
      {L"GR1 , GR2", L"GR1,GR2"},
      {L"GR1,='It''s'", L"GR1,='It''s'"},
      {L"GR1,=1 ,X", L"GR1,=1 ,X"},
  };
  for (Pipe pipe : {Pipe::WP, Pipe::NA}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "pipe " << static_cast<int>(pipe) << " case " << static_cast<int>(&c - cases));
      Reset(kEnglish);
      // Lines: 0 START, 1 LD with the case's operands, 2 RET, 3 the DC line whose blanks around
      // its comma must survive.
      const std::wstring src = std::wstring(L"P START\n LD ") + c.in + L"\n RET\nX DC 1 , 2\n END\n";
      EXPECT_EQ(RunCheck(pipe, src), "");
      EXPECT_EQ(OprndCom(pipe, 1), c.out);
      EXPECT_EQ(OprndCom(pipe, 3), L"1 , 2");  // DC lines are left alone
      EXPECT_EQ(pCorrectScode->ErrorKazu, 0);
    }
  }
}

// An unclosed literal: the closure report, then the second report in TBasicData's language; each
// counted on the checker. The wide second report is filed too.
TEST_F(StrConstLiteral, SecondReportOfAnUnclosedLiteral) {
  struct Case {
    Pipe pipe;
    int lang;
    const char* tail;  // the end of the console text: the second report
  };
  const Case cases[] = {
      {Pipe::NA, kEnglish,
       "Error: line=2:  \"GR1,='AB'X\" : A literal charcter constant is not correctly closed.\n"
       "Example 1.:  ='Ruby' \n"
       "Example 2.:  ='Ruby '' 123'\n"},
      {Pipe::NA, kJapanese,
       u8"エラー：　line=2:  \"GR1,='AB'X\" : リテラル文字定数が正しく閉じていない。\n"
       u8"例１．：　='Ruby' \n"
       u8"例２．：  ='Ruby '' 123'\n"},
      {Pipe::WP, kEnglish,
       "Error : line 2:  \"GR1,='AB'X\" : A literal charcter constant is not correctly closed.\n"
       "Good Example 1.:  ='Ruby' \n"
       "Good Example 2.:  ='Ruby '' 123'\n"},
      {Pipe::WP, kJapanese,
       u8"エラー： 2 行目：  \"GR1,='AB'X\" : リテラル文字定数が正しく閉じていない。\n"
       u8"正例１．：　='Ruby' \n"
       u8"正例２．：  ='Ruby '' 123'\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << static_cast<int>(&c - cases));
    Reset(c.lang);
    // The blank after '=' is gone from the reported token " \"GR1,='AB'X\" ", so the operand is
    // closed up before these reports are made.
    const std::string printed = RunCheck(c.pipe, L"P START\n LD GR1,= 'AB'X\n END\n");
    const std::string tail = c.tail;
    // Guards the substr below, which would otherwise start at an offset that wraps around.
    ASSERT_GT(printed.size(), tail.size());
    EXPECT_EQ(printed.substr(printed.size() - tail.size()), tail);
    const std::string closure =
        c.lang == kEnglish ? "A character constant is not correctly closed." : u8"文字定数が正しく閉じていない。";
    // If the closure text is missing, find returns npos, which exceeds the offset, so this also
    // fails.
    EXPECT_LT(printed.find(closure), printed.size() - tail.size());  // the closure report came first
    EXPECT_EQ(pCorrectScode->ErrorKazu, 2);
    if (IsNarrow(c.pipe)) {
      EXPECT_TRUE(Collected().empty());
      continue;
    }
    ASSERT_EQ(Collected().size(), 2u);
    const TMsgRecW& rec = Collected().back();
    EXPECT_EQ(rec.KindCode, kKindError);
    EXPECT_EQ(rec.LineIndex, 1);
    EXPECT_EQ(rec.Token, L" \"GR1,='AB'X\" ");
    const std::wstring lines = Utf16(tail);
    EXPECT_EQ(rec.TextLine[0] + L"\n" + rec.TextLine[1] + L"\n" + rec.TextLine[2] + L"\n",
              lines.substr(lines.find(L" \"")));
  }
}

TEST_F(StrConstLiteral, WorkBufferLeftFromEarlier) {
  Reset(kEnglish);
  Load(L" START\n END\n", Pipe::NA);
  AddProgram(0, 1, Pipe::NA);
  // A buffer left in place makes the narrow check print a program error, free it and still return
  // 0.
  pCorrectScode->chMoziH.reset(new char[4]());
  {
    console::Capture cap;
    EXPECT_EQ(CkStrConstLiteralNA10CS(*pCorrectScode, 0), 0);
    EXPECT_EQ(cap.Text(), "Prg Error: chMoziH should have been NULL.\n");
  }
  EXPECT_EQ(pCorrectScode->chMoziH, nullptr);

  // The wide check lets a left buffer go silently.
  Load(L" START\n END\n", Pipe::WP);
  AddProgram(0, 1, Pipe::WP);
  pCorrectScode->wchMoziWH.reset(new wchar_t[4]());
  console::Capture cap;
  EXPECT_EQ(CkStrConstLiteralNW10CS(*pCorrectScode, 0), 0);
  EXPECT_EQ(cap.Text(), "");
  EXPECT_EQ(pCorrectScode->wchMoziWH, nullptr);
  EXPECT_EQ(pCorrectScode->ErrorKazu, 0);
}

}  // namespace
