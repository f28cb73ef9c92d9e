#include "platform/console.h"

#include <gtest/gtest.h>

#include <fstream>

#include "child_probe.h"
#include "test_env.h"

namespace {

TEST(Console, NarrowAndWideWritesKeepTheirOrder) {
  console::Capture cap;
  console::out << "A" << "表";
  console::wout << L"行" << L'B';
  console::out << 'C' << console::endl;
  console::wout << L"末" << console::flush;
  EXPECT_EQ(cap.Text(), u8"A表行BC\n末");
}

TEST(Console, MuteHoldsBackWhatIsWrittenAndTheCaptureGoesOn) {
  console::Capture cap;
  console::out << "A";
  {
    console::Mute mute;
    console::out << "表" << console::endl;
    console::wout << L"B";
    EXPECT_EQ(mute.Held(), u8"表\nB");
  }
  console::wout << L"C";
  EXPECT_EQ(cap.Text(), "AC");
}

TEST(Console, IntegersAndCharsOnBothEntries) {
  console::Capture cap;
  console::out << -2147483647 - 1 << " " << 4294967295u << " " << int64_t{-5};
  console::wout << L' ' << 'x' << 42;  // a plain char on the wide console is a character
  EXPECT_EQ(cap.Text(), "-2147483648 4294967295 -5 x42");
}

TEST(Console, DoubleByteCharacterSplitOverTwoNarrowWrites) {
  console::Capture cap;
  console::WriteNarrow("A\x83");  // first byte of エ
  console::WriteNarrow("\x47" "B");
  EXPECT_EQ(cap.Text(), u8"AエB");
  cap.Clear();
  console::out << "\x83" << console::flush << "\x89" << console::endl;  // a flush between the halves
  EXPECT_EQ(cap.Text(), u8"ラ\n");
}

TEST(Console, HalfCharacterBeforeTheOtherEntryIsShownAsQuestionMark) {
  console::Capture cap;
  console::WriteNarrow("\x83");
  console::WriteWide(L"W");
  console::WriteWide(std::wstring(1, wchar_t(0xD83D)));
  console::WriteNarrow("n");
  EXPECT_EQ(cap.Text(), "?W?n");
}

TEST(Console, SurrogatePairSplitOverTwoWideWrites) {
  console::Capture cap;
  console::WriteWide(std::wstring(L"a\xD83D"));
  console::WriteWide(std::wstring(L"\xDE00" L"b"));
  const std::string expected = u8"a\U0001F600b";
  EXPECT_EQ(cap.Text(), expected);
}

TEST(Console, ScriptedLinesDropLineEnds) {
  console::ScriptedInput in(u8"one\r\n表 x\n\n末\r");
  std::string narrow;
  std::wstring wide;
  ASSERT_TRUE(console::ReadLine(narrow));
  EXPECT_EQ(narrow, "one");
  ASSERT_TRUE(console::ReadLine(narrow));
  EXPECT_EQ(narrow, "表 x");  // CP932
  ASSERT_TRUE(console::ReadLine(wide));
  EXPECT_EQ(wide, L"");
  ASSERT_TRUE(console::ReadLine(wide));
  EXPECT_EQ(wide, L"末");
  EXPECT_FALSE(console::ReadLine(narrow));  // end of input, again and again
  EXPECT_EQ(narrow, "");
  EXPECT_FALSE(console::ReadLine(wide));
}

TEST(Console, ReadingFlushesPendingOutput) {
  console::Capture cap;
  console::ScriptedInput in("x\n");
  console::out << "prompt> ";
  std::string line;
  ASSERT_TRUE(console::ReadLine(line));
  EXPECT_EQ(cap.Text(), "prompt> ");
}

// The real standard input and output of a child program.
TEST(ConsoleProcess, StandardInputLinesAndItsEnd) {
  {
    std::ofstream in("echo_in.txt", std::ios::binary);
    in << "first\r\n" << u8"二行目" << "\n\n" << "no line end";
  }
  int rc = probe::RunCaptured(test_env::ChildArgv(probe::SelfPath()), {"VELMORA_PROBE=echo"}, "echo_out.txt", "echo_in.txt");
  ASSERT_EQ(rc, 0);
  EXPECT_EQ(probe::ReadFile("echo_out.txt"), u8"[first]\n[二行目]\n[]\n[no line end]\nend\n");
}

// A narrow and a wide Japanese report printed one after the other reach a UTF-8 terminal in
// that order and readable, whatever the locale says.
TEST(ConsoleProcess, NarrowThenWideReportUnderAnyLocale) {
  const std::string expected =
      u8"エラー： 5 行目： ラベルが長すぎます。\n"
      u8"警告： 10 行目： コメント（注釈）\n";
  const std::vector<std::vector<std::string>> envs = {
      {"LANG=C", "LC_ALL=", "LC_CTYPE=", "LANGUAGE="},
      {"LANG=C", "LC_ALL=C"},
      {"LANG=", "LC_ALL=POSIX"},
      {"LANG=C.UTF-8", "LC_ALL="},
  };
  for (const auto& env : envs) {
    std::vector<std::string> all = env;
    all.push_back("VELMORA_PROBE=reports");
    int rc = probe::RunCaptured(test_env::ChildArgv(probe::SelfPath()), all, "reports_out.txt");
    ASSERT_EQ(rc, 0) << env[0];
    EXPECT_EQ(probe::ReadFile("reports_out.txt"), expected) << env[0] << " " << env[1];
  }
}

}  // namespace
