// Address-operand checks: once its first-operand check has passed, the encoder of every two-word
// instruction checks the operand k that holds the address (2 for r,adr[,x], 1 for adr[,x]).
// The operand arrives with the comma the splitter left after it. The check reports a missing
// operand, a lone comma, a missing comma before the index register and a comma left over at the
// end; it records in cs whether a comma followed the operand, cuts that comma (and a blank or TAB
// before it) off the operand in place, and makes the line a two-word instruction. Reports go to
// the pipeline's console; nothing is collected.
#pragma once
#include <string>

class TCorrectScode;

// (checker, line index, k). 0: operand k missing or a lone comma; 1: a comma missing before
// operand k+1; 2: usable, with the line's word count 2 and its second word 0. Only a result 2
// changes the line. WP reads a missing buffer as an empty operand.
int CkAdrOperandNWPCS(TCorrectScode& cs, int i, int k);
int CkAdrOperandNWCS(TCorrectScode& cs, int i, int k);
int CkAdrOperandAPCS(TCorrectScode& cs, int i, int k);
int CkAdrOperandNACS(TCorrectScode& cs, int i, int k);
int CkAdrOperandN(TCorrectScode& cs, int i, int k);

// Whether field f of line i (0 the operand-and-comment text, 1 to 4 the operands) holds text;
// cs's operand-present flag takes the answer. WP: false when the operand-and-comment buffer or
// the field's buffer is missing.
bool IsOprndThereWP(TCorrectScode& cs, int i, int f);
bool IsOprndThereNW(TCorrectScode& cs, int i, int f);
bool IsOprndThereAP(TCorrectScode& cs, int i, int f);
bool IsOprndThereNA(TCorrectScode& cs, int i, int f);

// Whether the last address-operand check found a comma after its operand. The caller's location
// text is not shown.
bool CommaNextOprnd3NA(TCorrectScode& cs, const std::string& where);
