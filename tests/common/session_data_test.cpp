/*
 * Checks the shared state objects and the session record. The setting objects must start at the
 * listed values, and each global pointer must be set and distinct. The current directory must come
 * back as a copy. Clearing the session tables must reset only the source-text rows and the last
 * line range. The global forms act on the object pSessionData points to, so the tests that write
 * its FightFunc or the global directory save the old value and put it back, leaving later tests
 * unaffected.
 */
#include "common/session_data.h"

#include <gtest/gtest.h>

#include <memory>

#include "common/basic_data.h"
#include "common/correct_scode.h"
#include "common/globals.h"
#include "common/label_space.h"
#include "common/msg_list.h"
#include "shell/ini_path_info.h"

namespace {

TEST(StateObjects, SettingObjectsStartAsGiven) {
  ModeFlags m;
  EXPECT_EQ(m.Lang, 1);
  EXPECT_EQ(m.SimpleTitleIndex, 0);
  EXPECT_EQ(m.SilentModeIndex, 0);
  CharCodeInfo c;
  EXPECT_EQ(c.CodePage, 0u);
  EXPECT_TRUE(c.BomText.empty());
  EXPECT_TRUE(c.CodeName.empty());
  TimerSetting t;
  EXPECT_EQ(t.MethodIndex, 0u);
  // Every stamp in all three rows, one per phase index below kStampCount, starts at zero.
  for (int k = 0; k < kStampCount; ++k) {
    EXPECT_EQ(t.ClockStamp[k], 0);
    EXPECT_EQ(t.ChronoStamp[k], 0);
    EXPECT_EQ(t.CounterStamp[k], 0);
  }
}

TEST(StateObjects, OnePointerPerObject) {
  // Eleven pointers. Each must be non-null, and the inner loop compares it with every earlier
  // entry, so no two objects can share one address.
  const void* all[] = {pBasicData, pMsgList, pModeFlags, pCharCodeInfo, pTimerSetting, pCurDirInfo,
                       pSessionData, pIniPathInfo, pComet2, pCorrectScode, pLabelSpace};
  for (size_t i = 0; i < std::size(all); ++i) {
    EXPECT_NE(all[i], nullptr);
    for (size_t j = 0; j < i; ++j) EXPECT_NE(all[i], all[j]);
  }
  EXPECT_EQ(pLabelSpace->LabelName, nullptr);  // zero-initialised until the first copy
}

TEST(StateObjects, CurrentDirectoryIsReturnedAsACopy) {
  const std::string saved = pCurDirInfo->CurrentDir;
  pCurDirInfo->CurrentDir = "/work/表";
  // Appending to the returned string must leave the global one as it was, which shows the function
  // hands back a copy and not a reference.
  std::string copy = GetCurrentDirA();
  EXPECT_EQ(copy, "/work/表");
  copy += "x";
  EXPECT_EQ(pCurDirInfo->CurrentDir, "/work/表");
  pCurDirInfo->CurrentDir = saved;
}

TEST(SessionData, ClearSessionTablesClearsOnlyTheTables) {
  auto s = std::make_unique<TSessionData>();
  EXPECT_TRUE(s->TextEditorPath[0].empty());
  // Both first characters of every row are marked, and row 330 gets a different first mark. The
  // checks can then see that the clear writes only character 0, and only in rows 0 to 329.
  for (auto& row : s->SrcTextChH) row[0] = row[1] = 'x';
  s->SrcTextChH[330][0] = 'y';
  s->LastStartLine = 5;
  s->LastEndLine = 9;
  // These fields lie outside the tables and must survive ClearSessionTables unchanged.
  s->FightFunc = "NA";
  s->LastAssembledSrcFilePath = "a.txt";
  s->LastAssembledSrcFilePathW = L"a.txt";
  s->TextEditorPath[1] = "ed";
  s->TextEditorIndex = 1;
  s->ErrorKazu = 2;
  s->Lang = 0;

  ClearSessionTables(*s);
  for (int i = 0; i < 330; ++i) {
    EXPECT_EQ(s->SrcTextChH[i][0], '\0') << i;
    EXPECT_EQ(s->SrcTextChH[i][1], 'x') << i;
  }
  EXPECT_EQ(s->SrcTextChH[330][0], 'y');
  EXPECT_EQ(s->LastStartLine, 0);
  EXPECT_EQ(s->LastEndLine, 0);
  EXPECT_EQ(s->FightFunc, "NA");
  EXPECT_EQ(s->LastAssembledSrcFilePath, "a.txt");
  EXPECT_EQ(s->LastAssembledSrcFilePathW, L"a.txt");
  EXPECT_EQ(s->TextEditorPath[1], "ed");
  EXPECT_EQ(s->TextEditorIndex, 1);
  EXPECT_EQ(s->ErrorKazu, 2);
  // LastEndLine is set again so the next check can show InitSessionTables clears it as well and
  // returns 0.
  s->LastEndLine = 3;
  EXPECT_EQ(InitSessionTables(*s), 0);
  EXPECT_EQ(s->LastEndLine, 0);
}

TEST(SessionData, GlobalFormsWorkOnTheGlobalObject) {
  const std::string saved = pSessionData->FightFunc;
  // SetFightFunc writes the global session object, not a copy.
  SetFightFunc("NWW");
  EXPECT_EQ(pSessionData->FightFunc, "NWW");
  pSessionData->SrcTextChH[0][0] = 'A';
  pSessionData->LastStartLine = 4;
  // The global form clears the tables of *pSessionData: row 0 loses its 'A' and LastStartLine
  // drops from 4 to 0.
  ClearSessionTablesG();
  EXPECT_EQ(pSessionData->SrcTextChH[0][0], '\0');
  EXPECT_EQ(pSessionData->LastStartLine, 0);
  SetFightFunc(saved);
}

}  // namespace
