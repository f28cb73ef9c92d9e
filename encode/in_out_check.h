// The operand checks of the input and output macros IN buf,len and OUT buf,len.
//
// Structure check, at dispatch: (checker, 0-based line index) -> 0 for an IN or OUT line, else 1
// (after an error report). The line gets its word count of 12; operand 1 loses the comma the
// split left after it (and a blank before that comma), operand 2 a comma (warning: of no use) or
// a trailing blank, which also empties operand 3. A missing comma after operand 1 is an error.
// macro2NWPCS leaves a line without its operand-and-comment buffer or operand buffer 1 or 2
// alone, silently, with 1.
// Console: char-array narrow with no line end after a message; AP, NA and NW narrow; WP wide.
#pragma once
#include <string>

class TCorrectScode;

int macro2(TCorrectScode& cs, int i);        // char-array tables
int macro2APCS(TCorrectScode& cs, int i);    // narrow records, heap buffers
int macro2NACS(TCorrectScode& cs, int i);    // narrow records, inline fields
int macro2NWCS(TCorrectScode& cs, int i);    // wide records, inline fields
int macro2NWPCS(TCorrectScode& cs, int i);   // wide records, heap buffers

// Label-form check, in the second pass, before the expansion: operand k (1 or 2) must look like a
// label: capitals and digits, a capital first, at most 8 characters, not GR0-GR7, no constant or
// literal, not empty (an empty one is only reported while no error has been counted). Whether the
// label exists is the expansion's business. (checker, 0-based line index, k) -> 0, or 1 after a
// report and for an empty operand; WP: -2 without an operand-and-comment buffer, -1 without
// operand buffer k. Console: the record's own (char-array without line ends); WP also files each
// report.
int address3_ckN(TCorrectScode& cs, int i, int k);
int address3_ckAP(TCorrectScode& cs, int i, int k);
int address3_ckNA(TCorrectScode& cs, int i, int k);
int address3_ckNW(TCorrectScode& cs, int i, int k);
int address3_ckNWP(TCorrectScode& cs, int i, int k);

// Operand text x names a general register GR0-GR7: "GR", a digit 0-7, then the end, a blank, a TAB
// or a comma.
template <class CharT>
bool IsMacroRegister(const std::basic_string<CharT>& x) {
  return x.size() >= 3 && x[0] == CharT('G') && x[1] == CharT('R') && x[2] >= CharT('0') && x[2] <= CharT('7') &&
         (x.size() == 3 || x[3] == CharT(' ') || x[3] == CharT('\t') || x[3] == CharT(','));
}
