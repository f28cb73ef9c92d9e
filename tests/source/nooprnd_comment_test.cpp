/*
 * Tests the check that finds an operand-less instruction word glued to a semicolon, using two
 * checking members, each on its own pipe. A hit returns -1, counts one error and prints the word
 * with a blank before its semicolon. The source text stays as read. Report wording depends on the
 * member and the language, and only the WP member collects a record.
 */
#include "source/nooprnd_comment.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stage_fixture.h"

namespace {

using stage_test::Pipe;
using stage_test::StageFixture;

// A checking member: a name for the trace, the check function, and the pipe whose line records it
// reads.
struct Member {
  const char* name;
  int (*check)(TCorrectScode&, int);
  Pipe pipe;
};
const Member kMembers[] = {{"NWCS", RemoveNoOprndOpSemiColnNWCS, Pipe::WP},
                           {"NACS", RemoveNoOprndOpSemiColnNACS, Pipe::NA}};

class NoOprndComment : public StageFixture {
 protected:
  // Line 0 as read and its instruction word, in the records of the member's pipeline.
  static void OneLine(int lang, const std::wstring& src, const std::wstring& op, const Member& m) {
    Reset(lang);
    Load(src, m.pipe);
    SetFieldOf(m.pipe, 0, op, [](auto& line, const auto& text) { line.OpStr = text; });
  }
};

// The check reads the source text, not only the word. That is how " RETX ;see RET;" is flagged
// even though the word is "RETX". Words that take operands, such as LD, pass.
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
      // コ is 0x83 0x52 in CP932: its second byte is no 'R', so the word holds no RET.
      {L" コET;x RET;", L"コET;x", 0, nullptr},
  };
  for (const Member& m : kMembers) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << m.name << " case " << static_cast<int>(&c - cases));
      OneLine(stage_test::kEnglish, c.src, c.op, m);
      console::Capture cap;
      EXPECT_EQ(m.check(*pCorrectScode, 0), c.result);
      EXPECT_EQ(pCorrectScode->ErrorKazu, c.result == 0 ? 0 : 1);
      EXPECT_EQ(FieldOf(m.pipe, 0, [](auto& line) { return line.SrcStr; }), c.src);
      if (c.quoted != nullptr) {
        // The report must begin with "Error : ", 8 characters long, followed by the quoted word.
        EXPECT_EQ(cap.Text().substr(0, 8 + std::string(c.quoted).size()), std::string("Error : ") + c.quoted);
      } else {
        EXPECT_EQ(cap.Text(), "");
      }
    }
    // A line index past the loaded lines, or a negative one, passes with 0.
    EXPECT_EQ(m.check(*pCorrectScode, 5), 0);
    EXPECT_EQ(m.check(*pCorrectScode, -1), 0);
  }
}

// A comment glued to an operand-less word, as a learner writes it.
TEST_F(NoOprndComment, ReportInBothLanguages) {
  struct Case {
    const Member& member;
    int lang;
    const char* console;
    // Only the WP member's cases list text lines, because the other member collects nothing.
    std::vector<std::wstring> textLines;  // of the collected record (wide member)
  };
  const Case cases[] = {
      {kMembers[0], stage_test::kEnglish,
       u8"Error :  \" RET;\" : \n"
       u8"NOP, RPUSH, RPOP, RET, and END do not take any operand, but a space at the right side. \n"
       u8"One space or more are expected between the opcode and a comment mark(;).\n"
       u8"Example 1: RPUSH ;Comments (Good)\n"
       u8"Example 2: RPUSH;Comments  (Error)\n"
       u8"Spec. 2. 1, Table (4) Row 3.\n",
       {L" \" RET;\" : ", L"NOP, RPUSH, RPOP, RET, and END do not take any operand, but a space at the right side. ",
        L"One space or more are expected between the opcode and a comment mark(;).",
        L"Example 1: RPUSH ;Comments (Good)", L"Example 2: RPUSH;Comments  (Error)", L"Spec. 2. 1, Table (4) Row 3."}},
      {kMembers[0], stage_test::kJapanese,
       u8"エラー：  \" RET;\" \n"
       u8"オペランドをとらない命令（NOP, RPUSH, RPOP, RET, END）の右に記述する\n"
       u8"コメントには、命令の直後にひとつ以上の空白と セミコロン; が必要。\n"
       u8"例１： RPUSH; GR1 - GR7　の内容をスタックへ格納(正）\n"
       u8"例２： RPUSH;GR1-GR7　の内容をスタックへ格納 (誤）\n"
       u8"仕様２．１（４）表の３行目\n",
       {L" \" RET;\" ", L"オペランドをとらない命令（NOP, RPUSH, RPOP, RET, END）の右に記述する",
        L"コメントには、命令の直後にひとつ以上の空白と セミコロン; が必要。",
        L"例１： RPUSH; GR1 - GR7　の内容をスタックへ格納(正）", L"例２： RPUSH;GR1-GR7　の内容をスタックへ格納 (誤）",
        L"仕様２．１（４）表の３行目"}},
      {kMembers[1], stage_test::kEnglish,
       u8"Error :  \" RET;\" : NOP, RPUSH, RPOP, RET and END do not take any operand, but a space. One space or more "
       u8"are expected between the opcode and a comment mark(;).\n"
       u8"Example 1: RPUSH ;Comments (Good)\n"
       u8"Example 2: RPUSH;Comments  (Error)\n"
       u8"Spec. 2. 1, Table (4) Row 3.\n",
       {}},
      {kMembers[1], stage_test::kJapanese,
       u8"エラー：  \" RET;\" オペランドをとらない命令（NOP, RPUSH, RPOP, RET, END）の右に記述するコメントには、命令の直後に"
       u8"ひとつ以上の空白と セミコロン; が必要。\n"
       u8"例１： RPUSH ;GR1-GR7　の内容をスタックへ格納 (正）\n"
       u8"例２： RPUSH;GR1-GR7　の内容をスタックへ格納 (誤）\n"
       u8"仕様２．１（４）表の３行目\n",
       {}},
  };
  // Every case uses " RET;x", so each one must return -1 and count exactly one error.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.member.name << " case " << static_cast<int>(&c - cases));
    OneLine(c.lang, L" RET;x", L"RET;x", c.member);
    console::Capture cap;
    EXPECT_EQ(c.member.check(*pCorrectScode, 0), -1);
    EXPECT_EQ(cap.Text(), c.console);
    EXPECT_EQ(pCorrectScode->ErrorKazu, 1);
    // The NA member prints its report but collects no record.
    if (c.member.pipe != Pipe::WP) {
      EXPECT_TRUE(Collected().empty());
      continue;
    }
    // The collected report carries the Japanese word in both languages and no line index.
    ExpectOneError(0, L"エラー： ", L"", c.textLines);
  }
}

}  // namespace
