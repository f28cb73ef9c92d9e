/*
 * Sets up the application object and runs it: Start reads the current directory and settings, sets
 * the languages, and then hands control to the driver that FightFunc names.
 */
#include "shell/game.h"

#include <cstdio>

#include "common/text_utils.h"
#include "platform/console.h"
#include "shell/ini_path_info.h"
#include "shell/settings.h"

TGame::TGame() {
  LangIndex = static_cast<uint32_t>(TCommonText::Lang);
  SetUserLocale();
}

void TGame::Start() {
  SetCurrentDirChH();
  if (!ReadCurrentDirForNames(pCurDirInfo->CurrentDir)) std::perror("_getcwd error");
  ReadIniSettings(pIniPathInfo->IniPath);
  SetLang(static_cast<uint32_t>(pSessionData->Lang));
  // Any nonzero SilentFlag is stored as 1 in the session data.
  pSessionData->SilentModeIndex = SilentFlag != 0;
  // Runs last, because the driver keeps the console cycle going until the menu says to leave.
  SelectFight(pSessionData->FightFunc);
}

void TGame::SetLangIndex(uint32_t index) {
  // Example: an index of 5 resets the user locale and is stored as 0, both here and in the base.
  if (index >= 2) {
    SetUserLocale();
    index = 0;
  }
  LangIndex = index;
  TCommonText::Lang = static_cast<int32_t>(index);
}

int TGame::SetCurrentDirChH() {
  // A folder whose name has no CP932 form leaves both empty without a failure.
  if (!ReadCurrentDirForNames(CurrentDir)) {
    console::out << "iRt=" << 0 << ": Fail to TGame::SetCurrentDirChH()" << console::endl;
  }
  // A directory longer than the field keeps its whole text in the string only.
  StrCpyRet(CurrentDirChH, sizeof CurrentDirChH, CurrentDir.c_str());
  // The length is that of the whole string, even when the fixed field holds less.
  return static_cast<int>(CurrentDir.size());
}

int CkTextEditorIndex(TGame& game) {
  if (game.TextEditorIndex >= 0 && game.TextEditorIndex <= 2) return game.TextEditorIndex;
  console::out << "Error: TextEditorFlag is out of range. " << "TextEditorIndex=" << game.TextEditorIndex
               << console::endl;
  console::out << "TextEditorIndex is corrected to be 0. " << console::endl;
  game.TextEditorIndex = 0;
  return 0;
}
