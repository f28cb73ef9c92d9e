// Learner mistakes in DC operands, from the source line through the stage loops up to the encoders
// (whose dispatch runs the DC stages) and, in the char-array pipeline, up to its DC/DS stages.
#include <gtest/gtest.h>

#include <string>

#include "common/correct_scode.h"
#include "common/globals.h"
#include "source/stage_fixture.h"

namespace {

using stage_test::kEnglish;
using stage_test::kJapanese;
using stage_test::Pipe;

// The pipelines of these tests: the default, one narrow, and the char-array one.
enum class Where { WP, NA, N };
const char* NameOf(Where w) { return w == Where::WP ? "WP" : w == Where::NA ? "NA" : "N"; }

class DcLearner : public stage_test::StageFixture {
 protected:
  // The console of the program's stages in one language.
  static std::string Run(Where w, int lang, const std::string& program) {
    if (w == Where::N) return ConsoleOfRunN(lang, program, stage_test::kRowNDcDsOprnds);
    return ConsoleOfRun(lang, program, stage_test::kRowEncoders, w == Where::WP ? Pipe::WP : Pipe::NA);
  }
  static std::string Program(const std::string& dcLine) { return "PRG START\n RET\n" + dcLine + "\n END\n"; }
};

struct MistakeCase {
  const char* line;
  Where where;
  const char* jpn;  // UTF-8
  const char* enu;
};

const char kNotClosedEnu[] =
    "Error : line 3:  \"'ABC\" : The character constant is not correctly closed. Note! Apostrophe.  If you want an "
    "apostrophe to appear within a character constant, you must type two apostrophes such as ('') in a row. (Spec. "
    "2.3 (4) Character Constant) \n";
const char kTooManyJpn[] = u8"エラー： 3 行目： 1 番目の定数：  \"#1FFFF\"  16進数は4文字で記述する。5 文字ある。\n";
const char kTooManyEnu[] =
    "Error : line 3:  Constant Nr=1  \"#1FFFF\"  A hexadecimal number should be written in four letters. There are 5 "
    "letters in it. \n";

TEST_F(DcLearner, MistakesAreExplainedInBothLanguages) {
  const MistakeCase cases[] = {
      {" DC 'ABC", Where::WP,
       u8"エラー： 3 行目：  \"'ABC\" : アポストロフィに着目: アポストロフィ(')は２個続けて('')書く。 （仕様 2.3 (4) 文字定数）\n",
       kNotClosedEnu},
      {" DC 'ABC", Where::NA,
       u8"エラー： 3 行目：  \"'ABC\" : 文字定数が正しく閉じていない。アポストロフィに着目。 アポストロフィ(')は２個続けて('')書く。 "
       u8"仕様 2.3 (4) 文字定数\n",
       kNotClosedEnu},
      // The char-array pipeline shows the line first.
      {" DC 'ABC", Where::N,
       u8" DC 'ABC\nエラー： 3 行目： 文字定数が正しく閉じていない。アポストロフィに着目。 アポストロフィ(')は２個続けて('')書く。 "
       u8"仕様 2.3 (4) 文字定数\n",
       " DC 'ABC\nError : line 3: The string constant is not correctly closed. Note! Apostrophe.  If you want an "
       "apostrophe to appear within a string constant, you must type two apostrophes such as ('') in a row. "
       "(Specification 2.3 (4) String Constant) \n"},
      {" DC #1FFFF", Where::WP, kTooManyJpn, kTooManyEnu},
      {" DC #1FFFF", Where::NA, kTooManyJpn, kTooManyEnu},
      {" DC #1FFFF", Where::N, kTooManyJpn, kTooManyEnu},
  };
  for (const MistakeCase& c : cases) {
    for (int lang : {kJapanese, kEnglish}) {
      SCOPED_TRACE(testing::Message() << NameOf(c.where) << " " << c.line << " lang " << lang);
      EXPECT_EQ(Run(c.where, lang, Program(c.line)), lang == kJapanese ? c.jpn : c.enu);
      EXPECT_EQ(pCorrectScode->ErrorKazu, 1);
    }
  }
}

// The WP report of the unclosed constant is collected piece by piece.
TEST_F(DcLearner, DefaultPipelineCollectsTheReport) {
  Run(Where::WP, kEnglish, Program(" DC 'ABC"));
  ExpectOneError(2, L"Error: ", L"",
                 {L"Error : line 3: ", L" \"'ABC\" ", L": The character constant is not correctly closed. ",
                  L"Note! Apostrophe.  If you want an apostrophe to appear within a character constant, you must type "
                  L"two apostrophes such as ('') in a row. ",
                  L"(Spec. 2.3 (4) Character Constant) "});
}

// A decimal constant out of 16 bits is well formed: the DC checks pass it as a decimal and leave the
// range to the value stages, which keep its lower 16 bits.
TEST_F(DcLearner, LargeDecimalPassesTheChecks) {
  for (Where w : {Where::WP, Where::NA, Where::N}) {
    for (int lang : {kJapanese, kEnglish}) {
      SCOPED_TRACE(testing::Message() << NameOf(w) << " lang " << lang);
      EXPECT_EQ(Run(w, lang, Program(" DC 70000")), "");
      EXPECT_EQ(pCorrectScode->ErrorKazu, 0);
    }
    if (w == Where::WP) {
      EXPECT_EQ(LineW(2).vecOprndAtDC.at(0).DataTypeStrFlag, L"Dec");
    } else if (w == Where::NA) {
      EXPECT_EQ(LineA(2).vecOprndAtDC.at(0).DataTypeStrFlag, "Dec");
    } else {
      EXPECT_STREQ(pCorrectScode->DcOprndChH[0][0], "70000");
    }
  }
}

// Operands that stand for no word: a sign alone is refused everywhere; an empty operand, which no
// later stage of a narrow or the char-array pipeline would count, is refused there (the wide
// pipelines refuse it when they lay the values); "DC ," never passes without an error.
struct EmptyCase {
  const char* line;
  Where where;
  int errors;
  const char* enu;  // the whole console
};

TEST_F(DcLearner, OperandsWithoutWordAreRefused) {
  const char* const kFirstEmpty = "Error : line 3: \n \"\" : \nThe 1st operand at DC is empty in description.\n";
  const EmptyCase cases[] = {
      {" DC +", Where::WP, 1,
       "Error : line 3:  Constant Nr=1:  \"+\" : There is non-numerical letter in the decimal constant. \n"},
      {" DC 5,-", Where::NA, 1,
       "Error : line 3:  Constant Nr=2:  \"-\" : There is non-numerical letter in the decimal constant. \n"},
      {" DC +", Where::N, 1, "Error : line 3:  Constant Nr=1: : There is non-numerical letter in the decimal constant. \n"},
      {" DC ,5", Where::NA, 1, kFirstEmpty},
      {" DC ,5", Where::N, 1, kFirstEmpty},
      {" DC ,", Where::NA, 1,
       "Note : line 3:  \",\"  The comma is of no use at the end of the constant. Because there is not any constant "
       "description at the right side of the comma. \nError : line 3: \n \"\" : \nThe 1st operand at DC is empty in "
       "description.\n"},
      {" DC ,", Where::N, 1,
       "Note : line 3:  \" DC,\"  The comma is of no use at the end of the constant. Because there is not any constant "
       "description at the right side of the comma. \nError : line 3: \n \"\" : \nThe 1st operand at DC is empty in "
       "description.\n"},
      {"A DC ,5", Where::N, 1, kFirstEmpty},  // the blank pass glued the comma to DC
      {" DC 5,,6", Where::NA, 1, "Error : line 3: Duplication of comma. \n"},
      {" DC 'A',,5", Where::NA, 1, "Error : line 3: Duplication of comma. \n"},
      // The wide pipelines pass it on: the value stage refuses it.
      {" DC 'A',,5", Where::WP, 0, ""},
      {" DC ,", Where::WP, 0,
       "Note : line 3: \n \",\"  \nThe comma is of no use at the end of the constant, because there is not any more "
       "constant description at the right side of the comma. \n"},
  };
  // The word count that the dispatch runs after these checks may add a report of its own.
  for (const EmptyCase& c : cases) {
    SCOPED_TRACE(testing::Message() << NameOf(c.where) << " " << c.line);
    const std::string out = Run(c.where, kEnglish, Program(c.line));
    EXPECT_EQ(out.substr(0, std::string(c.enu).size()), c.enu);
    EXPECT_EQ(pCorrectScode->ErrorKazu, c.errors);
  }
  // The other narrow pipeline copies a list unchecked from its first apostrophe on.
  EXPECT_EQ(ConsoleOfRun(kEnglish, Program(" DC 'A',,5"), stage_test::kRowEncoders, Pipe::AP),
            "Error : line 3: \n \"\" : \nThe 2nd operand at DC is empty in description.\n");
}

// Through the whole stage loop no such operand reaches the second pass: each pipeline counts one
// error and stops at the row given (the wide pipelines at the DC values for an empty operand).
TEST_F(DcLearner, OperandsWithoutWordStopEveryLoop) {
  using namespace stage_test;
  struct LoopCase {
    const char* line;
    int wp, nw, ap, na, n;  // the row that stops each loop
  };
  const LoopCase cases[] = {
      {" DC ,", kRowDcDsData, kRowDcDsData, kRowEncoders, kRowEncoders, kRowNDcDsOprnds},
      {" DC ,5", kRowDcDsData, kRowDcDsData, kRowEncoders, kRowEncoders, kRowNDcDsOprnds},
      {" DC 5,,6", kRowEncoders, kRowEncoders, kRowEncoders, kRowEncoders, kRowNDcDsOprnds},
      {" DC +", kRowEncoders, kRowEncoders, kRowEncoders, kRowEncoders, kRowNDcDsWords},
      {" DC 5,-", kRowEncoders, kRowEncoders, kRowEncoders, kRowEncoders, kRowNDcDsWords},
  };
  for (const LoopCase& c : cases) {
    const std::pair<Pipe, int> loops[] = {{Pipe::WP, c.wp}, {Pipe::NW, c.nw}, {Pipe::AP, c.ap}, {Pipe::NA, c.na}};
    for (const auto& [pipe, row] : loops) {
      SCOPED_TRACE(testing::Message() << c.line << " pipe " << static_cast<int>(pipe));
      Reset(kEnglish);
      console::Capture quiet;
      EXPECT_EQ(Prepare(Program(c.line), kRowSecondPass, pipe), row);
      EXPECT_EQ(ErrorSum(), 1);
    }
    SCOPED_TRACE(testing::Message() << c.line << " char-array");
    Reset(kEnglish);
    console::Capture quiet;
    EXPECT_EQ(PrepareN(Program(c.line), kRowNLoad), c.n);
    EXPECT_EQ(ErrorSum(), 1);
  }
}

}  // namespace
