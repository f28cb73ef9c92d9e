// The driver of the char-array pipeline. Its cycle has its own order: the error report comes
// before the phase-time line, the menu reads the file itself, the label table is filled for the
// dump, and its tables are reset whole.
#include "comet2/dump.h"
#include "comet2/tcomet2.h"
#include "common/TimeVcl/time_vcl.h"
#include "common/basic_data.h"
#include "common/correct_scode.h"
#include "common/globals.h"
#include "common/label_space.h"
#include "common/session_data.h"
#include "link/link_step_n.h"
#include "shell/driver_stages.h"
#include "shell/driver_steps.h"
#include "shell/drivers.h"
#include "shell/end_messages.h"
#include "shell/game.h"
#include "shell/main_menu.h"
#include "shell/settings.h"
#include "shell/stage_loops.h"

int FightNH(TGame& game) {
  TBasicData& b = *pBasicData;
  TCorrectScode& cs = *pCorrectScode;
  ResetBasicDataH(b);
  ClearSessionTables(*pSessionData);
  InitCorrectScode(cs);
  cycle::TakeSessionLang(game);
  PrintBanner();
  CkTextEditorIndex(game);
  cycle::RefreshEditor();

  const stages::Chain chain = {stages::StructureRowsN(), AsmEachPrgN, stages::kNonZero, stages::ReferenceRowsN()};
  int32_t carried = 0;
  for (;;) {
    cycle::SumWithCarried(game, carried);
    DspErrorKazu(game, kErrorReportJpn, 'h');
    if (game.ErrorKazu > 0) {
      SetTimeAssembleEnd();
      PrintPhaseTimes();
    }
    ResetBasicDataH(b);
    cycle::ClearAllCounters(game);
    cycle::RefreshEditor();
    SetFilenameAW(b, pSessionData->LastAssembledSrcFilePath);
    const int menu = MainMenuNH();
    SetTimeAssembleStart();
    cycle::TakeSessionLang(game);
    const MenuNext next = FollowMenuResult(menu);
    if (next == MenuNext::Leave) break;
    if (next == MenuNext::NextCycle) continue;
    // The menu may have chosen another file: the dumps name it.
    SetFilenameAW(b, pSessionData->LastAssembledSrcFilePath);
    if (!stages::RunChain(game, chain)) continue;

    SetTimeAssembleEnd();
    cycle::SummariseWarnings(game);
    ClearSessionTables(*pSessionData);
    cycle::ResetMachine();
    const int linked = Link2(game);
    SetTimeLinkEnd();
    PrintPhaseTimesLink();
    if (cycle::LinkFailed(game, linked, carried)) continue;
    // The label table for the dump.
    cs.CountLabelKazuN();
    pLabelSpace->Release();
    pLabelSpace->Init();
    CopyLabel();
    cycle::ShowAndRun(game, DspRegMry68NH, &Tcomet2::Run3);
    pLabelSpace->Release();
    InitCorrectScode(cs);
    ResetBasicDataH(b);
  }
  InitCorrectScode(cs);
  ClearSessionTables(*pSessionData);
  ResetBasicDataH(b);
  return 0;
}
