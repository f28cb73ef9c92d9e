#include "source/comments_cut.h"

#include <gtest/gtest.h>

#include <vector>

#include "stage_fixture.h"

namespace {

using stage_test::StageFixture;

class CommentCut : public StageFixture {};

TEST_F(CommentCut, DriversCutDropsCommentsOutsideConstantsBeforeEnd) {
  Prepare(L"PRG\tSTART\n"
          L"\tDC\t';'\t;semicolon constant\n"
          L"\tDC\t'it''s;x' ;doubled apostrophe\n"
          L"\tLD\tGR1,='A ;one apostrophe\n"
          L"\tNOP;glued\n"
          L"\tEND\t;not visited\n",
          stage_test::kRowLabels - 1);
  ASSERT_EQ(pBasicData->vecPrgW.size(), 1u);
  EXPECT_EQ(LineW(1).WorkStr, L" DC ';' ");
  EXPECT_EQ(LineW(2).WorkStr, L" DC 'it''s;x' ");
  EXPECT_EQ(LineW(3).WorkStr, L" LD GR1,='A ;one apostrophe");
  EXPECT_EQ(LineW(4).WorkStr, L" NOP");
  EXPECT_EQ(LineW(5).WorkStr, L" END ;not visited");
  EXPECT_EQ(LineW(1).CommentStr, L"");
}

TEST_F(CommentCut, DriversCutVisitsOnlyTheNamedProgram) {
  Prepare(L"A START\n NOP ;a\n END\nB START\n NOP ;b\n END\n", stage_test::kRowLabels - 1);
  ASSERT_EQ(pBasicData->vecPrgW.size(), 2u);
  EXPECT_EQ(LineW(1).WorkStr, L" NOP ");
  EXPECT_EQ(LineW(4).WorkStr, L" NOP ");
  LineW(4).WorkStr = L" NOP ;again";
  EXPECT_EQ(CutCommentPrgW(0), 0);
  EXPECT_EQ(LineW(4).WorkStr, L" NOP ;again");
  // A program that does not exist, or whose lines lie outside the store, changes nothing.
  EXPECT_EQ(CutCommentPrgW(2), 0);
  EXPECT_EQ(CutCommentPrgW(-1), 0);
  AddProgram(4, 99);
  EXPECT_EQ(CutCommentPrgW(2), 0);
  EXPECT_EQ(LineW(4).WorkStr, L" NOP ");
}

struct SplitCase {
  const wchar_t* work;
  const wchar_t* workAfter;
  const wchar_t* commentAfter;
};

TEST_F(CommentCut, SecondSplitInTheStageLoop) {
  const SplitCase cases[] = {
      {L"GR1,A;x'y", L"GR1,A", L";x'y"},       // comment holding an apostrophe
      {L"'A';c", L"'A'", L";c"},               // the only semicolon follows the last apostrophe
      {L"'A';c;d", L"'A';c;d", L""},           // two of them: no split
      {L"';'", L"';'", L""},                   // inside a constant
      {L"x;'a';b", L"x", L";'a';b"},           // first semicolon before every apostrophe
      {L";'a'", L"", L";'a'"},
      {L"'A'", L"'A'", L""},
      {L"GR1", L"GR1", L""},
      {L"", L"", L""},
  };
  LoadW(L" START\nline\n END\n");
  AddProgram(0, 2);
  for (const SplitCase& c : cases) {
    LineW(1).WorkStr = c.work;
    LineW(1).CommentStr.clear();
    EXPECT_EQ(CutCommentPrgW2(0), 0);
    EXPECT_EQ(LineW(1).WorkStr, c.workAfter) << "case " << &c - cases;
    EXPECT_EQ(LineW(1).CommentStr, c.commentAfter) << "case " << &c - cases;
  }
  LineW(2).WorkStr = L"'A';c";
  CutCommentPrgW2(0);
  EXPECT_EQ(LineW(2).WorkStr, L"'A';c");  // END is not visited
}

TEST(CommentCutValue, CutsAtTheCommentSemicolon) {
  const std::pair<const wchar_t*, const wchar_t*> cases[] = {
      {L"", L""},
      {L"GR1,A", L"GR1,A"},
      {L"GR1,A ;c", L"GR1,A "},
      {L"'a;b' ;c", L"'a;b' "},
      {L"'a' ;x ;y", L"'a' "},
      {L";'a'", L""},
      {L"'a;b'", L"'a;b'"},
      {L"x'a;", L"x'a"},
  };
  for (const auto& c : cases) EXPECT_EQ(CutCommentStrW(c.first), c.second) << "text " << &c - cases;
}

TEST(CommentCutInPlace, EndsTheBufferAtTheFirstSemicolonOutsideConstants) {
  struct Case {
    const wchar_t* text;
    int result;
    const wchar_t* after;
  };
  const Case cases[] = {
      {L"", 0, L""},
      {L"AB;C", 3, L"AB"},
      {L"'A';B", 4, L"'A'"},
      {L"'A'", 3, L"'A'"},
      {L"'A;B", 4, L"'A;B"},  // constant not closed: unchanged
      {L"'it''s';x", 8, L"'it''s'"},
      {L"AB", 2, L"AB"},
      {L"'';x", 3, L"''"},
  };
  for (const Case& c : cases) {
    std::vector<wchar_t> buf(c.text, c.text + std::wstring(c.text).size() + 1);
    EXPECT_EQ(CutCommentW(buf.data()), c.result) << "text " << &c - cases;
    EXPECT_EQ(std::wstring(buf.data()), c.after) << "text " << &c - cases;
  }
  EXPECT_EQ(CutCommentW(nullptr), 0);
}

}  // namespace
