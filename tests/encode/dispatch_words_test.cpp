// The words of the macros and of the instructions without operands, from the source line through
// the stage loop's rows and the dispatcher, laid as the second pass lays them.
#include <gtest/gtest.h>

#include <vector>

#include "encode/dispatch.h"
#include "encode/mnemonic_class.h"
#include "tests/encode/dispatch_fixture.h"

namespace {

using dispatch_test::NameOf;
using dispatch_test::Target;

// Gives these tests their own suite name; Encode, LayMacros, the word readers and the line
// accessors all come from DispatchFixture.
class DispatchWords : public dispatch_test::DispatchFixture {};

// BUF and LEN stand after 1 + 12 + 12 + 14 + 7 + 1 words.
const char kProgram[] =
    "PRG\tSTART\n"
    "\tIN\tBUF,LEN\n"
    "\tOUT\tBUF,LEN\n"
    "\tRPUSH\n"
    "\tRPOP\n"
    "\tNOP\n"
    "BUF\tRET\n"
    "LEN\tNOP\t;one word\n"
    "\tEND\n";

// One expected line of kProgram: line is its index with START at 0, source only labels failure
// messages, count is the word count the dispatcher records, and words are the words laid for that
// line.
struct WordCase {
  int line;
  const char* source;
  int32_t count;
  std::vector<uint32_t> words;
};

// The 47 and 48 in the IN and OUT rows are the BUF and LEN addresses summed above, and the two
// macros differ only in the word after 0xF000: 1 for IN, 2 for OUT. RPUSH lays seven pairs, 0x7001
// to 0x7007, each followed by a zero word. RPOP lays seven one-word pops, from GR7 down to GR1.
const WordCase kWords[] = {
    {1, "IN BUF,LEN", 12, {0x7001, 0x0000, 0x7002, 0x0000, 0x1210, 47, 0x1220, 48, 0xF000, 0x0001, 0x7120, 0x7110}},
    {2, "OUT BUF,LEN", 12, {0x7001, 0x0000, 0x7002, 0x0000, 0x1210, 47, 0x1220, 48, 0xF000, 0x0002, 0x7120, 0x7110}},
    {3, "RPUSH", 14,
     {0x7001, 0x0000, 0x7002, 0x0000, 0x7003, 0x0000, 0x7004, 0x0000, 0x7005, 0x0000, 0x7006, 0x0000, 0x7007, 0x0000}},
    {4, "RPOP", 7, {0x7170, 0x7160, 0x7150, 0x7140, 0x7130, 0x7120, 0x7110}},
    {5, "NOP", 1, {0x0000}},
    {6, "BUF RET", 1, {0x8100}},
    {7, "LEN NOP ;one word", 1, {0x0000}},
};

TEST_F(DispatchWords, MacrosAndWordsWithoutOperands) {
  for (const Target t : dispatch_test::kTargets) {
    // Each target starts from a fresh state, so the counts and words of the previous target cannot
    // leak into this one.
    Reset(stage_test::kEnglish);
    console::Capture cap;
    // Appending the captured console text shows why Encode stopped when it returns nonzero.
    ASSERT_EQ(Encode(t, kProgram), 0) << NameOf(t) << cap.Text();
    // LayMacros does the second-pass laying, so the macro words and label addresses checked below
    // exist only after it.
    LayMacros(t);
    EXPECT_EQ(ErrorSum(), 0) << NameOf(t);
    EXPECT_EQ(cap.Text(), "") << NameOf(t);
    for (const WordCase& c : kWords) {
      EXPECT_EQ(WordKazuOf(t, c.line), c.count) << NameOf(t) << ": " << c.source;
      EXPECT_EQ(WordsOf(t, c.line), c.words) << NameOf(t) << ": " << c.source;
    }
    // START with no operand still counts one word; the test further down shows it takes two once
    // it names a label.
    EXPECT_EQ(WordKazuOf(t, 0), 1) << NameOf(t) << ": START without operand";
    // END takes no word in the char-array tables.
    EXPECT_EQ(WordsOf(t, 8), t == Target::N ? std::vector<uint32_t>{} : std::vector<uint32_t>{0x0000}) << NameOf(t);
  }
  // The labels IN and OUT name are marked referenced.
  EXPECT_EQ(pCorrectScode->LabelUsedN[6], 1);
  // Indices 6 and 7 are the BUF and LEN lines. These reads follow the loop, so they see what the
  // last target's run left.
  EXPECT_EQ(pCorrectScode->LabelUsedN[7], 1);
}

// In the WP records, in[5] and in[7] are the address words of BUF and LEN. RPUSH starts at 1 + 12
// + 12 = 25, so its fourteenth word sits at 25 + 13 = 38.
TEST_F(DispatchWords, RecordItemsCarryTheirTagsAndLabelAddresses) {
  ASSERT_EQ(Encode(Target::WP, kProgram), 0);
  LayMacros(Target::WP);
  const auto& in = LineW(1).vecWord;
  ASSERT_EQ(in.size(), 12u);
  EXPECT_EQ(in[0].Tag, "MacroINorOUT");
  EXPECT_EQ(in[5].AbsAdr, 47u);
  EXPECT_EQ(in[7].RelAdr, 48u);
  EXPECT_EQ(LineW(6).LabelUsed, 1);
  EXPECT_EQ(LineW(7).LabelUsed, 1);
  const auto& rpush = LineW(3).vecWord;
  ASSERT_EQ(rpush.size(), 14u);
  EXPECT_EQ(rpush.front().RelAdr, 25u);
  EXPECT_EQ(rpush.back().AbsAdr, 38u);

  Reset(stage_test::kEnglish);
  ASSERT_EQ(Encode(Target::NA, kProgram), 0);
  LayMacros(Target::NA);
  EXPECT_EQ(LineA(2).vecWord.at(0).Tag, "MacroIN");
}

TEST_F(DispatchWords, StartTakesASecondWordForItsOperand) {
  for (const Target t : dispatch_test::kTargets) {
    Reset(stage_test::kEnglish);
    ASSERT_EQ(Encode(t, "PRG\tSTART\tBEGIN\nBEGIN\tNOP\n\tEND\n"), 0) << NameOf(t);
    EXPECT_EQ(WordKazuOf(t, 0), 2) << NameOf(t);
  }
}

// The record dispatchers run the DC and DS operand stages and their word counts; the char-array
// dispatcher leaves the DC/DS block to the stages of its own.
TEST_F(DispatchWords, DcAndDsLines) {
  // DC 1,'AB' takes one word for 1 and one per character, 3 in all, and DS 3 reserves 3; the
  // char-array target records 0 for both.
  const char source[] = "PRG\tSTART\n\tNOP\nA\tDC\t1,'AB'\nB\tDS\t3\n\tEND\n";
  for (const Target t : dispatch_test::kTargets) {
    Reset(stage_test::kEnglish);
    ASSERT_EQ(Encode(t, source), 0) << NameOf(t);
    EXPECT_EQ(WordKazuOf(t, 2), t == Target::N ? 0 : 3) << NameOf(t);
    EXPECT_EQ(WordKazuOf(t, 3), t == Target::N ? 0 : 3) << NameOf(t);
  }
}

// A names the char variants and W the wchar_t ones. The register-first instructions hold their
// address in operand 2, while the branches, PUSH, CALL and SVC hold it in operand 1.
TEST_F(DispatchWords, AddressOperandClasses) {
  for (const char* w : {"LD", "LAD", "ST", "ADDA", "ADDL", "SUBA", "SUBL", "AND", "OR", "XOR", "CPA", "CPL", "SLA",
                        "SRA", "SLL", "SRL"}) {
    EXPECT_TRUE(IsOpAdrIn2ndOprndA(w)) << w;
    EXPECT_TRUE(IsOpAdrIn2ndOprndW(edit::Ascii<wchar_t>(w))) << w;
    EXPECT_FALSE(IsOpAdrIn1stOprndA(w)) << w;
  }
  for (const char* w : {"JPL", "JMI", "JNZ", "JZE", "JOV", "JUMP", "PUSH", "CALL", "SVC"}) {
    EXPECT_TRUE(IsOpAdrIn1stOprndA(w)) << w;
    EXPECT_TRUE(IsOpAdrIn1stOprndW(edit::Ascii<wchar_t>(w))) << w;
    EXPECT_FALSE(IsOpAdrIn2ndOprndW(edit::Ascii<wchar_t>(w))) << w;
  }
  // Lowercase, empty and longer words are all refused, so the match is exact and case-sensitive.
  for (const char* w : {"POP", "RET", "DC", "IN", "RPUSH", "START", "ld", "", "LDX"}) {
    EXPECT_FALSE(IsOpAdrIn2ndOprndA(w) || IsOpAdrIn1stOprndA(w)) << w;
    EXPECT_FALSE(IsOpAdrIn2ndOprndW(edit::Ascii<wchar_t>(w)) || IsOpAdrIn1stOprndW(edit::Ascii<wchar_t>(w))) << w;
  }
}

}  // namespace
