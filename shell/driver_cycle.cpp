// The cycle of the five record drivers. They share every step; what differs is data below.
#include "comet2/dump.h"
#include "comet2/tcomet2.h"
#include "common/TimeVcl/time_vcl.h"
#include "common/basic_data.h"
#include "common/correct_scode.h"
#include "common/globals.h"
#include "common/label_space.h"
#include "common/msg_list.h"
#include "common/session_data.h"
#include "common/text_utils.h"
#include "link/link_step.h"
#include "shell/driver_stages.h"
#include "shell/driver_steps.h"
#include "shell/drivers.h"
#include "shell/end_messages.h"
#include "shell/game.h"
#include "shell/main_menu.h"
#include "shell/settings.h"
#include "shell/stage_loops.h"

namespace {

struct RecordDriver {
  bool wide;                    // wide records (vecSrcW), else narrow ones (vecSrcA)
  bool keepsMsgList;            // neither empties nor prints the collected messages
  bool clearsMsgListEachCycle;  // empties them at every cycle's reset too
  bool editorIndexIntoGame;     // on entry the settings' editor index goes into the game, no message
  int (*menuAndRead)();
  int (*programLoop)(TGame& game);
  int (*link)(TGameCore& game);
  bool linkTimeFirst;  // the link phase-time line comes before the link is judged
};

const RecordDriver kWP = {true, false, false, false, MenuOpenFileNW, AsmEachPrgWP, Link31NWPGM, false};
const RecordDriver kNWW = {true, true, false, true, MenuOpenFileNW, AsmEachPrgNW, Link31NWGM, true};
const RecordDriver kNaW = {true, false, true, false, MenuOpenFileNaW, AsmEachPrgNW, Link31NWGM, true};
const RecordDriver kAP = {false, false, true, false, MenuOpenFileNA, AsmEachPrgAP, Link31APGM, true};
const RecordDriver kNA = {false, false, true, false, MenuOpenFileNA, AsmEachPrgNA, Link31NAGM, true};

void ClearRecords(const RecordDriver& d) {
  if (d.wide) ClearVecDataW(*pBasicData);
  else ClearVecDataA(*pBasicData);
}

void Enter(TGame& game, const RecordDriver& d) {
  ClearRecords(d);
  ClearSessionTables(*pSessionData);
  InitMsgAndRegNames(*pCorrectScode);
  if (!d.keepsMsgList) pMsgList->ClearMsgLists();
  PrintBanner();
  cycle::TakeSessionLang(game);
  if (d.editorIndexIntoGame) {
    const int32_t index = pSessionData->TextEditorIndex;
    game.TextEditorIndex = index >= 0 && index <= 2 ? index : 0;
  } else {
    pSessionData->TextEditorIndex = CkTextEditorIndex(game);
  }
  cycle::RefreshEditor();
}

// The report of the cycle before, when it ended with errors.
void ReportErrors(TGame& game, const RecordDriver& d, int32_t& carried) {
  cycle::SumWithCarried(game, carried);
  if (game.ErrorKazu > 0) {
    SetTimeAssembleEnd();
    if (!d.keepsMsgList) DspMsgList();
    PrintPhaseTimesW();
  }
  SetUserLocale();
  DspErrorKazu(game, kErrorReportJpn, 'h');
}

void ResetForFile(TGame& game, const RecordDriver& d) {
  ClearRecords(d);
  if (d.clearsMsgListEachCycle) pMsgList->ClearMsgLists();
  cycle::ClearAllCounters(game);
  SetUserLocale();
  ClearSessionTables(*pSessionData);
  cycle::RefreshEditor();
  SetFilenameAW(*pBasicData, pSessionData->LastAssembledSrcFilePath);
}

void PrintLinkTime() {
  SetTimeLinkEnd();
  PrintPhaseTimesLinkW();
}

// Link, dumps and run of an assembled file.
void LinkAndRun(TGame& game, const RecordDriver& d, int32_t& carried) {
  SetTimeAssembleEnd();
  cycle::SummariseWarnings(game);
  ClearSessionTables(*pSessionData);
  cycle::ResetMachine();
  const int linked = d.link(game);
  if (d.linkTimeFirst) PrintLinkTime();
  if (cycle::LinkFailed(game, linked, carried)) return;
  if (!d.linkTimeFirst) PrintLinkTime();
  pLabelSpace->Init();
  if (d.wide) cycle::ShowAndRun(game, DspRegMry70NW, &Tcomet2::Run3NW);
  else cycle::ShowAndRun(game, DspRegMry68NA, &Tcomet2::Run3NA);
  pLabelSpace->Release();
  InitMsgAndRegNames(*pCorrectScode);
  ClearAllVecDataW();
  ClearAllVecDataA();
}

int Fight(TGame& game, const RecordDriver& d) {
  Enter(game, d);
  const stages::Chain chain = {d.wide ? stages::StructureRowsW() : stages::StructureRowsA(), d.programLoop,
                               stages::kNegative, d.wide ? stages::ReferenceRowsW() : stages::ReferenceRowsA()};
  int32_t carried = 0;
  for (;;) {
    ReportErrors(game, d, carried);
    ResetForFile(game, d);
    const int menu = d.menuAndRead();
    SetTimeAssembleStart();
    cycle::TakeSessionLang(game);
    const MenuNext next = FollowMenuResult(menu);
    if (next == MenuNext::Leave) break;
    if (next == MenuNext::NextCycle) continue;
    // The menu may have chosen another file: the dumps name it.
    SetFilenameAW(*pBasicData, pSessionData->LastAssembledSrcFilePath);
    if (!stages::RunChain(game, chain)) continue;
    LinkAndRun(game, d, carried);
  }
  InitMsgAndRegNames(*pCorrectScode);
  ClearSessionTables(*pSessionData);
  ClearAllVecDataW();
  ClearAllVecDataA();
  return 0;
}

}  // namespace

int FightWP(TGame& game) { return Fight(game, kWP); }
int FightNWW(TGame& game) { return Fight(game, kNWW); }
int FightNaW(TGame& game) { return Fight(game, kNaW); }
int Fight12AP(TGame& game) { return Fight(game, kAP); }
int Fight12NA(TGame& game) { return Fight(game, kNA); }
