// The menu on Windows: a batch file named as the editor is not started, and the user is told why.
#include <gtest/gtest.h>

#include <filesystem>

#include "dialogue_fixture.h"

namespace {

using MenuOnWindows = DialogueTest;

TEST_F(MenuOnWindows, BatchFileAsEditorIsRefused) {
  WriteFile("edit.bat", "@echo off\r\necho started > started.txt\r\n");
  const std::string editor = cwd + "\\edit.bat";
  // Slot 1 of the editor paths is chosen, and it names the batch file.
  pBasicData->TextEdIndex = 1;
  pBasicData->TextEditorPath[1] = editor;
  std::string name;
  int result = 0;
  // The refusal must be the last thing printed, so the test compares only the tail of the output.
  std::string out = Run("\n2\n", [&] { result = MainMenu(*pSessionData, name); });
  EXPECT_EQ(result, 2);
  const std::string english = "The editor could not be started: " + cwdText + "\\edit.bat" +
                              ": a batch file (.bat, .cmd) is not started as an editor; name an .exe program.\n";
  ASSERT_GT(out.size(), english.size());
  EXPECT_EQ(out.substr(out.size() - english.size()), english) << out;
  Japanese();
  out = Run("\n55\n", [&] { result = MainMenu(*pSessionData, name); });
  EXPECT_EQ(result, 551);
  const std::string japanese = u8"エディタを起動できませんでした: " + cwdText + "\\edit.bat" +
                               u8": バッチファイル（.bat、.cmd）はエディタとして起動しません。.exe のプログラムを指定してください。\n";
  ASSERT_GT(out.size(), japanese.size());
  EXPECT_EQ(out.substr(out.size() - japanese.size()), japanese) << out;
  // The batch file would create started.txt if it ran; its absence after both languages shows it
  // never started.
  EXPECT_FALSE(std::filesystem::exists("started.txt"));
}

}  // namespace
