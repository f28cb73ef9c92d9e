// The second pass of the char-array pipeline, over the tables of one program: it sums the code
// words, resolves the address operand of every two-word instruction into the line's second word,
// appends the IN, OUT, RPUSH and RPOP words to the macro word array in line order and has the
// START operand checked. A line's address is the program's base address plus the word counts of
// the program's lines before it; the loader lays the code, then the DC/DS pool, then the literals.
// Messages go to the narrow console, each counted on the checker.
#pragma once

class TCorrectScode;

// (checker, 0-based program index) -> 0, or 1 after an operation word that it cannot place (the
// rest of the program is not visited).
int AdrCk3(TCorrectScode& cs, int p);

// Operand k of line i of the current program: a label of the program (searched first) or a
// program name gives its address; "#hhhh" and decimal constants their low 16 bits ("#" sign
// extended); a literal is put into the literal pool after the code and the DC/DS pool, one entry
// per use, and gives its address; a decimal literal with a character other than a digit (after
// its sign) is reported as the record pipelines report it ("Constant Nr=1") and not placed.
// 0 when the second word is set, 1 when the operand was refused.
// The literal pool is never written past its end; its count goes on, so the size check reports
// what the program asks for.
int CkAdrConstN(TCorrectScode& cs, int i, int k);
