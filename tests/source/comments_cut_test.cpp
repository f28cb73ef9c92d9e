/*
 * Checks the comment cuts made before the label row. The drivers run by Prepare strip a comment
 * that lies outside any character constant. The second split, CutCommentPrgW2 or ApostCommentPrgA,
 * moves such a comment into CommentStr. CutCommentStrW, CutCommentA, CutCommentW and
 * CutCommentLenA cut a single text. The narrow char-array rows are run through RunRowN and
 * CutCommentChH. The drivers and both splits work on the lines of one program and leave its END
 * line alone.
 */
#include "source/comments_cut.h"

#include <gtest/gtest.h>

#include <iterator>
#include <utility>
#include <vector>

#include "stage_fixture.h"

namespace {

using stage_test::Pipe;
using stage_test::StageFixture;

class CommentCut : public StageFixture {};

TEST_F(CommentCut, DriversCutDropsCommentsOutsideConstantsBeforeEnd) {
  for (Pipe pipe : {Pipe::WP, Pipe::NA}) {
    Reset(stage_test::kEnglish);
    Prepare(L"PRG\tSTART\n"
            L"\tDC\t';'\t;semicolon constant\n"
            L"\tDC\t'it''s;x' ;doubled apostrophe\n"
            L"\tLD\tGR1,='A ;one apostrophe\n"
            L"\tNOP;glued\n"
            L"\tEND\t;not visited\n",
            stage_test::kRowLabels - 1, pipe);
    auto work = [pipe](size_t i) { return FieldOf(pipe, i, [](auto& l) { return l.WorkStr; }); };
    // Tabs come out as single blanks. The semicolon inside ';' and inside the doubled-apostrophe
    // constant is kept, while the comment after each closed constant is dropped.
    EXPECT_EQ(work(1), L" DC ';' ");
    EXPECT_EQ(work(2), L" DC 'it''s;x' ");
    // An odd number of apostrophes leaves the constant open, so nothing after it counts as a
    // comment and the line stays whole.
    EXPECT_EQ(work(3), L" LD GR1,='A ;one apostrophe");
    EXPECT_EQ(work(4), L" NOP");
    // The END line is not visited and keeps its comment.
    EXPECT_EQ(work(5), L" END ;not visited");
    // The dropped comment is not kept in CommentStr either.
    EXPECT_EQ(FieldOf(pipe, 1, [](auto& l) { return l.CommentStr; }), L"");
  }
  ASSERT_EQ(pBasicData->vecPrgA.size(), 1u);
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

// Where the narrow split differs, its result stands in the last two columns.
struct SplitCase {
  const wchar_t* work;
  const wchar_t* workAfter;
  const wchar_t* commentAfter;
  const wchar_t* workAfterA = nullptr;
  const wchar_t* commentAfterA = nullptr;
};

TEST_F(CommentCut, SecondSplitInTheStageLoop) {
  // In these rows the wide split cuts at the first semicolon when no apostrophe precedes it, or at
  // the one semicolon after the last apostrophe. With two such semicolons, as in 'A';c;d, it
  // leaves the text whole.
  const SplitCase cases[] = {
      {L"GR1,A;x'y", L"GR1,A", L";x'y"},  // comment holding an apostrophe
      {L"'A';c", L"'A'", L";c"},          // the only semicolon follows the last apostrophe
      {L"';'", L"';'", L""},              // inside a constant
      // More than one semicolon: the narrow split takes the last one after the last apostrophe.
      {L"'A';c;d", L"'A';c;d", L"", L"'A';c", L";d"},
      {L"x;'a';b", L"x", L";'a';b", L"x;'a'", L";b"},
      {L"x;'a'", L"x", L";'a'"},  // first semicolon before every apostrophe
      {L";'a'", L"", L";'a'"},
      {L"'A'", L"'A'", L""},
      {L"GR1", L"GR1", L""},
      {L"", L"", L""},
  };
  for (Pipe pipe : {Pipe::WP, Pipe::NA}) {
    Load(L" START\nline\n END\n", pipe);
    AddProgram(0, 2, pipe);
    // The wide pipe runs CutCommentPrgW2 and the narrow one runs ApostCommentPrgA, each over
    // program 0.
    auto runSplit = [pipe] { EXPECT_EQ(pipe == Pipe::WP ? CutCommentPrgW2(0) : ApostCommentPrgA(0), 0); };
    for (const SplitCase& c : cases) {
      SetFieldOf(pipe, 1, c.work, [](auto& l, auto t) { l.WorkStr = t; });
      // CommentStr is cleared for each case because the split writes the cut part there.
      SetFieldOf(pipe, 1, L"", [](auto& l, auto t) { l.CommentStr = t; });
      runSplit();
      // own is true only where the narrow result differs and has its own columns.
      const bool own = pipe == Pipe::NA && c.workAfterA != nullptr;
      EXPECT_EQ(FieldOf(pipe, 1, [](auto& l) { return l.WorkStr; }), own ? c.workAfterA : c.workAfter)
          << "case " << &c - cases;
      EXPECT_EQ(FieldOf(pipe, 1, [](auto& l) { return l.CommentStr; }), own ? c.commentAfterA : c.commentAfter)
          << "case " << &c - cases;
    }
    SetFieldOf(pipe, 2, L"'A';c", [](auto& l, auto t) { l.WorkStr = t; });
    runSplit();
    EXPECT_EQ(FieldOf(pipe, 2, [](auto& l) { return l.WorkStr; }), L"'A';c");  // END is not visited
  }
}

TEST_F(CommentCut, ValueCutsAtTheCommentSemicolon) {
  // The result is the text before the first semicolon outside a closed constant. In x'a; the open
  // constant does not protect the semicolon, so the result is x'a. CutCommentA must make the same
  // cut on the CP932 form.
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
  for (const auto& c : cases) {
    EXPECT_EQ(CutCommentStrW(c.first), c.second) << "text " << &c - cases;
    EXPECT_EQ(CutCommentA(Cp932(c.first)), Cp932(c.second)) << "text " << &c - cases;
  }
}

TEST_F(CommentCut, InPlaceCutEndsTheBufferAtTheFirstSemicolonOutsideConstants) {
  struct Case {
    const wchar_t* text;
    int result;
    const wchar_t* after;
  };
  // CutCommentW ends the buffer at the semicolon and returns its index plus one: in AB;C the
  // semicolon is at 2, so it returns 3 and leaves AB. With no cut it returns the length, as in
  // 'A;B, whose open constant keeps the semicolon and gives 4.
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
    // The copy includes the terminating zero, since the function ends the string inside this
    // buffer.
    std::vector<wchar_t> buf(c.text, c.text + std::wstring(c.text).size() + 1);
    EXPECT_EQ(CutCommentW(buf.data()), c.result) << "text " << &c - cases;
    EXPECT_EQ(std::wstring(buf.data()), c.after) << "text " << &c - cases;
    const std::string narrow = Cp932(c.text);
    std::vector<char> bufA(narrow.c_str(), narrow.c_str() + narrow.size() + 1);
    EXPECT_EQ(CutCommentLenA(bufA.data()), c.result) << "text " << &c - cases;
    EXPECT_EQ(std::string(bufA.data()), Cp932(c.after)) << "text " << &c - cases;
  }
  // A null buffer returns 0 in both forms.
  EXPECT_EQ(CutCommentW(nullptr), 0);
  EXPECT_EQ(CutCommentLenA(nullptr), 0);
}

// Char-array rows: a code row keeps a semicolon after its first apostrophe or '='; a DC/DS row
// (up to END) one after its first apostrophe.
TEST_F(CommentCut, CharRowsOfTheProgram) {
  ASSERT_EQ(PrepareN(u8"PRG START ;p\n"
                     u8" LD GR1,='A;B' ;c\n"
                     u8" LD GR1,=3 ;c\n"
                     u8" LD GR1,A ;c\n"
                     u8"=X ;c\n"
                     u8" RET;c\n"
                     u8"D DC 3 ;c\n"
                     u8"E DC ';' ;c\n"
                     u8"'DC ;c\n"
                     u8"F DS 1=;c\n"
                     u8" END ;e\n"
                     u8"Q START ;q\n"
                     u8" END\n",
                     stage_test::kRowNLabels),
            0);
  // Index 6 is D DC 3, so the DC/DS rule applies from that line on.
  pCorrectScode->PrgDataLine[0] = 6;  // the first DC line, as the word pass finds it
  EXPECT_EQ(RunRowN(stage_test::kRowNComments, 0), 0);
  // Rows 1, 2 and 4 keep their comments because of the '=', but in F DS 1= the '=' protects
  // nothing. Rows 7 and 8 keep theirs after an apostrophe. Row 11 belongs to program Q, which is
  // not run.
  const char* rows[] = {u8"PRG START ",   u8" LD GR1,='A;B' ;c", u8" LD GR1,=3 ;c", u8" LD GR1,A ",
                        u8"=X ;c",        u8" RET",              u8"D DC 3 ",       u8"E DC ';' ;c",
                        u8"'DC ;c",       u8"F DS 1=",           u8" END ",         u8"Q START ;q"};
  for (size_t i = 0; i < std::size(rows); ++i) EXPECT_EQ(LineN(i), rows[i]) << "row " << i;
  // Program indexes -1 and kPrgTableN both return 0.
  EXPECT_EQ(CutCommentChH(*pCorrectScode, -1), 0);
  EXPECT_EQ(CutCommentChH(*pCorrectScode, kPrgTableN), 0);
}

}  // namespace
