// The expansion of IN buf,len and OUT buf,len into twelve words, in the second pass:
//   PUSH 0,GR1; PUSH 0,GR2; LAD GR1,buf; LAD GR2,len; SVC 1 (IN) or 2 (OUT); POP GR2; POP GR1
// buf and len are labels of the line's own program: their lines give the two address words and are
// marked referenced. An operand that names no label is explained (register names and empty
// operands only where no other check has reported them) and counted as an error; the words laid
// before it stay.
#pragma once

class TCorrectScode;

// Record pipelines: (checker, 0-based line index) -> 0 when the twelve items are in the line's
// vecWord, 1 after a refused operand or a word other than IN and OUT. Items 6 and 8 carry their
// label line's relative and absolute address, the others 0; the first item is tagged "MacroIN"
// (narrow) or "MacroINorOUT" (wide). InOut1NWPCS: -1 without an operand-and-comment buffer (five
// items laid); a missing operand buffer counts as an empty operand. Console: the record's own;
// WP also files each report.
int InOut1APCS(TCorrectScode& cs, int i);
int InOut1NACS(TCorrectScode& cs, int i);
int InOut1NWCS(TCorrectScode& cs, int i);
int InOut1NWPCS(TCorrectScode& cs, int i);

// Char-array tables: the words are appended to the program's macro word array (0, or 1 as above;
// also 1 when the twelve words do not fit, reported and counted, nothing appended). Messages end
// no console line.
int InOut1N(TCorrectScode& cs, int i);
// Appends the address of line k (the current program's base address plus the word counts of its
// lines before k) to the macro word array, as a 16-bit word sign-extended; a labelled line k gets
// it as its label value and is marked referenced. Result 0.
int SetMacroAdrWordN(TCorrectScode& cs, int k);
