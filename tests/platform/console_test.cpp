#include "platform/console.h"

#include <gtest/gtest.h>

#include <fstream>

#include "child_probe.h"
#include "platform/codec.h"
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

// Redirected input may come in CP932 (what the Windows command processor's echo and type write):
// a line that is not well-formed UTF-8 is read as CP932; one that is stays UTF-8.
TEST(Console, LinesInCp932OrUtf8) {
  struct Case {
    std::string bytes;
    std::string narrow;   // CP932
    std::wstring wide;
  } cases[] = {
      {"\x93\xfa\x96\x7b\x8c\xea in", "日本語 in", L"日本語 in"},        // CP932
      {"\x83\x5c\x83\x74\x83\x67\\", "ソフト\\", L"ソフト\\"},          // second bytes that are ASCII
      {u8"日本語 in", "日本語 in", L"日本語 in"},                            // UTF-8
      {"plain", "plain", L"plain"},
      {"\xb1\xb2 \x82\xa0", "ｱｲ あ", L"ｱｲ あ"},                             // half-width kana in CP932
  };
  for (const Case& c : cases) {
    console::ScriptedInput in(c.bytes + "\r\n" + c.bytes + "\n");
    std::string narrow;
    std::wstring wide;
    ASSERT_TRUE(console::ReadLine(narrow));
    ASSERT_TRUE(console::ReadLine(wide));
    EXPECT_EQ(narrow, c.narrow) << c.narrow;
    EXPECT_EQ(wide, c.wide) << c.narrow;
  }
}

// Bytes that are no character of either become '?', one each, and never leave half a CP932
// character behind for what follows.
TEST(Console, IllFormedLinesGiveQuestionMarks) {
  struct Case {
    std::string bytes;
    std::string narrow;
  } cases[] = {
      {"ab\x82", "ab?"},                    // a first byte at the end
      {"\x82\xa0\x82", "あ?"},
      {"\x82\x20x", "? x"},                // a first byte before a blank
      {"\xff\x80\xa0\xfd", "????"},      // no CP932 character at all
      {u8"表" "\xff", "\xe8\xa1\xa8?"},    // not UTF-8 with a stray byte: read as CP932
  };
  for (const Case& c : cases) {
    console::ScriptedInput in(c.bytes + "\n" + c.bytes + "\n");
    std::string narrow;
    std::wstring wide, back;
    ASSERT_TRUE(console::ReadLine(narrow));
    ASSERT_TRUE(console::ReadLine(wide));
    EXPECT_EQ(narrow, c.narrow) << c.narrow;
    EXPECT_TRUE(codec::Cp932ToUtf16(narrow, back)) << c.narrow;
    EXPECT_EQ(wide, back) << c.narrow;
  }
}

// A '?' that stands for what a line lost on its way in is known from one the user typed: read
// as CP932, a line loses the letters CP932 cannot hold; read as UTF-16, only bytes that are no
// character. Each line is judged alone.
TEST(Console, LinesThatLostLetters) {
  struct Case {
    std::string bytes;
    std::string narrow;
    bool lostNarrow, lostWide;
  } cases[] = {
      {u8"한글", "??", true, false},
      {u8"café/a?", "caf?/a?", true, false},
      {"a?", "a?", false, false},
      {"\x93\xfa\x96\x7b?", "日本?", false, false},  // CP932
      {"x\xff", "x?", true, true},
  };
  for (const Case& c : cases) {
    console::ScriptedInput in(c.bytes + "\n" + c.bytes + "\n");
    std::string narrow;
    std::wstring wide;
    ASSERT_TRUE(console::ReadLine(narrow));
    EXPECT_EQ(narrow, c.narrow);
    EXPECT_EQ(console::LastLineLostLetters(), c.lostNarrow) << c.narrow;
    ASSERT_TRUE(console::ReadLine(wide));
    EXPECT_EQ(console::LastLineLostLetters(), c.lostWide) << c.narrow;
  }
  console::ScriptedInput in(std::string(u8"한") + "\n");
  std::string line;
  ASSERT_TRUE(console::ReadLine(line));
  EXPECT_TRUE(console::LastLineLostLetters());
  EXPECT_FALSE(console::ReadLine(line));  // the end of the input lost nothing
  EXPECT_FALSE(console::LastLineLostLetters());
}

TEST(Console, ReadingFlushesPendingOutput) {
  console::Capture cap;
  console::ScriptedInput in("x\n");
  console::out << "prompt> ";
  std::string line;
  ASSERT_TRUE(console::ReadLine(line));
  EXPECT_EQ(cap.Text(), "prompt> ");
}

// What a child program that echoes its standard input prints, given these bytes to read.
std::string EchoOfStandardInput(const std::string& bytes) {
  std::ofstream("echo_in.txt", std::ios::binary) << bytes;
  int rc = probe::RunCaptured(test_env::ChildArgv(probe::SelfPath()), {"VELMORA_PROBE=echo"}, "echo_out.txt", "echo_in.txt");
  EXPECT_EQ(rc, 0);
  return probe::ReadFile("echo_out.txt");
}

// The real standard input and output of a child program.
TEST(ConsoleProcess, StandardInputLinesAndItsEnd) {
  EXPECT_EQ(EchoOfStandardInput("first\r\n" + std::string(u8"二行目") + "\n\n" + "no line end"),
            u8"[first]\n[二行目]\n[]\n[no line end]\nend\n");
}

// Standard input in CP932 bytes, as a Windows command processor's pipe or file carries it, with
// UTF-8 lines among them: each line is read by its own form.
TEST(ConsoleProcess, StandardInputInCp932) {
  EXPECT_EQ(EchoOfStandardInput("\x93\xfa\x96\x7b\x8c\xea\r\n" + std::string(u8"表") + "\n" + "\x95\x5c\x8e\xa6\x82"),
            u8"[日本語]\n[表]\n[表示?]\nend\n");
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
