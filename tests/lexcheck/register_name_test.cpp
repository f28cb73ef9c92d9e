/*
 * Tests the register-name checks of several checker members against one shared fixture. Each test
 * sets operand text in one line and calls a member for that line. It then compares the returned
 * count, the error and warning counters, and the captured console text. Field, GR89 and IndexReg
 * send one case table through all five pipelines. Field writes the operand where that pipeline
 * reads it, and the other two call the member that belongs to that pipeline. Every case calls
 * Reset first, because Field writes into the shared pBasicData and pCorrectScode.
 */
#include "lexcheck/register_name.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "source/stage_fixture.h"

namespace {

using stage_test::kEnglish;
using stage_test::kJapanese;
using stage_test::StageFixture;

// Where each pipeline keeps a line's operand fields: the checker's table (N), heap buffers (AP,
// WP) or inline fields (NA, NW).
enum class Pipe { N, AP, NA, NW, WP };
// kPipes and kPipeNames are parallel to the enum: kPipeNames[static_cast<int>(pipe)] labels
// failures, so the order of all three must stay the same.
const Pipe kPipes[] = {Pipe::N, Pipe::AP, Pipe::NA, Pipe::NW, Pipe::WP};
const char* const kPipeNames[] = {"N", "AP", "NA", "NW", "WP"};

class RegisterName : public StageFixture {
 protected:
  // Lines 0 to 2 in every store; field k of line 1 holds the ASCII text in the pipeline's place.
  static void Field(Pipe pipe, int k, const std::string& text) {
    pBasicData->vecSrcA.resize(3);
    pBasicData->vecSrcW.resize(3);
    switch (pipe) {
      case Pipe::N: std::strcpy(pCorrectScode->OprndChH[1][k], text.c_str()); break;
      case Pipe::AP: Put(ModelAP::Lines()[1], k, text, true); break;
      case Pipe::NA: Put(ModelNA::Lines()[1], k, text, false); break;
      case Pipe::NW: Put(ModelNW::Lines()[1], k, text, false); break;
      case Pipe::WP: Put(ModelWP::Lines()[1], k, text, true); break;
    }
  }
  // Widens the ASCII text by copying each char into Line::Char. Field 0 is the common operand
  // field and field k > 0 is slot k-1 of the per-operand store. Heap fields get text size plus
  // kHeapExtra; inline fields get size plus one for the terminator. A failed Allocate stops the
  // helper through ASSERT_TRUE.
  template <class Line>
  static void Put(Line& line, int k, const std::string& ascii, bool heap) {
    using CharT = typename Line::Char;
    const std::basic_string<CharT> text(ascii.begin(), ascii.end());
    CharT* dst = nullptr;
    if (heap) {
      HeapText<CharT>& buf = k == 0 ? line.OprndComChHP : line.OprndChHP[k - 1].Buf;
      ASSERT_TRUE(buf.Allocate(text.size() + kHeapExtra));
      dst = buf.Get();
    } else {
      dst = k == 0 ? OprndComField(line).Room(text.size() + 1) : line.OprndChH.Room(k - 1, text.size() + 1);
    }
    // copy returns the count written, so the terminator lands right after the text: "GR8" fills
    // dst[0..2] and puts 0 in dst[3].
    dst[text.copy(dst, text.size())] = CharT(0);
  }

  static int GR89(Pipe pipe, const char* mode) {
    const std::wstring wmode(mode, mode + std::strlen(mode));
    switch (pipe) {
      case Pipe::N: return AnalystGR89(*pCorrectScode, 1, mode);
      case Pipe::AP: return AnalystGR89APCS(*pCorrectScode, 1, mode);
      case Pipe::NA: return AnalystGR89NACS(*pCorrectScode, 1, mode);
      case Pipe::NW: return AnalystGR89NWCS(*pCorrectScode, 1, wmode);
      case Pipe::WP: return AnalystGR89NWPCS(*pCorrectScode, 1, wmode);
    }
    return -1;
  }
  // AP has no member of its own here and uses the NA index-register member.
  static int IndexReg(Pipe pipe, int k) {
    switch (pipe) {
      case Pipe::N: return AnalystIndexReg(*pCorrectScode, pCorrectScode->OprndChH, 1, k);
      case Pipe::AP:
      case Pipe::NA: return AnalystIndexRegNACS(*pCorrectScode, 1, k);
      case Pipe::NW: return AnalystIndexRegNWCS(*pCorrectScode, 1, k);
      case Pipe::WP: return AnalystIndexRegNWPCS(*pCorrectScode, 1, k);
    }
    return -1;
  }
};

// found is what each member returns and errors is the counter afterwards. GR8 is found without an
// error, so the console must still print whenever found is nonzero. A text with a digit first and
// a small letter ("1abc") gives two of each.
TEST_F(RegisterName, RegisterTextRules) {
  struct Case {
    const char* text;
    int found;
    int errors;
  };
  const Case cases[] = {
      {"GR8", 1, 0},   // explained only: the caller has counted the operand
      {"GR80", 1, 0},  // only the third character counts
      {"gr8", 1, 1},   {"8GR", 1, 1}, {"1abc", 2, 2}, {"GR9a", 2, 1},
      {"GR1", 0, 0},   {"", 0, 0},    {u8"ＧR8", 0, 0},
  };
  for (const Case& c : cases) {
    // The narrow form is CP932 of the UTF-16 text, so the full-width case reaches the narrow
    // members as double-byte text.
    const std::string narrow = Cp932(Utf16(c.text));
    const std::wstring wide = Utf16(c.text);
    // Members 0 to 2 are the narrow string, the wide string and field 1 of the char table read by
    // AnalystRegMoziNA; each gets a fresh Reset so its counters start from zero.
    for (int member = 0; member < 3; ++member) {
      Reset(kEnglish);
      console::Capture cap;
      int found = -1;
      if (member == 0) found = Analyst(*pCorrectScode, narrow, 1);
      if (member == 1) found = AnalystNW(*pCorrectScode, wide, 1);
      if (member == 2) {
        std::strcpy(pCorrectScode->OprndChH[1][1], narrow.c_str());
        found = AnalystRegMoziNA(*pCorrectScode, pCorrectScode->OprndChH, 1);
      }
      EXPECT_EQ(found, c.found) << c.text << " member " << member;
      EXPECT_EQ(pCorrectScode->ErrorKazu, c.errors) << c.text << " member " << member;
      EXPECT_EQ(cap.Text().empty(), c.found == 0) << c.text << " member " << member;
      // None of these members files a report; they only print and count.
      EXPECT_TRUE(Collected().empty());
    }
  }
  // A line index equal to kLineTableN, or a null table, gives 0 without touching anything.
  EXPECT_EQ(AnalystRegMoziNA(*pCorrectScode, pCorrectScode->OprndChH, kLineTableN), 0);
  EXPECT_EQ(AnalystRegMoziNA(*pCorrectScode, nullptr, 1), 0);
}

TEST_F(RegisterName, RegisterTextMessages) {
  struct Case {
    int lang;
    const char* text;
    const char* console;
  };
  const Case cases[] = {
      {kJapanese, "GR8", u8"エラー： 3 行目：  レジスタは GR0-GR7 の8個だけです。 GR8-GR9 は無いので使えない。 \n"},
      {kEnglish, "GR8",
       u8"Error : line 3: The comet2 has eight general registers of GR0-GR7. Neither GR8 nor GR9 is a general "
       u8"register of comet2. \n"},
      {kJapanese, "1a",
       u8"エラー： 3 行目： 1a レジスタ名（やラベル）の先頭文字に数字は使えない。\n"
       u8"エラー： 3 行目： 1a 小文字がある。 小文字は CASL2 では使えない。\n"},
      {kEnglish, "1a",
       u8"Error : line 3: The first character must be a letter. A numerical is not allowed to be used as the 1st "
       u8"letter of a label of 1a. \n"
       u8"Error : line 3: 1a: There is a small letter in it. It cannot be used in casl2.\n"},
  };
  for (const Case& c : cases) {
    Reset(c.lang);
    console::Capture cap;
    Analyst(*pCorrectScode, c.text, 2);
    EXPECT_EQ(cap.Text(), c.console);
    // Clearing the capture makes the second comparison see only the wide member's output.
    cap.Clear();
    AnalystNW(*pCorrectScode, Utf16(c.text), 2);
    EXPECT_EQ(cap.Text(), c.console);
  }
}

// The mode picks the severity: "Warning" adds a warning, "Error" an error, "Note" nothing in these
// cases. Only an operand that is exactly GR8 or GR9 counts; "GR8X", "GR80", "gr8", "GR8," and GR7
// do not. Every call returns 0.
TEST_F(RegisterName, LadSecondOperandGR8OrGR9) {
  struct Case {
    const char* oprnd2;
    const char* mode;
    int warnings;
    int errors;
  };
  const Case cases[] = {
      {"GR8", "Warning", 1, 0}, {"GR9", "Error", 0, 1}, {"GR8", "Note", 0, 0},    {"GR8X", "Warning", 0, 0},
      {"GR80", "Warning", 0, 0}, {"gr8", "Warning", 0, 0}, {"GR8,", "Warning", 0, 0}, {"GR7", "Error", 0, 0},
  };
  for (Pipe pipe : kPipes) {
    for (const Case& c : cases) {
      Reset(kEnglish);
      Field(pipe, 2, c.oprnd2);
      console::Capture cap;
      EXPECT_EQ(GR89(pipe, c.mode), 0);
      const char* where = kPipeNames[static_cast<int>(pipe)];
      EXPECT_EQ(pCorrectScode->WarningKazu, c.warnings) << where << " " << c.oprnd2 << " " << c.mode;
      EXPECT_EQ(pCorrectScode->ErrorKazu, c.errors) << where << " " << c.oprnd2 << " " << c.mode;
      EXPECT_EQ(cap.Text().empty(), c.warnings + c.errors == 0) << where << " " << c.oprnd2;
    }
    // After this Reset no field is written, so operand 2 is empty.
    Reset(kEnglish);
    EXPECT_EQ(GR89(pipe, "Warning"), 0);  // line 1 exists, operand 2 empty
    EXPECT_EQ(pCorrectScode->WarningKazu, 0);
  }
  pBasicData->vecSrcW.clear();
  EXPECT_EQ(AnalystGR89NWPCS(*pCorrectScode, 1, L"Warning"), 0);  // no such line
}

TEST_F(RegisterName, LadSecondOperandTexts) {
  const std::string sentences =
      u8"The comet2 has eight general registers of GR0-GR7. Neither GR8 nor GR9 is a general register of comet2. "
      u8"GR0-GR7 are reserved words, but GR8-GR9 are not reserved ones. A description of GR8 or GR9 is regarded as a "
      u8"label. Using GR8-GR9 as a label would decrease readability of the source codes.  It would be better for you "
      u8"not to use GR8 or GR9 as a label. (Recommended) \n";
  struct Case {
    int lang;
    const char* mode;
    std::string console;
  };
  const Case cases[] = {
      {kJapanese, "Warning",
       u8"警告： 2 行目： GR8  レジスタは GR0-GR7 の８個である。 CASL2 には GR8-GR9 のレジスタは無い。 GR0-GR7 "
       u8"は予約語だが、GR8-GR9 は予約語ではない。 GR8-GR9 の記述はラベルとみなされる。  混乱をさけるため GR8-GR9 "
       u8"をラベルとして使わないほうがよい。（推奨） \n"},
      {kJapanese, "Error",
       u8"エラー： 2 行目： GR8: レジスタは GR0-GR7 の８個である。 CASL2 には GR8-GR9 のレジスタは無い。  GR0-GR7 "
       u8"は予約語だが、GR8-GR9 は予約語ではない。  GR8-GR9 の記述はラベルとみなされるのでエラーとなる。  "
       u8"混乱をさけるため GR8-GR9 をラベルとして使わないほうがよい。（推奨）  \n"},
      {kEnglish, "Warning", u8"Warning : line 2: GR8 : " + sentences},
      {kEnglish, "Error", u8"Error : line 2: GR8: " + sentences},
  };
  for (const Case& c : cases) {
    for (Pipe pipe : {Pipe::NA, Pipe::WP}) {
      Reset(c.lang);
      Field(pipe, 2, "GR8");
      console::Capture cap;
      GR89(pipe, c.mode);
      EXPECT_EQ(cap.Text(), c.console) << kPipeNames[static_cast<int>(pipe)];
    }
  }
}

// Field 0 and field 3 are both checked. found must equal ErrorKazu, so every finding is an error:
// "1r" is two findings and two errors.
TEST_F(RegisterName, IndexRegisterRules) {
  struct Case {
    const char* text;
    int found;
  };
  const Case cases[] = {{"GR0", 1}, {"GR9", 1}, {"GR8", 1}, {"gr1", 1}, {"1R", 1},
                        {"1r", 2},  {"GR10", 0}, {"GR1", 0}, {"", 0}};
  for (Pipe pipe : kPipes) {
    for (const Case& c : cases) {
      for (int k : {0, 3}) {
        Reset(kEnglish);
        Field(pipe, k, c.text);
        console::Capture cap;
        EXPECT_EQ(IndexReg(pipe, k), c.found) << kPipeNames[static_cast<int>(pipe)] << " " << c.text << " k=" << k;
        EXPECT_EQ(pCorrectScode->ErrorKazu, c.found) << kPipeNames[static_cast<int>(pipe)] << " " << c.text;
        EXPECT_EQ(cap.Text().empty(), c.found == 0);
      }
    }
    // Field 5 was never written after the last Reset, so there is nothing to check and the result
    // is 0.
    EXPECT_EQ(IndexReg(pipe, 5), 0);
  }
  // A negative line index gives 0.
  EXPECT_EQ(AnalystIndexReg(*pCorrectScode, pCorrectScode->OprndChH, -1, 1), 0);
}

TEST_F(RegisterName, IndexRegisterTexts) {
  struct Case {
    int lang;
    const char* text;
    const char* console;
  };
  const Case cases[] = {
      {kJapanese, "GR0", u8"エラー： 2 行目：  GR0 は指標レジスタとしては使えない。\n"},
      {kEnglish, "GR0", u8"Error : line 2: GR0 is not allowed to be an index register. \n"},
      {kJapanese, "GR9",
       u8"エラー： 2 行目：  指標レジスタに使えるのは GR1-GR7 の7個だけです。 GR8-GR9 "
       u8"はCASL2のレジスタとして存在しないので使えない。 \n"},
      {kEnglish, "GR9",
       u8"Error : line 2: Neither GR8 nor GR9 is a general register of comet2. Each of the GR1-GR7 can be used as an "
       u8"index register. GR0 is not allowed to be an index register. \n"},
      {kJapanese, "1r",
       u8"エラー： 2 行目： 1r: レジスタ名（やラベル）の先頭文字に数字は使えない。\n"
       u8"エラー： 2 行目： 1r: 小文字がある。 小文字は CASL2 では使えない。\n"},
      {kEnglish, "1r",
       u8"Error : line 2: 1r: The 1st character of a label must be a capital alphabetical letter. A numeral cannot be "
       u8"used as the 1st letter of a label. \n"
       u8"Error : line 2: 1r: There is a small letter in it. A small letter is not allowed to be used in casl2. \n"},
  };
  for (const Case& c : cases) {
    // The N and WP members must print the same text for each language.
    for (Pipe pipe : {Pipe::N, Pipe::WP}) {
      Reset(c.lang);
      Field(pipe, 2, c.text);
      console::Capture cap;
      IndexReg(pipe, 2);
      EXPECT_EQ(cap.Text(), c.console) << kPipeNames[static_cast<int>(pipe)];
    }
  }
}

}  // namespace
