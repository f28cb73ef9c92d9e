// Learner mistakes in the structure of a file, through the drivers' whole-file stages: what each
// pipeline prints in both languages, and what it counts.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "common/session_data.h"
#include "source/stage_fixture.h"

namespace {

using stage_test::Pipe;
using stage_test::StageFixture;

// Picks the pipeline a run goes through: the wide records, the narrow records or the char array,
// in the same order as the wp, na and n fields of Mistake.
enum class Where { WP, NA, N };

// One malformed source, the error count every pipeline must reach for it, and the exact console
// text of each pipeline; each text pair is indexed by language, 0 Japanese and 1 English, as the
// trace in the test reads it.
struct Mistake {
  const char* name;
  const char* src;
  // Expected ErrorSum after one run; the test adds one for the char array in the last-program
  // label case.
  int errors;
  // Japanese and English console, for the wide records, the narrow records and the char array.
  const char* wp[2];
  const char* na[2];
  const char* n[2];
};

// Program-count lines that stand before a later error; the wide Japanese one keeps a blank before
// the newline, and the char-array English one has its own wording.
#define WIDE_COUNT2_JPN u8"2 個のプログラムがある。 \n\n"
#define WIDE_COUNT2_ENU u8"There are 2 programs found in it.\n\n"
#define CHAR_COUNT2_JPN u8"2 個のプログラムがある。\n\n"
#define CHAR_COUNT2_ENU u8"There are 2 programs in it. (Assembler)\n\n"
// The argument is spliced before the file name in both lines; every use here passes "", so the
// lines name prog.cas exactly as Run sets it.
#define COUNTS_JPN(open) \
  u8"START アセンブラ命令 が ファイル(" open u8"prog.cas ) の中に全部で 2 個ある。 \n" \
  u8"END アセンブラ命令 が ファイル(" open u8"prog.cas ) の中に全部で 1 個ある。 \n"
#define COUNTS_ENU \
  u8"There are 2 START assembler instructions in prog.cas. \nThere are 1 END assembler instructions in prog.cas. \n"
// Block that the narrow-record and char-array expectations for the stray text carry before the
// error; the wide-record expectation has none.
#define WHERE_X u8"\nindexFirst=0\nindexLast=0\n1. [X]\n2. [X]\n3. size=1\n"
// The three Japanese sentences of the stray-text error; the record pipelines join them on one
// line, while the char array puts each on its own line.
#define STRAY_JPN u8"プログラムとプログラムの間にソースコードがある。"
#define STRAY2_JPN u8"END 命令と次のプログラムの STRAT 命令の間に不明の文字がある。"
#define STRAY3_JPN u8"コメント記号(;)を前置する、あるいは、削除する。"
// Starts with ": " so that it follows the quoted token directly; the wide expectation puts a
// newline before it, the narrow one does not.
#define STRAY_ENU                                                                                        \
  u8": There are some unknown string between two programs. There are some unknown string between END " \
  u8"and START. It should be deleted. Or a comment mark(;) is expected at the left side of the description.\n"
// Used both after the program count of the first-program case and as the repeated report of the
// last-program case in the char array.
#define NO_LABEL_ENU u8"Error : line 1: A label is expected at the left side of the START assembler instruction. \n"

// The order is fixed: WideMembersFileTheirReports picks entries 0, 3 and 6 by position, so
// inserting or moving an entry changes what that test checks.
const Mistake kMistakes[] = {
    {"no START",
     u8" LD GR1,A\n RET\nA DC 1\n END\n",
     1,
     {u8"エラー： START アセンブラ命令 が どこにもない。\n",
      u8"Error : START description is not found anywhere. \nSTART assembler instruction is expected. \n"},
     {u8"エラー： START アセンブラ命令 が どこにもない。\n",
      u8"Error : START description is not found anywhere. \nSTART assembler instruction is expected. \n"},
     {u8"エラー： START アセンブラ命令 が どこにもない。\n",
      u8"Error : START is not found anywhere. \nSTART assembler instruction is expected. \n"}},
    {"no END",
     u8"PRG START\n LD GR1,A\n RET\nA DC 1\n",
     1,
     {u8"エラー： END アセンブラ命令 が どこにもない。\n",
      u8"Error : END description is not found anywhere. \nEND assembler instruction is expected. \n"},
     {u8"エラー： END アセンブラ命令 が どこにもない。\n",
      u8"Error : END description is not found anywhere. \nEND assembler instruction is expected. \n"},
     {u8"エラー： END アセンブラ命令 が どこにもない。\n",
      u8"Error : END is not found anywhere. \nEND assembler instruction is expected. \n"}},
    {"fewer ENDs than STARTs",
     u8"P1 START\n RET\nP2 START\n RET\n END\n",
     1,
     {u8"エラー： (START > END): プログラムが正しく閉じていない。\n"
      u8"START アセンブラ命令の個数と END アセンブラ命令の個数が異なる。 同数のはずです。 \n" COUNTS_JPN(""),
      u8"Error : (START > END): The program is not correctly closed. \n"
      u8"The number of START assembler instructions is different from that of END's. \nThey should be the same. \n" COUNTS_ENU},
     {u8"エラー： *(START > END): プログラムが正しく閉じていない。\n"
      u8"START アセンブラ命令の個数と END アセンブラ命令の個数が異なる。 同数のはず。 \n" COUNTS_JPN(""),
      u8"Error : (START > END): The program is not correctly closed. \n"
      u8"The number of the START assembler instructions is different from that of the END's. \n"
      u8"They should be the same. \n" COUNTS_ENU},
     {u8"エラー： *(START > END): プログラムが正しく閉じていない。\n"
      u8"START アセンブラ命令の個数と END アセンブラ命令の個数が異なる。 同数のはず。 \n" COUNTS_JPN(""),
      u8"Error : (START > END): The program is not correctly closed. \n"
      u8"The number of START assembler instruction is different from from that of END's. They should be the same. \n"
          COUNTS_ENU}},
    {"START START END END",
     u8"P1 START\nP2 START\n RET\n END\n END\n",
     1,
     {u8"エラー： 4 行目：  START と END アセンブラ命令 が逆順です。 \n",
      u8"Error : line 4: START and END are out of order. \nSTART should be followed by END.\n"},
     {u8"エラー： 4 行目：  START と END アセンブラ命令 が逆順。 \n",
      u8"Error : line 4: START and END are out of order. \nSTART should be followed by END.\n"},
     // The char-array stage goes on to the program count on the same line.
     {u8"エラー： 4 行目：  START と END アセンブラ命令 が逆順。 " CHAR_COUNT2_JPN,
      u8"Error : line 4: START and END are out of order. " CHAR_COUNT2_ENU}},
    {"START without a label, last program",
     u8" START\n RET\n END\n",
     1,
     {u8"エラー： 1 行目： START アセンブラ命令の左にラベルが必要です。 \n1 個のプログラムがある。 \n\n",
      u8"Error : line 1: A label name is expected at the left side of START assembler instruction. \n"
      u8"There is one program found in it.\n\n"},
     {u8"エラー： 1 行目： START アセンブラ命令の左にラベルが必要です。 \n1 個のプログラムがある。 \n\n",
      u8"Error : line 1: A label is expected at the left side of the START assembler instruction. \n"
      u8"There is one program found in it.\n\n"},
     // The char-array pairing does not stop on it; the layout check reports it once more.
     {u8"エラー： 1 行目： START アセンブラ命令の左にラベルが必要。 \n1 個のプログラムがある。\n\n"
      u8"エラー： 1 行目： START アセンブラ命令の左にラベルが必要。\n",
      u8"Error : line 1: A label name is expected at the left side of START. \n"
      u8"There is 1 program in it. (Assembler)\n\n" NO_LABEL_ENU}},
    {"START without a label, first program",
     u8" START\n CALL P2\n RET\n END\nP2 START\n RET\n END\n",
     1,
     {WIDE_COUNT2_JPN u8"エラー： 1 行目： START アセンブラ命令の左にラベルが必要\n", WIDE_COUNT2_ENU NO_LABEL_ENU},
     {WIDE_COUNT2_JPN u8"エラー： 1 行目： START アセンブラ命令の左にラベルが必要\n", WIDE_COUNT2_ENU NO_LABEL_ENU},
     {CHAR_COUNT2_JPN u8"エラー： 1 行目： START アセンブラ命令の左にラベルが必要。\n", CHAR_COUNT2_ENU NO_LABEL_ENU}},
    {"text between END and the next START",
     u8"P1 START\n CALL P2\n RET\n END\nX\nP2 START\n RET\n END\n",
     1,
     {WIDE_COUNT2_JPN u8"エラー： 5 行目：  \"X\" " STRAY_JPN STRAY2_JPN STRAY3_JPN u8"\n",
      WIDE_COUNT2_ENU u8"Error : line 5:  \"X\"  \n" STRAY_ENU},
     {WIDE_COUNT2_JPN WHERE_X u8"エラー： 5 行目：  \"X\" " STRAY_JPN STRAY2_JPN STRAY3_JPN u8"\n",
      WIDE_COUNT2_ENU WHERE_X u8"Error : line 5:  \"X\"  " STRAY_ENU},
     {CHAR_COUNT2_JPN WHERE_X u8"エラー： 5 行目：  \"X\" \n" STRAY_JPN u8"\n" STRAY2_JPN u8"\n" STRAY3_JPN u8"\n",
      CHAR_COUNT2_ENU WHERE_X
      u8"Error : line 5;  \"X\"  : There are some unknown string between programs.\n"
      u8"There are some unknown string between END and START.\n"
      u8"It should be deleted. Or a comment mark(;) is expected at the left side.\n"}},
};

// Runs one mistake through one pipeline and returns only what the stages printed.
class StructureMistakes : public StageFixture {
 protected:
  // The file through the whole-file stages of the pipeline's driver; what the console got.
  static std::string Run(Where where, int lang, const char* src) {
    // The test loop compares ErrorSum and the warning counters on every run, so each run starts
    // from Reset, and the paths below are set after it.
    Reset(lang);
    // The count lines name the file, so the same name is set in the wide, narrow and char forms.
    pSessionData->LastAssembledSrcFilePath = "prog.cas";
    pSessionData->LastAssembledSrcFilePathW = L"prog.cas";
    std::strcpy(pBasicData->SrcFilePathChH, "prog.cas");
    // Capture starts after the setup, so only output from the stages is returned.
    console::Capture cap;
    // For the char array the file stages must pass (0) and the structure stages must stop on the
    // mistake (non-zero).
    if (where == Where::N) {
      LoadN(src);
      EXPECT_EQ(RunFileStagesN(), 0);
      EXPECT_NE(RunStructureStagesN(), 0);
    } else {
      // Either record pipeline must stop on the mistake, so Prepare must return non-zero.
      EXPECT_NE(Prepare(std::string(src), stage_test::kRowLabels - 1, where == Where::WP ? Pipe::WP : Pipe::NA), 0);
    }
    return cap.Text();
  }
};

// Seven mistakes, three pipelines and two languages give 42 runs, each compared on its console
// text and its counts.
TEST_F(StructureMistakes, EachIsExplainedAndCountedAsAnError) {
  for (const Mistake& m : kMistakes) {
    for (Where where : {Where::WP, Where::NA, Where::N}) {
      // Chooses the text pair that matches the pipeline being run.
      const char* const* texts = where == Where::WP ? m.wp : where == Where::NA ? m.na : m.n;
      for (int lang : {stage_test::kJapanese, stage_test::kEnglish}) {
        // Names the mistake, the pipeline and the language, so a failing run among the 42 can be
        // told apart.
        SCOPED_TRACE(testing::Message() << m.name << ", " << (where == Where::WP ? "WP" : where == Where::NA ? "NA" : "N")
                                        << ", " << (lang == 0 ? "Japanese" : "English"));
        EXPECT_EQ(Run(where, lang, m.src), texts[lang]);
        // The char-array layout check reports the missing label of the last START once more.
        const int extra = where == Where::N && std::strstr(m.name, "last program") != nullptr ? 1 : 0;
        EXPECT_EQ(ErrorSum(), m.errors + extra);
        // None of these mistakes may add a warning in any of the three counters.
        EXPECT_EQ(pSessionData->WarningKazu + pCorrectScode->WarningKazu + pBasicData->WarningKazu, 0);
      }
    }
  }
}

// The wide members file their reports: the error records without their head, the program count
// with kind 0 and no severity word.
TEST_F(StructureMistakes, WideMembersFileTheirReports) {
  Run(Where::WP, stage_test::kEnglish, kMistakes[3].src);
  ExpectOneError(3, L"Error: ", L"", {L"START and END are out of order. ", L"START should be followed by END."});

  // Entry 6 has X between two programs, which files two records: the count first, then the error.
  Run(Where::WP, stage_test::kEnglish, kMistakes[6].src);
  ASSERT_EQ(Collected().size(), 2u);
  const TMsgRecW& count = Collected().front();
  // Kind 0 with an empty severity word marks the count as a report that is not an error.
  EXPECT_EQ(count.KindCode, 0);
  EXPECT_EQ(count.SevWord, L"");
  EXPECT_EQ(count.TextLine[0], L"There are 2 programs found in it.");
  const TMsgRecW& stray = Collected().back();
  EXPECT_EQ(stray.KindCode, 100);
  EXPECT_EQ(stray.LineIndex, 4);
  EXPECT_EQ(stray.SevWord, L"Error: ");
  // The token keeps the blank on each side, as the console prints it.
  EXPECT_EQ(stray.Token, L" \"X\" ");
  // The explanation is filed in four text lines; the trailing empty string checks that nothing
  // follows the fourth.
  const wchar_t* const lines[] = {L": There are some unknown string between two programs. ",
                                  L"There are some unknown string between END and START. ",
                                  L"It should be deleted. Or a comment mark(;) ",
                                  L"is expected at the left side of the description.", L""};
  for (size_t i = 0; i < std::size(lines); ++i) EXPECT_EQ(stray.TextLine[i], lines[i]) << i;

  // Entry 0, no START, in Japanese: the error has no line and no token.
  Run(Where::WP, stage_test::kJapanese, kMistakes[0].src);
  ExpectOneError(0, L"エラー： ", L"", {L"START アセンブラ命令 が どこにもない。"});
}

}  // namespace
