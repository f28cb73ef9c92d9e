// Encoders of POP r (one word 0x7100|r<<4) and SVC adr[,x] (two words 0xF000|x, with a warning
// that SVC belongs to the IN and OUT macros).
// POP: (checker, 0-based line index) -> 0, or the first operand check's positive result. It sets
// the first and second word, the operand count and the word count, and cuts the operands to
// "GRn". SVC: 0, 1 after an index-register fault, or the first operand check's positive result.
// WP members: a line without an operand-1 buffer (which their first-operand checks pass silently)
// is not read; the result is 0.
#pragma once

class TCorrectScode;

int PopOpN(TCorrectScode& cs, int i);  // char-array tables, for the char-array dispatcher
int pop2APCS(TCorrectScode& cs, int i);
int pop2NACS(TCorrectScode& cs, int i);
int pop2NWCS(TCorrectScode& cs, int i);
int pop2NWPCS(TCorrectScode& cs, int i);

int svc2(TCorrectScode& cs, int i);  // char-array tables
int svc2APCS(TCorrectScode& cs, int i);
int svc2NACS(TCorrectScode& cs, int i);
int svc2NWCS(TCorrectScode& cs, int i);
int svc2NWPCS(TCorrectScode& cs, int i);
