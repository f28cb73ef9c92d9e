// The comma stage of the AP and WP stage loops: after the operand buffers of a program are made,
// each line that carries the record's comma-stage mark is checked for the comma between its
// address operand and the operand after it. No stage sets the mark, so the stage passes every
// program silently with 0.
#pragma once

class TCorrectScode;

// (not used, program index k): the lines from the program's START line up to its END line.
// 0; -1 when a line of the operand-2 group (LD ... SRL) failed, -2 when one of the operand-1
// group (JUMP ... SVC) failed; the stage stops at that line.
int CkNextOprndAriWithCommaAP_CS(int unused, int k);
int CkNextOprndAriWithCommaWP_CS(int unused, int k);

// (checker, line index, operand number n, 1 or 2): 0 when a comma stands after operand n exactly
// when operand n+1 is there; otherwise one counted error and -1. WP also collects the report.
int CkNextOprndAriWithCommaAP(TCorrectScode& cs, int i, int n);
int CkNextOprndAriWithCommaWP(TCorrectScode& cs, int i, int n);
