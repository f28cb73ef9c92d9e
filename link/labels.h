// The label stage of a program: cuts the label out of each line from the START line to the END
// line (both included), stores it, checks the form of every label, and ends with the
// duplicate-label check. A label is the text from the first character to the first blank or TAB.
// Every fault is an error, reported in the checker's language and counted in it; the stage
// always returns 0 and the stage loop decides by the counters.
//   L1 a label and no instruction (record members only)    L2 not a capital letter first
//   L3 a character outside A-Z and 0-9 (the first such label of the program only; then the
//      full-width blank check on it)                         L4 longer than MaxLabelLength
//   L5 a register name GR0 to GR7
#pragma once

class TCorrectScode;

// (checker, START line, END line), 0-based; lines outside the store are passed over.
int Label35GNWCS(TCorrectScode& cs, int first, int last);  // wide records; files each report
int Label35GNACS(TCorrectScode& cs, int first, int last);  // narrow records
// Char-array tables: labels go to the checker's label slots, cut to the slot, while the checks
// see them whole. A line that begins with a blank or TAB gets the slot " "; an empty line, or one
// that is a single blank or TAB, an empty slot and no words. The slot after the END line gets
// the end mark 0xFF.
int Label35GN(TCorrectScode& cs, int first, int last);

// Empties the char-array label slots, label values and referenced marks of every line: the
// tables of a new file hold nothing of an earlier one.
void ClearLabelTablesN(TCorrectScode& cs);
