// What follows the second register of r1,r2: the comment forms, the malformed names, the cuts,
// the texts and the collected records.
#include <gtest/gtest.h>

#include <string>

#include "encode/reg_tail.h"
#include "lexcheck/oprnd_fixture.h"

namespace {

using oprnd_test::kEnglish;
using oprnd_test::kJapanese;
using oprnd_test::Pipe;

// Returns -9 only for a Pipe value that has no case in the switch.
int Tail(Pipe p, int i) {
  switch (p) {
    case Pipe::WP: return r2NWPCS(*pCorrectScode, i);
    case Pipe::NW: return r2NWCS(*pCorrectScode, i);
    case Pipe::AP: return r2APCS(*pCorrectScode, i);
    case Pipe::NA: return r2NACS(*pCorrectScode, i);
    case Pipe::N: return r2N(*pCorrectScode, i);
  }
  return -9;
}

class RegTailTest : public oprnd_test::OprndFixture {};

struct TailCase {
  std::vector<std::string> oprnds;   // operands 1 to 4 as the splitter leaves them
  int result;
  std::vector<std::string> after;    // operands 2 to 4 afterwards
  int errors, warnings, memos;
};

// A trailing comma with nothing after it is kept and warned about. A blank before a comma is cut,
// with a memo, and the operands after it are cleared. A comma followed by more operands is cut,
// with a warning, and clears operand 3 but keeps operand 4. Malformed names return 1, leave the
// operand as it was and count one error.
TEST_F(RegTailTest, CommentFormsAndMalformedNamesInEveryPipeline) {
  const TailCase cases[] = {
      {{"GR1,", "GR2,", "", ""}, 0, {"GR2,", "", ""}, 0, 1, 0},           // a comma of no use, kept
      {{"GR1,", "GR2\t,", "GR3", "X"}, 0, {"GR2", "", ""}, 0, 0, 1},      // a blank before a comma
      {{"GR1,", "GR2 ,", "", ""}, 0, {"GR2", "", ""}, 0, 0, 1},
      {{"GR1,", "GR2,", "GR3", "X"}, 0, {"GR2", "", "X"}, 0, 1, 0},       // more operands after it
      {{"GR1,", "GR2", "", "JUNK"}, 0, {"GR2", "", ""}, 0, 0, 0},
      {{"GR1,", "GR2X", "", ""}, 1, {"GR2X", "", ""}, 1, 0, 0},
      {{"GR1,", "GR2 X", "", ""}, 1, {"GR2 X", "", ""}, 1, 0, 0},
      {{"GR1,", "GR2,X", "", ""}, 1, {"GR2,X", "", ""}, 1, 0, 0},
  };
  for (const Pipe p : oprnd_test::kPipes) {
    for (const TailCase& c : cases) {
      Reset(kEnglish);
      SetLine(p, 0, c.oprnds);
      console::Capture cap;
      const std::string where = std::string(Name(p)) + ": " + c.oprnds[1];
      EXPECT_EQ(Tail(p, 0), c.result) << where;
      // Operand f is compared with after[f - 2], so operands 2 to 4 map to after[0] to after[2].
      for (int f = 2; f <= 4; ++f) EXPECT_EQ(Field(p, 0, f), c.after[f - 2]) << where << " operand " << f;
      EXPECT_EQ(pCorrectScode->ErrorKazu, c.errors) << where;
      EXPECT_EQ(pCorrectScode->WarningKazu, c.warnings) << where;
      EXPECT_EQ(pCorrectScode->MemoKazu, c.memos) << where;
    }
  }
}

// The character after "GRn" ends the text: nothing past it is read, even in a buffer that ends
// right there.
TEST_F(RegTailTest, ReadsNoFurtherThanTheText) {
  // The buffer of 4 wide characters holds exactly "GR2" and its terminator, so any read past the
  // terminator would leave the allocation.
  SetLine(Pipe::WP, 0, {"GR1,", "GR2"});
  HeapText<wchar_t>& buf = pBasicData->vecSrcW[0].OprndChHP[1].Buf;
  ASSERT_TRUE(buf.Allocate(4));
  std::wcscpy(buf.Get(), L"GR2");
  console::Capture cap;
  EXPECT_EQ(r2NWPCS(*pCorrectScode, 0), 0);
  EXPECT_EQ(cap.Text(), "");
}

struct TextCase {
  Pipe pipe;
  std::vector<std::string> oprnds;
  const char* jpn;
  const char* enu;
};

TEST_F(RegTailTest, TextsInBothLanguages) {
  const TextCase cases[] = {
      {Pipe::N, {"GR1,", "GR2,"},
       u8"警告： 3 行目： ２つ目のレジスターの右にコンマは不要です。２つ目のレジスターの右には空白又はセミコロンの記述が適正です。"
       u8"空白以降はコメントとなる。 \n",
       "Warning : line 3: A comma is of no use at the right side of the 2nd operand register. Either a space or a "
       "semicolon is suitable at the right side of the 2nd operand register. The following description is "
       "regarded as a comment in the line. \n"},
      {Pipe::WP, {"GR1,", "GR2 ,", "GR3"},
       u8"メモ： 3 行目： ２つ目のレジスターの右に空白があれば以降はコメントとみなされる。\n",
       "Note : line 3: When there is a space at the right side of the 2nd operand register, the following in the "
       "line is regarded as a comment. \n"},
      {Pipe::NA, {"GR1,", "GR2,", "GR3"},
       u8"警告： 3 行目： ２つ目のレジスターの右にコンマは不要です。コンマがあるとオペランドがさらに続くと読める。"
       u8"２つ目のレジスターの右には空白又はセミコロンの記述が適正です。空白以降はコメントとなる。 \n",
       "Warning : line 3: The comma is of no use at the right side of the 2nd operand register. Either a space or "
       "a semicolon is suitable at the right side of the 2nd operand register. The following in the line is "
       "regarded as a comment. \n"},
      {Pipe::N, {"GR1,", "GR2X"}, u8"エラー： 3 行目： レジスタ名 (GR0 - GR7) が正しくない。\n",
       "Error : line 3: An exact general register name is expected. \n"},
      {Pipe::AP, {"GR1,", "GR2X"}, u8"エラー：  \"GR2X\" 3 行目： レジスタ名 (GR0 - GR7) が正しくない。\n\n",
       "Error :  \"GR2X\" line 3: An exact general register name is expected. \n\n"},
      {Pipe::NW, {"GR1,", "GR2X"}, u8"エラー：  \"GR2X\" 3 行目： レジスタ名 (GR0 - GR7) が正しくない。\n",
       "Error :  \"GR2X\" line 3: An exact general register name is expected. \n"},
  };
  // Reset runs before each language, so the counters and captured text of one run do not mix with
  // the next.
  for (const TextCase& c : cases) {
    for (const int lang : {kJapanese, kEnglish}) {
      Reset(lang);
      SetLine(c.pipe, 2, c.oprnds);
      console::Capture cap;
      Tail(c.pipe, 2);
      EXPECT_EQ(cap.Text(), lang == kJapanese ? c.jpn : c.enu) << Name(c.pipe) << " " << c.oprnds[1];
    }
  }
}

TEST_F(RegTailTest, WidePointerFilesEveryReportWhole) {
  Reset(kEnglish);
  console::Capture cap;
  SetLine(Pipe::WP, 0, {"GR1,", "GR2 ,", "GR3"});
  SetLine(Pipe::WP, 1, {"GR1,", "GR2X"});
  r2NWPCS(*pCorrectScode, 0);
  r2NWPCS(*pCorrectScode, 1);
  ASSERT_EQ(pMsgList->MsgListW.size(), 2u);
  const TMsgRecW& memo = pMsgList->MsgListW.front();
  EXPECT_EQ(memo.KindCode, kTailMemoKind);
  EXPECT_EQ(memo.KindCode, 400);
  EXPECT_EQ(memo.LineIndex, 0);
  EXPECT_EQ(memo.SevWord, pMsgList->SevWordOf(400, 1));
  EXPECT_EQ(memo.TextLine[0], L"When there is a space at the right side of the 2nd operand register, the following in "
                              L"the line is regarded as a comment. ");
  EXPECT_EQ(memo.TextLine[1], L"");
  const TMsgRecW& error = pMsgList->MsgListW.back();
  EXPECT_EQ(error.KindCode, 100);
  EXPECT_EQ(error.LineIndex, 1);
  EXPECT_EQ(error.Token, L" \"GR2X\" ");
  EXPECT_EQ(error.TextLine[0], L"An exact general register name is expected. ");
}

// The wide inline member files its first finding whole and the others as bare records.
TEST_F(RegTailTest, WideInlineFilesOnlyTheUselessCommaWhole) {
  Reset(kJapanese);
  console::Capture cap;
  SetLine(Pipe::NW, 0, {"GR1,", "GR2,"});
  SetLine(Pipe::NW, 1, {"GR1,", "GR2,", "GR3"});
  r2NWCS(*pCorrectScode, 0);
  r2NWCS(*pCorrectScode, 1);
  ASSERT_EQ(pMsgList->MsgListW.size(), 2u);
  const TMsgRecW& whole = pMsgList->MsgListW.front();
  EXPECT_EQ(whole.KindCode, 200);
  EXPECT_EQ(whole.SevWord, pMsgList->SevWordOf(200, 0));
  EXPECT_EQ(whole.TextLine[0], L"２つ目のレジスターの右にコンマは不要です。");
  EXPECT_EQ(whole.TextLine[1], L"２つ目のレジスターの右には空白又はセミコロンの記述が適正です。");
  EXPECT_EQ(whole.TextLine[2], L"空白以降はコメントとなる。 ");
  const TMsgRecW& bare = pMsgList->MsgListW.back();
  EXPECT_EQ(bare.KindCode, 200);
  EXPECT_EQ(bare.LineIndex, 1);
  EXPECT_EQ(bare.SevWord, L"");
  EXPECT_EQ(bare.TextLine[0], L"");
}

}  // namespace
