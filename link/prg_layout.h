// Where programs begin and end: the layout of each program's START and END lines, and the text
// between programs. Both report into the checker's error counter, in its language.
#pragma once

#include "common/globals.h"

// Program k's START line must carry a label (its text as read may not begin with a blank or a
// TAB) and its END line none. 0 when both are right; the record members then give the lines from
// START up to, not including, END the program number k. 1 otherwise: after the report, or
// without one for a program that does not exist or an empty START or END text.
int StartEndNWCS(TCorrectScode& cs, int k);  // wide records (NaW, NWW, WP); the report is filed
int StartEndNACS(TCorrectScode& cs, int k);  // narrow records (AP, NA)
int StartEndCS(TCorrectScode& cs, int p);    // char array: program p's cells from TBasicData's tables

// Between one program's END line and the next program's START line only empty lines, blanks and
// TABs may stand (char array: only blanks). The first other text is reported, quoted, and counted
// as an error; result -1. Otherwise 0, also for a file of fewer than two programs. The narrow
// members first show where the text lies.
int IsAnySrcOutsideSartEndNWCS(TCorrectScode& cs = *pCorrectScode);  // working texts, filed
int IsAnySrcOutsideSartEndNACS(TCorrectScode& cs = *pCorrectScode);  // working texts
// The line cells, with the programs of the checker's line tables and TBasicData's program count.
int IsThereAnySrcOutsideSartEndInMultPrgsCS(TCorrectScode& cs = *pCorrectScode);
