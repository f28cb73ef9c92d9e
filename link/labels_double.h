// Duplicate labels of one program (lines first to last, 0-based): two labels are the same when
// they have the same length and characters. The report names both lines; it is an error,
// counted in the checker. Called by the label stage.
#pragma once

class TCorrectScode;

// The first pair only (smallest first line, then smallest second): -1 after it, else 0.
int CkLabelDoubleNWCS(TCorrectScode& cs, int first, int last);  // wide records; files the report
int CkLabelDoubleNACS(TCorrectScode& cs, int first, int last);  // narrow records
// Char-array label slots (an empty slot or one blank or TAB is no label): every line that has an
// equal label further down is reported with the first such line. Always 0.
int CkLabelDoubleGN(TCorrectScode& cs, int first, int last);
