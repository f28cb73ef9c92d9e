// The console's choice on Windows: a console window gets UTF-16 through WriteConsoleW, so that
// Japanese is right whatever the console's code page; a pipe or a file gets UTF-8 with LF.
#include "platform/windows/console_target.h"

#include <gtest/gtest.h>

#include "platform/console.h"

namespace {

struct Recorded {
  bool isConsole = false;
  std::wstring console;  // what WriteConsoleW received
  std::string bytes;     // what went out as bytes
};
Recorded recorded;

void* FakeHandle() { return &recorded; }
bool FakeIsConsole(void*) { return recorded.isConsole; }
bool FakeWriteConsole(void*, const wchar_t* text, unsigned long units) {
  recorded.console.append(text, units);
  return true;
}
bool FakeWriteBytes(void*, const char* bytes, unsigned long size) {
  recorded.bytes.append(bytes, size);
  return true;
}
const console::win::OutputTarget kFake = {FakeHandle, FakeIsConsole, FakeWriteConsole, FakeWriteBytes};

class WindowsConsole : public ::testing::Test {
 protected:
  void SetUp() override {
    console::Flush();
    recorded = Recorded();
    console::win::SetOutputTarget(&kFake);
  }
  void TearDown() override {
    console::Flush();
    console::win::SetOutputTarget(nullptr);
  }
};

TEST_F(WindowsConsole, JapaneseGoesToAConsoleAsUtf16) {
  recorded.isConsole = true;
  console::out << "エラー： 5 行目： ";
  console::wout << L"表記" << console::endl;
  EXPECT_EQ(recorded.console, L"エラー： 5 行目： 表記\n");
  EXPECT_TRUE(recorded.bytes.empty());
}

TEST_F(WindowsConsole, LongTextKeepsItsSurrogatePairsWhole) {
  recorded.isConsole = true;
  std::wstring text(4095, L'a');
  text += L"\xD83D\xDE00";  // a pair across the 4096th unit
  text += std::wstring(5000, L'b');
  console::wout << text << console::flush;
  EXPECT_EQ(recorded.console, text);
}

TEST_F(WindowsConsole, RedirectedOutputIsUtf8WithLf) {
  recorded.isConsole = false;
  console::out << "エラー" << console::endl;
  console::wout << L"表" << console::endl;
  EXPECT_EQ(recorded.bytes, u8"エラー\n表\n");
  EXPECT_TRUE(recorded.console.empty());
}

}  // namespace
