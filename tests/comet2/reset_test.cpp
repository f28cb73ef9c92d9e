// The machine reset and the largest execution count.
#include "machine_fixture.h"

namespace {

TEST_F(MachineTest, ResetClearsEverythingButTheLanguageAndEa) {
  for (int32_t a = 0; a < kMemoryWords; ++a) {
    M().Memory[a] = 1;
    M().ExecCount[a] = 2;
    M().AdrLineMap[a] = 3;
  }
  for (int32_t& s : M().Stack) s = 4;
  for (int32_t& r : M().GR) r = 5;
  M().CallDepth = M().PR = M().ReservedEnd = M().MaxExecCount = 6;
  M().SP = 100;
  M().Fovf = M().Fsign = M().Fzero = 1;
  M().EA = 77;
  M().LangIndex = 0;
  ResetMemoryImage(M());
  for (int32_t a = 0; a < kMemoryWords; ++a) {
    ASSERT_EQ(M().Memory[a], 0);
    ASSERT_EQ(M().ExecCount[a], 0);
    ASSERT_EQ(M().AdrLineMap[a], -1);
  }
  for (int32_t s : M().Stack) EXPECT_EQ(s, 0);
  for (int32_t r : M().GR) EXPECT_EQ(r, 0);
  EXPECT_EQ(M().CallDepth + M().PR + M().ReservedEnd + M().MaxExecCount, 0);
  // 65535 is the empty-stack value, not 0 like the other registers.
  EXPECT_EQ(M().SP, 65535);
  EXPECT_EQ(M().Fovf + M().Fsign + M().Fzero, 0);
  // EA and LangIndex are left as they were; every other field is cleared.
  EXPECT_EQ(M().EA, 77);
  EXPECT_EQ(M().LangIndex, 0);
}

TEST_F(MachineTest, LargestCountLooksBelow65035Only) {
  SetMaxExecCount(M());
  EXPECT_EQ(M().MaxExecCount, 0);
  // The counts at 65035 and 65534 exceed 30 yet are skipped, while 65034, the highest address that
  // counts, wins over the 12 at 17.
  M().ExecCount[65035] = 900;
  M().ExecCount[65534] = 900;
  M().ExecCount[17] = 12;
  M().ExecCount[65034] = 30;
  SetMaxExecCountWidth();
  EXPECT_EQ(M().MaxExecCount, 30);
}

}  // namespace
