// Encoders of the address-first instructions JMI JNZ JZE JUMP JPL JOV PUSH CALL: adr[,x] only,
// first word op<<8|x, two words (the second pass fills the address word). They report nothing of
// their own: the operand checks they call explain and count every fault; when the address check
// leaves the line short of two words a short internal text is printed, not counted.
// (checker, 0-based line index) -> 0 encoded, 1 after an index-register fault, or the first
// operand check's positive result.
#pragma once

class TCorrectScode;

int jmi2APCS(TCorrectScode& cs, int i);  // narrow records, heap buffers
int jnz2APCS(TCorrectScode& cs, int i);
int jze2APCS(TCorrectScode& cs, int i);
int jump2APCS(TCorrectScode& cs, int i);
int jpl2APCS(TCorrectScode& cs, int i);
int jov2APCS(TCorrectScode& cs, int i);
int push2APCS(TCorrectScode& cs, int i);
int call2APCS(TCorrectScode& cs, int i);

int jmi2NACS(TCorrectScode& cs, int i);  // narrow records, inline fields
int jnz2NACS(TCorrectScode& cs, int i);
int jze2NACS(TCorrectScode& cs, int i);
int jump2NACS(TCorrectScode& cs, int i);
int jpl2NACS(TCorrectScode& cs, int i);
int jov2NACS(TCorrectScode& cs, int i);
int push2NACS(TCorrectScode& cs, int i);
int call2NACS(TCorrectScode& cs, int i);

int jmi2NWCS(TCorrectScode& cs, int i);  // wide records, inline fields
int jnz2NWCS(TCorrectScode& cs, int i);
int jze2NWCS(TCorrectScode& cs, int i);
int jump2NWCS(TCorrectScode& cs, int i);
int jpl2NWCS(TCorrectScode& cs, int i);
int jov2NWCS(TCorrectScode& cs, int i);
int push2NWCS(TCorrectScode& cs, int i);
int call2NWCS(TCorrectScode& cs, int i);

int jmi2NWPCS(TCorrectScode& cs, int i);  // wide records, heap buffers
int jnz2NWPCS(TCorrectScode& cs, int i);
int jze2NWPCS(TCorrectScode& cs, int i);
int jump2NWPCS(TCorrectScode& cs, int i);
int jpl2NWPCS(TCorrectScode& cs, int i);
int jov2NWPCS(TCorrectScode& cs, int i);
int push2NWPCS(TCorrectScode& cs, int i);
int call2NWPCS(TCorrectScode& cs, int i);

// The same encoding on the char-array tables, for the char-array dispatcher, which encodes these
// words itself: op is the line's operation word (one of the eight). An op that is none of them
// changes nothing and gives 0.
int BranchOpN(TCorrectScode& cs, int i, const char* op);
