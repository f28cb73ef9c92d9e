#include "source/nooprnd_comment.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stage_fixture.h"

namespace {

using stage_test::StageFixture;

class NoOprndComment : public StageFixture {};

TEST_F(NoOprndComment, FindsTheWordGluedToASemicolon) {
  struct Case {
    const wchar_t* src;
    const wchar_t* op;
    int result;
    const char* quoted;  // UTF-8, as printed after the severity word
  };
  const Case cases[] = {
      {L" END;end", L"END;end", -1, u8" \" END;\" "},
      {L" RPUSH;Comments", L"RPUSH;Comments", -1, u8" \" RPUSH;\" "},
      {L"LBL\tRET;end", L"RET;end", -1, u8" \" RET;\" "},  // TAB found, blank form shown
      {L" NOP ;comment", L"NOP", 0, nullptr},
      {L" RETURN;x", L"RETURN;x", 0, nullptr},
      {L" NOPRET;x", L"NOPRET;x", 0, nullptr},  // NOP comes first in the table
      {L" RETX ;see RET;", L"RETX", -1, u8" \" RET;\" "},
      {L" LD;x", L"LD;x", 0, nullptr},
  };
  for (const Case& c : cases) {
    Reset(stage_test::kEnglish);
    LoadW(c.src);
    LineW(0).OpStr = c.op;
    console::Capture cap;
    EXPECT_EQ(RemoveNoOprndOpSemiColnNWCS(*pCorrectScode, 0), c.result) << "case " << &c - cases;
    EXPECT_EQ(pCorrectScode->ErrorKazu, c.result == 0 ? 0 : 1) << "case " << &c - cases;
    EXPECT_EQ(LineW(0).SrcStr, c.src);
    if (c.quoted != nullptr) {
      EXPECT_EQ(cap.Text().substr(0, 8 + std::string(c.quoted).size()), std::string("Error : ") + c.quoted)
          << "case " << &c - cases;
    } else {
      EXPECT_EQ(cap.Text(), "") << "case " << &c - cases;
    }
  }
  EXPECT_EQ(RemoveNoOprndOpSemiColnNWCS(*pCorrectScode, 5), 0);
}

TEST_F(NoOprndComment, ReportInBothLanguages) {
  struct Case {
    int lang;
    const char* console;
    std::vector<std::wstring> textLines;
  };
  const Case cases[] = {
      {stage_test::kEnglish,
       u8"Error :  \" END;\" : \n"
       u8"NOP, RPUSH, RPOP, RET, and END do not take any operand, but a space at the right side. \n"
       u8"One space or more are expected between the opcode and a comment mark(;).\n"
       u8"Example 1: RPUSH ;Comments (Good)\n"
       u8"Example 2: RPUSH;Comments  (Error)\n"
       u8"Spec. 2. 1, Table (4) Row 3.\n",
       {L" \" END;\" : ", L"NOP, RPUSH, RPOP, RET, and END do not take any operand, but a space at the right side. ",
        L"One space or more are expected between the opcode and a comment mark(;).",
        L"Example 1: RPUSH ;Comments (Good)", L"Example 2: RPUSH;Comments  (Error)", L"Spec. 2. 1, Table (4) Row 3."}},
      {stage_test::kJapanese,
       u8"エラー：  \" END;\" \n"
       u8"オペランドをとらない命令（NOP, RPUSH, RPOP, RET, END）の右に記述する\n"
       u8"コメントには、命令の直後にひとつ以上の空白と セミコロン; が必要。\n"
       u8"例１： RPUSH; GR1 - GR7　の内容をスタックへ格納(正）\n"
       u8"例２： RPUSH;GR1-GR7　の内容をスタックへ格納 (誤）\n"
       u8"仕様２．１（４）表の３行目\n",
       {L" \" END;\" ", L"オペランドをとらない命令（NOP, RPUSH, RPOP, RET, END）の右に記述する",
        L"コメントには、命令の直後にひとつ以上の空白と セミコロン; が必要。",
        L"例１： RPUSH; GR1 - GR7　の内容をスタックへ格納(正）", L"例２： RPUSH;GR1-GR7　の内容をスタックへ格納 (誤）",
        L"仕様２．１（４）表の３行目"}},
  };
  for (const Case& c : cases) {
    Reset(c.lang);
    LoadW(L" END;end\n");
    LineW(0).OpStr = L"END;end";
    console::Capture cap;
    EXPECT_EQ(RemoveNoOprndOpSemiColnNWCS(*pCorrectScode, 0), -1);
    EXPECT_EQ(cap.Text(), c.console);
    EXPECT_EQ(pCorrectScode->ErrorKazu, 1);
    // The collected report carries the Japanese word in both languages and no line index.
    ExpectOneError(0, L"エラー： ", L"", c.textLines);
  }
}

}  // namespace
