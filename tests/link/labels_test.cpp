// The label stage, duplicate labels and labels that nothing refers to.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "link/labels.h"
#include "names_fixture.h"

namespace {

using names_test::Line;
using names_test::Pipe;
using stage_test::kEnglish;
using stage_test::kJapanese;

class Labels : public names_test::NamesFixture {
 protected:
  // The label stage of "MAIN START / <body> / END" and everything before it; the console text.
  static std::string LabelStage(int lang, const std::string& body, Line line) {
    Reset(lang);
    console::Capture cap;
    const std::string src = "MAIN START\n" + body + " END\n";
    if (line == Line::N) PrepareN(src, stage_test::kRowNLabels);
    else Prepare(src, stage_test::kRowLabels, line == Line::WP ? Pipe::WP : Pipe::NA);
    return cap.Text();
  }
  // The next file of the char-array driver: the cycle resets everything but the checker.
  static void NextFileN() {
    ResetBasicDataH(*pBasicData);
    ClearSessionTables(*pSessionData);
    pBasicData->ClearCounters();
    pSessionData->ClearCounters();
    pCorrectScode->ClearCounters();
  }
};

TEST_F(Labels, ErrorsPerLabelAndMember) {
  struct Case {
    const char* body;
    int errors[3];  // WP, NA, N
  };
  const Case cases[] = {
      {"AB$ RET\n", {1, 1, 1}},                       // L3
      {"1AB RET\n", {1, 1, 1}},                       // L2 only
      {"aB RET\n", {1, 2, 2}},                        // L2, and L3 where every position counts
      {"GR3 RET\n", {1, 1, 1}},                       // L5
      {"GR8 RET\nGR09 RET\n", {0, 0, 0}},             // no reserved words
      {"LOOP\n RET\n", {1, 1, 0}},                    // L1; the char-array member has none
      {"A$ LD GR1,B$\nB$ RET\n", {1, 1, 1}},          // L3 for the first such label only
      {"ABCDEFGH RET\n", {0, 0, 0}},                  // 8 characters pass
      {" LD GR1,A\nA RET\nA DC 1\nA DC 2\n", {1, 1, 2}},  // three equal labels: one pair, or every pair
  };
  for (const Case& c : cases) {
    for (Line line : {Line::WP, Line::NA, Line::N}) {
      SCOPED_TRACE(std::string(NameOf(line)) + ": " + c.body);
      LabelStage(kEnglish, c.body, line);
      EXPECT_EQ(pCorrectScode->ErrorKazu, c.errors[static_cast<int>(line)]);
    }
  }
}

TEST_F(Labels, Texts) {
  struct Case {
    const char* body;
    Line line;
    const char* jpn;  // nullptr: not compared
    const char* enu;
  };
  const Case cases[] = {
      {"LOOP\n RET\n", Line::WP, u8"エラー： 2 行目： :  \"LOOP\" : ラベルはあるが、命令語の記述がない。\n",
       "Error : line 2:  \"LOOP\" : A label is detected. But there is not any instruction code in the line. \n"},
      {"1AB RET\n", Line::WP, u8"エラー： 2 行目：  \"1AB\" : ラベルの先頭文字は英大文字であること。先頭文字に数字は使えない。\n",
       "Error : line 2:  \"1AB\" : The first letter of a label must be a capital alphabetical letter. "
       "A numeral cannot be used as the first letter. \n"},
      {"1AB RET\n", Line::N, nullptr,
       "Error : line 2: The first letter of a label must be a capital alphabetical letter. "
       "A numeral cannot be used as the first letter. \n"},
      {"AB$ RET\n", Line::WP, u8"エラー： 2 行目： ラベル AB$ に英大文字、 数字 以外の文字が使われている。 \n",
       "Error : line 2: There is an unsuitable character in the label of 'AB$'. \n"},
      {"AB$ RET\n", Line::NA, nullptr, "Error : line 2: \"AB$\" There is an unsuitable character for a label.\n"},
      {"GR3 RET\n", Line::WP, u8"エラー： 2 行目： ラベルに予約語(GR0 - GR7) は使えない。CASL2の仕様　2.1（注）\n",
       "Error : line 2: GR3 is one of the reserved words(GR0-GR7). \n"
       "Reserved words, GR0 through GR7, are not available for labels. Spec. of CASL2   2.1 (Note) \n"},
      {"GR3 RET\n", Line::NA, nullptr,
       "Error : line 2: GR3 is one of the reserved words(GR0-GR7). Reserved words, GR0 through GR7, "
       "are not available for labels. Spec. of CASL2   2.1 (Note) \n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(NameOf(c.line)) + ": " + c.body);
    if (c.jpn != nullptr) {
      const std::string out = LabelStage(kJapanese, c.body, c.line);
      EXPECT_NE(out.find(c.jpn), std::string::npos) << out;
    }
    const std::string out = LabelStage(kEnglish, c.body, c.line);
    EXPECT_NE(out.find(c.enu), std::string::npos) << out;
  }
}

// The wide member files L1 to L5 without their head.
TEST_F(Labels, WideReportsAreFiledWithoutTheirHead) {
  LabelStage(kEnglish, "AB$ RET\n", Line::WP);
  ASSERT_EQ(Collected().size(), 1u);
  const TMsgRecW& rec = Collected().front();
  EXPECT_EQ(rec.KindCode, 100);
  EXPECT_EQ(rec.LineIndex, 1);
  EXPECT_EQ(rec.Token, L" \"AB$\" ");
  EXPECT_EQ(rec.TextLine[0], L"There is an unsuitable character in the label of 'AB$'. ");
}

// Char-array slots: 20 characters of a label (the length fault counts them all), " " for a line
// that begins with a blank, an empty slot and no words for an empty line, the end mark after END.
TEST_F(Labels, CharArraySlots) {
  const std::string out = LabelStage(kEnglish, "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234 RET\n NOP\n\n", Line::N);
  EXPECT_STREQ(pCorrectScode->LabelChH[1], "ABCDEFGHIJKLMNOPQRST");
  EXPECT_STREQ(pCorrectScode->LabelChH[2], " ");
  EXPECT_STREQ(pCorrectScode->LabelChH[3], "");
  EXPECT_EQ(pCorrectScode->word_kazu[3], 0);
  EXPECT_EQ(static_cast<unsigned char>(pCorrectScode->LabelChH[5][0]), 0xFFu);
  EXPECT_NE(out.find("There are 30 characters in it. "), std::string::npos) << out;
}

TEST_F(Labels, ReferencedLabelsDrawNoNote) {
  const std::string src =
      "MAIN START GO\nGO LD GR1,X\n OUT BUF,LEN\n RET\nX DC Y\nY DC 1\nBUF DS 2\nLEN DC 2\n END\n";
  for (Line line : {Line::WP, Line::NA, Line::N}) {
    SCOPED_TRACE(NameOf(line));
    const std::string out = ConsoleOfAssembly(kEnglish, src, line);
    EXPECT_EQ(ErrorSum(), 0) << out;
    EXPECT_EQ(pBasicData->NoteKazu + pCorrectScode->NoteKazu, 0) << out;
  }
}

// The char-array driver keeps its checker from file to file: a shorter file draws no note for
// the labels of an earlier one, and a label on a line that was referenced before is judged anew.
TEST_F(Labels, CharArrayTablesStartEmptyForEveryFile) {
  ConsoleOfAssembly(kEnglish, "MAIN START\n LD GR1,X\n RET\nX DC 1\nY DC 2\nZ DC 3\n END\n", Line::N);
  EXPECT_EQ(pCorrectScode->NoteKazu, 2);
  NextFileN();
  {
    console::Capture cap;
    Assemble("MAIN START\n RET\n END\n", Line::N);
    EXPECT_EQ(pCorrectScode->NoteKazu, 0) << cap.Text();
  }
  ConsoleOfAssembly(kEnglish, "MAIN START\n LD GR1,X\nX RET\n END\n", Line::N);
  EXPECT_EQ(pCorrectScode->NoteKazu, 0);
  NextFileN();
  console::Capture cap;
  Assemble("MAIN START\n RET\nW RET\n END\n", Line::N);
  EXPECT_EQ(pCorrectScode->NoteKazu, 1);
  EXPECT_EQ(cap.Text(), "Note : line 3:  \"W\" Unreferenced label  \n");
}

}  // namespace
