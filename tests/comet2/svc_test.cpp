// SVC IN and OUT through the console reader and sink, with scripted input.
#include "comet2/svc_os.h"

#include "machine_fixture.h"
#include "platform/console.h"

namespace {

class SvcTest : public MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    M().GR[1] = 100;  // buffer
    M().GR[2] = 99;   // count word
  }
  static std::string In(const std::string& script) {
    console::ScriptedInput input(script);
    return Captured([] { SvcOs(M(), 1); });
  }
  static std::string Out() {
    return Captured([] { SvcOs(M(), 2); });
  }
  static std::wstring Stored(uint32_t from = 100) {
    std::wstring text;
    for (int32_t i = 0; i < M().Memory[99]; ++i) text += static_cast<wchar_t>(M().Memory[(from + i) & 0xFFFF]);
    return text;
  }
};

TEST_F(SvcTest, InStoresOneWordPerCharacterAndTheCount) {
  std::string prompt = In("ABC\nDEF\n");
  EXPECT_EQ(prompt,
            "\nOS: Input some letters from your keyboard. \n(Input Requirement by a Macro Instruction of IN) \n"
            "Press Enter key or Ctrl + " + std::string(console::kEndOfInputKey) + " Keys at the end of your input. \n");
  EXPECT_EQ(M().Memory[99], 3);
  EXPECT_EQ(M().Memory[100], 0x41);
  EXPECT_EQ(M().Memory[102], 0x43);
  EXPECT_EQ(M().Memory[103], 0);  // the newline is not stored

  M().LangIndex = 0;
  EXPECT_EQ(In("x\n"), u8"\nOS: 文字を入力してください。 \nマクロ命令( IN )による入力要求。\n"
                       u8"Enter キイ を押す 又は CTRL + " + std::string(console::kEndOfInputKey) + u8" を押す と 入力終了。 \n");
}

TEST_F(SvcTest, EmptyLineStoresZeroAndEndOfInputMinusOne) {
  M().Memory[99] = 7;
  In("\n");
  EXPECT_EQ(M().Memory[99], 0);
  M().Memory[99] = 7;
  In("last");  // a last line without a line end is a line
  EXPECT_EQ(Stored(), L"last");
  {
    console::ScriptedInput input("");
    Captured([] { SvcOs(M(), 1); });
    EXPECT_EQ(M().Memory[99], 0xFFFF);
    EXPECT_EQ(M().Memory[100], 'l');  // the buffer keeps the last line
    EXPECT_EQ(M().Memory[103], 't');
    M().Memory[99] = 7;
    Captured([] { SvcOs(M(), 1); });  // a second IN at the end does not wait either
    EXPECT_EQ(M().Memory[99], 0xFFFF);
  }
}

// A program that reads until the count is -1, counting its lines, ends under every run member.
// Ten lines at most, so that a count that never says -1 cannot make it run forever.
TEST_F(SvcTest, ReadingToTheEndOfInputEndsInEveryRunMember) {
  using op::Two;
  const uint32_t kLd = 0x10, kLad = 0x12, kCpa = 0x40, kJmi = 0x61, kSvc = 0xF0;
  for (std::string (*run)() : {&RunNW, &RunNA, &RunN}) {
    SetUp();
    Load({Two(kLad, 1, 0), 100,   // buffer
          Two(kLad, 2, 0), 99,    // count word
          Two(kSvc, 0, 0), 1,     // 4: IN
          Two(kLd, 3, 0), 99,
          Two(kJmi, 0, 0), 18,    // -1: the end of the input
          Two(kLad, 4, 4), 1,     // one line more
          Two(kCpa, 4, 0), 50,
          Two(kJmi, 0, 0), 4,
          op::kExit, 0,
          op::kExit});            // 18
    M().Memory[50] = 10;
    console::ScriptedInput input("one\n\nthree");
    run();
    EXPECT_EQ(M().GR[4], 3);  // the empty line is a line
    EXPECT_EQ(M().PR, 18);
    EXPECT_EQ(M().Memory[99], 0xFFFF);
    EXPECT_EQ(M().Memory[100], 't');
  }
}

TEST_F(SvcTest, LongLineKeeps256AndTheNextInReadsTheNextLine) {
  console::ScriptedInput input(std::string(300, 'z') + "\nXY\n");
  Captured([] { SvcOs(M(), 1); });
  EXPECT_EQ(M().Memory[99], 256);
  EXPECT_EQ(M().Memory[355], 'z');
  EXPECT_EQ(M().Memory[356], 0);
  Captured([] { SvcOs(M(), 1); });
  EXPECT_EQ(Stored(), L"XY");
}

TEST_F(SvcTest, JapaneseCountsCharactersAsUtf16Units) {
  In(u8"日本語の文\n");
  EXPECT_EQ(M().Memory[99], 5);
  EXPECT_EQ(Stored(), L"日本語の文");
}

TEST_F(SvcTest, LongJapaneseLineIsCutAtACharacterBoundary) {
  std::string line = "A";
  for (int i = 0; i < 200; ++i) line += u8"あ";
  In(line + "\n");
  EXPECT_EQ(M().Memory[99], 128);  // 'A' and 127 full characters: 255 bytes
  EXPECT_EQ(Stored(), L"A" + std::wstring(127, L'あ'));
}

TEST_F(SvcTest, InAndOutAddressesWrapAroundMemory) {
  M().GR[1] = 65534;
  In("ABC\n");
  EXPECT_EQ(M().Memory[65534], 'A');
  EXPECT_EQ(M().Memory[65535], 'B');
  EXPECT_EQ(M().Memory[0], 'C');
  EXPECT_EQ(Out(), "\nOS: Output by a Macro Instruction of OUT. \nABC\n");
}

TEST_F(SvcTest, OutPrintsTheHeadingAndTheCharacters) {
  M().Memory[99] = 0;
  EXPECT_EQ(Out(), "\nOS: Output by a Macro Instruction of OUT. \n\n");
  M().Memory[99] = 3;
  M().Memory[100] = 0x65E5;  // 日
  M().Memory[101] = 'a';
  M().Memory[102] = 0x672C;  // 本
  M().LangIndex = 0;
  EXPECT_EQ(Out(), u8"\nOS: マクロ命令( OUT )による出力 \n日a本\n");
  EXPECT_EQ(M().Memory[99], 3);
}

TEST_F(SvcTest, LargestOutCountStaysInsideMemory) {
  for (int32_t a = 0; a < kMemoryWords; ++a) M().Memory[a] = 'q';
  M().GR[2] = 40000;
  M().Memory[40000] = 32767;
  M().GR[1] = 65535 - 100;  // wraps past 65535 and ends before the count word
  std::string out = Out();
  EXPECT_TRUE(out == "\nOS: Output by a Macro Instruction of OUT. \n" + std::string(32767, 'q') + "\n") << out.size();
}

// A negative length word stops the run: the heading, then the text naming the length and the
// SVC's address (PR is at its address word), nothing from memory, nothing changed.
TEST_F(SvcTest, NegativeOutCountStopsWithItsText) {
  struct Case {
    uint32_t word;
    int lang;
    std::string text;
  };
  const Case cases[] = {
      {0xFFFF, 1,
       "\nOS: Output by a Macro Instruction of OUT. \n"
       "Runtime Error: The comet2 is terminated! The length word of OUT is -1 (#FFFF), a negative number.\n"
       "OUT prints 0 to 32767 characters. At the end of the input IN stores -1 as the length, so a program that "
       "reads lines until an empty one should also stop at -1.\n"
       "It has happened when SVC 2 (OUT) at #0010 = 16(dec) was executed.\n"},
      {0x8000, 0,
       u8"\nOS: マクロ命令( OUT )による出力 \n"
       u8"実行時エラー：実行途中停止！ OUT の出力文字長が -32768 (#8000) で、負の数です。\n"
       u8"OUT が出力する文字数は 0 から 32767 です。入力の終わりでは IN が入力文字長に -1 を格納するので、"
       u8"空の行まで読むプログラムは -1 でも止まるようにしてください。\n"
       u8"#0010 = 16 （十進数）番地の SVC 2 (OUT) の実行時に発生しました。\n"},
      {0x8000, 1, "The length word of OUT is -32768 (#8000)"},
      {0xFFFF, 0, u8"OUT の出力文字長が -1 (#FFFF) で"},
  };
  for (const Case& c : cases) {
    SetUp();
    for (uint32_t a = 100; a < 200; ++a) M().Memory[a] = 'q';
    M().Memory[99] = static_cast<int32_t>(c.word);
    M().PR = 17;
    M().LangIndex = c.lang;
    int result = 0;
    std::string out = Captured([&result] { result = SvcOs(M(), 2); });
    EXPECT_NE(out.find(c.text), std::string::npos) << out;
    EXPECT_EQ(out.find('q'), std::string::npos) << out;
    EXPECT_EQ(result, kSvcStop);
    EXPECT_EQ(M().Memory[99], static_cast<int32_t>(c.word));
    EXPECT_EQ(M().PR, 17);
  }
}

TEST_F(SvcTest, OutCountsUpTo32767DoNotStop) {
  for (int32_t a = 100; a < kMemoryWords; ++a) M().Memory[a] = 'q';
  for (int32_t count : {0, 1, 32767}) {
    M().Memory[99] = count;
    int result = -1;
    std::string out = Captured([&result] { result = SvcOs(M(), 2); });
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(out == "\nOS: Output by a Macro Instruction of OUT. \n" + std::string(static_cast<size_t>(count), 'q') + "\n")
        << count << ": " << out.size();
  }
}

TEST_F(SvcTest, InAndOutRunFromTheMachine) {
  Load({0xF000, 1, 0xF000, 2, op::kExit});
  console::ScriptedInput input("hi\n");
  std::string out = RunNW();
  EXPECT_NE(out.find("OUT. \nhi\nand it has come"), std::string::npos) << out;
  EXPECT_EQ(M().PR, 4);
}

}  // namespace
