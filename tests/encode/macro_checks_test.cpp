// The IN/OUT operand checks and expansion and the RPUSH/RPOP expansion on lines set up by hand, in
// every text model.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "encode/in_out_check.h"
#include "encode/in_out_expand.h"
#include "encode/macros.h"
#include "source/edit_common.h"
#include "tests/lexcheck/oprnd_fixture.h"

namespace {

using oprnd_test::kEnglish;
using oprnd_test::kJapanese;
using oprnd_test::kPipes;
using oprnd_test::Name;
using oprnd_test::Pipe;

class MacroChecks : public oprnd_test::OprndFixture {
 protected:
  // Line 1 "IN" (or `op`) with its operands after the split.
  static void SetMacroLine(Pipe p, const std::vector<std::string>& oprnds, const char* op = "IN") {
    // SetLine stores the operands, but each model keeps the operation word in its own place: N in
    // the char row OpcodeChH[1], wide models in vecSrcW[1].OpStr as wchar_t, and narrow models in
    // vecSrcA[1].OpStr.
    SetLine(p, 1, oprnds);
    if (p == Pipe::N) std::strcpy(pCorrectScode->OpcodeChH[1], op);
    else if (oprnd_test::IsWide(p)) pBasicData->vecSrcW[1].OpStr = edit::Ascii<wchar_t>(op);
    else pBasicData->vecSrcA[1].OpStr = op;
  }
  // The members of each model, in the order of oprnd_test::Pipe.
  struct Members {
    // The check of operand k of a line, where the tests pass k as 1 or 2.
    int (*address3)(TCorrectScode&, int, int);
    // The structure check of a macro line, which trims the operands and sets the line's word
    // count.
    int (*macro2)(TCorrectScode&, int);
    // The IN/OUT check that also lays the expansion words.
    int (*inOut)(TCorrectScode&, int);
  };
  // Of picks a row by the integer value of the Pipe, so the rows of kMembers must stay in Pipe's
  // declaration order (WP, NW, AP, NA, N), or every test silently calls another model's functions.
  static const Members& Of(Pipe p) {
    static const Members kMembers[] = {
        {address3_ckNWP, macro2NWPCS, InOut1NWPCS}, {address3_ckNW, macro2NWCS, InOut1NWCS},
        {address3_ckAP, macro2APCS, InOut1APCS},    {address3_ckNA, macro2NACS, InOut1NACS},
        {address3_ckN, macro2, InOut1N},
    };
    return kMembers[static_cast<int>(p)];
  }
  static int Address3(Pipe p, int k) { return Of(p).address3(*pCorrectScode, 1, k); }
  static int Macro2(Pipe p) { return Of(p).macro2(*pCorrectScode, 1); }
  static int InOut(Pipe p) { return Of(p).inOut(*pCorrectScode, 1); }

  // The program of the expansion: 0 START, 1 the macro line, 2 BUF (relative 20, absolute 120),
  // 3 LEN (40, 140), 4 END. The char-array program is based at 100, its lines before BUF hold
  // 20 words and BUF holds 20.
  static void SetProgram(Pipe p) {
    // The char-array model derives addresses from word counts: 8 + 12 words before BUF give
    // relative 20 and, from base 100, absolute 120; BUF's own 20 words then put LEN at 140.
    // LabelUsedN starts at 0 so that Referenced shows the expansion marked the labels, and
    // MacroWordCursor starts at 0 so that Laid reads from MacroWords[0].
    if (p == Pipe::N) {
      TCorrectScode& cs = *pCorrectScode;
      std::strcpy(cs.LabelChH[2], "BUF");
      std::strcpy(cs.LabelChH[3], "LEN");
      cs.word_kazu[0] = 8;
      cs.word_kazu[1] = 12;
      cs.word_kazu[2] = 20;
      cs.CurPrgStartLine = 0;
      cs.CurPrgEndLine = 4;
      cs.MacroWordCursor = 0;
      cs.LabelUsedN[2] = cs.LabelUsedN[3] = 0;
      pBasicData->CurPrgN = 0;
      pBasicData->PrgBaseN[0] = 100;
      return;
    }
    auto fill = [](auto& lines, auto& prgs, auto label) {
      lines.resize(5);
      lines[2].LabelStr = label("BUF");
      lines[2].RelAdr = 20;
      lines[2].AbsAdr = 120;
      lines[3].LabelStr = label("LEN");
      lines[3].RelAdr = 40;
      lines[3].AbsAdr = 140;
      prgs.clear();
      prgs.emplace_back();
      prgs.back().StartLine = 0;
      prgs.back().EndLine = 4;
    };
    if (oprnd_test::IsWide(p)) fill(pBasicData->vecSrcW, pBasicData->vecPrgW, edit::Ascii<wchar_t>);
    else fill(pBasicData->vecSrcA, pBasicData->vecPrgA, edit::Ascii<char>);
  }
  static std::vector<uint32_t> Laid(Pipe p) {
    std::vector<uint32_t> words;
    if (p == Pipe::N) {
      for (int n = 0; n < pCorrectScode->MacroWordCursor; ++n) words.push_back(pCorrectScode->MacroWords[n]);
    } else if (oprnd_test::IsWide(p)) {
      for (const TWordItem& item : pBasicData->vecSrcW[1].vecWord) words.push_back(item.Word);
    } else {
      for (const TWordItem& item : pBasicData->vecSrcA[1].vecWord) words.push_back(item.Word);
    }
    return words;
  }
  // Reports whether the expansion marked the label on the given line as used.
  static uint8_t Referenced(Pipe p, int line) {
    if (p == Pipe::N) return static_cast<uint8_t>(pCorrectScode->LabelUsedN[line]);
    return oprnd_test::IsWide(p) ? pBasicData->vecSrcW[line].LabelUsed : pBasicData->vecSrcA[line].LabelUsed;
  }
};

TEST_F(MacroChecks, StructureCheckTrimsTheOperands) {
  struct Case {
    std::vector<std::string> oprnds;
    int errors;
    int warnings;
    const char* op1;
    const char* op2;
    const char* op3;
  };
  // A comma after operand 1 is cut, as is a blank before it, and a third operand is cleared. A
  // comma after operand 2 is cut with a warning. A lone "BUF " keeps its blank, since no comma
  // ends it.
  const Case cases[] = {
      {{"BUF,", "LEN"}, 0, 0, "BUF", "LEN", ""},
      {{"BUF ,", "LEN"}, 0, 0, "BUF", "LEN", ""},
      {{"BUF,", "LEN,"}, 0, 1, "BUF", "LEN", ""},
      {{"BUF,", "LEN ", "X"}, 0, 0, "BUF", "LEN", ""},
      {{"BUF"}, 1, 0, "BUF", "", ""},
      {{"BUF "}, 1, 0, "BUF ", "", ""},
      {{}, 1, 0, "", "", ""},
  };
  for (const Pipe p : kPipes) {
    for (const Case& c : cases) {
      Reset(kEnglish);
      SetMacroLine(p, c.oprnds);
      console::Capture cap;
      // An empty operand list would make oprnds[0] invalid, so the label falls back to "".
      const std::string where = std::string(Name(p)) + ": " + (c.oprnds.empty() ? "" : c.oprnds[0]);
      EXPECT_EQ(Macro2(p), 0) << where;
      EXPECT_EQ(WordKazu(p, 1), 12) << where;
      EXPECT_EQ(pCorrectScode->ErrorKazu, c.errors) << where;
      EXPECT_EQ(pCorrectScode->WarningKazu, c.warnings) << where;
      EXPECT_EQ(Field(p, 1, 1), c.op1) << where;
      EXPECT_EQ(Field(p, 1, 2), c.op2) << where;
      EXPECT_EQ(Field(p, 1, 3), c.op3) << where;
    }
  }
}

TEST_F(MacroChecks, StructureCheckTexts) {
  Reset(kJapanese);
  SetMacroLine(Pipe::NW, {"BUF,", "LEN,"});
  console::Capture cap;
  macro2NWCS(*pCorrectScode, 1);
  EXPECT_EQ(cap.Text(), u8"警告： 2 行目： 二つ目のオペランドの右のコンマは不要です。空白が適切です。 \n");

  Reset(kEnglish);
  // The N model refuses RPOP here with return 1, and it prints the comma warning before the
  // refusal, with no line break between the two messages.
  SetMacroLine(Pipe::N, {"BUF,", "LEN,"}, "RPOP");
  console::Capture capN;
  EXPECT_EQ(macro2(*pCorrectScode, 1), 1);
  EXPECT_EQ(capN.Text(),
            "Warning : line 2: A comma at the right side of the second operand is of no use.  It should be deleted. "
            "Error : line 2: RPOP is not a macro instruction. ");

  // Without its operand buffers a WP line is left alone.
  Reset(kEnglish);
  // DropBuffer takes away the buffer of operand 2, and the WP check then returns 1 without setting
  // any word count.
  SetMacroLine(Pipe::WP, {"BUF,", "LEN"});
  DropBuffer(Pipe::WP, 1, 2);
  EXPECT_EQ(macro2NWPCS(*pCorrectScode, 1), 1);
  EXPECT_EQ(WordKazu(Pipe::WP, 1), 0);
}

// The return value and the error count are separate: BUF_1 returns 0 yet counts an error, GR8 and
// =X pass with no error, and GR1 and names of nine characters are refused.
TEST_F(MacroChecks, LabelFormCheck) {
  struct Case {
    const char* oprnd;
    int result;
    int errors;
  };
  const Case cases[] = {
      {"BUF", 0, 0},  {"GR8", 0, 0},       {"buf", 0, 0},  {"BUF_1", 0, 1}, {"GR1", 1, 1},   {"BUFFER123", 1, 1},
      {"#0010", 1, 1}, {"10", 1, 1},       {"-5", 1, 1},   {"=10", 1, 1},   {"='A'", 1, 1},  {"=X", 0, 0},
      {"", 1, 1},
  };
  for (const Pipe p : kPipes) {
    for (const Case& c : cases) {
      Reset(kEnglish);
      SetMacroLine(p, {c.oprnd, "LEN"});
      console::Capture cap;
      EXPECT_EQ(Address3(p, 1), c.result) << Name(p) << ": " << c.oprnd;
      EXPECT_EQ(pCorrectScode->ErrorKazu, c.errors) << Name(p) << ": " << c.oprnd;
    }
  }
  // An empty operand after an earlier error is left to that error.
  Reset(kEnglish);
  // ErrorKazu is preset to 1, so an empty second operand returns 1 and prints nothing.
  SetMacroLine(Pipe::NA, {"", ""});
  pCorrectScode->ErrorKazu = 1;
  console::Capture cap;
  EXPECT_EQ(address3_ckNA(*pCorrectScode, 1, 2), 1);
  EXPECT_EQ(cap.Text(), "");
}

// The same finding prints differently in each model: NA shows the name bare, NW quotes it, WP
// breaks the line after the head, and AP puts the token first.
TEST_F(MacroChecks, LabelFormTexts) {
  struct Case {
    Pipe pipe;
    int lang;
    const char* oprnd;
    const char* console;
  };
  const Case cases[] = {
      {Pipe::NA, kEnglish, "BUFFER123",
       "Error : line 2: An address constant(or a label) must be written in eight letters or less. "
       "There are 9 characters in BUFFER123. \n"},
      {Pipe::NW, kEnglish, "BUFFER123",
       "Error : line 2: An address constant(or a label) must be written in eight letters or less. "
       "There are 9 characters in  \"BUFFER123\" . \n"},
      {Pipe::WP, kEnglish, "BUFFER123",
       "Error : line 2: \nAn address constant(or a label) must be written in eight letters or less. \n"
       "There are 9 characters in  \"BUFFER123\" . \n"},
      {Pipe::AP, kJapanese, "BUF_1", u8"BUF_1: エラー： 2 行目： アドレス定数に英大文字と数字以外の文字がある。\n"},
      {Pipe::N, kEnglish, "GR1",
       "Error : line 2: IN ; Every reserved words (GR0-GR7) cannot be used as an operand of the macro instruction. "
       "An operand of a macro must be a label in the program. (Spec. 2-4) "},
      {Pipe::WP, kJapanese, "#0010", u8"エラー： 2 行目： IN と OUT のオペランドはラベルで指定する。（仕様２・４）\n"},
      {Pipe::NA, kJapanese, "", u8"エラー： 2 行目： IN はオペランドを二つ必要とする。  \n"},
  };
  for (const Case& c : cases) {
    Reset(c.lang);
    SetMacroLine(c.pipe, {c.oprnd, "LEN"});
    console::Capture cap;
    Address3(c.pipe, 1);
    EXPECT_EQ(cap.Text(), c.console) << Name(c.pipe) << ": " << c.oprnd;
  }
  // WP files each report without its head.
  Reset(kJapanese);
  // Besides printing, the WP model files one record in MsgListW, with KindCode 100 and only the
  // message body as its first text line.
  SetMacroLine(Pipe::WP, {"#0010", "LEN"});
  console::Capture cap;
  address3_ckNWP(*pCorrectScode, 1, 1);
  ASSERT_EQ(pMsgList->MsgListW.size(), 1u);
  const TMsgRecW& rec = pMsgList->MsgListW.front();
  EXPECT_EQ(rec.KindCode, 100);
  EXPECT_EQ(rec.TextLine[0], L"IN と OUT のオペランドはラベルで指定する。（仕様２・４）");
}

// Each model lays the same 12 words for IN and OUT, where word 10 is 1 for IN and 2 for OUT. Words
// 6 and 8 are BUF's and LEN's absolute addresses, 120 and 140, and both label lines end up marked
// as referenced.
TEST_F(MacroChecks, ExpansionInEveryModel) {
  for (const Pipe p : kPipes) {
    for (const char* op : {"IN", "OUT"}) {
      Reset(kEnglish);
      SetMacroLine(p, {"BUF", "LEN"}, op);
      SetProgram(p);
      console::Capture cap;
      EXPECT_EQ(InOut(p), 0) << Name(p);
      const uint32_t svc = std::string(op) == "IN" ? 1 : 2;
      EXPECT_EQ(Laid(p), (std::vector<uint32_t>{0x7001, 0, 0x7002, 0, 0x1210, 120, 0x1220, 140, 0xF000, svc, 0x7120,
                                                0x7110}))
          << Name(p) << " " << op;
      EXPECT_EQ(Referenced(p, 2), 1) << Name(p);
      EXPECT_EQ(Referenced(p, 3), 1) << Name(p);
      EXPECT_EQ(cap.Text(), "") << Name(p);
    }
  }
  // After the loops the char-array label table holds 120 for BUF, the address derived from base
  // 100 and the 20 words before it.
  EXPECT_EQ(pCorrectScode->LabelValue[2], 120);
}

// The laid count shows where the expansion stopped: 5 words when operand 1 fails, before BUF's
// address, which is word 6, and 7 when operand 2 fails, before LEN's address, which is word 8.
TEST_F(MacroChecks, ExpansionRefusals) {
  struct Case {
    Pipe pipe;
    int lang;
    std::vector<std::string> oprnds;
    size_t laid;
    const char* console;
  };
  const Case cases[] = {
      {Pipe::NA, kJapanese, {"BUX", "LEN"}, 5,
       u8"エラー： 2 行目： アドレス定数 BUX と一致するラベルが存在しない。ラベルのミススペリングではありませんか？ \n"},
      {Pipe::NW, kJapanese, {"BUX", "LEN"}, 5,
       u8"エラー： 2 行目： アドレス定数  \"BUX\"  と一致するラベルが存在しない。ラベルのミススペリングではありませんか？ \n"},
      {Pipe::AP, kEnglish, {"BUF", "LEX"}, 7,
       "Error : line 2:  \"LEX\"  is an undefined address contant. There is not any label or any programming name "
       "which is identical with the address contant. \n"},
      {Pipe::WP, kEnglish, {"BUF", "lex"}, 7, "Error : line 2: \n \"lex\"  is not an address constant. \n"},
      {Pipe::N, kEnglish, {"buf", "LEN"}, 5, "Error : line 2: buf is not an address constant. "},
      {Pipe::WP, kEnglish, {"GR1", "LEN"}, 5, ""},  // the label-form check has explained it
      {Pipe::NA, kJapanese, {"BUF", ""}, 7, u8"エラー： 2 行目： IN はオペランドを二つ必要とする。　\n"},
  };
  for (const Case& c : cases) {
    Reset(c.lang);
    SetMacroLine(c.pipe, c.oprnds);
    SetProgram(c.pipe);
    console::Capture cap;
    EXPECT_EQ(InOut(c.pipe), 1) << Name(c.pipe) << ": " << c.oprnds[0];
    EXPECT_EQ(Laid(c.pipe).size(), c.laid) << Name(c.pipe) << ": " << c.oprnds[0];
    EXPECT_EQ(cap.Text(), c.console) << Name(c.pipe) << ": " << c.oprnds[0];
    // One error is counted only when a text is printed; the silent WP case with GR1 still returns
    // 1 but counts nothing.
    EXPECT_EQ(pCorrectScode->ErrorKazu, c.console[0] != '\0' ? 1 : 0) << Name(c.pipe) << ": " << c.oprnds[0];
  }
}

// A WP line without an operand buffer has not laid its expansion: it fails, with the missing
// operand explained.
TEST_F(MacroChecks, ExpansionWithoutOperandBuffer) {
  // With operand 2's buffer gone, the check fails after 7 words, at LEN's address, and prints and
  // files "IN takes two operands".
  Reset(kEnglish);
  SetMacroLine(Pipe::WP, {"BUF", "LEN"});
  SetProgram(Pipe::WP);
  DropBuffer(Pipe::WP, 1, 2);
  console::Capture cap;
  EXPECT_EQ(InOut1NWPCS(*pCorrectScode, 1), 1);
  EXPECT_EQ(Laid(Pipe::WP).size(), 7u);
  EXPECT_EQ(cap.Text(), "Error : line 2: \nIN takes two operands. \n");
  EXPECT_EQ(pCorrectScode->ErrorKazu, 1);
  ASSERT_EQ(pMsgList->MsgListW.size(), 1u);
  EXPECT_EQ(pMsgList->MsgListW.front().TextLine[0], L"IN takes two operands. ");

  Reset(kEnglish);
  SetMacroLine(Pipe::WP, {"BUF", "LEN"});
  SetProgram(Pipe::WP);
  // With DropBuffer's last argument 0 instead of 2, the check returns -1 after laying only 5
  // words.
  DropBuffer(Pipe::WP, 1, 0);
  EXPECT_EQ(InOut1NWPCS(*pCorrectScode, 1), -1);
  EXPECT_EQ(Laid(Pipe::WP).size(), 5u);
}

// The expansion words of a program are capped at 300. 24 IN expansions of 12 words make 288; RPUSH
// needs 14 and would reach 302, so it is refused and the cursor stays at 288. One more IN fits
// exactly at 300, and after that RPOP and IN are both refused, giving three errors and three
// identical texts.
TEST_F(MacroChecks, MacroWordArrayIsNeverOverrun) {
  struct Case {
    int lang;
    const char* console;
  };
  const Case cases[] = {
      {kEnglish,
       "Error : line 2: The macro instructions (IN, OUT, RPUSH, RPOP) of a program can be expanded into 300 words "
       "at most. Use fewer macro instructions. \n"},
      {kJapanese,
       u8"エラー： 2 行目： このプログラムのマクロ命令（IN, OUT, RPUSH, RPOP）は、合わせて 300 "
       u8"語までしか展開できない。マクロ命令の数を減らす。\n"},
  };
  for (const Case& c : cases) {
    Reset(c.lang);
    SetMacroLine(Pipe::N, {"BUF", "LEN"});
    SetProgram(Pipe::N);
    TCorrectScode& cs = *pCorrectScode;
    console::Capture cap;
    // ASSERT stops the loop at the first failed expansion, so the counts that follow are not
    // checked against a partial fill.
    for (int n = 0; n < 24; ++n) ASSERT_EQ(InOut1N(cs, 1), 0);  // 288 words
    EXPECT_EQ(ExpandRPushN(cs, 1), 1);                           // 14 do not fit
    EXPECT_EQ(cs.MacroWordCursor, 288);
    EXPECT_EQ(InOut1N(cs, 1), 0);  // 12 do
    EXPECT_EQ(cs.MacroWordCursor, 300);
    EXPECT_EQ(cs.MacroWords[299], 0x7110);
    EXPECT_EQ(ExpandRPopN(cs, 1), 1);
    EXPECT_EQ(InOut1N(cs, 1), 1);
    EXPECT_EQ(cs.MacroWordCursor, 300);
    EXPECT_EQ(cs.ErrorKazu, 3);
    EXPECT_EQ(cap.Text(), std::string(c.console) + c.console + c.console);
  }
}

// RPUSH lays 14 words and RPOP 7, and each advances rel and abs by that amount: 10 becomes 24,
// then 31. rel and abs are reset on every run, so the second run writes the same addresses. The
// checks of 14 and 7 words show that the second run replaces a line's words rather than appending
// to them.
TEST_F(MacroChecks, RpushAndRpopExpansionRunTwice) {
  pBasicData->vecSrcW.resize(3);
  pBasicData->vecSrcA.resize(3);
  for (int run = 0; run < 2; ++run) {
    uint32_t rel = 10;
    uint32_t abs = 110;
    EXPECT_EQ(ExpandRPushNW(1, rel, abs), 0);
    EXPECT_EQ(rel, 24u);
    EXPECT_EQ(abs, 124u);
    ExpandRPopNA(2, rel, abs);
    EXPECT_EQ(rel, 31u);
  }
  const auto& push = pBasicData->vecSrcW[1];
  ASSERT_EQ(push.vecWord.size(), 14u);
  EXPECT_EQ(push.word_kazu, 14);
  EXPECT_EQ(push.RelAdr, 10u);
  // The last of the 14 words sits at 10 + 13 = 23 relative and 123 absolute, and it keeps the
  // index of its source line.
  EXPECT_EQ(push.vecWord[13].RelAdr, 23u);
  EXPECT_EQ(push.vecWord[13].AbsAdr, 123u);
  EXPECT_EQ(push.vecWord[13].Line, 1u);
  const auto& pop = pBasicData->vecSrcA[2];
  ASSERT_EQ(pop.vecWord.size(), 7u);
  EXPECT_EQ(pop.vecWord[0].Word, 0x7170u);
  // RPOP's first word starts at 124, where the RPUSH words ended.
  EXPECT_EQ(pop.vecWord[0].AbsAdr, 124u);
  EXPECT_EQ(pop.vecWord[6].Word, 0x7110u);
}

}  // namespace
