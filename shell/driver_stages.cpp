/*
 * Binds each pipeline's whole-file stages to row tables and runs them in RunChain. Each stage is a
 * small adapter with the row's signature: it ignores its TGame and int, calls the pipeline's
 * checker on the global state objects, and hands its return value to the row's test bits. The W, A
 * and N tables list the same stages in one order, the N table without kTabs. The Table getters
 * hand the tables out with their sizes. RunChain runs the structure rows, then the program loop,
 * then the reference rows, and stops at the first step that ends the cycle.
 */
#include "shell/driver_stages.h"

#include <iterator>

#include "common/basic_data.h"
#include "common/correct_scode.h"
#include "common/globals.h"
#include "link/labels_in_use.h"
#include "link/link_step_n.h"
#include "link/never_called.h"
#include "link/prg_double.h"
#include "link/prg_layout.h"
#include "link/prg_names.h"
#include "link/start_end_pairing.h"
#include "link/start_end_presence.h"
#include "shell/game.h"
#include "source/comments_cut.h"
#include "source/edit_file.h"

namespace stages {

namespace {

TCorrectScode& CS() { return *pCorrectScode; }

template <class Prgs>
int CountOf(const Prgs& prgs) {
  // The size is cast to int so that it compares with the int loop counters, and it is read again
  // on every pass of those loops.
  return static_cast<int>(prgs.size());
}

int EditW(TGame&, int) {
  TabToBlankNW();
  CopyWorkTextAllW();
  return editNWB();
}
int EditA(TGame&, int) {
  TabToBlankNA();
  CopyWorkTextAllA();
  return editNA();
}
int EditN(TGame&, int) { return editN(); }
int TabsW(TGame&, int) { return TabToBlankNW(); }
int TabsA(TGame&, int) { return TabToBlankNA(); }
int PresenceW(TGame&, int) { return StartEnd10NWB(); }
int PresenceA(TGame&, int) { return StartEnd10NA(); }
int PresenceN(TGame&, int) { return StartEnd10N(); }
int PairingW(TGame&, int) { return StartEnd20NW(*pSessionData); }
int PairingA(TGame&, int) { return StartEnd20NA(*pSessionData); }
int PairingN(TGame&, int) { return StartEnd20N(*pSessionData); }

// Adapters that only run checks return 0, so a row like this can end the cycle only through the
// counters its kSum bit has tested.
int LayoutW(TGame&, int) {
  for (int k = 0; k < CountOf(pBasicData->vecPrgW); ++k) {
    StartEndNWCS(CS(), k);
    CutCommentPrgW(k);
  }
  return 0;
}
int LayoutA(TGame&, int) {
  for (int k = 0; k < CountOf(pBasicData->vecPrgA); ++k) {
    StartEndNACS(CS(), k);
    CutCommentPrgA(k);
  }
  return 0;
}
// The checker's program tables from the pairing, then each program's layout.
int LayoutN(TGame&, int) {
  CS().SetPrgKazuInFile();
  TBasicData& b = *pBasicData;
  // Both bounds are kept: when a file holds more programs than kPrgTableN, only the first
  // kPrgTableN entries are copied, so the fixed tables are never indexed past their end.
  for (int i = 0; i < b.PrgKazuInFile && i < kPrgTableN; ++i) {
    CS().PrgStartLine[i] = b.StartLineN[i];
    SetPrgEndLineN(i, b.EndLineN[i]);
    StartEndCS(CS(), i);
  }
  return 0;
}

int BetweenW(TGame&, int) { return IsAnySrcOutsideSartEndNWCS(CS()); }
int BetweenA(TGame&, int) { return IsAnySrcOutsideSartEndNACS(CS()); }
int BetweenN(TGame&, int) { return IsThereAnySrcOutsideSartEndInMultPrgsCS(CS()); }

int NamesW(TGame&, int) {
  for (int k = 0; k < CountOf(pBasicData->vecPrgW); ++k) CkPrgNameNWCS(CS(), k);
  return 0;
}
int NamesA(TGame&, int) {
  for (int k = 0; k < CountOf(pBasicData->vecPrgA); ++k) CkPrgNameNACS(CS(), k);
  return 0;
}
int NamesN(TGame&, int) {
  for (int i = 0; i < pBasicData->PrgKazuInFile && i < kPrgTableN; ++i) CkPrgNameN(CS(), i);
  return 0;
}

int DoubleW(TGame&, int) { return CkPrgNameDoubleNWBD(*pBasicData); }
int DoubleA(TGame&, int) { return CkPrgNameDoubleNABD(); }
int DoubleN(TGame&, int) { return CkPrgNameDoubleBD(); }

int ReferencesW(TGame&, int) {
  CkLabelInUseNWBD();
  CkPrgNameInUseNWBD();
  return 0;
}
int ReferencesA(TGame&, int) {
  CkLabelInUseNABD();
  CkPrgNameInUseNABD();
  return 0;
}
// The base addresses decide; the two checks run whatever they give.
int ReferencesN(TGame&, int) {
  // The base-address result is kept and returned after both checks, so the row's kNonZero test
  // judges that result and not the checks'.
  const int r = SetPrgBaseAdrN();
  CkLabelInUse();
  CkPrgNameInUseBD();
  return r;
}

// The narrow records end a cycle on the results of presence, pairing and duplicate names alone.
const Row kStructureW[] = {
    {kEdit, kNonZero | kSum, EditW},
    {kTabs, kNone, TabsW},
    {kPresence, kNegative | kSum, PresenceW},
    {kPairing, kNegative | kSum, PairingW},
    {kLayout, kSum, LayoutW},
    {kBetween, kSum, BetweenW},
    {kNames, kSum, NamesW},
    {kDouble, kNegative | kSum, DoubleW},
};
const Row kStructureA[] = {
    {kEdit, kNonZero | kSum, EditA},
    {kTabs, kNone, TabsA},
    {kPresence, kNegative, PresenceA},
    {kPairing, kNegative, PairingA},
    {kLayout, kSum, LayoutA},
    {kBetween, kSum, BetweenA},
    {kNames, kSum, NamesA},
    {kDouble, kNegative, DoubleA},
};
// The char-array edit stops only on a positive result, where the record tables stop on any nonzero
// one; pairing and duplicate names here stop on any nonzero result, not only a negative one.
const Row kStructureN[] = {
    {kEdit, kPositive | kSum, EditN},
    {kPresence, kNegative, PresenceN},
    {kPairing, kNonZero, PairingN},
    {kLayout, kSum, LayoutN},
    {kBetween, kSum, BetweenN},
    {kNames, kSum, NamesN},
    {kDouble, kNonZero, DoubleN},
};
const Row kReferencesW[] = {{1, kSum, ReferencesW}};
const Row kReferencesA[] = {{1, kSum, ReferencesA}};
const Row kReferencesN[] = {{1, kNonZero | kSum, ReferencesN}};

}  // namespace

Table StructureRowsW() { return {kStructureW, std::size(kStructureW), false}; }
Table StructureRowsA() { return {kStructureA, std::size(kStructureA), false}; }
Table StructureRowsN() { return {kStructureN, std::size(kStructureN), false}; }
Table ReferenceRowsW() { return {kReferencesW, std::size(kReferencesW), false}; }
Table ReferenceRowsA() { return {kReferencesA, std::size(kReferencesA), false}; }
Table ReferenceRowsN() { return {kReferencesN, std::size(kReferencesN), false}; }

bool RunChain(TGame& game, const Chain& chain) {
  // A non-null row is the stage that ended the cycle, and the program loop is then never started.
  if (RunRows(chain.structure, game).row != nullptr) return false;
  // The loop's result is judged by loopTest; when it passes, the counters are summed, and any
  // error ends the cycle before the reference checks.
  if (ResultStops(chain.loopTest, chain.programLoop(game)) || SumAllErrorCounters(game) > 0) return false;
  // The reference rows give the final answer: true only when none of them stopped.
  return RunRows(chain.references, game).row == nullptr;
}

}  // namespace stages
