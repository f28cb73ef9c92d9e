// The state objects that live in static storage are built without writing their zeros again:
// built that way, each must equal one built whole (the default constructors zero every table).
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "comet2/tcomet2.h"
#include "common/basic_data.h"
#include "common/correct_scode.h"
#include "common/globals.h"
#include "common/session_data.h"

namespace {

// N is deduced from both arguments, so arrays of different lengths do not compile, and sizeof a
// covers the whole array, not one element.
template <class T, size_t N>
bool SameBytes(const T (&a)[N], const T (&b)[N]) {
  return std::memcmp(a, b, sizeof a) == 0;
}

// Objects in static storage of their own, so that the global ones are left alone.
TBasicData& StaticBasicData() {
  // A function-local static is built on the first call only. Every later call returns that same
  // object, built with kInStaticStorage, while the globals stay untouched.
  static TBasicData b{kInStaticStorage};
  return b;
}
TSessionData& StaticSessionData() {
  static TSessionData s{kInStaticStorage};
  return s;
}
TCorrectScode& StaticCorrectScode() {
  static TCorrectScode c{kInStaticStorage};
  return c;
}
Tcomet2& StaticComet2() {
  static Tcomet2 m{kInStaticStorage};
  return m;
}

TEST(StaticStorage, CheckerStateEqualsAFullReset) {
  const TCorrectScode& s = StaticCorrectScode();
  // The reference object is built whole on the heap by the default constructor, which zeroes every
  // table.
  const auto whole = std::make_unique<TCorrectScode>();
  EXPECT_TRUE(SameBytes(s.LabelChH, whole->LabelChH));
  EXPECT_TRUE(SameBytes(s.LabelValue, whole->LabelValue));
  EXPECT_TRUE(SameBytes(s.LabelUsedN, whole->LabelUsedN));
  EXPECT_TRUE(SameBytes(s.OpcodeChH, whole->OpcodeChH));
  EXPECT_TRUE(SameBytes(s.OprndChH, whole->OprndChH));
  EXPECT_TRUE(SameBytes(s.DcOprndChH, whole->DcOprndChH));
  EXPECT_TRUE(SameBytes(s.DcLine, whole->DcLine));
  EXPECT_TRUE(SameBytes(s.DcOprndKazu, whole->DcOprndKazu));
  EXPECT_TRUE(SameBytes(s.first_word, whole->first_word));
  EXPECT_TRUE(SameBytes(s.second_word, whole->second_word));
  EXPECT_TRUE(SameBytes(s.word_kazu, whole->word_kazu));
  EXPECT_TRUE(SameBytes(s.DcDsPool, whole->DcDsPool));
  EXPECT_TRUE(SameBytes(s.LiteralPool, whole->LiteralPool));
  EXPECT_TRUE(SameBytes(s.MacroWords, whole->MacroWords));
  EXPECT_TRUE(SameBytes(s.PrgStartLine, whole->PrgStartLine));
  EXPECT_TRUE(SameBytes(s.RegNameChH, whole->RegNameChH));
  EXPECT_TRUE(SameBytes(s.ShortJpnError, whole->ShortJpnError));
  EXPECT_TRUE(SameBytes(s.ShortEnuLine, whole->ShortEnuLine));
  // The fifteen register-name strings are compared by value, one by one, not as raw bytes.
  for (int r = 0; r < 15; ++r) EXPECT_EQ(s.RegNameWStr[r], whole->RegNameWStr[r]) << r;
  // Beyond the zeros, the reset writes set values into some entries. A few of them are pinned
  // here: LabelValue[329] is -99, DcLine[54] is -1, the label length limit is 8 and the comma
  // check is on.
  EXPECT_EQ(s.LabelValue[329], -99);
  EXPECT_EQ(s.DcLine[54], -1);
  EXPECT_EQ(s.MaxLabelLength, 8);
  EXPECT_EQ(s.GRxCommaCheckOn, 1);
}

TEST(StaticStorage, SourceAndSessionObjectsEqualWholeOnes) {
  const TBasicData& b = StaticBasicData();
  const auto wholeB = std::make_unique<TBasicData>();
  EXPECT_TRUE(SameBytes(b.SrcFilePathChH, wholeB->SrcFilePathChH));
  EXPECT_TRUE(SameBytes(b.SrcLineChH, wholeB->SrcLineChH));
  EXPECT_TRUE(SameBytes(b.LineAdrN, wholeB->LineAdrN));
  EXPECT_TRUE(SameBytes(b.AdrLineN, wholeB->AdrLineN));
  EXPECT_TRUE(SameBytes(b.PrgNameN, wholeB->PrgNameN));
  EXPECT_TRUE(SameBytes(b.PrgNameLineN, wholeB->PrgNameLineN));
  EXPECT_TRUE(SameBytes(b.PrgBaseN, wholeB->PrgBaseN));
  // The first editor path holds its default text in the static build too.
  EXPECT_EQ(b.TextEditorPath[0], "notepad.exe");

  const TSessionData& s = StaticSessionData();
  const auto wholeS = std::make_unique<TSessionData>();
  EXPECT_TRUE(SameBytes(s.SrcTextChH, wholeS->SrcTextChH));
  // The two line numbers and the program count are checked as one sum; the expected sum is zero.
  EXPECT_EQ(s.LastStartLine + s.LastEndLine + s.PrgKazuCopy, 0);
}

TEST(StaticStorage, MachineEqualsAResetOne) {
  const Tcomet2& m = StaticComet2();
  const auto whole = std::make_unique<Tcomet2>();
  EXPECT_TRUE(SameBytes(m.Memory, whole->Memory));
  EXPECT_TRUE(SameBytes(m.ExecCount, whole->ExecCount));
  EXPECT_TRUE(SameBytes(m.AdrLineMap, whole->AdrLineMap));
  EXPECT_TRUE(SameBytes(m.Stack, whole->Stack));
  EXPECT_TRUE(SameBytes(m.GR, whole->GR));
  EXPECT_EQ(m.SP, whole->SP);
  // SP does not start at zero but at kEmptyStack, so the static build must set it just as the full
  // constructor does.
  EXPECT_EQ(m.SP, kEmptyStack);
  // The remaining registers and counters are checked as one sum, expected to be zero.
  EXPECT_EQ(m.PR + m.CallDepth + m.ReservedEnd + m.MaxExecCount + m.EA + m.LangIndex, 0);
  EXPECT_EQ(m.Fovf + m.Fsign + m.Fzero, 0);
}

}  // namespace
