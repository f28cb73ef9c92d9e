// Unreferenced labels, once per file after every program has been assembled: a label that no
// address constant named (its line's referenced mark is still 0) draws a note. A note never ends
// a cycle. All return 0.
#pragma once

// Record members: every line strictly between a program's START and END line (the START line's
// label is the program's name). Counted in the source-data object, in its language.
int CkLabelInUseNWBD();  // wide records; files each note as a memo
int CkLabelInUseNABD();  // narrow records
// Char-array tables: every label slot that begins with a capital letter, START lines included.
// Counted in the checker, in its language.
int CkLabelInUse();
