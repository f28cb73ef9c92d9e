/*
 * Runs a row table for each program in turn: RunLoop takes programs 0 to count-1, calls the
 * optional set-up, then RunRows over every row, and the first program whose rows stop ends the
 * loop. The OprndComPassLoop lives for the loop and is told each program before its rows run.
 */
#include "shell/stage_loops.h"

#include <algorithm>

#include "common/basic_data.h"
#include "common/correct_scode.h"
#include "common/globals.h"
#include "common/name_lookup.h"
#include "link/link_step_n.h"
#include "shell/game.h"
#include "source/blanks_pass.h"

namespace stages {

bool ResultStops(unsigned test, int r) {
  // Each set bit tests its own condition; kSum never stops here. With kNegative|kSum, r = -3 stops
  // and r = 5 does not.
  return ((test & kNegative) && r < 0) || ((test & kNonZero) && r != 0) || ((test & kPositive) && r > 0);
}

namespace {

// One loop over the programs: every program through the rows until one stops.
int RunLoop(const Table& table, TGame& game, int programs, void (*setUp)(TGame&, int)) {
  int kept = 0;
  OprndComPassLoop inOrder;  // a program's stages write only its own lines
  const lookup::NamesFixed names(lookup::kPrgNames);  // programs are named before the loop
  for (int k = 0; k < programs; ++k) {
    inOrder.AtProgram(k);
    if (setUp != nullptr) setUp(game, k);
    const Stop stop = RunRows(table, game, k, 0, kLastRow, kept);
    if (stop.row == nullptr) continue;
    if (!table.returnsCodes) return kept;
    // A result stop returns resultCode, an error-sum stop sumCode: in the WP table kDcDsPlace
    // gives -31 or -32.
    return stop.byResult ? stop.row->resultCode : stop.row->sumCode;
  }
  // All programs clean: 0 for a code table, else the last kept value.
  return table.returnsCodes ? 0 : kept;
}

int CountOf(size_t n) { return static_cast<int>(std::min<size_t>(n, 1u << 30)); }

}  // namespace

Stop RunRows(const Table& table, TGame& game, int k, int first, int last, int& kept) {
  int r = 0;
  // Stops at the first row numbered above last, so rows must ascend.
  for (size_t i = 0; i < table.count && table.rows[i].row <= last; ++i) {
    const Row& row = table.rows[i];
    if (row.row < first || row.run == nullptr) continue;
    r = row.run(game, k);
    if (row.kept) kept = r;
    if (ResultStops(row.test, r)) return {&row, true, r};
    if ((row.test & kSum) && SumAllErrorCounters(game) > 0) return {&row, false, r};
  }
  return {nullptr, false, r};
}

}  // namespace stages

int AsmEachPrgWP(TGame& game) {
  return stages::RunLoop(stages::RowsWP(), game, stages::CountOf(pBasicData->vecPrgW.size()), nullptr);
}

int AsmEachPrgNW(TGame& game) {
  return stages::RunLoop(stages::RowsNW(), game, stages::CountOf(pBasicData->vecPrgW.size()), nullptr);
}

int AsmEachPrgNA(TGame& game) {
  return stages::RunLoop(stages::RowsNA(), game, stages::CountOf(pBasicData->vecPrgA.size()), nullptr);
}

int AsmEachPrgAP(TGame& game) {
  return stages::RunLoop(stages::RowsAP(), game, stages::CountOf(pBasicData->vecPrgA.size()), nullptr);
}

int AsmEachPrgN(TGame& game) {
  return stages::RunLoop(stages::RowsN(), game, StartProgramsN(*pCorrectScode), stages::SetUpProgramN);
}
