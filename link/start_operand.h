// The START operand: the label at which a program starts. A START line with an operand is two
// words, a JUMP (0x6400) to that label; without one it is one word 0. The second pass hands the
// START line here; on success the line's first word, second word and word count are final, and
// the label counts as referenced. Naming the program's own name jumps to its first word after
// the START words. Every fault is an error, reported in the checker's language and counted in it.
#pragma once

class TCorrectScode;

// Results: 0 the words are set (also for an empty operand), 1 a fault was reported.
// (checker, program index p, START line index, word count: not used). An operand buffer that is
// missing counts as empty. Lookup: the program's own labels first; the wide members then take
// another program's name (jumping to its START line, the program counting as called), the
// narrow members refuse it.
int CkStartAdrOperandWP(TCorrectScode& cs, int p, int line, int wordKazu);  // files each report
int CkStartAdrOperandNW(TCorrectScode& cs, int p, int line, int wordKazu);
int CkStartAdrOperandAP(TCorrectScode& cs, int p, int line, int wordKazu);
int CkStartAdrOperandNA(TCorrectScode& cs, int p, int line, int wordKazu);
// Char-array tables: operand field 1 of the line; the current program of the checker and of the
// source-data object; the target address is the program's base address plus the word counts
// before the label's line, which also becomes the label's value.
int CkStartAdrOperand(TCorrectScode& cs, int line, int wordKazu);
