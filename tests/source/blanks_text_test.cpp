/*
 * Unit tests for the text steps that normalise operand text: the semicolon cut, TAB conversion,
 * blank collapsing, comma trimming, the special-group steps, the buffer forms working on
 * TCorrectScode, and the instruction-group checks. Most cases are written once in wide text, and
 * the second ExpectAll runs them again narrow through WStrToStr, so the two forms must agree. The
 * span runs from the first apostrophe to the last. Within it, TABs, blank runs and blanks beside
 * commas are kept, while the special-group steps ignore it.
 */
#include "source/blanks_text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <cwchar>
#include <memory>
#include <string>

#include "common/correct_scode.h"
#include "common/globals.h"
#include "common/text_utils.h"
#include "source/blanks_opgroups.h"

namespace {

// An input and its expected output; narrow cases convert both with WStrToStr.
struct TextCase {
  const wchar_t* in;
  const wchar_t* out;
};

using WideFn = std::wstring (*)(std::wstring);
using NarrowFn = std::string (*)(std::string);

void ExpectAll(WideFn fn, std::initializer_list<TextCase> cases) {
  for (const TextCase& c : cases) {
    // The index comes from the position of the case in the list, so a failure names the case.
    SCOPED_TRACE(testing::Message() << "case " << static_cast<int>(&c - cases.begin()));
    EXPECT_EQ(fn(c.in), c.out);
  }
}
// The narrow form on the same texts, as CP932.
void ExpectAll(WideFn fn, NarrowFn fnA, std::initializer_list<TextCase> cases) {
  // The wide cases run first, then the narrow function on the converted input, compared with the
  // converted output.
  ExpectAll(fn, cases);
  for (const TextCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "narrow case " << static_cast<int>(&c - cases.begin()));
    EXPECT_EQ(fnA(WStrToStr(c.in)), WStrToStr(c.out));
  }
}

TEST(BlanksText, CutAtSemicolonIgnoresApostrophes) {
  // The cut ignores apostrophes: "'A;B'" ends at the first ';' and gives "'A".
  ExpectAll(CutAtSemicolonStrW, CutAtSemicolonStrA,
            {{L"BUF,LEN;rest", L"BUF,LEN"}, {L"'A;B'", L"'A"}, {L";note", L""}, {L"BUF", L"BUF"}, {L"", L""}});
}

TEST(BlanksText, TabsBecomeBlanksOnlyOutsideTheSpan) {
  // A lone apostrophe is both first and last, so the span is empty and the TAB after it becomes a
  // blank.
  ExpectAll(TabToBlankStrW, TabToBlankStrA, {{L"\tGR1,\tA\t", L" GR1, A "},
                             {L"\t'A\tB'\t,\t3", L" 'A\tB' , 3"},
                             {L"'A'\t,\t'B'", L"'A'\t,\t'B'"},  // between two constants: inside the span
                             {L"'A\tB", L"'A B"},               // one apostrophe is first and last
                             {L"", L""}});
}

TEST(BlanksText, BlankRunsCollapseOnlyOutsideTheSpan) {
  ExpectAll(CollapseBlankStrW, CollapseBlankStrA,
            {{L"GR1,   A  B", L"GR1, A B"},
             {L"A  'x  y'  B", L"A 'x  y' B"},
             {L"'A'  ,  'B'", L"'A'  ,  'B'"},
             {L"  ", L" "},
             {L"\u3000\u3000A  \u30bd", L"\u3000\u3000A \u30bd"},  // full-width blanks are not blanks here
             {L"", L""}});
}

TEST(BlanksText, BlanksNextToCommasOutsideTheSpanGo) {
  // The wide step trims around every comma outside the span, including text before the first
  // apostrophe and text without any.
  ExpectAll(TrimBlankAroundCommaW, {{L"'A, B' , 3", L"'A, B',3"},
                                    {L"'A', 'B'", L"'A', 'B'"},
                                    {L"'A' , 'B' , 3", L"'A' , 'B',3"},
                                    // Before the first apostrophe and without apostrophes too.
                                    {L"1 , 'A'", L"1,'A'"},
                                    {L"GR1 , GR2", L"GR1,GR2"},
                                    {L"A  ,  B", L"A,B"},
                                    {L"A B", L"A B"},
                                    {L"", L""}});
}

TEST(BlanksText, NarrowCommaStepReachesOnlyBehindTheSpan) {
  ExpectAll(TrimBlankAroundCommaW, {{L"GR1 , GR2", L"GR1,GR2"}});  // the wide step, for contrast
  // The narrow step trims only after the last apostrophe. Given "'A' , 'B' , 3 ,  X", the comma
  // inside the span keeps its blanks, while the later two lose theirs.
  const TextCase cases[] = {
      {L"'A, B' , 3", L"'A, B',3"},
      {L"'A', 'B'", L"'A', 'B'"},
      {L"'A' , 'B' , 3 ,  X", L"'A' , 'B',3,X"},
      // Before the first apostrophe, and without apostrophes, the text comes out unchanged.
      {L"1 , 'A'", L"1 , 'A'"},
      {L"GR1 , GR2", L"GR1 , GR2"},
      {L"'\u6f22\u5b57' , \u30bd", L"'\u6f22\u5b57',\u30bd"},
      {L"", L""},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << static_cast<int>(&c - cases));
    EXPECT_EQ(TrimBlankAroundCommaA(WStrToStr(c.in)), WStrToStr(c.out));
  }
}

TEST(BlanksText, SpecialGroupStepsTouchApostrophesToo) {
  ExpectAll(AllTabsToBlank<wchar_t>, {{L"\t'A\tB'\t", L" 'A B' "}});
  // A run of n blanks becomes ceil(n/2): 2 gives 1, 3 gives 2, 4 gives 2, and 5 gives 3. A single
  // blank stays, and apostrophes give no protection.
  ExpectAll(HalveBlankPairs<wchar_t>, {{L"A  B", L"A B"},
                                       {L"A   B", L"A  B"},
                                       {L"A    B", L"A  B"},
                                       {L"A     B", L"A   B"},
                                       {L"'x  y'", L"'x y'"},
                                       {L" ", L" "}});
}

TEST(BlanksText, NarrowBodiesAgreeWithTheWideOnes) {
  EXPECT_EQ(TrimBlankAroundComma<char>("'A, B' , 3"), "'A, B',3");
  EXPECT_EQ(CollapseBlankStr<char>("A  'x  y'  B"), "A 'x  y' B");
  EXPECT_EQ(TabToBlankStr<char>("\t'A\tB'\t"), " 'A\tB' ");
}

struct BufCase {
  const wchar_t* in;
  const wchar_t* out;
  int result;
};

// Only an unpaired apostrophe ("'AB" or "X '") makes the result 3 in these cases, and the text
// still comes out unchanged. Null arguments everywhere return 0.
TEST(BlanksText, CollapseBlankCopiesConstantsUnchanged) {
  const BufCase cases[] = {
      {L"A  'x  y'  B", L"A 'x  y' B", 0},
      {L"A\t\t B", L"A B", 0},
      {L"'It''s'   X", L"'It''s' X", 0},
      {L"'AB", L"'AB", 3},
      {L"X '", L"X '", 3},
      {L"", L"", 0},
  };
  for (const BufCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << static_cast<int>(&c - cases));
    wchar_t buf[40];
    std::wcscpy(buf, c.in);
    // In place: the third argument is null, and the source and destination are the same buffer.
    EXPECT_EQ(CollapseBlankW(pCorrectScode, buf, nullptr, buf), c.result);  // in place, as every caller
    EXPECT_STREQ(buf, c.out);
    wchar_t other[40] = L"zzzz";
    // Copy form with no TCorrectScode. The destination is prefilled with "zzzz", so a missing or
    // short copy shows in the comparison.
    EXPECT_EQ(CollapseBlankW(nullptr, c.in, buf, other), c.result);
    EXPECT_STREQ(other, c.out);
    std::string narrow = WStrToStr(c.in);
    EXPECT_EQ(CollapseBlankA(pCorrectScode, narrow.data(), nullptr, narrow.data()), c.result);
    EXPECT_STREQ(narrow.c_str(), WStrToStr(c.out).c_str());
  }
  EXPECT_EQ(CollapseBlankW(nullptr, nullptr, nullptr, nullptr), 0);
  EXPECT_EQ(CollapseBlankA(nullptr, nullptr, nullptr, nullptr), 0);
}

TEST(BlanksText, TrimBlankAroundCommaStrWorksOnTheWorkingBuffers) {
  // The cases show that a leading '=' leaves the text as it is. "1  ,2" loses only the blank that
  // touches the comma. Apostrophes give no protection here.
  const BufCase cases[] = {
      {L"1 , 2", L"1,2", 0},
      {L"1  ,2", L"1 ,2", 0},
      {L"1,\t\t2", L"1,2", 0},
      {L"=1 , 2", L"=1 , 2", 0},
      {L"1 ,2 ;c", L"1,2 ", 0},
      {L"GR1 , ='x , y' ;c", L"GR1,='x , y' ;c", 0},
      {L"'a , b'", L"'a,b'", 0},  // apostrophes are not considered
      {L"", L"", 0},
  };
  TCorrectScode& cs = *pCorrectScode;
  for (const BufCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << static_cast<int>(&c - cases));
    const size_t n = std::wcslen(c.in) + 1;
    // The working buffer holds the text and its terminator, and the function rewrites it in place.
    cs.wchMoziWH = std::make_unique<wchar_t[]>(n);
    std::wcscpy(cs.wchMoziWH.get(), c.in);
    EXPECT_EQ(TrimBlankAroundCommaStrW(&cs), c.result);
    EXPECT_STREQ(cs.wchMoziWH.get(), c.out);
    const std::string narrow = WStrToStr(c.in);
    cs.chMoziH = std::make_unique<char[]>(narrow.size() + 1);
    std::strcpy(cs.chMoziH.get(), narrow.c_str());
    EXPECT_EQ(TrimBlankAroundCommaStrA(&cs), c.result);
    EXPECT_STREQ(cs.chMoziH.get(), WStrToStr(c.out).c_str());
  }
  cs.wchMoziWH.reset();
  cs.chMoziH.reset();
  // With both buffers released, or with a null object, both forms return 0 and do nothing.
  EXPECT_EQ(TrimBlankAroundCommaStrW(&cs), 0);  // no working buffer
  EXPECT_EQ(TrimBlankAroundCommaStrA(&cs), 0);
  EXPECT_EQ(TrimBlankAroundCommaStrW(nullptr), 0);
  EXPECT_EQ(TrimBlankAroundCommaStrA(nullptr), 0);
}

TEST(BlanksText, InstructionGroupsCompareWholeWordsExactly) {
  struct Case {
    const wchar_t* word;
    bool jump, grAdr, noOprnd, special, callPushSvc;
  };
  // Only exact upper-case whole words match: "ld", "LDX", "L" and the empty word fall in no group.
  // RET and END count as both no-operand and special.
  const Case cases[] = {
      {L"JUMP", true, false, false, false, true},  {L"JOV", true, false, false, false, true},
      {L"LD", false, true, false, false, true},    {L"CPL", false, true, false, false, true},
      {L"CALL", false, false, false, false, true}, {L"SVC", false, false, false, false, true},
      {L"RET", false, false, true, true, false},   {L"END", false, false, true, true, false},
      {L"START", false, false, false, true, false}, {L"DS", false, false, false, true, false},
      {L"OUT", false, false, false, true, false},  {L"DC", false, false, false, false, false},
      {L"ld", false, false, false, false, false},  {L"LDX", false, false, false, false, false},
      {L"L", false, false, false, false, false},   {L"", false, false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << static_cast<int>(&c - cases));
    EXPECT_EQ(IsJumpOpW(c.word), c.jump);
    EXPECT_EQ(IsJumpOpA(WStrToStr(c.word)), c.jump);
    EXPECT_EQ(IsGrAdrOpW(c.word), c.grAdr);
    EXPECT_EQ(IsGrAdrOpA(WStrToStr(c.word)), c.grAdr);
    // The narrow combined check is compared with the special column, which in these cases already
    // includes every no-operand word.
    EXPECT_EQ(IsNoOprndOrSpecialOpA(WStrToStr(c.word)), c.special);
    EXPECT_EQ(IsNoOprndOpW(c.word), c.noOprnd);
    EXPECT_EQ(IsSpecialOpW(c.word), c.special);
    EXPECT_EQ(IsCallPushSvcOpW(c.word), c.callPushSvc);
  }
}

}  // namespace
