// The menu with each pipeline's reader.
#include <gtest/gtest.h>

#include "common/basic_data.h"
#include "common/session_data.h"
#include "dialogue_fixture.h"
#include "shell/main_menu.h"

namespace {

// Fixture whose TearDown empties what the readers filled, so each test starts with no source lines
// or session tables.
class MenuOpenFile : public DialogueTest {
 protected:
  void TearDown() override {
    ClearVecDataA(*pBasicData);
    ClearVecDataW(*pBasicData);
    ClearSessionTables(*pSessionData);
    DialogueTest::TearDown();
  }
  // Feeds input to the menu as typed console text and returns the menu's result; the console text
  // is dropped.
  int Open(int (*menu)(), const std::string& input) {
    int result = 0;
    Run(input, [&] { result = menu(); });
    return result;
  }
};

TEST_F(MenuOpenFile, ChosenFileIsReadIntoThePipelinesLines) {
  WriteFile("prog.txt", u8"PRG START\n; 日本語\n END\n");
  // The first line answers the Enter prompt, 1 picks opening a file, and prog is the name;
  // prog.txt is what gets read.
  EXPECT_EQ(Open(MenuOpenFileNW, "\n1\nprog\n"), kMenuAssemble);
  ASSERT_EQ(pBasicData->vecSrcW.size(), 3u);
  EXPECT_EQ(pBasicData->vecSrcW[1].SrcStr, L"; 日本語");

  EXPECT_EQ(Open(MenuOpenFileNA, "\n1\nprog\n"), kMenuAssemble);
  ASSERT_EQ(pBasicData->vecSrcA.size(), 3u);
  EXPECT_EQ(pBasicData->vecSrcA[1].SrcStr, "; 日本語");  // CP932

  // Shift-JIS lines widened whatever the locale; a byte that is no character is kept as '?'.
  WriteFile("sjis.txt", "; \x93\xfa\x96\x7b\n X\x85\x40Y\n");
  // Empties the wide lines first, so the two lines checked come from sjis.txt alone.
  pBasicData->vecSrcW.clear();
  EXPECT_EQ(Open(MenuOpenFileNaW, "\n1\nsjis\n"), kMenuAssemble);
  ASSERT_EQ(pBasicData->vecSrcW.size(), 2u);
  EXPECT_EQ(pBasicData->vecSrcW[0].SrcStr, L"; 日本");
  EXPECT_EQ(pBasicData->vecSrcW[1].SrcStr, L" X?Y");

  EXPECT_EQ(Open(MainMenuNH, "\n1\nprog\n"), kMenuAssemble);
  EXPECT_STREQ(pSessionData->SrcTextChH[0], "PRG START");
  // Choice 11 reads the last file again, which is prog.txt, so its third line is " END".
  EXPECT_EQ(Open(MainMenuNH, "\n11\n"), kMenuAssemble);  // the last file: prog.txt
  EXPECT_STREQ(pSessionData->SrcTextChH[2], " END");
}

TEST_F(MenuOpenFile, WhatIsNotReadIsPassedOn) {
  for (int (*menu)() : {MenuOpenFileNW, MenuOpenFileNA, MenuOpenFileNaW}) {
    EXPECT_EQ(Open(menu, "\n1\nmissing\n"), kMenuReadFailed);
    EXPECT_EQ(Open(menu, "\n1\n"), kMenuReadFailed);  // input ended at the name
    EXPECT_EQ(Open(menu, "\n"), kMenuInputEnded);
    ConfiguredEditor("true");
    EXPECT_EQ(Open(menu, "\n2\n"), 2);
    // Sets TextEdIndex back to 0, so each menu starts a pass with the editor setting the first
    // pass had.
    pBasicData->TextEdIndex = 0;
  }
  std::string lines;
  // 311 lines is more than MainMenuNH reads, so opening big.txt gives kMenuReadFailed.
  for (int i = 0; i < 311; ++i) lines += " NOP\n";
  WriteFile("big.txt", lines);
  EXPECT_EQ(Open(MainMenuNH, "\n1\nbig\n"), kMenuReadFailed);
}

}  // namespace
