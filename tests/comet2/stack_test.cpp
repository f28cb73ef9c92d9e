// The stack store and the call bookkeeping: pushes, pops, CALL and RET, the 500-word limit,
// and stack pointers that lie outside the store.
#include "machine_fixture.h"

namespace {

using op::Two;
using op::kExit;
using op::kRet;

TEST_F(MachineTest, PushThenPopRestoresTheWord) {
  Load({0x7000, 0x1234, Two(0x70, 0, 2), 1, 0x7130, 0x7140, kExit});
  M().GR[2] = 0xFFFF;  // PUSH 1,GR2 pushes 0 (the sum wraps)
  RunNW();
  EXPECT_EQ(M().GR[3], 0);
  EXPECT_EQ(M().GR[4], 0x1234);
  EXPECT_EQ(M().SP, kEmptyStack);
  EXPECT_EQ(M().Stack[1], 0x1234);
}

TEST_F(MachineTest, CallPushesTheReturnAddressAndRetComesBack) {
  // 0 CALL 5; 2 LAD GR2,9; 4 EXIT; 5 the subroutine: LAD GR1,7; RET.
  Load({0x8000, 5, 0x1220, 9, kExit, 0x1210, 7, kRet});
  RunNW();
  EXPECT_EQ(M().GR[1], 7);
  EXPECT_EQ(M().GR[2], 9);
  EXPECT_EQ(M().CallDepth, 0);
  EXPECT_EQ(M().SP, kEmptyStack);
  EXPECT_EQ(M().Stack[1], 2);  // the return address stays in the store
  EXPECT_EQ(M().PR, 4);
}

TEST_F(MachineTest, RetAtDepthZeroEndsEvenWithWordsOnTheStack) {
  Load({0x7000, 5, kRet, 0x1210, 1, kExit});
  std::string out = RunNW();
  EXPECT_EQ(M().PR, 2);
  EXPECT_EQ(M().GR[1], 0);
  EXPECT_EQ(M().SP, kEmptyStack - 1);
  EXPECT_NE(out.find("come to an end"), std::string::npos);
}

TEST_F(MachineTest, FiveHundredPushesFitAndTheNextStops) {
  for (uint32_t n : {500u, 501u}) {
    SetUp();
    for (uint32_t i = 0; i < n; ++i) Load({0x7000, i + 1}, 2 * i);
    M().Memory[2 * n] = kExit;
    std::string out = RunNW();
    const bool overflow = n == 501;
    EXPECT_EQ(out.find("The virtual OS has terminated the comet2. Because the comet2 was going to save a data into an "
                       "inappropriate memory area beyond the so-called stack area. It has happened when an opcode at "
                       "address of #3E8 is executed. The stack area is allocated between #FFFF and "
                       "(#FFFF(hex)-500(dec)) in memory. and it has come") != std::string::npos,
              overflow)
        << out;
    EXPECT_EQ(M().Stack[500], 500);
    EXPECT_EQ(M().PR, overflow ? 1001 : 1000);
  }
}

TEST_F(MachineTest, EndlessRecursionStopsAtTheStackLimit) {
  Load({0x8000, 0});  // CALL 0
  M().LangIndex = 0;
  std::string out = RunNW();
  EXPECT_NE(out.find(u8"スタックエリア（このシミレイターでは 500 個）をこえてスタックしようとしたので実行を中止しました。"
                     u8"#0=Dec0番地の実行で発生。--> 終了\n"),
            std::string::npos)
      << out;
  EXPECT_EQ(M().ExecCount[0], 501);
}

TEST_F(MachineTest, PopOnAnEmptyStackReadsZeroOnceThenStops) {
  Load({0x7130, 0x7140, kExit});
  M().GR[3] = M().GR[4] = 9;
  std::string out = RunNW();
  EXPECT_EQ(M().GR[3], 0);
  EXPECT_EQ(M().GR[4], 9);  // the second POP changed nothing
  EXPECT_EQ(M().SP, 65536);
  EXPECT_EQ(M().PR, 1);
  EXPECT_NE(out.find("SP=#10000 An unknown error has happened in Tcomet2::ret581(), ret681. "), std::string::npos);
}

// After a POP on the empty stack the next push lands on position 0 and the next POP takes it
// back: the stack stays last in, first out.
TEST_F(MachineTest, PushAfterAPopOnTheEmptyStackIsPoppedBack) {
  Load({0x7130, 0x7000, 5, 0x7140, kExit});
  M().GR[3] = 9;
  std::string out = RunNW();
  EXPECT_EQ(M().GR[3], 0);
  EXPECT_EQ(M().GR[4], 5);
  EXPECT_EQ(M().SP, 65536);
  EXPECT_EQ(out.find("SP=#"), std::string::npos) << out;
}

TEST_F(MachineTest, RetWithACallPendingOnAnEmptyStackContinuesAtZero) {
  // 0 LAD GR3,1,GR3; 2 CPL GR3,GR4; 3 JZE 6; 5 RET; 6 EXIT
  Load({0x1233, 1, 0x4534, 0x6300, 6, kRet, kExit});
  M().GR[4] = 2;
  M().CallDepth = 1;
  RunNW();
  EXPECT_EQ(M().GR[3], 2);
  EXPECT_EQ(M().ExecCount[0], 2);
  EXPECT_EQ(M().SP, 65536);
  EXPECT_EQ(M().PR, 6);
}

TEST_F(MachineTest, StackPointersOutsideTheStoreStopWithoutTouchingMemory) {
  struct Case {
    uint32_t word;
    int32_t sp;
    int32_t depth;
  } cases[] = {
      {0x7130, 60000, 0},  // POP far below the stack area
      {kRet, 60000, 1},    // RET there
      {0x7000, 70000, 0},  // PUSH far above the empty stack
      {kRet, 65536, 1},    // RET after more pops than pushes
  };
  for (const Case& c : cases) {
    SetUp();
    Load({c.word, 1, kExit});
    M().SP = c.sp;
    M().CallDepth = c.depth;
    M().GR[3] = 5;
    std::string out = RunNW();
    EXPECT_NE(out.find("An unknown error has happened in Tcomet2::ret581(), ret681. and it has come"), std::string::npos)
        << std::hex << c.word << " " << out;
    EXPECT_EQ(M().GR[3], 5);
  }
}

}  // namespace
