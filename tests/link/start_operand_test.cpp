// The START operand: the words of the START line, what it may name, and its faults.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "link/start_operand.h"
#include "names_fixture.h"

namespace {

using names_test::Line;
using names_test::Pipe;
using stage_test::kEnglish;
using stage_test::kJapanese;

struct Words {
  uint32_t first;
  uint32_t second;
  int32_t kazu;
};

class StartOperand : public names_test::NamesFixture {
 protected:
  // The words of line i once assembled (the wide pipeline after the link step's second run).
  static Words WordsAfterAssembly(const std::string& src, Line line, int i) {
    Reset(kEnglish);
    console::Capture cap;
    Assemble(src, line);
    EXPECT_EQ(ErrorSum(), 0) << cap.Text();
    if (line == Line::N) {
      return {static_cast<uint32_t>(pCorrectScode->first_word[i]), static_cast<uint32_t>(pCorrectScode->second_word[i]),
              pCorrectScode->word_kazu[i]};
    }
    if (line == Line::NA) return {LineA(i).first_word, LineA(i).second_word, LineA(i).word_kazu};
    SecondRunW();
    return {LineW(i).first_word, LineW(i).second_word, LineW(i).word_kazu};
  }
};

TEST_F(StartOperand, WordsOfTheStartLine) {
  struct Case {
    const char* source;
    int line;
    Words words[3];  // WP, NA, N (the char-array stage loop lays every program at 0)
  };
  const Case cases[] = {
      {"MAIN START\n RET\n END\n", 0, {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}}},
      {"MAIN START BEGIN\nBEGIN LD GR1,=1\n RET\n END\n", 0, {{0x6400, 2, 2}, {0x6400, 2, 2}, {0x6400, 2, 2}}},
      // The program's own name: the first word after the START words, never the START line itself.
      {"MAIN START MAIN\n RET\n END\n", 0, {{0x6400, 2, 2}, {0x6400, 2, 2}, {0x6400, 2, 2}}},
      {"MAIN START\n CALL SUB\n RET\n END\nSUB START SUB\n RET\n END\n", 4, {{0x6400, 6, 2}, {0x6400, 6, 2}, {0x6400, 2, 2}}},
      {"MAIN START\n CALL SUB\n RET\n END\nSUB START GO\n NOP\nGO RET\n END\n", 4,
       {{0x6400, 7, 2}, {0x6400, 7, 2}, {0x6400, 3, 2}}},
  };
  for (const Case& c : cases) {
    for (Line line : {Line::WP, Line::NA, Line::N}) {
      SCOPED_TRACE(std::string(NameOf(line)) + ": " + c.source);
      const Words w = WordsAfterAssembly(c.source, line, c.line);
      const Words& e = c.words[static_cast<int>(line)];
      EXPECT_EQ(w.first, e.first);
      if (e.kazu == 2) {
        EXPECT_EQ(w.second, e.second);
      }
      EXPECT_EQ(w.kazu, e.kazu);
      EXPECT_EQ(pBasicData->NoteKazu + pCorrectScode->NoteKazu, 0) << "the START operand's label is referenced";
    }
  }
}

// The program's own labels come first: a label SUB of MAIN is the target, and the program SUB is
// not called by it. (The char-array tables of MAIN's words are gone once SUB is assembled; its
// label shows the reference.)
TEST_F(StartOperand, OwnLabelBeforeAProgramOfTheSameName) {
  const std::string src = "MAIN START SUB\n NOP\nSUB RET\n END\nSUB START\n RET\n END\n";
  for (Line line : {Line::WP, Line::NA, Line::N}) {
    SCOPED_TRACE(NameOf(line));
    const Words w = WordsAfterAssembly(src, line, 0);
    if (line == Line::N) {
      EXPECT_EQ(pCorrectScode->LabelUsedN[2], 1);
    } else {
      EXPECT_EQ(w.second, 3u);
    }
    EXPECT_EQ(pBasicData->WarningKazu, 1) << "SUB is never called";
  }
}

// Another program's name: the wide pipelines jump to its START line and count it as called; the
// others refuse it.
TEST_F(StartOperand, AnotherProgramsName) {
  const std::string src = "MAIN START SUB\n RET\n END\nSUB START\n RET\n END\n";
  const Words w = WordsAfterAssembly(src, Line::WP, 0);
  EXPECT_EQ(w.first, 0x6400u);
  EXPECT_EQ(w.second, 3u);
  EXPECT_EQ(pBasicData->WarningKazu, 0);
  EXPECT_EQ(pBasicData->vecPrgW[1].Called, 1);

  struct Case {
    Line line;
    const char* jpn;
    const char* enu;
  };
  const Case cases[] = {
      {Line::NA,
       u8"エラー： 1 行目：  START 命令は、プログラムの先頭を定義する。 実行開始番地は、そのプログラム内で定義された"
       u8"ラベルで指定する。（仕様 2・3（１））START 命令の右にあるアドレス定数を修正する必要がある。\n",
       "Error : line 1: START assembler instruction defines a top of the program. A top of the address at which a "
       "program starts is specified by a label defined in a program. (Spec. 2.3 (1)) The address constant at the "
       "right side of the START is expected to be corrected. \n"},
      {Line::N,
       u8"エラー： 1 行目： START 命令は、プログラムの先頭を定義する。 実行開始番地は、そのプログラム内で定義された"
       u8"ラベルで指定する。（仕様 2・3（１））START 命令の右にあるアドレス定数を修正する必要がある。\n",
       "Error : line 1: START assembler instruction defines a top of the program. A top of the address at which a "
       "program starts is specified by a label defined in a program. (Spec. 2.3 (1)) START: The address constant "
       "at the right side of the START is expected to be corrected. \n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(NameOf(c.line));
    std::string out = ConsoleOfAssembly(kJapanese, src, c.line);
    EXPECT_NE(out.find(c.jpn), std::string::npos) << out;
    out = ConsoleOfAssembly(kEnglish, src, c.line);
    EXPECT_NE(out.find(c.enu), std::string::npos) << out;
    EXPECT_EQ(pCorrectScode->ErrorKazu, 1);
  }
}

TEST_F(StartOperand, Faults) {
  struct Case {
    const char* source;
    int errors[3];  // WP, NA, N
  };
  const Case cases[] = {
      {"MAIN START ABCDEFGHI\n RET\n END\n", {1, 1, 1}},  // too long
      {"MAIN START A-B\n RET\n END\n", {2, 2, 2}},        // a bad character, and no such label
      {"MAIN START 1AB\n RET\n END\n", {1, 1, 1}},        // no such label; the char-array member: not the top of a program
  };
  for (const Case& c : cases) {
    for (Line line : {Line::WP, Line::NA, Line::N}) {
      SCOPED_TRACE(std::string(NameOf(line)) + ": " + c.source);
      ConsoleOfAssembly(kEnglish, c.source, line);
      EXPECT_EQ(pCorrectScode->ErrorKazu, c.errors[static_cast<int>(line)]);
    }
  }
  const std::string out = ConsoleOfAssembly(kEnglish, "MAIN START ABCDEFGHI\n RET\n END\n", Line::WP);
  EXPECT_NE(out.find("Error : line 1:  \"ABCDEFGHI\" \nAn address constant must be 1 to 8 characters in length. \n"
                     "There are 9 in it.\n"),
            std::string::npos)
      << out;
}

// A START line of the pointer pipelines without an operand buffer reads as one without operand.
TEST_F(StartOperand, MissingOperandBufferIsEmpty) {
  for (Pipe pipe : {Pipe::WP, Pipe::AP}) {
    Reset(kEnglish);
    Load(L"MAIN START\n RET\n END\n", pipe);
    RunFileStages(pipe);
    AddProgram(0, 2, pipe);
    if (pipe == Pipe::WP) {
      LineW(0).OprndChHP[0].Buf.Free();
      EXPECT_EQ(CkStartAdrOperandWP(*pCorrectScode, 0, 0, 2), 0);
      EXPECT_EQ(LineW(0).word_kazu, 1);
    } else {
      LineA(0).OprndChHP[0].Buf.Free();
      EXPECT_EQ(CkStartAdrOperandAP(*pCorrectScode, 0, 0, 2), 0);
      EXPECT_EQ(LineA(0).word_kazu, 1);
    }
    EXPECT_EQ(ErrorSum(), 0);
  }
}

}  // namespace
