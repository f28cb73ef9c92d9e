// Encoders of the register-first instructions that take r1,r2 or r,adr[,x]: ADDA ADDL SUBA SUBL
// AND OR XOR CPA CPL. Each checks operand 1, explains a missing operand 2, and builds the line's
// first word and word count: one word op<<8|r1<<4|r2 for the register form, two words
// op<<8|r<<4|x for the address form (the second pass fills the address word).
// (checker, 0-based line index) -> 0 encoded, 1 after a fault of operand 2 or 3, or the first
// operand check's positive result (the cycle's error count). Narrow members print on the narrow
// console, wide members on the wide console; nothing is collected.
#pragma once

class TCorrectScode;

// char-array tables
int adda2(TCorrectScode& cs, int i);
int addl2(TCorrectScode& cs, int i);
int suba2(TCorrectScode& cs, int i);
int subl2(TCorrectScode& cs, int i);
int and2(TCorrectScode& cs, int i);
int or2(TCorrectScode& cs, int i);
int xor2(TCorrectScode& cs, int i);
int cpa2(TCorrectScode& cs, int i);
int cpl2(TCorrectScode& cs, int i);

// narrow records, operands in heap buffers
int adda2APCS(TCorrectScode& cs, int i);
int addl2APCS(TCorrectScode& cs, int i);
int suba2APCS(TCorrectScode& cs, int i);
int subl2APCS(TCorrectScode& cs, int i);
int and2APCS(TCorrectScode& cs, int i);
int or2APCS(TCorrectScode& cs, int i);
int xor2APCS(TCorrectScode& cs, int i);
int cpa2APCS(TCorrectScode& cs, int i);
int cpl2APCS(TCorrectScode& cs, int i);

// narrow records, inline operand fields
int adda2NACS(TCorrectScode& cs, int i);
int addl2NACS(TCorrectScode& cs, int i);
int suba2NACS(TCorrectScode& cs, int i);
int subl2NACS(TCorrectScode& cs, int i);
int and2NACS(TCorrectScode& cs, int i);
int or2NACS(TCorrectScode& cs, int i);
int xor2NACS(TCorrectScode& cs, int i);
int cpa2NACS(TCorrectScode& cs, int i);
int cpl2NACS(TCorrectScode& cs, int i);

// wide records, inline operand fields
int adda2NWCS(TCorrectScode& cs, int i);
int addl2NWCS(TCorrectScode& cs, int i);
int suba2NWCS(TCorrectScode& cs, int i);
int subl2NWCS(TCorrectScode& cs, int i);
int and2NWCS(TCorrectScode& cs, int i);
int or2NWCS(TCorrectScode& cs, int i);
int xor2NWCS(TCorrectScode& cs, int i);
int cpa2NWCS(TCorrectScode& cs, int i);
int cpl2NWCS(TCorrectScode& cs, int i);

// wide records, operands in heap buffers
int adda2NWPCS(TCorrectScode& cs, int i);
int addl2NWPCS(TCorrectScode& cs, int i);
int suba2NWPCS(TCorrectScode& cs, int i);
int subl2NWPCS(TCorrectScode& cs, int i);
int and2NWPCS(TCorrectScode& cs, int i);
int or2NWPCS(TCorrectScode& cs, int i);
int xor2NWPCS(TCorrectScode& cs, int i);
int cpa2NWPCS(TCorrectScode& cs, int i);
int cpl2NWPCS(TCorrectScode& cs, int i);
