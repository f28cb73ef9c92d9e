#include "common/label_space.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/correct_scode.h"
#include "common/globals.h"
#include "platform/console.h"

namespace {

class LabelSpace : public ::testing::Test {
 protected:
  void SetUp() override {
    InitCorrectScode(*pCorrectScode);
    pLabelSpace->Release();
  }
  void TearDown() override {
    InitCorrectScode(*pCorrectScode);
    pCorrectScode->LabelKazuInFile = 0;
    pLabelSpace->Release();
  }
  void Label(int line, const char* name, int32_t value) {
    std::strcpy(pCorrectScode->LabelChH[line], name);
    pCorrectScode->LabelValue[line] = value;
  }
  // At collects, in table order, every name whose stored value equals adr.
  std::vector<std::string> At(int32_t adr) {
    std::vector<std::string> names;
    pLabelSpace->ForEachAt(adr, [&](const char* n) { names.push_back(n); });
    return names;
  }
  TLabelSpace& t = *pLabelSpace;
};

// With no labels the table still gets room for 10, and entry 0 is the terminator.
TEST_F(LabelSpace, NoLabels) {
  pCorrectScode->CountLabelKazuN();
  console::Capture cap;
  EXPECT_EQ(CopyLabel(), 0);
  EXPECT_EQ(t.LabelKazuInFile, 0);
  EXPECT_EQ(t.Capacity, 10);
  EXPECT_EQ(static_cast<unsigned char>(t.LabelName[0][0]), 0xFF);
  EXPECT_EQ(t.LabelValue[0], -1);
  EXPECT_EQ(cap.Text(), "");
}

TEST_F(LabelSpace, CopiesLabelsInLineOrder) {
  Label(0, "MAIN", 0);
  Label(4, "DATA", 12);
  Label(5, "SAME", 12);
  Label(6, "lower", 5);
  Label(330, "LAST", 40);  // line 330 is not copied
  pCorrectScode->CountLabelKazuN();
  console::Capture cap;
  EXPECT_EQ(CopyLabel(), 0);
  EXPECT_EQ(cap.Text(), "");
  ASSERT_EQ(t.LabelKazuInFile, 3);
  EXPECT_EQ(t.Capacity, 13);
  EXPECT_STREQ(t.LabelName[1], "DATA");
  EXPECT_EQ(t.LabelValue[2], 12);
  EXPECT_EQ(static_cast<unsigned char>(t.LabelName[3][0]), 0xFF);
  EXPECT_EQ(t.LabelValue[3], -1);
  EXPECT_EQ(At(12), (std::vector<std::string>{"DATA", "SAME"}));
  EXPECT_EQ(At(0), std::vector<std::string>{"MAIN"});
  EXPECT_TRUE(At(40).empty());
}

// Two labels are found against a given count of 5. The message lists (found, given), the table
// keeps 5, the terminator goes after the copied two, and entries 3 and 4 keep -99.
TEST_F(LabelSpace, CountMismatchIsReported) {
  Label(1, "A", 1);
  Label(2, "B", 2);
  pCorrectScode->LabelKazuInFile = 5;
  console::Capture cap;
  CopyLabel();
  EXPECT_EQ(cap.Text(), u8"Prg Error: CorrectScodeとLabelSpaceで求めたLabelKazuInFileが一致しない。\n"
                        u8"LabelKazuInFile(TLabelSpace::, CorrectScoed::)=(2, 5)\n"
                        u8"CopyLabel(), LabelSpace  ADD36CB0\n");
  EXPECT_EQ(t.LabelKazuInFile, 5);  // keeps the count it was given
  EXPECT_STREQ(t.LabelName[1], "B");
  EXPECT_EQ(t.LabelValue[2], -1);
  EXPECT_EQ(t.LabelValue[3], -99);
  EXPECT_TRUE(At(-99).size() == 2);  // entries 3 and 4 stand empty
}

// With 30 labels and a given count of 0 the room is 10. Copying stops after nine entries, leaving
// the tenth for the terminator, and the message reports 9 found.
TEST_F(LabelSpace, MoreLabelsThanTheCountNeverOverrunTheArrays) {
  for (int i = 0; i < 30; ++i) Label(i, ("L" + std::to_string(i)).c_str(), i);
  pCorrectScode->LabelKazuInFile = 0;  // not counted
  console::Capture cap;
  CopyLabel();
  EXPECT_EQ(t.Capacity, 10);
  EXPECT_STREQ(t.LabelName[8], "L8");
  EXPECT_EQ(static_cast<unsigned char>(t.LabelName[9][0]), 0xFF);
  EXPECT_EQ(t.LabelValue[9], -1);
  EXPECT_NE(cap.Text().find("=(9, 0)"), std::string::npos);
}

// A 20-character name is cut to its first 14 characters.
TEST_F(LabelSpace, NamesAreCutTo14Characters) {
  Label(0, "ABCDEFGHIJKLMNOPQRST", 1);
  pCorrectScode->CountLabelKazuN();
  CopyLabel();
  EXPECT_STREQ(t.LabelName[0], "ABCDEFGHIJKLMN");
}

// Init frees the arrays and zeroes the count, and At on the empty table invokes no callback.
// Copying twice gives the same single label, and Release returns 0 each time it is called.
TEST_F(LabelSpace, InitAndReleaseLeaveAnEmptyTable) {
  Label(0, "A", 1);
  pCorrectScode->CountLabelKazuN();
  CopyLabel();
  ASSERT_NE(t.LabelName, nullptr);
  t.Init();  // releases what it held
  EXPECT_EQ(t.LabelName, nullptr);
  EXPECT_EQ(t.LabelValue, nullptr);
  EXPECT_EQ(t.LabelKazuInFile, 0);
  EXPECT_TRUE(At(1).empty());
  CopyLabel();
  CopyLabel();  // a second copy replaces the first
  EXPECT_EQ(t.LabelKazuInFile, 1);
  EXPECT_EQ(t.Release(), 0);
  EXPECT_EQ(t.Release(), 0);
  EXPECT_EQ(t.LabelName, nullptr);
}

// A value-initialised table holds null arrays, so Init and Release on it have nothing to free.
TEST(LabelSpaceLocal, ZeroInitialisedTableIsEmpty) {
  TLabelSpace local{};
  EXPECT_EQ(local.LabelName, nullptr);
  local.Init();
  EXPECT_EQ(local.Release(), 0);
}

}  // namespace
