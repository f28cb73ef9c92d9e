/*
 * Shared cycle steps that move language, editor and counter state between the game and the global
 * state objects, judge a link, and show and run the machine. LinkFailed and SumWithCarried pass
 * errors from one cycle to the next through the caller's carried counter.
 */
#include "shell/driver_steps.h"

#include "comet2/dump.h"
#include "comet2/tcomet2.h"
#include "common/basic_data.h"
#include "common/correct_scode.h"
#include "common/globals.h"
#include "common/session_data.h"
#include "shell/end_messages.h"
#include "shell/game.h"
#include "shell/settings.h"

namespace cycle {

void TakeSessionLang(TGame& game) {
  const int32_t lang = pSessionData->Lang;
  game.SetLangIndex(static_cast<uint32_t>(lang));
  pBasicData->Lang = lang;
  // The casts reach the Lang of the TCommonText base, which is a separate member from the derived
  // one, so both copies get the raw value; SetLangIndex does not clamp it for them.
  static_cast<TCommonText*>(pBasicData)->Lang = lang;
  pCorrectScode->Lang = lang;
  static_cast<TCommonText*>(pCorrectScode)->Lang = lang;
}

void RefreshEditor() {
  const int32_t index = pBasicData->TextEdIndex;
  pSessionData->TextEditorIndex = index;
  SetSessionTextEdPath(static_cast<uint32_t>(index), GetTextEdPath(static_cast<uint32_t>(index)));
}

void ClearAllCounters(TGame& game) {
  game.ErrorKazu = game.WarningKazu = game.NoteKazu = game.MemoKazu = 0;
  pSessionData->ClearCounters();
  pCorrectScode->ClearCounters();
  pBasicData->ClearCounters();
}

void SumWithCarried(TGame& game, int32_t& carried) {
  SumAllErrorCounters(game);
  game.ErrorKazu += carried;
  carried = 0;
}

void SummariseWarnings(TGame& game) {
  if (game.LangIndex == 0) DspWarningKazu(game, "");
  else DspErrorKazu(game, "", 'f');
}

void ResetMachine() {
  ResetMemoryImage(*pComet2);
  pComet2->LangIndex = pBasicData->Lang;
}

bool LinkFailed(TGame& game, int linkResult, int32_t& carried) {
  const int32_t own = game.ErrorKazu;
  const int32_t sum = SumAllErrorCounters(game);
  // Example: the game held 3 errors and the sum gives 1, so carried becomes 2; a link returning -1
  // with both at 0 still sets carried to 1, and the function returns true.
  carried = own > sum ? own - sum : 0;
  if (linkResult < 0 && sum + carried == 0) carried = 1;
  return sum + carried > 0;
}

void ShowAndRun(TGame& game, DumpResult (*dump)(Tcomet2& m, const char* fileName), void (Tcomet2::*run)()) {
  DspAssembleSuccess(game);
  PrintAssembledMrySavedNote(game.AssembledFileName);
  PrintAssembledMryOutcome(game.AssembledFileName, dump(*pComet2, game.AssembledFileName));
  // A nonzero answer returns before the run, so no resultant dump is written in that case.
  if (AskGoOnWithWarnings(game) != 0) return;
  (pComet2->*run)();
  SetMaxExecCount(*pComet2);
  PrintResultantMrySavedNote(game.ResultantFileName);
  PrintResultantMryOutcome(game.ResultantFileName, dump(*pComet2, game.ResultantFileName));
}

}  // namespace cycle
