/*
 * Tests the operand split on all four record models: wide or narrow, with heap or fixed buffers.
 * For each model, SplitPrg runs the stages that copy the operand-and-comment text, sizes the heap
 * operand buffers and then splits. Field and Str read back the four operand fields and operand
 * strings. The cases cover how commas, blanks and literals cut the text, the longest copied text,
 * DC lines and lines without a word, unclosed literals and their reports, and lines whose buffers
 * lack room. The low-level cutters' limits on the operand number are also covered.
 */
#include "source/oprnd_split.h"

#include <gtest/gtest.h>

#include <cstring>
#include <cwchar>
#include <string>
#include <type_traits>

#include "oprnd_buffers_records.h"
#include "platform/codec.h"
#include "source/oprnd_buffers_alloc.h"
#include "source/oprnd_buffers_copy.h"

namespace {

using hand::ForEachModel;
using hand::NameOf;
using hand::To;
using hand::Wide;

// The buffers as the stages before the split leave them, then the split, for program k.
template <class Model>
void SplitPrg(int k = 0) {
  // The split writes into the buffers the earlier steps made, so the copy and, for heap models,
  // the sizing must run first.
  if constexpr (std::is_same_v<Model, ModelWP>) {
    CopyOprndComStrToChWH_WP3BD(k);
    NewOprndNChHP_AllLinesW(k);
    operand20m15NWPCS(k);
  } else if constexpr (std::is_same_v<Model, ModelNW>) {
    CopyOprndComStrToChWH2BD(k);
    SplitOperands4(k);
  } else if constexpr (std::is_same_v<Model, ModelAP>) {
    CopyOprndComStrToChH_AP3BD(k);
    NewOprndNChHP_AllLinesA(k);
    operand20m15AP_CS(k);
  } else {
    CopyOprndComStrToChH2BD(k);
    SplitOperands4A(k);
  }
}

// Operand field k (1 to 4) and operand string k of the set the model fills.
template <class Model>
std::wstring Field(typename Model::Line& line, int k) {
  // A missing buffer reads as "(none)", so it fails the comparison instead of being read.
  const auto* p = Model::Oprnd(line, k);
  return p == nullptr ? L"(none)" : Wide<Model>(p);
}
template <class Model>
std::wstring Str(typename Model::Line& line, int k) {
  // Heap models keep operand strings in OprndStrP and fixed ones in OprndStr.
  return Wide<Model>(Model::kHeap ? line.OprndStrP[k - 1] : line.OprndStr[k - 1]);
}
template <class Model>
typename Model::Line& LineOf(size_t i) {
  return Model::Lines().at(i);
}

class OprndSplit : public hand::Fixture {
 protected:
  // One program around one line of the given word and operand text; the line is line 1.
  template <class Model>
  static typename Model::Line& OneLine(const std::wstring& op, const std::wstring& text) {
    hand::AddStartProgramOf<Model>({{op, text}});
    return LineOf<Model>(1);
  }
};

// The operand text and the four fields it should be cut into.
struct SplitCase {
  const wchar_t* text;
  const wchar_t* field[4];
};

// Blanks around a comma are dropped, and a blank alone also separates, so two blanks leave an
// empty field between. A second comma becomes a field of its own. A literal after "=" keeps its
// commas, blanks and doubled apostrophes. Anything after the fourth operand stays in field 4.
const SplitCase kSplitCases[] = {
    {L"GR1,GR2", {L"GR1,", L"GR2", L"", L""}},
    {L"GR1, GR2", {L"GR1,", L"GR2", L"", L""}},
    {L"GR1 ,GR2", {L"GR1,", L"GR2", L"", L""}},
    {L"GR1 ,\t GR2", {L"GR1,", L"GR2", L"", L""}},
    {L"GR1,", {L"GR1,", L"", L"", L""}},  // a comma without a next operand stays in the field
    {L"GR1,,GR2", {L"GR1,", L",", L"GR2", L""}},
    {L",GR1", {L",", L"GR1", L"", L""}},
    {L"GR1 GR2", {L"GR1", L"GR2", L"", L""}},
    {L"A  B", {L"A", L"", L"B", L""}},
    {L"GR1,='A,B'", {L"GR1,", L"='A,B'", L"", L""}},
    {L"='It''s'", {L"='It''s'", L"", L"", L""}},
    {L"GR1,='A' ,X", {L"GR1,", L"='A',", L"X", L""}},
    {L"A'B,C", {L"A'B,", L"C", L"", L""}},  // an apostrophe without "=" is an ordinary character
    {L"A,B,C,D,E", {L"A,", L"B,", L"C,", L"D,E"}},
    {L"A,B,C,D 'x, y'", {L"A,", L"B,", L"C,", L"D 'x, y'"}},
    // A full-width blank beside or inside a word is an ordinary character here.
    {L"GR1,\u3000A", {L"GR1,", L"\u3000A", L"", L""}},
    {L"GR\u30001 ,A\u3000", {L"GR\u30001,", L"A\u3000", L"", L""}},
    {L"GR1,='\u6f22\u5b57,\u30bd'", {L"GR1,", L"='\u6f22\u5b57,\u30bd'", L"", L""}},
};

TEST_F(OprndSplit, CutsTheTextIntoFourFields) {
  ForEachModel([&](auto model) {
    using Model = decltype(model);
    for (const SplitCase& c : kSplitCases) {
      SCOPED_TRACE(testing::Message() << "case " << static_cast<int>(&c - kSplitCases) << " " << NameOf<Model>());
      Reset(stage_test::kEnglish);
      auto& line = OneLine<Model>(L"LD", c.text);
      SplitPrg<Model>();
      // filled ends as the index of the last non-empty expected field. Fixed models set only that
      // many operand strings, while heap models set all four.
      int filled = 0;
      for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(Field<Model>(line, k), c.field[k - 1]) << "field " << k;
        if (c.field[k - 1][0] != L'\0') filled = k;
      }
      for (int k = 1; k <= (Model::kHeap ? 4 : filled); ++k) {
        EXPECT_EQ(Str<Model>(line, k), c.field[k - 1]) << "string " << k;
      }
      EXPECT_EQ(ErrorSum(), 0);
    }
  });
}

// A text as long as the fixed copy takes: every field holds whatever part of it is cut there.
TEST_F(OprndSplit, FieldsHoldTheLongestText) {
  // Each text is 223 + 2 = 225 characters, the length asserted against kOprndComChLimit, so
  // nothing is cut off before the split.
  const std::wstring a(223, L'A');
  struct Case {
    std::wstring text;
    std::wstring field[4];
  };
  const Case cases[] = {
      {a + L"BC", {a + L"BC", L"", L"", L""}},
      {L"GR1," + a.substr(2), {L"GR1,", a.substr(2), L"", L""}},
      {L"A,B,C," + a.substr(4), {L"A,", L"B,", L"C,", a.substr(4)}},
      {L"GR1,='" + a.substr(5) + L"'", {L"GR1,", L"='" + a.substr(5) + L"'", L"", L""}},
  };
  ForEachModel([&](auto model) {
    using Model = decltype(model);
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "case " << static_cast<int>(&c - cases) << " " << NameOf<Model>());
      ASSERT_EQ(c.text.size(), static_cast<size_t>(kOprndComChLimit));
      Reset(stage_test::kEnglish);
      auto& line = OneLine<Model>(L"LD", c.text);
      SplitPrg<Model>();
      for (int k = 1; k <= 4; ++k) EXPECT_EQ(Field<Model>(line, k), c.field[k - 1]) << "field " << k;
      EXPECT_EQ(ErrorSum(), 0);
    }
  });
}

// Only the fixed models are tested. Every operand string starts as "old" and every field as twelve
// 'j' characters. The split must copy just the operands it cut, leave later strings as "old" and
// empty later fields.
TEST_F(OprndSplit, FixedSplitCopiesExactlyTheOperandsCut) {
  struct Case {
    const wchar_t* text;
    const wchar_t* str[4];  // the operand strings after the split ("old" where untouched)
  };
  const Case cases[] = {
      {L"GR1,A", {L"GR1,", L"A", L"old", L"old"}},
      {L"GR1,A,GR2", {L"GR1,", L"A,", L"GR2", L"old"}},
      {L"A,B,C,D", {L"A,", L"B,", L"C,", L"D"}},
      {L"GR1,", {L"GR1,", L"old", L"old", L"old"}},
      {L"GR1,='AB", {L"GR1,", L"='AB", L"old", L"old"}},  // the faulty operand keeps what was cut
      {L"", {L"old", L"old", L"old", L"old"}},
  };
  auto run = [&](auto model) {
    using Model = decltype(model);
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "case " << static_cast<int>(&c - cases) << " " << NameOf<Model>());
      Reset(stage_test::kEnglish);
      auto& line = OneLine<Model>(L"LD", c.text);
      for (int k = 0; k < 4; ++k) {  // an operand left unterminated would show the junk behind it
        line.OprndStr[k] = To<Model>(L"old");
        // Field k is given a terminated junk text, so a field the split fails to terminate or
        // empty would show it.
        auto* junk = line.OprndChH.Room(k, 13);
        for (int j = 0; j < 12; ++j) junk[j] = 'j';
        junk[12] = 0;
      }
      console::Capture cap;
      SplitPrg<Model>();
      for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(Str<Model>(line, k), c.str[k - 1]) << "string " << k;
        const std::wstring field = c.str[k - 1] == std::wstring(L"old") ? L"" : c.str[k - 1];
        EXPECT_EQ(Field<Model>(line, k), field) << "field " << k;  // the fields after them are emptied
      }
    }
  };
  run(ModelNW{});
  run(ModelNA{});
}

// A DC line keeps its fields and strings empty in every model.
TEST_F(OprndSplit, DcLinesAreNeverCut) {
  ForEachModel([&](auto model) {
    using Model = decltype(model);
    SCOPED_TRACE(NameOf<Model>());
    Reset(stage_test::kEnglish);
    auto& dc = OneLine<Model>(L"DC", L"1,2");
    SplitPrg<Model>();
    EXPECT_EQ(Field<Model>(dc, 1), L"");
    EXPECT_EQ(Str<Model>(dc, 1), L"");
  });
}

// The text is placed straight into the buffer the split reads, so the outcome does not depend on
// whether the copy stage handles a line without a word. Heap models leave such a line uncut, while
// fixed models cut it.
TEST_F(OprndSplit, LinesWithoutWordAreCutOnlyInTheFixedPipelines) {
  ForEachModel([&](auto model) {
    using Model = decltype(model);
    using Char = typename Model::Char;
    SCOPED_TRACE(NameOf<Model>());
    Reset(stage_test::kEnglish);
    auto& line = OneLine<Model>(L"", L"A,B");
    const typename Model::Text text = To<Model>(L"A,B");
    if constexpr (Model::kHeap) {
      line.OprndComChHP.Allocate(10);
      text.copy(line.OprndComChHP.Get(), text.size());
      line.OprndComChHP.Get()[text.size()] = Char(0);
      if constexpr (Model::kWide) operand20m15NWPCS(0);
      else operand20m15AP_CS(0);
      EXPECT_EQ(Field<Model>(line, 1), L"");
    } else {
      OprndComField(line).Assign(text, text.size());
      if constexpr (Model::kWide) SplitOperands4(0);
      else SplitOperands4A(0);
      EXPECT_EQ(Field<Model>(line, 1), L"A,");
    }
  });
}

// An empty heap text leaves field 1 as it was, and the split still copies it into OprndStrP[0].
TEST_F(OprndSplit, EmptyHeapTextLeavesTheFieldsAndCopiesThem) {
  SrcDataW& line = OneLine<ModelWP>(L"LD", L"GR1,A");
  std::wcscpy(line.OprndChHP[0].Buf.Get(), L"kept");
  line.OprndComChHP.Allocate(25);  // a buffer that holds the empty text
  operand20m15NWPCS(0);
  EXPECT_EQ(Field<ModelWP>(line, 1), L"kept");
  EXPECT_EQ(line.OprndStrP[0], L"kept");
}

// One unclosed literal case, with the text expected in field 2 after the cut.
struct FaultCase {
  const wchar_t* text;
  int lang;
  int fault;  // 1 closed but followed by something else, 2 not closed
  const wchar_t* field2;
};

// The message after the quoted text, by cutter (wide NW, narrow NA) and fault.
const char* const kJpnMessage[2] = {u8": リテラル文字定数が正しく閉じていない。 ", u8": リテラル文字定数が正しく閉じていない。"};
// Row 0 is the wide cutter and row 1 the narrow one, with columns by fault kind.
const char* const kEnuMessage[2][2] = {
    {": A literal charcter constant is not correctly closed. ",
     ": The literal string constant is not correctly closed. "},
    {": The literal charcter constant is not correctly closed. ",
     ": A literal character constant is not correctly closed. "},
};

// The report is the severity head, the quoted text and the message. It counts one error and leaves
// field 1 and the cut part in field 2. Wide models also file one TMsgRecW of kind 100 for the
// line; narrow ones file none.
TEST_F(OprndSplit, UnclosedLiteralIsReportedAndCounted) {
  const FaultCase cases[] = {
      {L"GR1,='AB'C", stage_test::kEnglish, 1, L"='AB"},
      {L"GR1,='AB", stage_test::kEnglish, 2, L"='AB"},
      {L"GR1,='AB'C", stage_test::kJapanese, 1, L"='AB"},
      {L"GR1,='It''", stage_test::kJapanese, 2, L"='It''"},
  };
  ForEachModel([&](auto model) {
    using Model = decltype(model);
    for (const FaultCase& c : cases) {
      SCOPED_TRACE(testing::Message() << "case " << static_cast<int>(&c - cases) << " " << NameOf<Model>());
      Reset(c.lang);
      auto& line = OneLine<Model>(L"LD", c.text);
      hand::AddLineOf<Model>(To<Model>(L"LD"), To<Model>(L"GR2,B"));  // after the END line: not visited
      console::Capture cap;
      SplitPrg<Model>();
      const std::string quoted = " \"" + WStrToStr(c.text) + "\" ";
      const std::string message =
          c.lang == stage_test::kJapanese ? kJpnMessage[c.fault - 1] : kEnuMessage[Model::kWide ? 0 : 1][c.fault - 1];
      const std::string head = c.lang == stage_test::kJapanese ? u8"エラー： 2 行目： " : "Error : line 2: ";
      EXPECT_EQ(cap.Text(), head + quoted + message + "\n");
      EXPECT_EQ(pCorrectScode->ErrorKazu, 1);
      EXPECT_EQ(Field<Model>(line, 1), L"GR1,");
      EXPECT_EQ(Field<Model>(line, 2), c.field2);
      if constexpr (Model::kWide) {
        ASSERT_EQ(Collected().size(), 1u);
        const TMsgRecW& rec = Collected().front();
        const std::wstring quotedW = L" \"" + std::wstring(c.text) + L"\" ";
        EXPECT_EQ(rec.KindCode, 100);
        EXPECT_EQ(rec.LineIndex, 1);
        EXPECT_EQ(rec.SevWord, c.lang == stage_test::kJapanese ? L"エラー： " : L"Error: ");
        EXPECT_EQ(rec.Token, quotedW);
        EXPECT_EQ(rec.TextLine[0], quotedW + codec::Utf8ToUtf16Lossy(message));
        EXPECT_EQ(rec.TextLine[1], L"");
      } else {
        EXPECT_TRUE(Collected().empty());
      }
    }
  });
}

TEST_F(OprndSplit, FaultyLineStopsOnlyItsOwnCut) {
  // The split goes on with the next line; the stage loop then stops on the counted error. The
  // literal checks before the split look at the first literal of a line only, so an open second
  // literal is the first fault the split meets.
  using stage_test::Pipe;
  // The second literal of the first LD line is left open.
  const wchar_t* src = L"P START\n LD GR1,='A',='BC\n LD GR2,B\n RET\n END\n";
  for (Pipe pipe : {Pipe::WP, Pipe::NW, Pipe::AP, Pipe::NA}) {
    const bool heap = pipe == Pipe::WP || pipe == Pipe::AP;
    SCOPED_TRACE(testing::Message() << "pipe " << static_cast<int>(pipe));
    Reset(stage_test::kEnglish);
    {
      console::Capture quiet;
      ASSERT_EQ(Prepare(src, stage_test::kRowLabels - 1, pipe), 0);
    }
    pMsgList->ClearMsgLists();  // what the file stages filed
    console::Capture cap;
    // The stage loop stops at the split row for heap pipes and at the operand buffer row for fixed
    // ones.
    EXPECT_EQ(RunProgramStages(stage_test::kRowSecondPass, pipe),
              heap ? stage_test::kRowOprndSplit : stage_test::kRowOprndBuffers);
    EXPECT_EQ(pCorrectScode->ErrorKazu, 1);
    const std::string report = cap.Text();
    EXPECT_EQ(report.rfind("Error : line 2:  \"GR1,='A',='BC\" : ", 0), 0u) << report;  // the split's report alone
    // A single newline at the end means a single report line.
    EXPECT_EQ(report.find('\n'), report.size() - 1) << report;
    EXPECT_EQ(Collected().size(), IsNarrow(pipe) ? 0u : 1u);
    auto field = [&](size_t i, int k) {
      return FieldOf(pipe, i,
                     [&](auto& line) { return heap ? line.OprndChHP[k - 1].Buf.Get() : line.OprndChH[k - 1]; });
    };
    // The open literal stays in field 3 as cut, and the next line is cut and its string copied as
    // usual.
    EXPECT_EQ(field(1, 2), L"='A',");
    EXPECT_EQ(field(1, 3), L"='BC");
    EXPECT_EQ(field(2, 1), L"GR2,");
    EXPECT_EQ(field(2, 2), L"B");
    EXPECT_EQ(FieldOf(pipe, 2, [&](auto& line) { return (heap ? line.OprndStrP[1] : line.OprndStr[1]).c_str(); }),
              L"B");
  }
}

TEST_F(OprndSplit, LineWithoutRoomInItsOperandBuffersIsSkipped) {
  auto run = [&](auto model, auto newOprnd2, auto newOprnd3) {
    using Model = decltype(model);
    SCOPED_TRACE(NameOf<Model>());
    Reset(stage_test::kEnglish);
    hand::AddStartProgramOf<Model>({{L"LD", L"GR1,A"}, {L"ST", L"GR2,B"}});
    SplitPrg<Model>();  // once with room
    newOprnd3(LineOf<Model>(1), 0, typename Model::Text());  // as after a failed allocation
    newOprnd2(LineOf<Model>(2), 3, typename Model::Text());  // smaller than the text
    for (int i = 1; i <= 2; ++i) LineOf<Model>(i).OprndStrP[0].clear();
    console::Capture cap;
    if constexpr (Model::kWide) EXPECT_EQ(operand20m15NWPCS(0), 0);
    else EXPECT_EQ(operand20m15AP_CS(0), 0);
    EXPECT_EQ(cap.Text(),
              "Prg Error: line=1: the operand buffers are missing or too small. \n"
              "Prg Error: line=2: the operand buffers are missing or too small. \n");
    EXPECT_EQ(pCorrectScode->ErrorKazu, 2);
    EXPECT_EQ(Str<Model>(LineOf<Model>(1), 1), L"");
    EXPECT_EQ(Str<Model>(LineOf<Model>(2), 1), L"");
  };
  run(ModelWP{}, NewOprnd2ChHP_WSD, NewOprnd3ChHP_WSD);
  run(ModelAP{}, NewOprnd2ChHP_ASD, NewOprnd3ChHP_ASD);
}

// An operand number of 5 or 0, or a null line pointer, makes the cutter return 1. A valid call
// cuts "A," or "A", moves k to 2 and leaves r at 2, just past the separator.
TEST_F(OprndSplit, CuttersRefuseAnOperandNumberOutsideOneToFour) {
  wchar_t src[] = L"A,B";
  wchar_t f1[8] = L"", f2[8] = L"", f3[8] = L"", f4[8] = L"";
  wchar_t* texts[5] = {src, f1, f2, f3, f4};
  int k = 5;
  unsigned w = 0, r = 0;
  EXPECT_EQ(ExtractOprnd5NW(*pCorrectScode, 0, texts, &k, &w, &r), 1);
  k = 1;
  EXPECT_EQ(ExtractOprnd5NW(*pCorrectScode, 0, texts, &k, &w, &r), 0);
  EXPECT_EQ(std::wstring(f1), L"A,");
  EXPECT_EQ(k, 2);
  EXPECT_EQ(r, 2u);

  char srcA[] = "A B";
  char g1[8] = "", g2[8] = "", g3[8] = "", g4[8] = "";
  char* textsA[5] = {srcA, g1, g2, g3, g4};
  unsigned line = 0;
  k = 0;
  w = r = 0;
  EXPECT_EQ(ExtractOprnd4NA(*pCorrectScode, &line, textsA, &k, &w, &r), 1);
  EXPECT_EQ(ExtractOprnd4NA(*pCorrectScode, nullptr, textsA, &k, &w, &r), 1);
  k = 1;
  EXPECT_EQ(ExtractOprnd4NA(*pCorrectScode, &line, textsA, &k, &w, &r), 0);
  EXPECT_STREQ(g1, "A");
  EXPECT_EQ(k, 2);
  EXPECT_EQ(r, 2u);
}

}  // namespace
