// Instruction-word stage: before any operand is looked at, every operation word of a program
// must be one of the 36 words of the instruction set. The first word that is not is reported
// with the usual reasons (a full-width blank in it, a comment glued to a word without operands,
// small letters, a comma right after it), and the stage loop gives up the cycle.
#pragma once

class TCorrectScode;

// Program k of the narrow records (AP and NA pipelines) / of the wide records (NaW, NWW and WP;
// these also collect their reports). 0 when every word is known; otherwise minus cs's error
// counter after the reports. Words after the first unknown one are not examined.
int CkOpStrNACS(TCorrectScode& cs, int k);
int CkOpStrNWCS(TCorrectScode& cs, int k);

// Line i of the wide records: when its operation word ends with a comma, reports that no comma
// belongs there (counted on cs) and returns 1; else 0.
int AnalystOPNWCS(TCorrectScode& cs, int i);

// Char-array tables: when the operation word of line i is one of "NOP;", "RPUSH;", "RPOP;",
// "RET;" and "END;" (a comment glued to a word without operands), explains the form on the
// narrow console, counts nothing and returns 1; else 0.
int AnalystOP(TCorrectScode& cs, int i);
