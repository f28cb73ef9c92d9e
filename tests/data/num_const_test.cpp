#include "data/num_const.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "common/correct_scode.h"
#include "common/globals.h"
#include "common/msg_list.h"
#include "lexcheck/oprnd_fixture.h"
#include "platform/console.h"

namespace {

using oprnd_test::kEnglish;
using oprnd_test::kJapanese;

// The narrow members (AP, NA) and the wide ones (NW, WP) on the same texts.
enum class Width { Narrow, Wide };
// Loops run every case through both widths.
const Width kWidths[] = {Width::Narrow, Width::Wide};
const char* NameOf(Width w) { return w == Width::Narrow ? "narrow" : "wide"; }

class NumConst : public oprnd_test::OprndFixture {
 protected:
  using Fn = int (*)(TCorrectScode&, std::string, int, int);
  using FnW = int (*)(TCorrectScode&, std::wstring, int, int);
  // Runs one member on a UTF-8 text, line index 4, constant index 1.
  int Run(Width w, Fn narrow, FnW wide, const std::string& text) {
    // Narrow and Wide convert the UTF-8 test text to the member's string type before the call.
    return w == Width::Narrow ? narrow(*pCorrectScode, Narrow(text), 4, 1) : wide(*pCorrectScode, Wide(text), 4, 1);
  }
  int Hex(Width w, const std::string& t) { return Run(w, CkHexConstGACS, CkHexConstGWCS, t); }
  int Dec(Width w, const std::string& t) { return Run(w, CkDecConstGACS, CkDecConstGWCS, t); }
  int HexValue(Width w, const std::string& t) { return Run(w, HexStrToIntGA, HexStrToIntG, t); }
  int DecValue(Width w, const std::string& t) { return Run(w, DecStrToIntGA, DecStrToIntG, t); }
  enum Op { kHex, kDec, kHexValue, kDecValue };
  // Lets a case table pick the member; any op other than kHex, kDec or kHexValue runs the decimal
  // conversion.
  int Call(Op op, Width w, const std::string& t) {
    switch (op) {
      case kHex: return Hex(w, t);
      case kDec: return Dec(w, t);
      case kHexValue: return HexValue(w, t);
      default: return DecValue(w, t);
    }
  }
  static int Errors() { return pCorrectScode->ErrorKazu; }
  static int Warnings() { return pCorrectScode->WarningKazu; }
  // One capture lasts the whole test, so a case must Clear it before comparing.
  console::Capture out;
};

// Checks: result and errors counted, every member; the foreign-character test comes first.
TEST_F(NumConst, ChecksJudgeTheFormOfAConstant) {
  struct Case {
    const char* text;
    bool hex;
    int result;
  };
  // For hex, exactly four capital hex digits after '#' pass. Fewer give -4, more give -2, none
  // gives -3, and a lowercase or foreign character gives -1, even in a short text such as #12G.
  // For decimal, a lone + passes, while a second sign or a letter gives -1.
  const Case cases[] = {
      {"#00FF", true, 0},  {"#FFFF", true, 0},  {"#FF", true, -4},   {"#F", true, -4},  {"#0000F", true, -2},
      {"#", true, -3},     {"#00ff", true, -1}, {"#00G1", true, -1}, {"#12G", true, -1},
      {"+12", false, 0},   {"-12", false, 0},   {"0", false, 0},     {"+", false, 0},   {"1A2", false, -1},
      {"+A", false, -1},   {"+-5", false, -1},
  };
  for (Width w : kWidths) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(NameOf(w)) + " " + c.text);
      // Resetting per case lets each case's single error be seen alone.
      Reset(kEnglish);
      EXPECT_EQ(c.hex ? Hex(w, c.text) : Dec(w, c.text), c.result);
      EXPECT_EQ(Errors(), c.result == 0 ? 0 : 1);
    }
  }
}

// Conversions: 32 bits as a 32-bit strtol gives them, on every build; a warning outside 16 signed
// bits; characters left over by the hexadecimal conversion are an error.
TEST_F(NumConst, ConversionsKeepThe32BitValue) {
  struct Case {
    const char* text;
    bool hex;
    int value;
    int warnings;
    int errors;
  };
  // Decimal values outside -32768..32767 warn but keep the full value, and past 32 bits they clamp
  // to INT_MAX or INT_MIN. Hex values never warn, even 0x12345. #12G4 converts its leading 12 and
  // counts one error for the rest.
  const Case cases[] = {
      {"32767", false, 32767, 0, 0},
      {"-32768", false, -32768, 0, 0},
      {"32768", false, 32768, 1, 0},
      {"-32769", false, -32769, 1, 0},
      {"65535", false, 65535, 1, 0},
      {"+", false, 0, 0, 0},
      {"99999999999", false, INT_MAX, 1, 0},
      {"-99999999999", false, INT_MIN, 1, 0},
      {"#FFFF", true, 65535, 0, 0},
      {"#00FF", true, 255, 0, 0},
      {"#12345", true, 0x12345, 0, 0},
      {"#12G4", true, 0x12, 0, 1},
      {"#", true, 1, 0, 0},
      {"", true, 0, 0, 0},
  };
  for (Width w : kWidths) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(NameOf(w)) + " " + c.text);
      Reset(kEnglish);
      EXPECT_EQ(c.hex ? HexValue(w, c.text) : DecValue(w, c.text), c.value);
      EXPECT_EQ(Warnings(), c.warnings);
      EXPECT_EQ(Errors(), c.errors);
    }
  }
}

// Exact reports in both languages: the narrow members print one line each, the wide ones the lines
// that they also collect.
TEST_F(NumConst, ReportsInBothLanguages) {
  struct Case {
    Width width;
    int lang;
    const char* text;
    Op op;
    const char* expected;
  };
  // The narrow members join a report into one line; the wide ones split it across lines, and the
  // wide hex check adds a closing line about the unsuitable character. Decimal reports quote the
  // text after its first sign, so -1A shows as 1A and +-5 as -5. A lone '#' prints only one
  // sentence, with no line prefix.
  const Case cases[] = {
      {Width::Narrow, kEnglish, "#00g1", kHex,
       "Error : line 5:  Constant Nr=2:  \"#00g1\" : A hexadecimal number is written in 0-9 and A-F. "
       "A hexadecimal number is written in capital letter. \n"},
      {Width::Narrow, kJapanese, "#00g1", kHex,
       u8"エラー： 5 行目： : 2 番目の定数： :  \"#00g1\" :  16進数は 0-9 の数字と A-F の英大文字で記述する。\n"},
      {Width::Wide, kEnglish, "#00g1", kHex,
       "Error : line 5:  Constant Nr=2: \n \"#00g1\" : \nA hexadecimal number is written in 0-9 and A-F. \n"
       "A hexadecimal number is written in capital letter. \nThere is an unsuitable charcter in the hexadecimal number.\n"},
      {Width::Wide, kJapanese, "#00g1", kHex,
       u8"エラー： 5 行目： : 2 番目の定数： : \n \"#00g1\" : \n 16進数は 0-9 の数字と A-F の英大文字で記述する。\n"
       u8"16進数の中に 0-9 の数字と A-F の英大文字以外の文字がある。\n"},
      {Width::Narrow, kEnglish, "#1", kHex,
       "Error : line 5:  Constant Nr=2:  \"#1\"  A hexadecimal number is written in four letters. "
       "There is only one letter in it. \n"},
      {Width::Narrow, kJapanese, "#123", kHex,
       u8"エラー： 5 行目： 2 番目の定数：  \"#123\"  16進数は4文字で記述する。3 文字しかない。\n"},
      {Width::Wide, kEnglish, "#123", kHex,
       "Error : line 5:  Constant Nr=2: \n \"#123\"  \nA hexadecimal number is written in four letters. \n"
       "There are only 3 letters in it. \n"},
      {Width::Wide, kJapanese, "#1", kHex,
       u8"エラー： 5 行目： 2 番目の定数： \n \"#1\"  : 16進数は4文字で記述する。\n1 文字しかない。\n"},
      {Width::Wide, kEnglish, "#12345", kHex,
       "Error : line 5:  Constant Nr=2  \"#12345\"  A hexadecimal number should be written in four letters. "
       "There are 5 letters in it. \n"},
      {Width::Narrow, kJapanese, "#12345", kHex,
       u8"エラー： 5 行目： 2 番目の定数：  \"#12345\"  16進数は4文字で記述する。5 文字ある。\n"},
      {Width::Narrow, kEnglish, "#", kHex, "There is no description at the right side of #. \n"},
      {Width::Wide, kJapanese, u8"#", kHex, u8"# の右に記述がない。\n"},
      {Width::Narrow, kEnglish, "-1A", kDec,
       "Error : line 5:  Constant Nr=2:  \"1A\" : There is non-numerical letter in the decimal constant. \n"},
      {Width::Narrow, kJapanese, "-1A", kDec,
       u8"エラー： 5 行目： 2 番目の定数： : \"1A\" : 10進定数の中に数字以外の文字がある。\n"},
      {Width::Wide, kEnglish, "+-5", kDec,
       "Error : line 5:  Constant Nr=2: \n \"-5\" : \nThere is non-numerical letter in the decimal constant. \n"},
      {Width::Wide, kJapanese, "+-5", kDec,
       u8"エラー： 5 行目： 2 番目の定数： :\n \"-5\" : \n10進定数の中に数字以外の文字がある。\n"},
      {Width::Narrow, kEnglish, "70000", kDecValue,
       "Warning : line 5:  Constant Nr=2: 70000 The decimal number constant is out of range. "
       "It should be between -32768 and 32767. So its lower 16-bits are saved in a memory. (Spec. 2.3 (4)) \n"},
      {Width::Narrow, kJapanese, "-40000", kDecValue,
       u8"警告： 5 行目： : 2 番目の定数： : 十進定数 -40000 が -32768 から 32767 までの範囲にないので、"
       u8"その下位１６ビットが格納される。（仕様2・3（４））  \n"},
      {Width::Wide, kEnglish, "70000", kDecValue,
       "Warning : line 5:  Constant Nr=2: 70000 \nThe decimal number constant is out of range. \n"
       "It should be between -32768 and 32767. \nSo its lower 16-bits are saved in a memory. \n(Spec. 2.3 (4)) \n"},
      {Width::Wide, kJapanese, "70000", kDecValue,
       u8"警告： 5 行目： : 2 番目の定数： : \n十進定数 70000 が -32768 から 32767 までの範囲にないので、"
       u8"その下位１６ビットが格納される。（仕様2・3（４））  \n"},
      {Width::Narrow, kJapanese, "#1G", kHexValue,
       "line 5: k=1: \nPrg. Error: Fail to wcstol();  *endptr is non LY0.\n"
       "There is an unsuitable character to convert into a numerical value in it.\n"},
      {Width::Wide, kEnglish, "#1G", kHexValue,
       "line 5: k=1: \n* Prg. Error: Fail to wcstol(); *endptr is non LY0.\n"
       "There is an unsuitable character to convert into a numerical value in it.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(NameOf(c.width)) + " " + c.text + (c.lang == kJapanese ? " jpn" : " enu"));
    // The language is set per case because the expected texts differ by language.
    Reset(c.lang);
    out.Clear();
    Call(c.op, c.width, c.text);
    EXPECT_EQ(out.Text(), c.expected);
  }
}

// A caller that passes a text not beginning as promised gets an internal report that counts
// nothing; the check then judges the text as it stands. The narrow report leaves its line open.
TEST_F(NumConst, TextNotBeginningAsPromised) {
  // 1234 has four hex digits, so after the internal report the check returns 0 and counts no
  // error.
  EXPECT_EQ(Hex(Width::Narrow, "1234"), 0);
  EXPECT_EQ(Errors(), 0);
  EXPECT_EQ(out.Text(), u8"Prg. Error: 先頭文字が('#')でこの関数に引き渡されることになっている。1　であった。");
  out.Clear();
  // A1 starts with neither a sign nor a digit. The usual decimal report follows the internal one
  // and counts one error.
  EXPECT_EQ(Dec(Width::Wide, "A1"), -1);
  EXPECT_EQ(Errors(), 1);
  EXPECT_EQ(out.Text().substr(0, out.Text().find("Error :")),
            u8"Prg. Error: 先頭文字が(+, -, 数字)でこの関数に引き渡されることになっている。\nA　であった。\n");
}

// The wide members collect each report; the narrow ones collect nothing.
TEST_F(NumConst, WideReportsAreCollected) {
  Hex(Width::Narrow, "#1");
  DecValue(Width::Narrow, "70000");
  // Narrow reports are printed but leave MsgListW empty.
  EXPECT_TRUE(pMsgList->MsgListW.empty());

  Hex(Width::Wide, "#12G");
  Hex(Width::Wide, "#12345");
  Hex(Width::Wide, "#");
  Dec(Width::Wide, "-1A");
  DecValue(Width::Wide, "70000");
  HexValue(Width::Wide, "#1G");
  // Copied out so the records can be indexed in call order.
  const std::vector<TMsgRecW> recs(pMsgList->MsgListW.begin(), pMsgList->MsgListW.end());
  ASSERT_EQ(recs.size(), 6u);
  struct Want {
    int kind;
    int line;
    const wchar_t* sev;
    const wchar_t* token;
    int lines;
  };
  // Records follow call order. A warning is filed as kind 200, and the conversion's internal
  // report as kind 4444 with no severity word.
  const Want want[] = {
      {100, 4, L"Error: ", L"#12G", 5},           // foreign character: every printed line kept
      {100, 4, L"Error: ", L"#12345", 1},         // too many: the printed line, so the listing shows it
      {100, 0, L"", L"", 1},                      // nothing after '#': no line, no severity word
      {100, 4, L"Error: ", L" \"1A\" ", 3},       // decimal: the quoted text without its sign
      {200, 4, L"Warning: ", L"", 5},
      {4444, 4, L"", L"", 3},
  };
  for (size_t i = 0; i < recs.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(recs[i].KindCode, want[i].kind);
    EXPECT_EQ(recs[i].LineIndex, want[i].line);
    EXPECT_EQ(recs[i].SevWord, want[i].sev);
    EXPECT_EQ(recs[i].Token, want[i].token);
    // Counts filled text lines up to the first empty one, nine at most.
    int n = 0;
    while (n < 9 && !recs[i].TextLine[n].empty()) ++n;
    EXPECT_EQ(n, want[i].lines);
  }
  // The first record's ExtraNum[0] holds constant index 1, printed as Nr=2.
  EXPECT_EQ(recs[0].ExtraNum[0], 1);
}

}  // namespace
