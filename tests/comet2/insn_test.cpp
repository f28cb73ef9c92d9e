// Every instruction's effect and flags, from one table of cases; then jumps, stores and the
// register-field rules.
#include <vector>

#include "machine_fixture.h"

namespace {

using op::Two;
using op::kExit;

// One instruction at address 0, then EXIT. GR1 is the result register, GR2 the second
// operand register and the index register; the data word lies at address 100. The flags
// start at (1, 1, 1) so that unchanged flags show.
struct InsnCase {
  const char* name;
  std::vector<uint32_t> code;
  uint32_t gr1, gr2, data;
  uint32_t want;
  int of, sf, zf;
};

const InsnCase kCases[] = {
    {"LD adr", {0x1010, 100}, 0, 0, 0x8000, 0x8000, 0, 1, 0},
    {"LD adr,x", {0x1012, 98}, 0, 2, 0x0000, 0x0000, 0, 0, 1},
    {"LD r,r", {0x1412}, 9, 0x7FFF, 0, 0x7FFF, 0, 0, 0},
    {"LAD keeps flags", {0x1210, 0x1234}, 0, 0, 0, 0x1234, 1, 1, 1},
    {"LAD wraps", {0x1212, 0xFFFF}, 0, 2, 0, 0x0001, 1, 1, 1},
    {"ADDA overflow", {0x2010, 100}, 0x7FFF, 0, 1, 0x8000, 1, 1, 0},
    {"ADDA r,r zero", {0x2412}, 0xFFFF, 1, 0, 0x0000, 0, 0, 1},
    {"ADDA negative overflow", {0x2412}, 0x8000, 0xFFFF, 0, 0x7FFF, 1, 0, 0},
    {"SUBA overflow", {0x2110, 100}, 0x8000, 0, 1, 0x7FFF, 1, 0, 0},
    {"SUBA r,r negative", {0x2512}, 5, 7, 0, 0xFFFE, 0, 1, 0},
    {"ADDL carry", {0x2210, 100}, 0xFFFF, 0, 1, 0x0000, 1, 0, 1},
    {"ADDL r,r", {0x2612}, 0x8000, 0x7FFF, 0, 0xFFFF, 0, 1, 0},
    {"SUBL borrow", {0x2310, 100}, 0, 0, 1, 0xFFFF, 1, 1, 0},
    {"SUBL r,r", {0x2712}, 5, 3, 0, 0x0002, 0, 0, 0},
    {"AND adr", {0x3010, 100}, 0xF0F0, 0, 0x0FF0, 0x00F0, 0, 0, 0},
    {"OR adr", {0x3110, 100}, 0xF000, 0, 0x000F, 0xF00F, 0, 1, 0},
    {"XOR adr", {0x3210, 100}, 0xFFFF, 0, 0xFFFF, 0x0000, 0, 0, 1},
    {"AND r,r", {0x3412}, 0x00FF, 0xFF00, 0, 0x0000, 0, 0, 1},
    {"OR r,r", {0x3512}, 0x0001, 0x8000, 0, 0x8001, 0, 1, 0},
    {"XOR r,r", {0x3612}, 0x0F0F, 0x00FF, 0, 0x0FF0, 0, 0, 0},
    {"CPA greater", {0x4010, 100}, 5, 0, 3, 5, 0, 0, 0},
    {"CPA equal", {0x4010, 100}, 3, 0, 3, 3, 0, 0, 1},
    {"CPA signed less", {0x4010, 100}, 0xFFFF, 0, 1, 0xFFFF, 0, 1, 0},
    {"CPL unsigned greater", {0x4110, 100}, 0xFFFF, 0, 1, 0xFFFF, 0, 0, 0},
    {"CPA r,r less", {0x4412}, 0x8000, 0x7FFF, 0, 0x8000, 0, 1, 0},
    {"CPL r,r less", {0x4512}, 1, 0x8000, 0, 1, 0, 1, 0},
    {"SLA #4000 by 1", {0x5010, 1}, 0x4000, 0, 0, 0x0000, 1, 0, 1},
    {"SLA #C000 by 1", {0x5010, 1}, 0xC000, 0, 0, 0x8000, 1, 1, 0},
    {"SLA by 0", {0x5010, 0}, 0xC001, 0, 0, 0xC001, 0, 1, 0},
    {"SLA by 15", {0x5010, 15}, 0x0001, 0, 0, 0x0000, 1, 0, 1},
    {"SLA by 16", {0x5010, 16}, 0xFFFF, 0, 0, 0x8000, 0, 1, 0},
    {"SLA count from EA", {0x5012, 1}, 0x0001, 2, 0, 0x0008, 0, 0, 0},
    {"SRA negative by 1", {0x5110, 1}, 0x8001, 0, 0, 0xC000, 1, 1, 0},
    {"SRA by 0", {0x5110, 0}, 0x0001, 0, 0, 0x0001, 0, 0, 0},
    {"SRA negative by 16", {0x5110, 16}, 0x8000, 0, 0, 0xFFFF, 1, 1, 0},
    {"SRA positive by 16", {0x5110, 16}, 0x7FFF, 0, 0, 0x0000, 0, 0, 1},
    {"SRA by 40000", {0x5110, 40000}, 0x8000, 0, 0, 0xFFFF, 1, 1, 0},
    {"SLL by 1", {0x5210, 1}, 0xC001, 0, 0, 0x8002, 1, 1, 0},
    {"SLL by 0", {0x5210, 0}, 0x8000, 0, 0, 0x8000, 0, 1, 0},
    {"SLL by 16", {0x5210, 16}, 0x0001, 0, 0, 0x0000, 1, 0, 1},
    {"SLL by 17", {0x5210, 17}, 0xFFFF, 0, 0, 0x0000, 0, 0, 1},
    {"SRL by 1", {0x5310, 1}, 0x8003, 0, 0, 0x4001, 1, 0, 0},
    {"SRL by 16", {0x5310, 16}, 0x8000, 0, 0, 0x0000, 1, 0, 1},
    {"SRL by 17", {0x5310, 17}, 0xFFFF, 0, 0, 0x0000, 0, 0, 1},
};

TEST_F(MachineTest, EveryInstructionSetsItsResultAndFlags) {
  for (const InsnCase& c : kCases) {
    SetUp();
    uint32_t at = 0;
    for (uint32_t w : c.code) M().Memory[at++] = static_cast<int32_t>(w);
    M().Memory[at] = kExit;
    M().Memory[100] = static_cast<int32_t>(c.data);
    M().GR[1] = static_cast<int32_t>(c.gr1);
    M().GR[2] = static_cast<int32_t>(c.gr2);
    M().Fovf = M().Fsign = M().Fzero = 1;
    std::string out = RunNW();
    EXPECT_EQ(static_cast<uint32_t>(M().GR[1]), c.want) << c.name;
    EXPECT_EQ(M().Fovf, c.of) << c.name;
    EXPECT_EQ(M().Fsign, c.sf) << c.name;
    EXPECT_EQ(M().Fzero, c.zf) << c.name;
    EXPECT_EQ(M().PR, static_cast<int32_t>(at)) << c.name;  // stopped on EXIT
    EXPECT_EQ(M().ExecCount[0], 1) << c.name;
    EXPECT_NE(out.find("and it has come to an end of the program\nin "), std::string::npos) << c.name;
  }
}

// Each jump at 0 goes to 5 (GR1 := 2) when taken, else falls through to 2 (GR1 := 1).
TEST_F(MachineTest, JumpsFollowTheirFlags) {
  struct JumpCase {
    uint32_t code;
    int of, sf, zf;
    bool taken;
  } cases[] = {
      {0x61, 0, 1, 0, true},  {0x61, 0, 0, 1, false}, {0x62, 0, 0, 0, true},  {0x62, 0, 0, 1, false},
      {0x63, 0, 0, 1, true},  {0x63, 0, 1, 0, false}, {0x64, 0, 0, 1, true},  {0x65, 0, 0, 0, true},
      {0x65, 0, 0, 1, false}, {0x65, 0, 1, 0, false}, {0x66, 1, 0, 0, true},  {0x66, 0, 1, 1, false},
  };
  for (const JumpCase& c : cases) {
    SetUp();
    Load({c.code << 8, 5, 0x1210, 1, kExit, 0x1210, 2, kExit});
    M().Fovf = c.of;
    M().Fsign = c.sf;
    M().Fzero = c.zf;
    RunNW();
    EXPECT_EQ(M().GR[1], c.taken ? 2 : 1) << std::hex << c.code << " " << c.of << c.sf << c.zf;
  }
}

TEST_F(MachineTest, IndexedJumpWrapsPastTheLastAddress) {
  Load({Two(0x64, 0, 2), 0xFFFF, kExit, kExit, kExit, 0x1210, 7, kExit});
  M().GR[2] = 6;
  RunNW();
  EXPECT_EQ(M().GR[1], 7);
}

TEST_F(MachineTest, StoreWritesTheRegisterAtTheEffectiveAddress) {
  SetReservedEnd(200);
  Load({Two(0x11, 1, 0), 150, Two(0x11, 1, 2), 140, kExit});
  M().GR[1] = 0xABCD;
  M().GR[2] = 20;
  std::string out = RunNW();
  EXPECT_EQ(M().Memory[150], 0xABCD);
  EXPECT_EQ(M().Memory[160], 0xABCD);
  EXPECT_EQ(out.find("Warning"), std::string::npos);
}

TEST_F(MachineTest, RegisterFieldsAboveSevenStopUnlessTheInstructionIgnoresThem) {
  struct FieldCase {
    uint32_t word;
    bool stops;
  } cases[] = {
      {0x8180, false},  // RET with r = 8: ends the run as RET
      {0x0080, false},  // NOP passes the check (and then stops as a NOP other than #0000)
      {0x1080, true},   // LD with r = 8
      {0x1008, true},   // LD with x = 8
      {0x1480, true},   // LD r,r with r1 = 8
      {0x6480, false},  // JUMP ignores r
      {0x6408, true},   // JUMP with x = 8
      {0x7180, true},   // POP with r = 8
      {0x7108, false},  // POP ignores x
      {0x1380, true},   // an unknown code with r = 8 takes the register-field stop
  };
  for (const FieldCase& c : cases) {
    SetUp();
    Load({c.word, 2, kExit});
    std::string out = RunNW();
    bool regStop = out.find("a non-general register excluding GR0-GR7") != std::string::npos;
    EXPECT_EQ(regStop, c.stops) << std::hex << c.word;
    EXPECT_EQ(M().ExecCount[0], regStop ? 0 : 1) << std::hex << c.word;
  }
}

}  // namespace
