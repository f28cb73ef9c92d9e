#include "lexcheck/register_comma.h"

#include <gtest/gtest.h>

#include <string>

#include "common/basic_data.h"
#include "common/correct_scode.h"
#include "common/globals.h"
#include "common/msg_list.h"
#include "platform/console.h"

namespace {

// The five places operand 1 is kept: WP and AP in heap buffers, NW and NA in inline fields, N in
// the checker's operand table.
enum class Pipe { WP, NW, AP, NA, N };
const Pipe kPipes[] = {Pipe::WP, Pipe::NW, Pipe::AP, Pipe::NA, Pipe::N};
const char* Name(Pipe p) {
  static const char* const names[] = {"WP", "NW", "AP", "NA", "N"};
  return names[static_cast<int>(p)];
}
bool IsWide(Pipe p) { return p == Pipe::WP || p == Pipe::NW; }

// Each char is widened on its own, so the result is right only for ASCII input.
template <class CharT>
std::basic_string<CharT> Widen(const std::string& ascii) {
  return std::basic_string<CharT>(ascii.begin(), ascii.end());
}

template <class CharT>
void FillHeap(HeapText<CharT>& buf, const std::basic_string<CharT>& text) {
  // The allocation keeps kHeapExtra elements spare. The copy is then terminated by hand, because
  // basic_string::copy writes no terminator.
  ASSERT_TRUE(buf.Allocate(text.size() + kHeapExtra));
  text.copy(buf.Get(), text.size());
  buf.Get()[text.size()] = CharT(0);
}

template <class Line>
void FillLine(Line& line, const std::string& ascii, bool heap) {
  using CharT = typename Line::Char;
  const auto text = Widen<CharT>(ascii);
  // OprndComStr is set as well, because the WP checks skip operand 1 when the operand-and-comment
  // text is missing or empty; NoOperandToLookAt tests this.
  line.OprndComStr = text;
  if (heap) {
    FillHeap(line.OprndComChHP, text);
    FillHeap(line.OprndChHP[0].Buf, text);
  } else {
    ASSERT_LT(text.size(), static_cast<size_t>(kOprndChSize));
    // The inline store takes the text in slot 0 with an explicit length; the assert above keeps it
    // within kOprndChSize.
    line.OprndChH.Assign(0, text, text.size());
  }
}

class RegisterComma : public ::testing::Test {
 protected:
  void SetUp() override { Reset(1); }
  void TearDown() override { Reset(1); }

  static void Reset(int lang) {
    pBasicData->vecSrcA.clear();
    pBasicData->vecSrcW.clear();
    pMsgList->ClearMsgLists();
    pCorrectScode->ClearCounters();
    static_cast<TCommonText*>(pCorrectScode)->Lang = lang;
    pCorrectScode->Lang = lang;
    InitMsgAndRegNames(*pCorrectScode);
  }

  // Line 0 of the pipeline's store holds operand 1 (and, for the records, the same text as the
  // operand-and-comment text).
  static void SetOperand1(Pipe p, const std::string& ascii) {
    switch (p) {
      case Pipe::WP:
      case Pipe::NW:
        pBasicData->vecSrcW.emplace_back();
        FillLine(pBasicData->vecSrcW.back(), ascii, p == Pipe::WP);
        break;
      case Pipe::AP:
      case Pipe::NA:
        pBasicData->vecSrcA.emplace_back();
        FillLine(pBasicData->vecSrcA.back(), ascii, p == Pipe::AP);
        break;
      case Pipe::N:
        ASSERT_LT(ascii.size(), static_cast<size_t>(kLineTextN));
        ascii.copy(pCorrectScode->OprndChH[0][1], ascii.size());
        pCorrectScode->OprndChH[0][1][ascii.size()] = '\0';
        break;
    }
  }

  static bool CkComma(Pipe p, int i) {
    switch (p) {
      case Pipe::WP: return CkGRxComma10NWPCS(*pCorrectScode, i);
      case Pipe::NW: return CkGRxComma10NWCS(*pCorrectScode, i);
      case Pipe::AP: return CkGRxComma10APCS(*pCorrectScode, i);
      case Pipe::NA: return CkGRxComma10NACS(*pCorrectScode, i);
      case Pipe::N: return CkGRxComma(*pCorrectScode, i);
    }
    return false;
  }

  static bool LabelAll(Pipe p, int i, const std::string& op) {
    switch (p) {
      // The wide members get op widened char by char. N gets a C string.
      case Pipe::WP: return GRxLabelAll10NWPCS(*pCorrectScode, i, Widen<wchar_t>(op));
      case Pipe::NW: return GRxLabelAll10NWCS(*pCorrectScode, i, Widen<wchar_t>(op));
      case Pipe::AP: return GRxLabelAll10APCS(*pCorrectScode, i, op);
      case Pipe::NA: return GRxLabelAll10NACS(*pCorrectScode, i, op);
      case Pipe::N: return GRxLabelAll(*pCorrectScode, i, op.c_str());
    }
    return false;
  }

  // Runs one check on operand 1 in a fresh state; what the console got.
  template <class Check>
  static std::string Run(Pipe p, int lang, const std::string& oprnd, Check check, bool& result) {
    Reset(lang);
    SetOperand1(p, oprnd);
    console::Capture cap;
    result = check(p);
    return cap.Text();
  }
};

TEST_F(RegisterComma, RegisterFirstOperand) {
  struct Case {
    const char* oprnd;
    bool result;
    int errors;
  };
  // "GR3" is accepted but counts one error for its missing comma. A register out of range,
  // lowercase letters, extra characters, a leading space or a doubled comma give false and count
  // nothing.
  const Case cases[] = {
      {"GR3,", true, 0}, {"GR0,", true, 0},   {"GR7,", true, 0},   {"GR3", true, 1},    {"GR8,", false, 0},
      {"gr1,", false, 0}, {"gr3", false, 0},  {"GR3X,", false, 0}, {"GR3,,", false, 0}, {"GR01,", false, 0},
      {" GR3,", false, 0}, {",", false, 0},   {"", false, 0},
  };
  for (Pipe p : kPipes) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << Name(p) << " " << c.oprnd);
      bool result = false;
      const std::string console = Run(p, 1, c.oprnd, [](Pipe q) { return CkComma(q, 0); }, result);
      EXPECT_EQ(result, c.result);
      EXPECT_EQ(pCorrectScode->ErrorKazu, c.errors);
      EXPECT_EQ(pCorrectScode->WarningKazu, 0);
      // The console is compared only in the silent cases; MissingCommaInBothLanguages checks the
      // report text.
      if (c.errors == 0) {
        EXPECT_EQ(console, "");
      }
      // This check collects no records, not even in the wide pipelines.
      EXPECT_TRUE(pMsgList->MsgListW.empty());
    }
  }
}

TEST_F(RegisterComma, MissingCommaInBothLanguages) {
  // Narrow members use the checker's short words, wide members the common words.
  const char* const narrow[2] = {u8"エラー 1行目 GR3 の右にコンマが必要！\n",
                                 u8"Error: line= 1: A comma is expected at the right side of GR3. \n"};
  const char* const wide[2] = {u8"エラー： 1 行目： GR3 の右にコンマが必要！\n",
                               u8"Error : line 1: A comma is expected at the right side of GR3. \n"};
  for (Pipe p : kPipes) {
    for (int lang : {0, 1}) {
      SCOPED_TRACE(testing::Message() << Name(p) << " lang " << lang);
      bool result = false;
      EXPECT_EQ(Run(p, lang, "GR3", [](Pipe q) { return CkComma(q, 0); }, result), (IsWide(p) ? wide : narrow)[lang]);
      EXPECT_TRUE(result);
    }
  }
}

TEST_F(RegisterComma, PopAndAddressFirstOperand) {
  struct Case {
    const char* op;
    const char* oprnd;
    bool result;
    int errors;
    int warnings;
  };
  // POP with a comma draws one warning, and without one it passes. Branches, CALL, SVC, PUSH, IN
  // and OUT with a register count one error. LD and lowercase "pop" give true with nothing
  // counted. A non-register gives false.
  const Case cases[] = {
      {"POP", "GR2,", true, 0, 1},   {"POP", "GR2", true, 0, 0},     {"POP", "gr1", false, 0, 0},
      {"POP", "GR8", false, 0, 0},   {"JUMP", "GR1", true, 1, 0},    {"JUMP", "GR1,", true, 1, 0},
      {"JUMP", "LABEL", false, 0, 0}, {"JUMP", "GR8", false, 0, 0},  {"JUMP", "", false, 0, 0},
      {"CALL", "GR7", true, 1, 0},   {"SVC", "GR0", true, 1, 0},     {"PUSH", "GR4,", true, 1, 0},
      {"JZE", "GR1", true, 1, 0},    {"JPL", "GR1", true, 1, 0},     {"JNZ", "GR1", true, 1, 0},
      {"JMI", "GR1", true, 1, 0},    {"JOV", "GR1", true, 1, 0},     {"IN", "GR1", true, 1, 0},
      {"OUT", "GR1", true, 1, 0},    {"LD", "GR1", true, 0, 0},      {"pop", "GR2,", true, 0, 0},
  };
  for (Pipe p : kPipes) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << Name(p) << " " << c.op << " " << c.oprnd);
      bool result = false;
      const std::string op = c.op;
      const std::string console = Run(p, 1, c.oprnd, [&op](Pipe q) { return LabelAll(q, 0, op); }, result);
      EXPECT_EQ(result, c.result);
      EXPECT_EQ(pCorrectScode->ErrorKazu, c.errors);
      EXPECT_EQ(pCorrectScode->WarningKazu, c.warnings);
      if (c.errors + c.warnings == 0) {
        EXPECT_EQ(console, "");
      }
    }
  }
}

TEST_F(RegisterComma, PopAndAddressFirstMessagesInBothLanguages) {
  struct Case {
    const char* op;
    const char* oprnd;
    const char* narrow[2];
    const char* nw[2];
    const char* wp[2];
  };
  const Case cases[] = {
      {"POP",
       "GR2,",
       {u8"警告 1行目 GR2 の右にコンマは不要です。\n", u8"Warning: line= 1: A comma at the right side of GR2 is of no use. \n"},
       {u8"警告： 1 行目： GR2 の右にコンマは不要です。\n",
        u8"Warning : line 1: A comma at the right side of GR2 is of no use. \n"},
       {u8"警告： 1 行目： GR2 の右にコンマは不要です。\n",
        u8"Warning : line 1: A comma at the right side of GR2 is of no use. \n"}},
      {"JUMP",
       "GR1",
       {u8"エラー 1行目 JUMP は一つめオペランドとしてレジスタ名をとらない。アドレス定数をオペランドとする。\n",
        u8"Error: line= 1: The opcode JUMP does not take a general register but an address constant as the first "
        u8"operand.  \n"},
       {u8"エラー： 1 行目： JUMP は一つめオペランドとしてレジスタ名をとらない。アドレス定数をオペランドとする。\n",
        u8"Error : line 1: The opcode JUMP does not take a general register but an address constant as the first "
        u8"operand.  \n"},
       {u8"エラー： 1 行目： JUMP は第一オペランドとしてレジスタ名をとらない。\n"
        u8"アドレス定数を第一オペランドとする。（COMET2の仕様 1.2）\n",
        u8"Error : line 1: \n"
        u8"The 1st operand of JUMP is an address constant. (Spec. of COMET2  1.2)\n"
        u8"The opcode JUMP does not take a general register as the 1st operand.\n"}},
  };
  for (const Case& c : cases) {
    for (Pipe p : kPipes) {
      for (int lang : {0, 1}) {
        SCOPED_TRACE(testing::Message() << Name(p) << " " << c.op << " lang " << lang);
        bool result = false;
        const std::string op = c.op;
        // In this table, WP has its own JUMP text spread over three lines, NW uses the wide short
        // text, and AP, NA and N share the narrow text.
        const char* expected = p == Pipe::WP ? c.wp[lang] : p == Pipe::NW ? c.nw[lang] : c.narrow[lang];
        EXPECT_EQ(Run(p, lang, c.oprnd, [&op](Pipe q) { return LabelAll(q, 0, op); }, result), expected);
        EXPECT_TRUE(result);
      }
    }
  }
}

// The operand is "GR1," padded with commas, so every case is false whatever its length. For the
// comma check the wide copy fails from length 34, and for the opcode check from length 30.
TEST_F(RegisterComma, OperandTooLongForTheWorkingCopyIsNoRegister) {
  // The wide members say that their copy failed (narrow console, not counted); the narrow
  // members stay silent. Neither reads or writes past the operand.
  const std::string copyFailed = "Error: wcscpy_s() in WCsCpy().  \n";
  struct Case {
    size_t length;
    bool labelAll;
    bool tooLong;
  };
  const Case cases[] = {{33, false, false}, {34, false, true}, {29, true, false}, {30, true, true}, {79, true, true}};
  for (Pipe p : kPipes) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << Name(p) << " length " << c.length);
      // The padding is length minus the four characters of "GR1,"; for length 34 that is 30
      // commas.
      const std::string oprnd = "GR1," + std::string(c.length - 4, ',');
      bool result = true;
      const std::string console = Run(p, 1, oprnd,
                                      [&c](Pipe q) { return c.labelAll ? LabelAll(q, 0, "JUMP") : CkComma(q, 0); }, result);
      EXPECT_FALSE(result);
      // Only a wide member with a too-long operand prints the copy failure, and it counts no
      // error.
      EXPECT_EQ(console, IsWide(p) && c.tooLong ? copyFailed : "");
      EXPECT_EQ(pCorrectScode->ErrorKazu, 0);
    }
  }
  // A heap operand far longer than any fixed copy.
  for (Pipe p : {Pipe::AP, Pipe::WP}) {
    bool result = true;
    // The operand is 5003 characters and stays in the heap buffer.
    Run(p, 1, "GR1" + std::string(5000, 'X'), [](Pipe q) { return CkComma(q, 0); }, result);
    EXPECT_FALSE(result) << Name(p);
  }
}

TEST_F(RegisterComma, NoOperandToLookAt) {
  // WP: without operand-and-comment text operand 1 is not looked at.
  for (bool allocated : {false, true}) {
    Reset(1);
    SetOperand1(Pipe::WP, "GR1");
    SrcDataW& line = pBasicData->vecSrcW.back();
    // Both an empty operand-and-comment text and a freed buffer make the WP checks return false
    // without printing.
    if (allocated) line.OprndComChHP.Get()[0] = L'\0';
    else line.OprndComChHP.Free();
    console::Capture cap;
    EXPECT_FALSE(CkGRxComma10NWPCS(*pCorrectScode, 0));
    EXPECT_FALSE(GRxLabelAll10NWPCS(*pCorrectScode, 0, L"JUMP"));
    EXPECT_EQ(cap.Text(), "");
  }
  // AP: an absent operand buffer is an empty operand.
  Reset(1);
  SetOperand1(Pipe::AP, "GR1");
  // With operand 1's buffer freed, AP still has its operand-and-comment text, so the empty operand
  // itself yields false.
  pBasicData->vecSrcA.back().OprndChHP[0].Buf.Free();
  EXPECT_FALSE(CkGRxComma10APCS(*pCorrectScode, 0));
  EXPECT_FALSE(GRxLabelAll10APCS(*pCorrectScode, 0, "JUMP"));
  // A line that does not exist, and a null mnemonic.
  for (Pipe p : kPipes) {
    Reset(1);
    SetOperand1(p, "GR1");
    // A line past the end is kLineTableN for N, the size of its table, and 5 for the vector
    // pipelines, which hold only one line.
    EXPECT_FALSE(CkComma(p, p == Pipe::N ? kLineTableN : 5)) << Name(p);
    EXPECT_FALSE(CkComma(p, -1)) << Name(p);
    EXPECT_FALSE(LabelAll(p, kLineTableN, "JUMP")) << Name(p);
  }
  // A null mnemonic with register operand "GR1" gives true and nothing counted.
  EXPECT_TRUE(GRxLabelAll(*pCorrectScode, 0, nullptr));
  EXPECT_EQ(pCorrectScode->ErrorKazu + pCorrectScode->WarningKazu, 0);
}

}  // namespace
