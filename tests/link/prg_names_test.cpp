// Program names, duplicate names and programs that nothing calls.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "link/prg_names.h"
#include "names_fixture.h"

namespace {

using names_test::Line;
using names_test::Pipe;
using stage_test::kEnglish;
using stage_test::kJapanese;

class PrgNames : public names_test::NamesFixture {
 protected:
  // One program "<label> START / RET / END" whose name is checked on its own, the program
  // records (or tables) made by hand. The check's result.
  static int CheckName(const std::string& label, Line line) {
    const std::string src = label + " START\n RET\n END\n";
    if (line == Line::N) {
      LoadN(src);
      RunFileStagesN();
      pBasicData->PrgKazuInFile = 1;
      pBasicData->StartLineN[0] = 0;
      return CkPrgNameN(*pCorrectScode, 0);
    }
    const Pipe pipe = line == Line::WP ? Pipe::WP : Pipe::NA;
    Load(Utf16(src), pipe);
    RunFileStages(pipe);
    AddProgram(0, 2, pipe);
    return line == Line::WP ? CkPrgNameNWCS(*pCorrectScode, 0) : CkPrgNameNACS(*pCorrectScode, 0);
  }
  static std::string StoredName(Line line) {
    if (line == Line::N) return pBasicData->PrgNameN[0];
    if (line == Line::WP) return Utf8(Cp932(pBasicData->vecPrgW[0].PrgName));
    return Utf8(pBasicData->vecPrgA[0].PrgName);
  }
};

TEST_F(PrgNames, RulesAndResults) {
  struct Case {
    const char* label;
    int result;
    int errors;
  };
  const Case cases[] = {
      {"MAIN", 0, 0},      {"", -1, 1},          {"1ABC", -2, 1}, {"ABC$", -3, 1}, {"AbC", -3, 2},
      {"ABCDEFGH", 0, 0},  {"ABCDEFGHI", -4, 1}, {"GR3", -5, 1},  {"GR8", 0, 0},   {"GR31", 0, 0},
  };
  for (Line line : {Line::WP, Line::NA, Line::N}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(NameOf(line)) + " " + c.label);
      Reset(kEnglish);
      console::Capture cap;
      EXPECT_EQ(CheckName(c.label, line), c.result);
      EXPECT_EQ(pCorrectScode->ErrorKazu, c.errors);
      if (c.result == 0) {
        EXPECT_EQ(StoredName(line), c.label);
      }
    }
  }
}

TEST_F(PrgNames, MissingLabelTexts) {
  struct Case {
    Line line;
    const char* jpn;
  };
  const Case cases[] = {{Line::WP, u8"START アセンブラ命令の左にラベルが必要です。"},
                        {Line::NA, u8"START アセンブラ命令の左にラベルが必要です。"},
                        {Line::N, u8"START アセンブラ命令の左にラベルが必要。"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(NameOf(c.line));
    Reset(kJapanese);
    {
      console::Capture cap;
      CheckName("", c.line);
      EXPECT_EQ(cap.Text(), std::string(u8"エラー： 1 行目： ") + c.jpn + "\n");
    }
    Reset(kEnglish);
    console::Capture cap;
    CheckName("", c.line);
    EXPECT_EQ(cap.Text(), "Error : line 1: A label is expected at the left side of the START assembler instruction. \n");
  }
}

// A bad character and a small letter: two errors, each with its 1-based position; the wide member
// files both with the 0-based index.
TEST_F(PrgNames, CharacterAndSmallLetterTexts) {
  Reset(kJapanese);
  console::Capture cap;
  EXPECT_EQ(CheckName("AbC", Line::WP), -3);
  EXPECT_EQ(cap.Text(),
            u8"エラー：  \"AbC\" 1 行目： ラベル  \"AbC\"  の第 2 文字目に英大文字、 数字 以外の文字が使われている。 \n"
            u8"ラベル  \"AbC\"  の第 2 文字目に英小文字が使われている。 英小文字は使えない。 \n");
  ASSERT_EQ(Collected().size(), 2u);
  for (const TMsgRecW& rec : Collected()) {
    EXPECT_EQ(rec.KindCode, 100);
    EXPECT_EQ(rec.Token, L" \"AbC\" ");
    EXPECT_EQ(rec.ExtraNum[0], 1);
  }
  EXPECT_EQ(Collected().front().TextLine[0].substr(0, 4), L"ラベル ");
}

// The char-array name slot holds 14 characters: a longer label is cut there, never written past
// it, and the length fault counts the whole label.
TEST_F(PrgNames, CharArrayNameSlotIsBounded) {
  Reset(kEnglish);
  std::strcpy(pBasicData->PrgNameN[1], "NEXT");
  console::Capture cap;
  EXPECT_EQ(CheckName("ABCDEFGHIJKLMNOPQRST", Line::N), -4);
  EXPECT_STREQ(pBasicData->PrgNameN[0], "ABCDEFGHIJKLMN");
  EXPECT_STREQ(pBasicData->PrgNameN[1], "NEXT");
  EXPECT_EQ(pBasicData->PrgNameLineN[0], 0);
  EXPECT_EQ(cap.Text(), "Error : line 1: A label must be 1 to 8 characters in length. \nThere are 20 letters. \n");
}

TEST_F(PrgNames, OnlyTheFirstDuplicatePairIsReported) {
  const std::string src = "A START\n RET\n END\nB START\n RET\n END\nA START\n RET\n END\nB START\n RET\n END\n";
  const char* pair[] = {"Program 1, line 1 and Program 3, line 7.", "Program 1, line 1 and Program 3, line 7.",
                        "in both Program 1 and Program 3. "};
  for (Line line : {Line::WP, Line::NA, Line::N}) {
    SCOPED_TRACE(NameOf(line));
    const std::string out = ConsoleOfAssembly(kEnglish, src, line);
    EXPECT_NE(out.find(pair[static_cast<int>(line)]), std::string::npos) << out;
    EXPECT_EQ(out.find("Program 2"), std::string::npos);
    EXPECT_EQ(pBasicData->ErrorKazu, 1);
  }
}

TEST_F(PrgNames, NamesDifferingInLengthAreNoDuplicate) {
  for (Line line : {Line::WP, Line::NA, Line::N}) {
    SCOPED_TRACE(NameOf(line));
    ConsoleOfAssembly(kEnglish, "ABC START\n CALL ABCD\n RET\n END\nABCD START\n RET\n END\n", line);
    EXPECT_EQ(ErrorSum(), 0);
  }
}

// A program that is called draws no warning; the char-array tables are looked at for the
// programs of this file only.
TEST_F(PrgNames, CalledProgramsDrawNoWarning) {
  for (Line line : {Line::WP, Line::NA, Line::N}) {
    SCOPED_TRACE(NameOf(line));
    const std::string out =
        ConsoleOfAssembly(kEnglish, "MAIN START\n CALL SUB\n RET\n END\nSUB START\n RET\n END\n", line);
    EXPECT_EQ(ErrorSum(), 0) << out;
    EXPECT_EQ(pBasicData->WarningKazu, 0) << out;
  }
}

}  // namespace
