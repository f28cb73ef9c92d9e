#include "data/literal_check.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <string>
#include <vector>

#include "common/correct_scode.h"
#include "common/globals.h"
#include "common/msg_list.h"
#include "platform/console.h"
#include "source/stage_fixture.h"

namespace {

using stage_test::kEnglish;
using stage_test::kJapanese;
using stage_test::Pipe;

// The five members, each run on the stage loop of its pipeline.
enum class Member { WP, NW, AP, NA, N };
const Member kMembers[] = {Member::WP, Member::NW, Member::AP, Member::NA, Member::N};
const char* NameOf(Member m) {
  const char* const names[] = {"CkLiteral15NWP", "CkLiteral15NW", "CkLiteral15AP", "CkLiteralNA", "CkLiteralN"};
  return names[static_cast<int>(m)];
}
Pipe PipeOf(Member m) {
  const Pipe pipes[] = {Pipe::WP, Pipe::NW, Pipe::AP, Pipe::NA, Pipe::WP};
  return pipes[static_cast<int>(m)];
}

class LiteralCheck : public stage_test::StageFixture {
 protected:
  // The source through the rows before the literal row of the member's loop (a stop there does
  // not matter: the fields are made in row 2), then the member alone. Returns the errors it
  // counted; `result` gets its result, the console what it printed.
  static int RunMember(Member m, const std::wstring& src, int* result = nullptr, std::string* printed = nullptr) {
    {
      console::Capture quiet;
      if (m == Member::N) PrepareN(Utf8(Cp932(src)), stage_test::kRowNComments);
      else Prepare(src, stage_test::kRowSigns, PipeOf(m));
    }
    const int before = pCorrectScode->ErrorKazu;
    console::Capture cap;
    int r = 0;
    switch (m) {
      case Member::WP: r = CkLiteral15NWP(*pCorrectScode, 0); break;
      case Member::NW: r = CkLiteral15NW(*pCorrectScode, 0); break;
      case Member::AP: r = CkLiteral15AP(*pCorrectScode, 0); break;
      case Member::NA: r = CkLiteralNA(*pCorrectScode, 0); break;
      case Member::N: r = CkLiteralN(*pCorrectScode, 0); break;
    }
    if (result) *result = r;
    if (printed) *printed = cap.Text();
    return pCorrectScode->ErrorKazu - before;
  }
  // Operand k of line 1 as the split of the member's pipeline leaves it.
  static std::wstring OperandOf(Member m, int k) {
    const bool heap = m == Member::WP || m == Member::AP;
    if (IsNarrow(PipeOf(m))) {
      const char* p = heap ? LineA(1).OprndChHP[k - 1].Buf.Get() : LineA(1).OprndChH[k - 1];
      return p ? Wide(p) : L"(none)";
    }
    const wchar_t* p = heap ? LineW(1).OprndChHP[k - 1].Buf.Get() : LineW(1).OprndChH[k - 1];
    return p ? p : L"(none)";
  }
  static std::wstring OneLine(const std::wstring& operand) {
    return L"P START\n LD GR1," + operand + L"\n RET\n END\n";
  }
  // The operands of line 1 ("LD " and the operand text) after the operand split of the member's
  // pipeline: GR1 (with its comma), the literal, and nothing after it; no message, no error.
  static void ExpectGr1AndLiteral(const std::wstring& operands, const std::wstring& literal) {
    for (Member m : kMembers) {
      SCOPED_TRACE(testing::Message() << NameOf(m) << " " << std::string(operands.begin(), operands.end()));
      Reset(kEnglish);
      console::Capture cap;
      const std::wstring src = L"P START\n LD " + operands + L"\n RET\n END\n";
      std::wstring first, second, third;
      if (m == Member::N) {
        EXPECT_EQ(PrepareN(Utf8(Cp932(src)), stage_test::kRowNOprndSplit), 0);
        first = Wide(OprndN(1, 1));
        second = Wide(OprndN(1, 2));
        third = Wide(OprndN(1, 3));
      } else {
        EXPECT_EQ(Prepare(src, stage_test::kRowOprndSplit, PipeOf(m)), 0);
        first = OperandOf(m, 1);
        second = OperandOf(m, 2);
        third = OperandOf(m, 3);
      }
      EXPECT_EQ(first, L"GR1,");
      EXPECT_EQ(second, literal);
      EXPECT_TRUE(third.empty() || third == L"(none)") << std::string(third.begin(), third.end());
      EXPECT_EQ(ErrorSum(), 0);
      EXPECT_EQ(cap.Text(), "");
    }
  }
};

TEST_F(LiteralCheck, FormsOfWhatFollowsTheEqualSign) {
  struct Case {
    const wchar_t* operand;
    int pointerAndWide;  // errors of WP, NW and AP
    int na;
    int n;
  };
  const Case cases[] = {
      {L"=5", 0, 0, 0},        {L"= 5", 0, 0, 0},       {L"=-5", 0, 0, 0},      {L"=70000", 0, 0, 0},
      {L"=#00FF", 0, 0, 0},    {L"='A''B'", 0, 0, 0},   {L"='A;B',GR2", 0, 0, 0}, {L"=+5X", 0, 0, 0},
      {L"GR2", 0, 0, 0},       {L"=12A4", 1, 1, 1},     {L"=#12A", 1, 1, 1},    {L"=#12G4", 2, 2, 2},
      {L"=#1234G", 1, 1, 1},   {L"=#abcd", 1, 1, 2},    {L"=#G123", 1, 1, 2},   {L"=''", 1, 1, 1},
      {L"='ABC", 1, 1, 1},     {L"='AB'X", 1, 1, 1},    {L"='AB' ,X", 0, 0, 0}, {L"='", 1, 2, 2},
      {L"=LABEL", 1, 1, 1},    {L"=", 1, 1, 1},
      {L"=12;X", 0, 0, 1},  // the record pipelines cut the comment before; ';' ends no number
  };
  for (Member m : kMembers) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << NameOf(m) << " " << std::string(c.operand, c.operand + wcslen(c.operand)));
      Reset(kEnglish);
      int result = 0;
      const int errors = RunMember(m, OneLine(c.operand), &result);
      EXPECT_EQ(errors, m == Member::NA ? c.na : m == Member::N ? c.n : c.pointerAndWide);
      if (m != Member::N) {
        EXPECT_EQ(result, pCorrectScode->ErrorKazu > 0 ? -1 : 0);
      }
    }
  }
}

TEST_F(LiteralCheck, WhichFaultsEndTheMember) {
  struct Case {
    const wchar_t* src;
    int errors[5];  // WP, NW, AP, NA, N
  };
  const Case cases[] = {
      // No literal: the pointer and wide members stop; NA and N go on.
      {L"P START\n LD GR1,=LABEL\n LD GR2,=12A4\n END\n", {1, 1, 1, 2, 2}},
      // A character check that leaves errors stops WP and AP.
      {L"P START\n LD GR1,=''\n LD GR2,=12A4\n END\n", {1, 2, 1, 2, 2}},
      // Decimal and hexadecimal faults never stop a member.
      {L"P START\n LD GR1,=1X\n LD GR2,=#1\n END\n", {2, 2, 2, 2, 2}},
      // Lines left alone: DC and DS lines (in the char-array rows a '=' inside a constant) ...
      {L"P START\n RET\nX DC '1=2',=5\nY DS =1\n END\n", {0, 0, 0, 0, 0}},
      // ... and in the char-array rows a '=' after more than five blanks, TABs and commas.
      {L"P START\n LD GR1,A,B,C,D,=X\n END\n", {1, 1, 1, 1, 0}},
  };
  for (const Case& c : cases) {
    for (Member m : kMembers) {
      SCOPED_TRACE(testing::Message() << NameOf(m) << " case " << static_cast<int>(&c - cases));
      Reset(kEnglish);
      EXPECT_EQ(RunMember(m, c.src), c.errors[static_cast<int>(m)]);
    }
  }
}

TEST_F(LiteralCheck, ReportsInBothLanguages) {
  struct Case {
    Member m;
    int lang;
    const wchar_t* operand;
    const char* console;
    std::vector<std::wstring> filed;  // WP: the filed lines of its one report
    const wchar_t* token;             // WP: the filed token
  };
  const Case cases[] = {
      {Member::WP, kEnglish, L"= LBL",
       "Error : line 2:  \"GR1,=LBL\"  cannot be read as a literal. \n"
       " \"GR1,=LBL\"  cannot be regaraded as a label or an address constant. A literal can be described by "
       u8"attaching the equal sign (=)before a decimal　constant, a hexadecimal constant or a character constant.\n"
       u8"(Spec.of CASL2 　2.5 Machine Language Instructions)\n"
       "So a label is excluded from a literal.\n",
       {L" \"GR1,=LBL\"  cannot be read as a literal. ",
        L" \"GR1,=LBL\"  cannot be regaraded as a label or an address constant. ",
        L"A literal can be described by attaching the equal sign (=)before a decimal　constant, a hexadecimal "
        L"constant or a character constant.",
        L"(Spec.of CASL2 　2.5 Machine Language Instructions)", L"So a label is excluded from a literal."},
       L" \"GR1,=LBL\" "},
      {Member::WP, kJapanese, L"=LBL",
       u8"エラー： 2 行目： = と その直後の文字  \"GR1,=LBL\"  の組み合わせは、リテラルにもラベルにも読み取れない。\n"
       u8"リテラルは、一つの１０進定数、１６進定数　又は　文字定数の前に等号（＝）を付けて記述する。（CASL2言語の仕様   "
       u8"2.5 機械語命令）\n"
       u8"したがって、ラベルはリテラル定数としては使えない。\n",
       {L"= と その直後の文字  \"GR1,=LBL\"  の組み合わせは、リテラルにもラベルにも読み取れない。",
        L"リテラルは、一つの１０進定数、１６進定数　又は　文字定数の前に等号（＝）を付けて記述する。",
        L"（CASL2言語の仕様   2.5 機械語命令）", L"したがって、ラベルはリテラル定数としては使えない。"},
       L" \"GR1,=LBL\" "},
      {Member::WP, kEnglish, L"='AB",
       "Error : line 2:  \"GR1,='AB\"   The literal string constant is not correctly closed. \n"
       "A string constant starts with an apostrophe and end with another apostrophe. Two consecutive "
       "apostrophes('') is used as one apostrophe(') in a string constant.\n"
       "Spec. 2.3 (4): Apostrophes(') must be written twice consecutively.\n",
       {L" \"GR1,='AB\"   The literal string constant is not correctly closed. ",
        L"A string constant starts with an apostrophe and end with another apostrophe. Two consecutive "
        L"apostrophes('') is used as one apostrophe(') in a string constant.",
        L"Spec. 2.3 (4): Apostrophes(') must be written twice consecutively."},
       L" \"GR1,='AB\" "},
      {Member::WP, kJapanese, L"='AB",
       u8"エラー： 2 行目：  \"GR1,='AB\"   リテラル文字定数が正しく閉じていない。\n"
       u8"文字定数の中でアポストロフィ(')は2個続けて書く。（仕様　２．３（４））\n",
       {L" \"GR1,='AB\"   リテラル文字定数が正しく閉じていない。",
        L"文字定数の中でアポストロフィ(')は2個続けて書く。（仕様　２．３（４））"},
       L" \"GR1,='AB\" "},
      {Member::WP, kEnglish, L"=''",
       "Error : line 2: The length must be more than zero in a literal character constant. It is not allowed to be "
       "zero. \n",
       {L"The length must be more than zero in a literal character constant. It is not allowed to be zero. "},
       L""},
      {Member::WP, kJapanese, L"=''", u8"エラー： 2 行目： リテラルの文字数は１個以上必要です。０個は不可。\n",
       {L"リテラルの文字数は１個以上必要です。０個は不可。"},
       L""},
      {Member::AP, kEnglish, L"=LBL",
       "Error : line 2:  \"GR1,=LBL\"  cannot be read as a literal.  \"GR1,=LBL\"  cannot be regaraded as a label or "
       "an address constant. \n"
       "A literal can be described by attaching the equal sign (=)\n"
       u8"before a decimal　constant, a hexadecimal constant or a character constant.\n"
       u8"(Spec.of CASL2 　2.5 Machine Language Instructions)\n"
       "So a label is excluded from a literal.\n",
       {},
       nullptr},
      {Member::NA, kJapanese, L"='AB",
       u8"エラー： 2 行目：  \"GR1,='AB\" : リテラル文字定数が正しく閉じていない。文字定数の中でアポストロフィは二個続けて"
       u8"書く。\n",
       {},
       nullptr},
      {Member::NA, kJapanese, L"=''", u8"エラー： 2 行目： : リテラルの文字数は１個以上必要。０個は不可。\n", {}, nullptr},
      {Member::NW, kEnglish, L"=#1G",
       "Error : line 2: A hexadecimal number is written in 0-9 and A-F. \n"
       "Error : line 2: A hexadecimal number should be written in four letters. \n",
       {},
       nullptr},
      {Member::NW, kJapanese, L"=#1G",
       u8"エラー： 2 行目： リテラル16進定数は 0 - 9 の数字 と  A - F の英大文字を使う。\n"
       u8"エラー： 2 行目： リテラル16進定数は 4 桁で記述。\n",
       {},
       nullptr},
      {Member::AP, kEnglish, L"=1G", "Error : line 2: There is non-numeral letter in the literal decimal constant. \n",
       {},
       nullptr},
      {Member::AP, kJapanese, L"=1G", u8"エラー： 2 行目： リテラル10進定数に 数字以外の文字がある。\n", {}, nullptr},
      {Member::N, kEnglish, L"=LBL",
       "Error : line 2: = \" LD GR1,=LBL\"  cannot be read as a literal.  LD GR1,=LBL cannot be regaraded as an "
       "address constant or a label. \n"
       "A literal can be described by attaching the equal sign (=)\n"
       u8"before a decimal　constant, a hexadecimal constant or a character constant.\n"
       u8"(Spec.of CASL2 　2.5 Machine Language Instructions)\n"
       "So a label with an equal sigh is excluded from a literal.\n",
       {},
       nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << NameOf(c.m) << " case " << static_cast<int>(&c - cases));
    Reset(c.lang);
    std::string printed;
    RunMember(c.m, OneLine(c.operand), nullptr, &printed);
    EXPECT_EQ(printed, c.console);
    if (c.m != Member::WP) {
      EXPECT_TRUE(Collected().empty());
      continue;
    }
    ExpectOneError(1, c.lang == kJapanese ? L"エラー： " : L"Error: ", c.token, c.filed);
  }
}

// A blank after the '=' of a literal reaches the text the operand split reads.
TEST_F(LiteralCheck, BlankAfterEqualSignReachesTheOperandSplit) {
  ExpectGr1AndLiteral(L"GR1,= 12", L"=12");
  ExpectGr1AndLiteral(L"GR1, =\t#00FF", L"=#00FF");
  ExpectGr1AndLiteral(L"GR1,=  'A B'", L"='A B'");
}

// A literal written in the comment after a literal is part of the comment, signed or not.
TEST_F(LiteralCheck, LiteralInTheCommentAfterALiteral) {
  ExpectGr1AndLiteral(L"GR1,=-1 ; =0", L"=-1");
  ExpectGr1AndLiteral(L"GR1,=+1 ;=0X", L"=+1");
  ExpectGr1AndLiteral(L"GR1,=-1;=#12", L"=-1");
  ExpectGr1AndLiteral(L"GR1,=5 ; =-1", L"=5");
  ExpectGr1AndLiteral(L"GR1,=#FFFF ; =0", L"=#FFFF");
  ExpectGr1AndLiteral(L"GR1,='A' ; =0", L"='A'");
}

// A literal out of the 16-bit range is no fault of its form: every stage up to the DC/DS data lets
// it pass without a word, in both languages; the operand arrives whole.
TEST_F(LiteralCheck, LiteralOutOfRangePassesTheFormChecks) {
  for (int lang : {kEnglish, kJapanese}) {
    for (Pipe pipe : {Pipe::WP, Pipe::NA}) {
      SCOPED_TRACE(testing::Message() << "lang " << lang << " pipe " << static_cast<int>(pipe));
      EXPECT_EQ(ConsoleOfRun(lang, OneLine(L"=70000"), stage_test::kRowDcDsData, pipe), "");
      EXPECT_EQ(ErrorSum(), 0);
      EXPECT_EQ(FieldOf(pipe, 1, [](auto& line) { return line.OprndComStr.c_str(); }), L"GR1,=70000");
    }
    SCOPED_TRACE("char-array");
    EXPECT_EQ(ConsoleOfRunN(lang, u8"P START\n LD GR1,=70000\n RET\n END\n", stage_test::kRowNDcDsMemory), "");
    EXPECT_EQ(ErrorSum(), 0);
    EXPECT_EQ(OprndN(1, 2), "=70000");
  }
}

// A blank after the sign of a literal: the record pipelines refuse it in the sign check before
// the literal row; the char-array pipeline closes it up before its literal check, which lets it pass.
TEST_F(LiteralCheck, BlankAfterTheSignOfALiteral) {
  for (int lang : {kEnglish, kJapanese}) {
    for (Pipe pipe : {Pipe::WP, Pipe::NA}) {
      SCOPED_TRACE(testing::Message() << "lang " << lang << " pipe " << static_cast<int>(pipe));
      Reset(lang);
      console::Capture quiet;
      EXPECT_EQ(Prepare(OneLine(L"=- 5"), stage_test::kRowDcDsData, pipe), stage_test::kRowLiteralSigns);
      EXPECT_EQ(ErrorSum(), 1);
    }
    SCOPED_TRACE("char-array");
    EXPECT_EQ(ConsoleOfRunN(lang, u8"P START\n LD GR1,=- 5\n RET\n END\n", stage_test::kRowNDcDsMemory), "");
    EXPECT_EQ(ErrorSum(), 0);
    EXPECT_EQ(OprndN(1, 2), "=-5");
  }
}

}  // namespace
