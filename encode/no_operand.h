// The check of the instructions that take no operand (NOP, RET, END, EXIT and the macros RPUSH and
// RPOP): text after the word that the operand split took for an operand means the comment lacks
// its blank and semicolon, and that is explained and counted as an error of cs.
// (checker, 0-based line index, the text to test: operand 1 of the line) -> 0 when the text is
// empty (or absent), 1 after the report. The report shows the line's own operand-1 field; it is
// printed on the narrow console, the operand of a wide line on the wide console. The pointer
// members also give 0 when the line has no operand-1 buffer.
#pragma once

class TCorrectScode;

int OpNoOperand(TCorrectScode& cs, int i, const char* text);         // char-array tables
int OpNoOperandAPCS(TCorrectScode& cs, int i, const char* text);     // narrow records, heap buffers
int OpNoOperandNACS(TCorrectScode& cs, int i, const char* text);     // narrow records, inline fields
int OpNoOperandNW(TCorrectScode& cs, int i, const wchar_t* text);    // wide records, inline fields
int OpNoOperandNWP(TCorrectScode& cs, int i, const wchar_t* text);   // wide records, heap buffers
