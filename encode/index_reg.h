// The index register after an address operand: operand k (3 after r,adr; 2 after adr) may hold
// GR1 to GR7. Its number goes into bits 3-0 of the first word, the word count becomes 2, and what
// follows the register is cut off as a comment. Called right after the address-operand check,
// whose comma flag in the checker it reads.
// (checker, 0-based line index, k) -> 0 no index register or a valid one (also after the warning
// for a comma after it), 1 after an error. WP: -1 without an operand-and-comment buffer, -2
// without a buffer for operand k, both silent.
#pragma once

class TCorrectScode;

int RegXN(TCorrectScode& cs, int i, int k);      // char-array tables
int RegXAPCS(TCorrectScode& cs, int i, int k);   // narrow records, heap buffers
int RegXNACS(TCorrectScode& cs, int i, int k);   // narrow records, inline fields
int RegXNWCS(TCorrectScode& cs, int i, int k);   // wide records, inline fields
int RegXNWPCS(TCorrectScode& cs, int i, int k);  // wide records, heap buffers
