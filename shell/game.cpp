#include "shell/game.h"

#include <cstdio>
#include <limits>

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
  if (!ReadCurrentDirA(pCurDirInfo->CurrentDir)) std::perror("_getcwd error");
  ReadIniSettings(pIniPathInfo->IniPath);
  SetLang(static_cast<uint32_t>(pSessionData->Lang));
  pSessionData->SilentModeIndex = SilentFlag != 0;
  SelectFight(pSessionData->FightFunc);
}

void TGame::SetLangIndex(uint32_t index) {
  if (index >= 2) {
    SetUserLocale();
    index = 0;
  }
  LangIndex = index;
  TCommonText::Lang = static_cast<int32_t>(index);
}

int TGame::SetCurrentDirChH() {
  if (!ReadCurrentDirA(CurrentDir)) {
    console::out << "iRt=" << 0 << ": Fail to TGame::SetCurrentDirChH()" << console::endl;
    CurrentDir.clear();
    CurrentDirChH[0] = '\0';
    return 0;
  }
  // A directory longer than the field keeps its whole text in the string only.
  StrCpyRet(CurrentDirChH, sizeof CurrentDirChH, CurrentDir.c_str());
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

namespace {

// Counts stop at the largest int instead of wrapping.
int32_t Add(int64_t a, int64_t b) {
  const int64_t sum = a + b;
  return sum > std::numeric_limits<int32_t>::max() ? std::numeric_limits<int32_t>::max() : static_cast<int32_t>(sum);
}

}  // namespace

int SumErrorCounters(TGame& game, int, const TCorrectScode& cs, const TBasicData& bd) {
  const TCommonText& sd = *pSessionData;
  game.ErrorKazu = Add(Add(sd.ErrorKazu, cs.ErrorKazu), bd.ErrorKazu);
  game.WarningKazu = Add(Add(sd.WarningKazu, cs.WarningKazu), bd.WarningKazu);
  game.NoteKazu = Add(Add(sd.NoteKazu, cs.NoteKazu), bd.NoteKazu);
  game.MemoKazu = Add(Add(sd.MemoKazu, cs.MemoKazu), bd.MemoKazu);
  return game.ErrorKazu;
}

int SumAllErrorCounters(TGame& game) { return SumErrorCounters(game, 0, *pCorrectScode, *pBasicData); }
