/*
 * Tests the comma stage that checks operands only on lines whose CommaStageMark is set, in the WP
 * and AP pipelines. Load writes a whole program into the shared source vectors and records its END
 * line as program 0. Stage then runs the whole-program check for a program index, and LineCheck
 * runs the single-line check for a given operand number. The tests expect 0 on a pass and a
 * negative result on failure, with ErrorKazu raised and, for WP only, one record per error in
 * MsgListW. Every case calls Reset before loading, because the checks read and write the global
 * pBasicData, pCorrectScode and pMsgList.
 */
#include "lexcheck/next_oprnd.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "common/msg_list.h"
#include "oprnd_fixture.h"
#include "source/edit_common.h"

namespace {

using oprnd_test::kEnglish;
using oprnd_test::kJapanese;
using oprnd_test::OprndFixture;
using oprnd_test::Pipe;

// One source line of a test program: its instruction word, its split operands and the mark.
struct SrcLine {
  // Load converts op to OpStr in the pipeline's own character type, so only ASCII words give the
  // intended text.
  const char* op;
  std::vector<std::string> oprnds;
  // Load turns this into CommaStageMark 1 or 0. The first test expects unmarked lines to be
  // skipped even when their commas are wrong.
  bool marked = false;
};

class NextOprnd : public OprndFixture {
 protected:
  // Program 0 from line 0 to its END line (the last one).
  static void Load(Pipe p, const std::vector<SrcLine>& src) {
    // SetLine runs first because it creates line i, together with any empty lines before it and
    // its operand buffers. The at(i) call below relies on the line already existing.
    for (size_t i = 0; i < src.size(); ++i) {
      SetLine(p, static_cast<int>(i), src[i].oprnds);
      // The generic lambda serves both SrcDataW and SrcDataA. decay_t strips the reference from
      // decltype(line), so ::Char names the element type that edit::Ascii needs.
      auto set = [&](auto& line) {
        line.OpStr = edit::Ascii<typename std::decay_t<decltype(line)>::Char>(src[i].op);
        line.CommaStageMark = src[i].marked ? 1 : 0;
      };
      if (p == Pipe::WP) set(pBasicData->vecSrcW.at(i));
      else set(pBasicData->vecSrcA.at(i));
    }
    const int end = static_cast<int>(src.size()) - 1;
    if (p == Pipe::WP) {
      // Reset empties vecPrgW, so this record becomes program 0, the one that Stage(p, 0)
      // examines.
      pBasicData->vecPrgW.emplace_back();
      pBasicData->vecPrgW.back().EndLine = end;
    } else {
      pBasicData->vecPrgA.emplace_back();
      pBasicData->vecPrgA.back().EndLine = end;
    }
  }
  static int Stage(Pipe p, int k) {
    return p == Pipe::WP ? CkNextOprndAriWithCommaWP_CS(0, k) : CkNextOprndAriWithCommaAP_CS(0, k);
  }
  // n names the operand whose comma is judged. In MessagesInBothLanguages, n 2 on "GR1," "ADR"
  // "GR2" reports the missing comma between operands 2 and 3.
  static int LineCheck(Pipe p, int i, int n) {
    return p == Pipe::WP ? CkNextOprndAriWithCommaWP(*pCorrectScode, i, n)
                         : CkNextOprndAriWithCommaAP(*pCorrectScode, i, n);
  }
};

// Only WP and AP have a stage entry point here, so the stage tests loop over just these two.
const Pipe kStagePipes[] = {Pipe::WP, Pipe::AP};

TEST_F(NextOprnd, NoLineCarriesTheMarkSoEveryProgramPasses) {
  const std::vector<SrcLine> src = {
      {"START", {}},       {"LD", {"GR1,", "ADR", "GR2"}}, {"JUMP", {"ADR,"}},
      {"LD", {"GR1", "X"}}, {"", {}},                      {"END", {}},
  };
  // Reset runs inside the loop so that the AP run starts from empty vectors rather than the WP
  // lines.
  for (Pipe p : kStagePipes) {
    SCOPED_TRACE(oprnd_test::Name(p));
    Reset(kEnglish);
    Load(p, src);
    console::Capture cap;
    EXPECT_EQ(Stage(p, 0), 0);
    EXPECT_EQ(Stage(p, 3), 0);  // no such program
    EXPECT_EQ(cap.Text(), "");
    EXPECT_EQ(pCorrectScode->ErrorKazu, 0);
    // The source holds a glued "ADR," with nothing after it, yet nothing is collected, because no
    // line is marked.
    EXPECT_TRUE(pMsgList->MsgListW.empty());
  }
}

// A default-built line has mark 0, and the copy constructor carries a set mark over.
TEST_F(NextOprnd, TheMarkIsClearedWhenBuiltAndKeptWhenCopied) {
  SrcDataW w;
  SrcDataA a;
  EXPECT_EQ(w.CommaStageMark, 0);
  EXPECT_EQ(a.CommaStageMark, 0);
  w.CommaStageMark = 1;
  a.CommaStageMark = 1;
  EXPECT_EQ(SrcDataW(w).CommaStageMark, 1);
  EXPECT_EQ(SrcDataA(a).CommaStageMark, 1);
}

TEST_F(NextOprnd, MarkedLinesAreCheckedByTheGroupOfTheirWord) {
  struct Case {
    std::vector<SrcLine> src;
    int result;
    int errors;
  };
  // The LD/ADDA word group expects -1 and the JUMP/CALL group -2, with one error each time. POP,
  // RET and an empty word belong to neither group and pass even when marked.
  const Case cases[] = {
      {{{"START", {}}, {"LD", {"GR1,", "ADR,", "GR2"}, true}, {"JUMP", {"ADR"}, true}, {"END", {}}}, 0, 0},
      {{{"START", {}}, {"LD", {"GR1,", "ADR", "GR2"}, true}, {"END", {}}}, -1, 1},  // operand 2 without comma
      {{{"START", {}}, {"ADDA", {"GR1,", "ADR,"}, true}, {"END", {}}}, -1, 1},      // comma, no operand 3
      {{{"START", {}}, {"JUMP", {"ADR,"}, true}, {"END", {}}}, -2, 1},
      {{{"START", {}}, {"CALL", {"SUB", "GR1"}, true}, {"END", {}}}, -2, 1},
      {{{"START", {}}, {"POP", {"GR1,"}, true}, {"RET", {"X"}, true}, {"END", {}}}, 0, 0},  // neither group
      {{{"START", {}}, {"", {"A,"}, true}, {"END", {}}}, 0, 0},                          // no word
      // The first failing line stops the stage.
      {{{"START", {}}, {"JUMP", {"ADR,"}, true}, {"LD", {"GR1,", "A", "B"}, true}, {"END", {}}}, -2, 1},
      // The END line is not part of the range.
      {{{"START", {}}, {"LD", {"GR1,", "A", "B"}, true}}, 0, 0},
  };
  for (Pipe p : kStagePipes) {
    for (const Case& c : cases) {
      // &c - cases turns the case pointer into its index, which names the failing case in the
      // trace.
      SCOPED_TRACE(testing::Message() << oprnd_test::Name(p) << " case " << &c - cases);
      Reset(kEnglish);
      Load(p, c.src);
      console::Capture cap;
      EXPECT_EQ(Stage(p, 0), c.result);
      EXPECT_EQ(pCorrectScode->ErrorKazu, c.errors);
      // Only WP collects one record per error; AP reports to the console alone.
      EXPECT_EQ(pMsgList->MsgListW.size(), p == Pipe::WP ? static_cast<size_t>(c.errors) : 0u);
    }
  }
}

TEST_F(NextOprnd, MessagesInBothLanguages) {
  struct Case {
    Pipe pipe;
    int lang;
    std::vector<std::string> oprnds;
    int n;
    const char* console;
    std::vector<std::wstring> filed;  // WP's collected text lines
  };
  const Case cases[] = {
      {Pipe::WP, kEnglish, {"GR1,", "ADR", "GR2"}, 2, u8"Error : line 1: A comma is expected between two operands.\n",
       {L"A comma is expected between two operands."}},
      {Pipe::WP, kJapanese, {"GR1,", "ADR", "GR2"}, 2,
       u8"エラー： 1 行目： 2番目と3番目のオペランドの間にコンマが必要です。\n",
       {L"2番目と3番目のオペランドの間にコンマが必要です。"}},
      {Pipe::WP, kEnglish, {"ADR,"}, 1,
       u8"Error : line 1: The nextnoperand is expected at the right side of the comma.\nOr no comma is needed.\n",
       {L"The nextnoperand is expected at the right side of the comma.", L"Or no comma is needed."}},
      {Pipe::AP, kJapanese, {"ADR,"}, 1, u8"エラー： 1 行目： 1番目のオペランドの後にコンマがあるのに次のオペランドが無い。\n", {}},
      {Pipe::AP, kEnglish, {"ADR", "GR1"}, 1, u8"Error : line 1: A comma is expected between two operands.\n", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << oprnd_test::Name(c.pipe) << " case " << &c - cases);
    Reset(c.lang);
    SetLine(c.pipe, 0, c.oprnds);
    console::Capture cap;
    EXPECT_EQ(LineCheck(c.pipe, 0, c.n), -1);
    EXPECT_EQ(cap.Text(), c.console);
    EXPECT_EQ(pCorrectScode->ErrorKazu, 1);
    if (c.pipe != Pipe::WP) {
      EXPECT_TRUE(pMsgList->MsgListW.empty());
      continue;
    }
    // ASSERT stops this case before front() is called on an empty list.
    ASSERT_EQ(pMsgList->MsgListW.size(), 1u);
    const TMsgRecW& rec = pMsgList->MsgListW.front();
    EXPECT_EQ(rec.KindCode, 100);
    EXPECT_EQ(rec.LineIndex, 0);
    EXPECT_EQ(rec.SevWord, c.lang == kJapanese ? L"エラー： " : L"Error: ");
    // A record has nine text slots. The unused slots must be empty: the third case fills two
    // slots, the others one.
    for (size_t t = 0; t < 9; ++t) EXPECT_EQ(rec.TextLine[t], t < c.filed.size() ? c.filed[t] : L"");
  }
}

TEST_F(NextOprnd, LineCheckPassesCommasThatMatch) {
  for (Pipe p : kStagePipes) {
    SCOPED_TRACE(oprnd_test::Name(p));
    Reset(kEnglish);
    SetLine(p, 0, {"GR1,", "ADR,", "GR2"});
    SetLine(p, 1, {"ADR"});
    console::Capture cap;
    // "GR1," then "ADR," then "GR2" passes for operands 1 and 2. A single operand with no comma
    // passes too.
    EXPECT_EQ(LineCheck(p, 0, 1), 0);
    EXPECT_EQ(LineCheck(p, 0, 2), 0);
    EXPECT_EQ(LineCheck(p, 1, 1), 0);
    // An index past the loaded lines returns 0 and prints nothing.
    EXPECT_EQ(LineCheck(p, 9, 1), 0);  // no such line
    EXPECT_EQ(cap.Text(), "");
  }
}

}  // namespace
