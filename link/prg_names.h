// Program names: the label of each START line must be a valid name (1 to 8 characters, a capital
// letter first, then capitals and digits, not GR0 to GR7); a valid one is stored where the later
// checks find it. Every fault is reported in the checker's language and counted in it.
#pragma once

class TCorrectScode;

// Program k's name. Results: 0 valid and stored; -1 no label; -2 not a capital letter first;
// -3 a character outside A-Z and 0-9 (and a small letter, as a second error); -4 longer than 8
// characters; -5 a register name. A program that does not exist gives 0 and reports nothing.
int CkPrgNameNWCS(TCorrectScode& cs, int k);  // wide records (NaW, NWW, WP); files each report
int CkPrgNameNACS(TCorrectScode& cs, int k);  // narrow records (AP, NA)
// Char-array tables. The name slot of program k holds the label (cut to the slot) whatever the
// check finds, and the START line is recorded as the line of the name; the START line's label
// value becomes the program's base address. For the first program of a file the label tables
// of an earlier file are cleared first, and the program's own label counts as referenced.
int CkPrgNameN(TCorrectScode& cs, int k);
