/*
 * Checks TBasicData: what its constructor leaves, what ResetBasicDataH resets in the fixed-size
 * tables and what it keeps, and how the A and W clears each empty only their own vectors. It also
 * checks the line and program lookups, which return a failure value and print an error text for an
 * index out of range. A console capture records those texts. Each test uses its own object from
 * the fixture, except one that works on the shared global pBasicData.
 */
#include "common/basic_data.h"

#include <gtest/gtest.h>

#include <memory>

#include "common/globals.h"
#include "platform/console.h"

namespace {

// Each test gets its own TBasicData, so changes never carry over to the next test; only
// BasicDataGlobal touches the shared pBasicData.
class BasicData : public ::testing::Test {
 protected:
  std::unique_ptr<TBasicData> b = std::make_unique<TBasicData>();

  // Sets each field the clears reset to a non-default value and gives the four line vectors
  // distinct sizes, 3, 4, 1 and 2, so a check can tell which vectors a clear emptied.
  void FillLines() {
    b->vecSrcA.resize(3);
    b->vecSrcW.resize(4);
    b->vecPrgA.resize(1);
    b->vecPrgW.resize(2);
    b->ReservedEnd = 77;
    b->SrcFilePathChH[0] = 'p';
    b->PrgKazuInFile = 2;
    b->CurPrgN = 1;
  }
};

TEST_F(BasicData, ConstructorState) {
  EXPECT_EQ(b->TextEditorPath[0], "notepad.exe");
  EXPECT_TRUE(b->TextEditorPath[1].empty());
  EXPECT_TRUE(b->TextEditorPath[2].empty());
  EXPECT_EQ(b->TextEdIndex, 0);
  EXPECT_EQ(b->Lang, 0);
  EXPECT_TRUE(b->vecSrcA.empty());
  EXPECT_TRUE(b->vecSrcW.empty());
  EXPECT_EQ(b->LineAdrN[0], 0);  // the char-array tables stay zero until their first reset
  EXPECT_EQ(b->AdrLineN[0], 0);
  EXPECT_EQ(b->PrgNameLineN[0], 0);
}

TEST_F(BasicData, ResetForTheCharArrayPipeline) {
  FillLines();
  b->TextEditorPath[0] = "other";
  b->TextEditorPath[1] = "ed1";
  b->TextEdIndex = 2;
  b->Lang = 1;
  b->ErrorKazu = 3;
  b->SrcFileName = "keep.txt";
  // The whole program and line tables are filled first, so entries the reset leaves alone keep a
  // known value that can be checked afterwards.
  for (int k = 0; k < kPrgTableN; ++k) {
    b->PrgNameN[k][0] = 'P';
    b->PrgCalledN[k] = 1;
    b->PrgNameLineN[k] = 5;
    b->StartLineN[k] = b->EndLineN[k] = b->PrgBaseN[k] = b->PrgSizeN[k] = 9;
  }
  for (int i = 0; i < kLineTableN; ++i) {
    b->SrcLineChH[i][0] = 'L';
    b->LineAdrN[i] = 1;
  }
  // Taken before the reset to show that it empties vecSrcW without releasing its storage.
  const size_t capacity = b->vecSrcW.capacity();

  ResetBasicDataH(*b);
  // The reset puts the first editor path back to its default but keeps the other paths, the editor
  // index, the language, the error count and the file name.
  EXPECT_EQ(b->TextEditorPath[0], "notepad.exe");
  EXPECT_EQ(b->TextEditorPath[1], "ed1");
  EXPECT_EQ(b->TextEdIndex, 2);
  EXPECT_EQ(b->Lang, 1);
  EXPECT_EQ(b->ErrorKazu, 3);
  EXPECT_EQ(b->SrcFileName, "keep.txt");
  EXPECT_TRUE(b->vecSrcA.empty() && b->vecSrcW.empty() && b->vecPrgA.empty() && b->vecPrgW.empty());
  EXPECT_EQ(b->vecSrcW.capacity(), capacity);
  EXPECT_EQ(b->ReservedEnd, 0u);
  EXPECT_EQ(b->SrcFilePathChH[0], '\0');
  EXPECT_EQ(b->PrgKazuInFile, 0);
  EXPECT_EQ(b->CurPrgN, 0);
  // Only the first 6 program slots and the first 330 line rows are reset; the slot and the row
  // right after them still hold the filled values.
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(b->PrgNameN[k][0], '\0');
    EXPECT_EQ(b->PrgCalledN[k], 0);
    EXPECT_EQ(b->PrgNameLineN[k], -999);
    EXPECT_EQ(b->StartLineN[k] + b->EndLineN[k] + b->PrgBaseN[k], 0);
    EXPECT_EQ(b->PrgSizeN[k], 9);  // not reset
  }
  EXPECT_EQ(b->PrgNameLineN[6], 5);  // slot 6 keeps its value
  for (int i = 0; i < 330; ++i) {
    EXPECT_EQ(b->SrcLineChH[i][0], '\0');
    EXPECT_EQ(b->LineAdrN[i], 3500);
  }
  EXPECT_EQ(b->SrcLineChH[330][0], 'L');  // row 330 keeps its value
  EXPECT_EQ(b->LineAdrN[330], 1);
  for (int a = 0; a < 3500; ++a) ASSERT_EQ(b->AdrLineN[a], 330) << a;
}

// Each clear empties only its own two vectors, but both zero ReservedEnd; the W clear also resets
// the path, the program count and the current program.
TEST_F(BasicData, NarrowAndWideClearsLeaveTheOtherVectors) {
  FillLines();
  ClearVecDataW(*b);
  EXPECT_EQ(b->vecSrcA.size(), 3u);
  EXPECT_EQ(b->vecPrgA.size(), 1u);
  EXPECT_TRUE(b->vecSrcW.empty() && b->vecPrgW.empty());
  EXPECT_EQ(b->ReservedEnd, 0u);
  EXPECT_EQ(b->SrcFilePathChH[0], '\0');
  EXPECT_EQ(b->PrgKazuInFile + b->CurPrgN, 0);

  FillLines();
  ClearVecDataA(*b);
  EXPECT_EQ(b->vecSrcW.size(), 4u);
  EXPECT_EQ(b->vecPrgW.size(), 2u);
  EXPECT_TRUE(b->vecSrcA.empty() && b->vecPrgA.empty());
  EXPECT_EQ(b->ReservedEnd, 0u);
}

// Works on the shared global object: ClearAllVecDataA empties vecSrcA and the program count but
// leaves vecSrcW, whose lines carry inner vectors, for ClearAllVecDataW.
TEST(BasicDataGlobal, ClearAllEmptiesLinesAndTheirVectors) {
  TBasicData& g = *pBasicData;
  g.vecSrcA.resize(2);
  g.vecSrcA[0].vecWord.resize(3);
  g.vecSrcW.resize(2);
  g.vecSrcW[1].vecLiteConst.resize(1);
  g.vecSrcW[1].vecOprndAtDC.resize(2);
  g.PrgKazuInFile = 2;
  ClearAllVecDataA();
  EXPECT_TRUE(g.vecSrcA.empty());
  EXPECT_EQ(g.vecSrcW.size(), 2u);
  EXPECT_EQ(g.PrgKazuInFile, 0);
  ClearAllVecDataW();
  EXPECT_TRUE(g.vecSrcW.empty());
}

// A negative program count is still stored but reported. The line lookups accept an index only
// below the count and otherwise return -9990 or -9991 with a message. The capture holds all output
// since it was made or last cleared.
TEST_F(BasicData, ProgramCountAndLineLookups) {
  console::Capture cap;
  b->SetPrgKazuInFile(2);
  EXPECT_EQ(cap.Text(), "");
  b->SetPrgKazuInFile(-1);
  EXPECT_EQ(b->GetPrgKazuInFile(), -1);
  EXPECT_EQ(cap.Text(), "PrgError: kazu is negative. kazu=-1  TBasicData::SetPrgKazuInFile(int)\n");

  cap.Clear();
  b->SetPrgKazuInFile(2);
  b->StartLineN[1] = 40;
  b->EndLineN[1] = 60;
  EXPECT_EQ(b->GetStartLine(1), 40);
  EXPECT_EQ(b->GetEndLine(1), 60);
  EXPECT_EQ(cap.Text(), "");
  EXPECT_EQ(b->GetStartLine(2), -9990);
  EXPECT_EQ(cap.Text(), "Prg Error: (b->GetPrgKazuInFile() <= i) GetStartLine()");
  cap.Clear();
  EXPECT_EQ(b->GetEndLine(2), -9991);
  EXPECT_EQ(cap.Text(), "Prg Error; (b->GetPrgKazuInFile() <= i) GetEndLine()");
  // Outside the table the answer is the failure value too, never a read past it.
  b->SetPrgKazuInFile(100);
  cap.Clear();
  EXPECT_EQ(b->GetStartLine(-1), -9990);
  EXPECT_EQ(b->GetEndLine(7), -9991);
  EXPECT_NE(cap.Text(), "");
}

// Each lookup returns the PrgNo of the given line in its own vector; an index past the end, or a
// negative one, returns 0 and prints a message ending in a tag that differs between the two
// functions.
TEST_F(BasicData, LineToProgramLookups) {
  b->vecSrcA.resize(2);
  b->vecSrcA[1].PrgNo = 3;
  b->vecSrcW.resize(1);
  b->vecSrcW[0].PrgNo = 4;
  console::Capture cap;
  EXPECT_EQ(b->GetLineNoA(1), 3);
  EXPECT_EQ(b->GetLineNoW(0), 4);
  EXPECT_EQ(cap.Text(), "");
  EXPECT_EQ(b->GetLineNoA(2), 0);
  EXPECT_EQ(cap.Text(), "Prg. Error: (vecSrcW.size() < line)\nTemp: return 0;  5793E102\n");
  cap.Clear();
  EXPECT_EQ(b->GetLineNoW(-1), 0);
  EXPECT_EQ(cap.Text(), "Prg. Error: (vecSrcW.size() < line)\nTemp: return 0;  41D6\n");
}

}  // namespace
