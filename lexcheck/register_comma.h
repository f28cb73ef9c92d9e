// Comma checks of a first operand written as a general register. Operand 1 arrives as the
// splitters leave it: a register that a next operand follows carries its comma. A register name
// is exactly G, R and a digit 0 to 7. The operand text is never changed; an operand too long
// for the check's working copy (34 characters with its end, 30 for the address-first check) is
// not a register name.
#pragma once
#include <string>

class TCorrectScode;

// Register-first instructions (LD GR1,...): false when operand 1 of line i, one trailing comma
// set aside, is not a register name (silent); true when it is one, after reporting a missing
// comma as an error.
bool CkGRxComma10NWPCS(TCorrectScode& cs, int i);  // WP: false without operand-and-comment text
bool CkGRxComma10NWCS(TCorrectScode& cs, int i);   // NaW, NWW
bool CkGRxComma10APCS(TCorrectScode& cs, int i);   // AP
bool CkGRxComma10NACS(TCorrectScode& cs, int i);   // NA
bool CkGRxComma(TCorrectScode& cs, int i);         // char-array tables

// POP and the address-first instructions (JUMP JZE JNZ JOV JPL JMI CALL PUSH SVC, IN, OUT):
// false when operand 1 of line i is not a register name (silent); otherwise true, after a
// warning for a comma after POP's register, or an error for a register where an address must
// stand.
bool GRxLabelAll10NWPCS(TCorrectScode& cs, int i, const std::wstring& op);  // WP
bool GRxLabelAll10NWCS(TCorrectScode& cs, int i, const std::wstring& op);   // NaW, NWW
bool GRxLabelAll10APCS(TCorrectScode& cs, int i, const std::string& op);    // AP
bool GRxLabelAll10NACS(TCorrectScode& cs, int i, const std::string& op);    // NA
bool GRxLabelAll(TCorrectScode& cs, int i, const char* op);                 // char-array tables
