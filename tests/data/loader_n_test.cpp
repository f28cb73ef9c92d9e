// The char-array loaders, on tables set by hand: the code part, the two pools and the zero word.
#include "data/loader_n.h"

#include <cstring>
#include <vector>

#include "comet2/tcomet2.h"
#include "shell/game.h"
#include "source/stage_fixture.h"

namespace {

class LoaderN : public stage_test::StageFixture {
 protected:
  void SetUp() override {
    StageFixture::SetUp();
    ResetMemoryImage(*pComet2);
    game_.Lang = stage_test::kEnglish;
  }
  // Code lines from `first` (operation word, word count, first and second word); the DC/DS block
  // starts right after them.
  struct Code {
    const char* op;
    int32_t words;
    int32_t first;
    int32_t second;
  };
  static void CodeLines(int first, std::initializer_list<Code> lines) {
    TCorrectScode& cs = *pCorrectScode;
    int i = first;
    for (const Code& c : lines) {
      strcpy(cs.OpcodeChH[i], c.op);
      cs.word_kazu[i] = c.words;
      cs.first_word[i] = c.first;
      cs.second_word[i] = c.second;
      ++i;
    }
    cs.CurPrgStartLine = first;
    cs.CurPrgDataLine = i;
  }
  static std::vector<int32_t> Cells(int32_t from, int32_t n) {
    return std::vector<int32_t>(pComet2->Memory + from, pComet2->Memory + from + n);
  }
  TGame game_;
};

TEST_F(LoaderN, CodeThenPoolsThenAZeroWord) {
  CodeLines(0, {{"START", 1, 0, 0}, {"LD", 2, 0x1010, 4}, {"RET", 1, 0x8100, 0}});
  pCorrectScode->DcDsPool[0] = 5;
  pCorrectScode->max_rl_memory_d = 1;
  pCorrectScode->LiteralPool[0] = 77;
  pCorrectScode->max_rl_memory_l = 1;
  pComet2->Memory[6] = 9;
  pComet2->GR[1] = 9;
  pComet2->SP = 3;
  pComet2->Fzero = 1;
  console::Capture cap;
  EXPECT_EQ(game_.InitialSetMemory(*pCorrectScode), 0);
  EXPECT_EQ(cap.Text(), "");
  EXPECT_EQ(Cells(0, 8), (std::vector<int32_t>{0, 0x1010, 4, 0x8100, 5, 77, 0, 0}));
  EXPECT_EQ(pComet2->ReservedEnd, 6);
  EXPECT_EQ(pComet2->GR[1], 0);
  EXPECT_EQ(pComet2->Fzero, 0);
  EXPECT_EQ(pComet2->SP, kEmptyStack);
}

// A program that fills the machine keeps its true size, so that the next program is not laid
// over it; the internal line still says that the zero word lies outside.
TEST_F(LoaderN, ProgramOfExactly3500Words) {
  CodeLines(0, {{"START", 1, 0, 0}});
  pCorrectScode->max_rl_memory_d = 3499;
  pCorrectScode->DcDsPool[3498] = 4;
  pComet2->ReservedEnd = 12;
  console::Capture cap;
  game_.InitialSetMemory(*pCorrectScode);
  EXPECT_EQ(cap.Text(), "Prg. Error: MaxMemory < maxAdr\n\n");
  EXPECT_EQ(pComet2->Memory[3499], 4);
  EXPECT_EQ(pComet2->ReservedEnd, 3500);
}

TEST_F(LoaderN, MacroWordsInLineOrder) {
  CodeLines(0, {{"START", 1, 0, 0}, {"IN", 12, 0, 0}, {"RPUSH", 14, 0, 0}, {"RET", 1, 0x8100, 0}});
  for (int32_t t = 0; t < 26; ++t) pCorrectScode->MacroWords[t] = 100 + t;
  game_.InitialSetMemory(*pCorrectScode);
  for (int32_t t = 0; t < 26; ++t) EXPECT_EQ(pComet2->Memory[1 + t], 100 + t) << t;
  EXPECT_EQ(pComet2->Memory[27], 0x8100);
  EXPECT_EQ(pCorrectScode->MacroWordCursor, 26);
}

TEST_F(LoaderN, LineOfUnknownWordCount) {
  CodeLines(0, {{"START", 1, 0, 0}, {"LD", 3, 0x1010, 4}, {"RET", 1, 0x8100, 0}});
  console::Capture cap;
  game_.InitialSetMemory(*pCorrectScode);
  EXPECT_EQ(cap.Text(), "Error : line 2: Unknown error in TGame::InitialSetMemory();  Game. ");
  EXPECT_EQ(Cells(0, 3), (std::vector<int32_t>{0, 0x8100, 0}));
  cap.Clear();
  pBasicData->StartLineN[0] = 0;
  pBasicData->EndLineN[0] = 3;
  SetMemory25(game_, 0, 0);
  EXPECT_EQ(cap.Text(), "Error : line 2: Unknown error in TGame::SetMemory(), SetMemory. ");
}

// Two programs at 0 and 40: the machine is cleared before the first only, and each address of
// the code and of the DC/DS data names its line.
TEST_F(LoaderN, LinkLaysEachProgramAtItsBase) {
  TBasicData& b = *pBasicData;
  pComet2->Memory[100] = 5;
  b.StartLineN[0] = 0;
  b.EndLineN[0] = 3;
  b.PrgBaseN[0] = 0;
  CodeLines(0, {{"START", 1, 0, 0}, {"RET", 1, 0x8100, 0}});
  strcpy(pCorrectScode->OpcodeChH[2], "DS");
  pCorrectScode->word_kazu[2] = 2;
  pCorrectScode->max_rl_memory_d = 2;
  EXPECT_EQ(SetMemory25(game_, 0, 0), 0);
  EXPECT_EQ(pComet2->Memory[100], 0);
  EXPECT_EQ(pComet2->ReservedEnd, 4);

  pComet2->Memory[200] = 5;
  b.StartLineN[1] = 4;
  b.EndLineN[1] = 12;
  b.PrgBaseN[1] = 40;
  CodeLines(4, {{"START", 1, 0, 0}, {"LD", 2, 0x1010, 57}, {"", 0, 0, 0}, {"RET", 1, 0x8100, 0}});
  const char* data[] = {"DS", "", "DC", "DS"};
  const int32_t words[] = {13, 0, 3, 0};
  for (int k = 0; k < 4; ++k) {
    strcpy(pCorrectScode->OpcodeChH[8 + k], data[k]);
    pCorrectScode->word_kazu[8 + k] = words[k];
  }
  pCorrectScode->max_rl_memory_d = 16;
  pCorrectScode->DcDsPool[13] = 7;
  pCorrectScode->max_rl_memory_l = 1;
  pCorrectScode->LiteralPool[0] = 9;
  EXPECT_EQ(SetMemory25(game_, 0, 1), 0);
  EXPECT_EQ(pComet2->Memory[200], 5);
  EXPECT_EQ(Cells(40, 5), (std::vector<int32_t>{0, 0x1010, 57, 0x8100, 0}));
  EXPECT_EQ(Cells(57, 4), (std::vector<int32_t>{7, 0, 0, 9}));
  EXPECT_EQ(pComet2->ReservedEnd, 61);
  const int32_t lines[] = {4, 5, 5, 7, 8};
  for (int32_t a = 40; a < 45; ++a) EXPECT_EQ(b.AdrLineN[a], lines[a - 40]) << a;
  for (int32_t a = 57; a < 60; ++a) EXPECT_EQ(b.AdrLineN[a], 10) << a;
  EXPECT_EQ(b.AdrLineN[0], 0);
  EXPECT_EQ(b.AdrLineN[1], 1);
}

}  // namespace
