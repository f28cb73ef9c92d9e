// The run-time limits and stops: where each one stops, what it prints in each member and
// language, and what it leaves in the machine.
#include <vector>

#include "common/TimeVcl/time_vcl.h"
#include "machine_fixture.h"

namespace {

using op::Two;
using op::kExit;

// Picks the fixture run entry point a stop case goes through, so one table can cover the same
// fault under each of the three.
enum Member { NW, NA, N };

// NW and NA map to RunNW and RunNA; N and any other value fall to the default branch and run
// through RunN.
std::string RunMember(Member member) {
  switch (member) {
    case NW: return MachineTest::RunNW();
    case NA: return MachineTest::RunNA();
    default: return MachineTest::RunN();
  }
}

// The English marker ends just before the run time, which changes from run to run, so a find on it
// still works.
const char* const kEndEn = "and it has come to an end of the program\nin ";
const char* const kEndJa = u8"--> 終了\n";

// One stop scenario: the code words go into memory from address 0, lang becomes LangIndex, GR1
// holds 0x1234 and GR2 holds gr2, and the run goes through the chosen member.
struct StopCase {
  const char* name;
  Member member;
  int lang;
  std::vector<uint32_t> code;
  // With ST #1112 (ST GR1, indexed by GR2) the target is the address word plus GR2, e.g. 64999 + 1
  // = 65000; for SVC 2 this is the address of OUT's length word.
  int32_t gr2;
  // Matched with find, so it may be only part of the stop text; several texts end in "and it has"
  // to pin down what comes right after the stop text.
  std::string text;     // printed exactly so
  // True when the language's normal end marker appears anywhere in the output; the memory-limit
  // and unknown-code stops print no end text.
  bool endText;         // followed by the normal end text
  // Memory-limit, ST-limit and OUT-length stops leave PR on the address word; PR-limit stops keep
  // the jump target, such as 65001; register-field, NOP-word and unknown-code stops leave it at 0.
  int32_t pr;           // PR after the stop
};

// N cases use 3501 where NW and NA cases use 65001, one past 65000, which
// ReadingLimitsAcceptTheLimitItself shows a load and a jump may still reach. OUT length words
// above #7FFF count as negative: #FFFF is -1, #FFFE is -2, #8000 is -32768. "OUT length N ja" puts
// a LAD pair first, so its SVC sits at address 2 and PR ends at 3.
const StopCase kStops[] = {
    {"PR limit NW en", NW, 1, {0x6400, 65001}, 0,
     u8"Runtime Error: The comet2 is terminated！\nBecause the Program Register(PR) has exceeded the maximum memory "
     u8"address of 64500. Your program cannnot access any address over there. It might haved executed a lot of opcodes "
     u8"in vain in the higher address area. The comet2 has 65536 words in memory in truth. But this simulator has only "
     u8"64000 memories for the sake of simplicity. PR = #FDE9 = 65001(dec) \n",
     true, 65001},
    {"PR limit NA en", NA, 1, {0x6400, 65001}, 0,
     u8"--> The comet2 is terminated！\nBecause the Program Register(PR) has exceeded the maximum memory "
     u8"address of 64500. Your program cannnot access any address over there. It might haved executed a lot of opcodes "
     u8"in vain in the higher address parts. The comet2 has 65536 words in memory in truth. But this simulator has only "
     u8"64000 memories for the sake of simplicity. PR = #FDE9 = 65001(dec) and it has",
     true, 65001},
    {"PR limit N ja", N, 0, {0x6400, 3501}, 0,
     u8"--> 中止！\nプログラムレジスター(PR)が この COMET2 シミレーター の 最大メモリー 3200 番地を超えました。 "
     u8"そして、最大メモリーを超えてアクセスしようとしたので実行を中止しました。本来の COMET2 では もちろん "
     u8"PR = 65535 までアクセス可能ですが、velmora では。プログラムを工夫修正してご利用ください。 "
     u8"PR = #0DAD = 3501（十進数）番地 Run. おそらく、プログラムの定義域を飛び出して、メモリ後半にある "
     u8"NOP=#0000 の連続部分が実行されたものと考えられます。--> 終了\n",
     true, 3501},
    {"PR limit NW ja", NW, 0, {0x6400, 65001}, 0,
     u8"実行時エラー：実行途中停止！\nプログラムレジスター(PR)が この COMET2 シミレーター の 最大メモリー 64700 番地を超えました。 "
     u8"さらに、最大アドレスを超えてメモリにアクセスしようとしたので実行を中止しました。  本来の COMET2 では もちろん "
     u8"PR = 65535 までアクセス可能ですが、velmora では制限を設けています。",
     true, 65001},
    {"memory limit NW en", NW, 1, {0x1010, 65001}, 0,
     u8"\nRuntime Error: --> OS: Forced Termination of the comet2.  The virtual OS has detected that the comet2 is going "
     u8"to access a memory beyond tMaxMemory. \nPR=0 (address), Memory[0]=#1010=4112(dec) and \nPR=1 (address), "
     u8"Memory[1]=#FDE9=65001(dec) \nMemory[65001]=#0000=0(dec). \n",
     false, 1},
    {"memory limit NA ja", NA, 0, {0x2010, 65001}, 0,
     u8"-> 中止。  tMaxMemory を超えてロードしようとしたので実行を中止しました。 \nPR=0 番地の Memory[0]=#2010=8208(dec) と \n"
     u8"PR=1 番地の Memory[1]=#FDE9=65001(dec)\n を実行により発生。 \nMemory[65001]=#0000=0(dec). \n",
     false, 1},
    {"memory limit N en", N, 1, {0x4112, 3500}, 1,
     u8"--> OS: Termination of the comet2.  The virtual OS has detected that the comet2 is going to access a memory "
     u8"beyond MaxMemory. \nPR=0 (address), Memory[0]=#4112=16658(dec) and \n",
     false, 1},
    {"register field NW ja", NW, 0, {0x1080}, 0,
     u8"実行時エラー：実行途中停止\n機械語命令が GR0-GR7 以外のレジスターを指定している。 あるいは、機械語命令が実行中に変更された。 "
     u8"命令コード #1080 を実行しようとしたのでCOMET2を停止させました。 Program Register(PR)=#0000= 0 （十進数）番地  --> 終了\n",
     true, 0},
    {"register field NA en", NA, 1, {0x1080}, 0,
     u8"The comet2 is terminated! There is a machine code instruction to specify a non-exisitinggeneral register "
     u8"excluding GR0-GR7.  Or the instruction has been rewriten so during the execution of the comet2. The comet2 has "
     u8"been terminated because an opcode of #1080 is going to be executed. Program Register(PR)=#0000= 0(Address in "
     u8"Decimal Number).  and it has",
     true, 0},
    {"NOP word NW en", NW, 1, {0x0001}, 0,
     u8"\nRuntime Error: Forced Termination of comet2 by OS:\nAn unknown error has happened while comet2 is running. "
     u8"The comet2 is going to execute #0001 at an address of 0 (Dec). It is strange. Because NOP machine code is not "
     u8"#0001 but #0000. Please check your source code carefully, you will find out this main cause in it.\n\n",
     true, 0},
    {"NOP word NA ja", NA, 0, {0x0001}, 0,
     u8"An unknown error has happened in Tcomet2::Run(). NOP should be #0000. But this NOP is #0001 at an address of 0 "
     u8"in the comet2.  8DFA436D\n--> 終了\n",
     true, 0},
    {"NOP word N en", N, 1, {0x0001}, 0,
     u8"An unknown error has happened in Tcomet2::Run(). Because NOP should be #0000, but this NOP is #0001 at the "
     u8"address of 0 in the memory of comet2.  8DFA436Dand it has",
     true, 0},
    {"unknown code NW en", NW, 1, {0x1300}, 0,
     u8"\nRuntime Error: The comet2 has been terminated by OS.  Because a non-registered machine code of #1300 is going "
     u8"to be executed.  Program Register(pr)=#0=dec0 \nAn unknown error has happened in Tcomet2::Run(). ",
     false, 0},
    {"unknown code NA ja", NA, 0, {0x1300}, 0,
     u8"COMET2 実行中 登録されていない命令コード #1300 を実行しようとしたので実行を中止しました。\n"
     u8"Program Register(pr)=#0=dec0\n An unknown error has happened in Tcomet2::Run(). ",
     false, 0},
    {"stack pointer NW en", NW, 1, {0x7110, 0x7110}, 0,
     u8"SP=#10000 An unknown error has happened in Tcomet2::ret581(), ret681. and it has", true, 1},
    {"ST limit NW en", NW, 1, {Two(0x11, 1, 2), 64999}, 1,
     u8"Terminated!\nThe COMET2 has 65536 words in memory. \nWhen an opcode at #0000 was executed, a virtual OS in "
     u8"velmora has detected the comet2 was going to store a data beyond the maximam address of 65000. So the OS has "
     u8"terminated the comet2;  otherwise the comet2 would get out of control. \nand it has",
     true, 1},
    {"ST limit NA ja", NA, 0, {Two(0x11, 1, 2), 64999}, 1,
     u8"実行時エラー：　中止\n#0 = 0 （10進数）番地の命令の実行時 65000 番地を超えてデータをストア（ＳＴ）しようとしました。"
     u8"これは危険なので暴走をしないように実行を停止させました。\n--> 終了\n",
     true, 1},
    {"ST limit N en", N, 1, {Two(0x11, 1, 2), 3499}, 1,
     u8"Terminated!\nOriginally the comet2 has 65536 words in memory. This simulator have only 3465 words for the sake "
     u8"of simplicity. When an opcode at #0 was executed, a virtual OS in velmora has detected the comet2 was going to "
     u8"store a data beyond the maximam address of 3465. So the OS has terminated the comet2;  otherwise the comet2 "
     u8"would get out of control. \nand it has",
     true, 1},
    {"ST limit N ja", N, 0, {Two(0x11, 1, 2), 3499}, 1,
     u8"実行時エラー：　中止\n警告： このシミレイターで用意しているメモリは 3465 個だけです。   #0 = 0 （10進数）番地の命令を実行したときに"
     u8"3465 番地を超えてデータをストア（ＳＴ）しようとしたので暴走をしないように実行を停止させました。"
     u8"本来ＣＯＭＥＴ２は0番地から６５５３５番地までメモリがあります。 プログラムを工夫してお使いください。 \n",
     true, 1},
    {"PR limit NA ja", NA, 0, {0x6400, 65001}, 0,
     u8"--> 中止！\nプログラムレジスター(PR)が この COMET2 シミレーター の 最大メモリー 64700 番地を超えました。 "
     u8"そして、最大メモリーを超えてアクセスしようとしたので実行を中止しました。  本来の COMET2 では もちろん "
     u8"PR = 65535 までアクセス可能ですが、velmora では。プログラムを工夫修正してご利用ください。 "
     u8"PR = #FDE9 = 65001（十進数）番地 Run. おそらく、プログラムの定義域を飛び出して、メモリ後半にある "
     u8"NOP=#0000 の連続部分が実行されたものと考えられます。--> 終了\n",
     true, 65001},
    {"PR limit N en", N, 1, {0x6400, 3501}, 0,
     u8"--> The comet2 is terminated！\nBecause the Program Register(PR) has exceeded the maximum memory address of "
     u8"3200. It might haved executed a lot of opcodes in vain in the higher address parts. Your program cannnot access "
     u8"any address over there. The comet2 has 65536 words in memory in truth, But this simulator has only 3200 "
     u8"memories for the sake of simplicity. PR = #0DAD = 3501(dec). and it has",
     true, 3501},
    {"register field NW en", NW, 1, {0x1008}, 0,
     u8"Runtime Error: The comet2 is terminated! There is a machine code to specify a non-general register excluding "
     u8"GR0-GR7.  Or the instruction code has been rewriten during the execution of the comet2. The comet2 has been "
     u8"terminated because an opcode of #1008 is going to be executed. Program Register(PR)=#0000= 0(Address in "
     u8"Decimal Number).  and it has",
     true, 0},
    {"register field N ja", N, 0, {0x1480}, 0,
     u8"中止\n機械語命令が GR0-GR7 以外のレジスターを指定しているかのように読み取れる。 あるいは、機械語命令がそのように変化している。 "
     u8"命令コード #1480 を実行しようとしたので実行が中断された。 Program Register(PR)=#0000= 0 （十進数）番地  --> 終了\n",
     true, 0},
    {"memory limit NW ja", NW, 0, {0x3012, 65000}, 1,
     u8"\n実行時エラー：途中中止：  tMaxMemory を超えてロードしようとしたので実行を中止しました。 \n"
     u8"PR=0 番地の Memory[0]=#3012=12306(dec) と \nPR=1 番地の Memory[1]=#FDE8=65000(dec)\n を実行により発生。 \n"
     u8"Memory[65000]=#0000=0(dec). \n",
     false, 1},
    {"memory limit N ja", N, 0, {0x1010, 3501}, 0,
     u8"COMET2 実行中 -> 中止。  MaxMemory を超えてロードしようとしたので実行を中止しました。 \n"
     u8"PR=0 番地の Memory[0]=#1010=4112(dec) と \nPR=1 番地の Memory[1]=#0DAD=3501(dec)\n を実行により発生。 \n"
     u8"Memory[3501]=#0000=0(dec). \n",
     false, 1},
    {"NOP word NW ja", NW, 0, {0x00A0}, 0,
     u8"\n実行時エラー：COMET2 を強制終了させました。\nソースコードを見直してください。\nAn unknown error has happened while "
     u8"comet2 is running. The comet2 is going to execute #00A0 at an address of 0 (Dec). It is strange. Because NOP "
     u8"machine code is not #00A0 but #0000. Please check your source code carefully, you will find out this main cause "
     u8"in it.\n\n--> 終了\n",
     true, 0},
    {"unknown code NW ja", NW, 0, {0x1300}, 0,
     u8"\n実行時エラー： comet2 を強制終了させました。\n登録されていない命令コード #1300 を実行しようとしたので実行を中止しました。\n"
     u8"Program Register(pr)=#0=dec0\n An unknown error has happened in Tcomet2::Run(). ",
     false, 0},
    {"unknown code N en", N, 1, {0x9000}, 0,
     u8"please wait for a moment ...,\nThe comet2 has been terminated.  Because a non-registered machine code of #9000 "
     u8"is going to be executed.  Program Register(pr)=#0=dec0 \nAn unknown error has happened in Tcomet2::Run(). ",
     false, 0},
    // OUT (SVC 2) with the length word at address 2 negative: the text follows the heading.
    {"OUT length NW en", NW, 1, {0xF000, 2, 0xFFFF}, 2,
     u8"OUT. \nRuntime Error: The comet2 is terminated! The length word of OUT is -1 (#FFFF), a negative number.\n"
     u8"OUT prints 0 to 32767 characters. At the end of the input IN stores -1 as the length, so a program that "
     u8"reads lines until an empty one should also stop at -1.\n"
     u8"It has happened when SVC 2 (OUT) at #0000 = 0(dec) was executed.\nand it has come to an end of the program\n",
     true, 1},
    {"OUT length NA ja", NA, 0, {0xF000, 2, 0x8000}, 2,
     u8"出力 \n実行時エラー：実行途中停止！ OUT の出力文字長が -32768 (#8000) で、負の数です。\n"
     u8"OUT が出力する文字数は 0 から 32767 です。入力の終わりでは IN が入力文字長に -1 を格納するので、"
     u8"空の行まで読むプログラムは -1 でも止まるようにしてください。\n"
     u8"#0000 = 0 （十進数）番地の SVC 2 (OUT) の実行時に発生しました。\n--> 終了\n",
     true, 1},
    {"OUT length N en", N, 1, {0xF000, 2, 0xFFFE}, 2,
     u8"OUT. \nRuntime Error: The comet2 is terminated! The length word of OUT is -2 (#FFFE), a negative number.\n",
     true, 1},
    {"OUT length N ja", N, 0, {0x1200, 0, 0xF000, 2, 0x8001}, 4,
     u8"#0002 = 2 （十進数）番地の SVC 2 (OUT) の実行時に発生しました。\n--> 終了\n", true, 3},
};

// Each case starts from a fresh machine through SetUp, since M() is shared by every run in the
// loop.
TEST_F(MachineTest, EveryStopPrintsItsTextAndLeavesPrWhereItStopped) {
  for (const StopCase& c : kStops) {
    SetUp();
    uint32_t at = 0;
    // Words are written straight into memory; the cast keeps their unsigned value, so 0xFFFF is
    // stored as 65535 and the OUT cases print it as the length -1.
    for (uint32_t w : c.code) M().Memory[at++] = static_cast<int32_t>(w);
    M().LangIndex = c.lang;
    M().GR[1] = 0x1234;
    M().GR[2] = c.gr2;
    std::string out = RunMember(c.member);
    // The case name and the whole output follow a failed check so the failing case can be found in
    // the loop.
    EXPECT_NE(out.find(c.text), std::string::npos) << c.name << "\n" << out;
    // Language index 0 looks for the Japanese marker; any other index looks for the English one.
    const bool ended = out.find(c.lang == 0 ? kEndJa : kEndEn) != std::string::npos;
    EXPECT_EQ(ended, c.endText) << c.name << "\n" << out;
    EXPECT_EQ(M().PR, c.pr) << c.name;
  }
}

// rfind from position 0 can only match at the start, so each check asserts that the output begins
// with the given text; with only EXIT loaded, the start text runs straight into the end text.
TEST_F(MachineTest, StartAndNormalEndTexts) {
  Load({kExit});
  std::string en = RunNW();
  EXPECT_EQ(en.rfind("The comet2 starts running, please wait for a moment ...,\n"
                     "and it has come to an end of the program\nin ", 0), 0u) << en;
  // After the end text the English run prints the run time and closes with ". ".
  EXPECT_EQ(en.substr(en.size() - 2), ". ");
  M().LangIndex = 0;
  std::string ja = RunN();
  // The Japanese N run begins with a line break before its start text.
  EXPECT_EQ(ja.rfind(u8"\n演算実行 開始、しばらくお待ちください。\nCOMET2 実行中 --> 終了\n", 0), 0u) << ja;
  // The last 14 bytes are a space, the four-character label at 3 UTF-8 bytes each, and a space, so
  // this output ends with the label itself.
  EXPECT_EQ(ja.substr(ja.size() - 14), u8" 実行時間 ");
}

// The timer method is global, so its index is saved here and put back at the end for later tests;
// only EXPECT checks come in between, so the restore always runs.
TEST_F(MachineTest, ElapsedTimeIsTheRunTimeOfEachTimingMethod) {
  const uint32_t method = pTimerSetting->MethodIndex;
  Load({kExit});
  // Methods 0, 1 and 2 are each checked under NW and N, six runs over the same loaded EXIT.
  for (uint32_t m : {0u, 1u, 2u}) {
    pTimerSetting->MethodIndex = m;
    for (Member member : {NW, N}) {
      std::string out = RunMember(member);
      // The stamps stay as the run left them, so the text can be formed again here.
      std::string time = DetTimeDiff_GeneralA_TimeVcl("RunTime");
      // The output must end in exactly the re-formed time text and ". ", and that text must not be
      // the helper's "Prg Error" text.
      EXPECT_EQ(out.substr(out.size() - time.size() - 2), time + ". ") << m << " " << out;
      EXPECT_EQ(time.find("Prg Error"), std::string::npos);
    }
  }
  pTimerSetting->MethodIndex = method;
}

// LD GR1 from 65000 reads the 77 placed there without a runtime error, so 65000 itself is still
// inside the NW read limit.
TEST_F(MachineTest, ReadingLimitsAcceptTheLimitItself) {
  Load({0x1010, 65000, kExit});
  M().Memory[65000] = 77;
  std::string out = RunNW();
  EXPECT_EQ(M().GR[1], 77);
  EXPECT_EQ(out.find("Runtime Error"), std::string::npos);

  // SetUp clears the machine between the two halves; then a JUMP to 65000 runs the EXIT placed
  // there under NA, and PR stays at 65000.
  SetUp();
  Load({0x6400, 65000});
  M().Memory[65000] = kExit;
  out = RunNA();
  EXPECT_EQ(M().PR, 65000);
  EXPECT_EQ(out.find("terminated"), std::string::npos);
}

// ReservedEnd is set low so both stores lie beyond it; the unindexed ST to 65535 stores 5, and
// only the indexed ST, 64999 + GR2 1 = 65000, stops the run.
TEST_F(MachineTest, StoreWithoutIndexHasNoLimit) {
  SetReservedEnd(2);
  Load({Two(0x11, 1, 0), 65535, Two(0x11, 1, 2), 64999, kExit});
  M().GR[1] = 5;
  M().GR[2] = 1;
  M().Memory[65000] = 9;
  std::string out = RunNW();
  EXPECT_EQ(M().Memory[65535], 5);
  EXPECT_EQ(M().Memory[65000], 9);  // the indexed store to 65000 stopped before storing
  EXPECT_NE(out.find("Terminated!"), std::string::npos);
}

// Both stores, to 20 and 30, past a reserved end of 10, complete, but only the first prints the
// warning during a run.
TEST_F(MachineTest, StoreBeyondTheImageWarnsOncePerRun) {
  SetReservedEnd(10);
  // Two indexed stores beyond the image, then EXIT.
  Load({Two(0x11, 1, 2), 20, Two(0x11, 1, 2), 30, kExit});
  M().GR[1] = 0x0041;
  std::string first = RunNW();
  EXPECT_EQ(M().Memory[20], 0x41);
  EXPECT_EQ(M().Memory[30], 0x41);
  EXPECT_NE(first.find("\nWarning: Out of Range\nYour reserved memory is 10 words in size. \n"
                       "A data has stored in an address of 20(Dec).\nThe address is out of the reserved area.\n"
                       "Is this your intention?  It has occured when a machine code of \n"
                       "(Address, Machine Code)=(#0000, #1112)\nis done at the 1st execution. \n"),
            std::string::npos)
      << first;
  // find and rfind agree only when "Warning" occurs exactly once, given the check above found it.
  EXPECT_EQ(first.find("Warning"), first.rfind("Warning"));
  // A second run warns again, so the once-only rule applies per run, not per machine.
  std::string second = RunNW();
  EXPECT_NE(second.find("Warning: Out of Range"), std::string::npos);

  M().LangIndex = 0;
  // The Japanese text names 9, the last reserved address, where the English one names the size 10.
  std::string ja = RunNW();
  EXPECT_NE(ja.find(u8"\n\n 警告： 確保した（comet2の）メモリ領域以外への書き込み！\nあなたのプログラムが確保したメモリ領域は "
                    u8"9 （10進数）番地までです。\nこれを超えて 20 （10進数）番地にデータがストア（ST）されました。\n"
                    u8"これはあなたが意図したものですか。\n(Address, Machine Code）=（#0000, #1112）を\n1回目に"
                    u8"実行した時に発生しました。 \n"),
            std::string::npos)
      << ja;
}

// ExecCount[0] holds the count before the run; the run adds the execution at address 0, and the
// warning names the new count, e.g. 11 becomes 12 and prints "12th", while 1 becomes "2nd".
TEST_F(MachineTest, StoreWarningCountsTheExecutionAsAnOrdinal) {
  SetReservedEnd(10);
  Load({Two(0x11, 1, 2), 20, kExit});
  // There is no SetUp between iterations, so each one sets the counter afresh over the same loaded
  // program.
  for (auto [before, ordinal] : {std::pair<int, const char*>{11, "12th"}, {21, "22th"}, {1, "2nd"}}) {
    M().ExecCount[0] = before;  // Run3NA keeps the counters
    std::string out = RunNA();
    EXPECT_NE(out.find(std::string("is done at the ") + ordinal + " execution. "), std::string::npos) << out;
  }
}

// RunN prints its own warning text, and the warning also raises ReservedEnd to the stored address.
TEST_F(MachineTest, CharArrayStoreWarningMovesTheReservedEnd) {
  M().ReservedEnd = 10;
  Load({Two(0x11, 1, 2), 20, Two(0x11, 1, 2), 30, kExit});
  std::string out = RunN();
  EXPECT_NE(out.find("WARNING: Your reserved memory size is 10 words. A data has stored beyond the reserved area. "
                     "The address is 20(dec) in memory. Is this your intention? It has occured when a machine code "
                     "of #1112 at the address of #0000is executed. \n"),
            std::string::npos)
      << out;
  EXPECT_EQ(M().ReservedEnd, 20);  // one warning per run: the second store does not move it

  M().LangIndex = 0;
  // ReservedEnd is put back to 10 so that the Japanese run warns again on the store to 20.
  M().ReservedEnd = 10;
  out = RunN();
  EXPECT_NE(out.find(u8" 警告： あなたが作成したプログラムが確保したメモリ領域は 10 （10進数）番地までです。 "
                     u8"これを超えて 20 （10進数）番地にデータがストア（ＳＴ）されました。 これはあなたが意図したものですか。 "
                     u8"#0000 番地の機械語命令 #1112 を実行した時に検出しました。 \n"),
            std::string::npos)
      << out;
}

// RunN prints hex in the console's current case: with lower case set, the unknown-code text for
// #AB00 comes out as "#ab00".
TEST_F(MachineTest, CharArrayTextsKeepLowerCaseHexUntilASwitchingText) {
  SetConsoleHexCase(false);
  Load({0xAB00});
  std::string lower = RunN();
  EXPECT_NE(lower.find("#ab00 is going to be executed"), std::string::npos) << lower;

  SetUp();
  SetConsoleHexCase(false);
  Load({0x000A});  // the NOP-word text switches the console to upper case
  std::string nop = RunN();
  EXPECT_NE(nop.find("this NOP is #000A"), std::string::npos) << nop;
  // There is no SetUp here, so the upper case left by the NOP-word run carries over into this next
  // run.
  Load({0xAB00});
  std::string upper = RunN();
  EXPECT_NE(upper.find("#AB00 is going to be executed"), std::string::npos) << upper;

  SetUp();
  SetConsoleHexCase(false);
  Load({0xF000, 2, 0xFFFA});  // the OUT text prints in the case it finds and leaves it so
  M().GR[2] = 2;
  std::string out = RunN();
  // #FFFA is -6 as a 16-bit signed word, and its hex appears in lower case because the console was
  // set so.
  EXPECT_NE(out.find("is -6 (#fffa)"), std::string::npos) << out;
  EXPECT_FALSE(ConsoleHexUpper());
}

// RunNA prints upper-case hex even with the console set to lower case.
TEST_F(MachineTest, RecordPipelinesPrintUpperCaseHex) {
  SetConsoleHexCase(false);
  Load({0xAB00});
  std::string out = RunNA();
  EXPECT_NE(out.find("#AB00 is going to be executed"), std::string::npos) << out;
}

// SVC 3 and SVC 0 each print their act-as-NOP sentence and the run goes on, reaching the EXIT at
// address 4.
TEST_F(MachineTest, OtherSvcNumbersOnlySayTheyActAsNop) {
  Load({0xF000, 3, 0xF000, 0, kExit});
  std::string en = RunNW();
  EXPECT_NE(en.find("3 works as NOP does. Because there is no description about 3 in Spec.of CASL2. "
                    "0 works as NOP does. "),
            std::string::npos)
      << en;
  EXPECT_EQ(M().PR, 4);
  M().LangIndex = 0;
  std::string ja = RunNW();
  EXPECT_NE(ja.find(u8"svc 3 は仕様に記述がないので、NOP と同じ動作をするものとした。 svc 0 は"), std::string::npos) << ja;
}

// RunNA and RunN add to the counters left in the machine and stop at INT32_MAX, while RunNW clears
// them first.
TEST_F(MachineTest, ExecCountsAreClearedOnlyByTheWideRun) {
  Load({kExit});
  // One below the maximum: the NA run brings it to INT32_MAX, and the N run must not go past it.
  M().ExecCount[0] = INT32_MAX - 1;
  M().ExecCount[64999] = 5;
  M().MaxExecCount = 9;
  RunNA();
  EXPECT_EQ(M().ExecCount[0], INT32_MAX);
  RunN();
  EXPECT_EQ(M().ExecCount[0], INT32_MAX);  // saturates instead of overflowing
  EXPECT_EQ(M().ExecCount[64999], 5);
  M().ExecCount[65000] = 3;
  // RunNW clears the counts for addresses 0 to 64999 and MaxExecCount, then counts its own run,
  // leaving 1 at address 0, while address 65000 keeps its 3.
  RunNW();
  EXPECT_EQ(M().ExecCount[0], 1);
  EXPECT_EQ(M().ExecCount[64999], 0);
  EXPECT_EQ(M().ExecCount[65000], 3);
  EXPECT_EQ(M().MaxExecCount, 0);
}

}  // namespace
