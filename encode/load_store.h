// Encoders of LD, ST and LAD, and the report of an instruction that has no r1,r2 form.
//   LD r1,r2      0x1400|r1<<4|r2   one word
//   LD r,adr[,x]  0x1000|r<<4|x     two words
//   ST r,adr[,x]  0x1100|r<<4|x     two words (r1,r2 refused, GR8 and GR9 included)
//   LAD r,adr[,x] 0x1200|r<<4|x     two words (r1,r2 refused; GR8/GR9 warned and taken as labels)
// (checker, 0-based line index) -> 0 encoded, 1 after a fault of operand 2 or 3, or the first
// operand check's positive result. Pointer members without operand buffers return at once,
// silently: ld2NWPCS -1 (operand 1 missing) or -2 (operand 2 missing), after its own error
// when the buffer exists but is empty; st2NWPCS 1 (no operand-and-comment buffer), 2 (no
// operand-1 buffer), 3 (no operand-2 buffer); lad2NWPCS 0.
#pragma once
#include <string>

class TCorrectScode;

int ld2(TCorrectScode& cs, int i);  // char-array tables
int ld2APCS(TCorrectScode& cs, int i);
int ld2NACS(TCorrectScode& cs, int i);
int ld2NWCS(TCorrectScode& cs, int i);
int ld2NWPCS(TCorrectScode& cs, int i);

int st2N(TCorrectScode& cs, int i);  // char-array tables
int st2APCS(TCorrectScode& cs, int i);
int st2NACS(TCorrectScode& cs, int i);
int st2NWCS(TCorrectScode& cs, int i);
int st2NWPCS(TCorrectScode& cs, int i);

int lad2N(TCorrectScode& cs, int i);  // char-array tables
int lad2APCS(TCorrectScode& cs, int i);
int lad2NACS(TCorrectScode& cs, int i);
int lad2NWCS(TCorrectScode& cs, int i);
int lad2NWPCS(TCorrectScode& cs, int i);

// The two-line explanation that mnemonic m has no r1,r2 form, on the narrow (AP) or wide (WP)
// console. Counts nothing (the caller does); 0.
int DspSyntaxErrorMsgAP(TCorrectScode& cs, int i, const std::string& m);
int DspSyntaxErrorMsgWP(TCorrectScode& cs, int i, const std::wstring& m);
