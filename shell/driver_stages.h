// The stage chain of a driver cycle, between the menu and the link: the whole-file stages (file
// edit, START/END presence and pairing, each program's layout, the text between programs, the
// program names), the pipeline's stage loop (shell/stage_loops.h), then the whole-file reference
// checks. The whole-file stages are rows of the same kind as the stage loops' rows; after each the
// row's rule decides whether the cycle ends.
#pragma once
#include "shell/stage_loops.h"

namespace stages {

enum FileRow {
  kEdit = 1,   // TABs to blanks, working texts, the file edit
  kTabs,       // TABs to blanks again (record pipelines)
  kPresence,   // START and END present
  kPairing,    // START/END pairs: the program records
  kLayout,     // per program: START with a label, END without; comments cut
  kBetween,    // nothing but blanks between programs
  kNames,      // per program: its name
  kDouble,     // two programs of one name
};

// Rows kEdit to kDouble: the wide records (FightWP, FightNWW, FightNaW), the narrow records
// (Fight12AP, Fight12NA) and the char-array tables (FightNH, without kTabs).
Table StructureRowsW();
Table StructureRowsA();
Table StructureRowsN();

// The checks once every program is assembled: unreferenced labels and programs never called
// (FightNH: the programs' base addresses first).
Table ReferenceRowsW();
Table ReferenceRowsA();
Table ReferenceRowsN();

struct Chain {
  Table structure;
  int (*programLoop)(TGame& game);
  unsigned loopTest;  // Test bits for the loop's result (the error sum is always tested)
  Table references;
};

// Runs the chain; true when no stage ended the cycle.
bool RunChain(TGame& game, const Chain& chain);

}  // namespace stages
