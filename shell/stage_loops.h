// The per-program stage loops, one per text model. Once the whole-file stages have split the
// source into programs, a loop runs the same chain of stages for every program in file order and
// stops at the first stage after which an error has been counted (or whose result says stop), so
// that a program is encoded only when everything before it was clean and later programs are not
// looked at once one has failed.
//
//   loop           records          drivers
//   AsmEachPrgWP   vecSrcW/vecPrgW  FightWP            returns the code of the row that stopped
//   AsmEachPrgNW   vecSrcW/vecPrgW  FightNaW, FightNWW returns the kept result
//   AsmEachPrgNA   vecSrcA/vecPrgA  Fight12NA          returns the kept result
//   AsmEachPrgAP   vecSrcA/vecPrgA  Fight12AP          returns the kept result
//   AsmEachPrgN    char-array       FightNH            returns the kept result
//
// Each loop is a table of rows; a row runs its stages for program k and carries its stop rule.
// The drivers' whole-file stages (shell/driver_stages.h) are rows of the same kind.
#pragma once
#include <cstddef>

class TGame;

int AsmEachPrgWP(TGame& game);
int AsmEachPrgNW(TGame& game);
int AsmEachPrgNA(TGame& game);
int AsmEachPrgAP(TGame& game);
int AsmEachPrgN(TGame& game);

namespace stages {

// What stops a run of rows after a row: the error sum above 0 (after forming the counter sum),
// or the row's result: negative, other than 0, or above 0.
enum Test : unsigned { kNone = 0, kSum = 1, kNegative = 2, kNonZero = 4, kPositive = 8 };

struct Row {
  int row;                         // place in its loop, from 1
  unsigned test;                   // Test bits
  int (*run)(TGame& game, int k);  // the row's stages for program k (none: the row is absent)
  bool kept = false;               // the result becomes the loop's kept value
  int resultCode = 0;              // returned when the result stops a loop that returns codes
  int sumCode = 0;                 // returned when the error sum stops it
};

struct Table {
  const Row* rows;
  size_t count;
  bool returnsCodes;  // else the loop returns its kept value
};

// The rows of the record loops; the row numbers are the same in all four (a row whose stages
// another row already holds has none).
enum RecordRow {
  kLabels = 1,
  kFields,
  kOpWords,
  kDcDsPlace,
  kApost,
  kLiteralSigns,
  kSigns,
  kLiterals,
  kStrConsts,
  kOprndBuffers,
  kOprndSplit,
  kExtract,
  kEncoders,
  kDcDsData,
  kSecondPass,
};

// The rows of the char-array loop, one stage each.
enum CharRow {
  kNStartEnd = 1,
  kNLabels,
  kNOpWords,
  kNLiteralSigns,
  kNComments,
  kNLiterals,
  kNLiteralLines,
  kNOprndField,
  kNOprndSplit,
  kNEncoders,
  kNDcDsLines,
  kNDcDsOprnds,
  kNDcDsWords,
  kNDcDsMemory,
  kNSecondPass,
  kNMaxMemory,
  kNLoad,
};

Table RowsWP();
Table RowsNW();
Table RowsNA();
Table RowsAP();
Table RowsN();

// Where a run of rows stopped (row is null when it went through) and the result of the last
// row that ran.
struct Stop {
  const Row* row = nullptr;
  bool byResult = false;
  int result = 0;
};

// Whether a result stops under the Test bits (kSum aside).
bool ResultStops(unsigned test, int result);

inline constexpr int kLastRow = 1 << 30;

// Runs the rows numbered from `first` to `last` for program k, testing each as its rule says; a
// kept row's result goes to kept.
Stop RunRows(const Table& table, TGame& game, int k, int first, int last, int& kept);
inline Stop RunRows(const Table& table, TGame& game, int k = 0) {
  int kept = 0;
  return RunRows(table, game, k, 0, kLastRow, kept);
}

// The char-array loop's set-up of program p before its rows (StartProgramsN once before the
// first): the current program with its tables emptied (SelectProgramN), the game's counters 0.
void SetUpProgramN(TGame& game, int p);

}  // namespace stages
