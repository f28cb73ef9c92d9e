// Literal form checks, run per program before the operands are split: what follows '=' must be a
// decimal constant (digits, or a sign and digits), a hexadecimal one ('#' and four of 0-9, A-F) or
// a closed character constant of one character or more. Each fault is reported in the checker's
// language and counted on it; no value is stored and no text is changed, except by the char-array
// member. Terminators of a numeric literal: the end, a blank, a TAB, a comma (not ';').
#pragma once

class TCorrectScode;

// Record pipelines, the lines of program k before END. The working copy of a line is its
// operand-and-comment text without the blanks and TABs after its first '=' (in the checker's
// scratch buffer). Lines of DC, DS, NOP, RPUSH, RPOP, RET, START and END are skipped.
// Result: 0 when the checker's error counter is 0 at the end, else -1.
//   WP (wide; its three text reports are also filed) and NaW/NWW (wide), AP (narrow): the first
//   text that is no literal ends the member; in WP and AP so does a character-literal check after
//   which the error counter is above 0.
//   NA (narrow): every line is looked at; "='" alone goes to the character check.
int CkLiteral15NWP(TCorrectScode& cs, int k);
int CkLiteral15NW(TCorrectScode& cs, int k);
int CkLiteral15AP(TCorrectScode& cs, int k);
int CkLiteralNA(TCorrectScode& cs, int k);

// The narrow decimal and hexadecimal scans, on the checker's narrow scratch buffer as the
// literal check of line `line` has filled it (nothing happens without one). Result 0.
int CkDecLiteralNA(TCorrectScode& cs, int line);
int CkHexLiteralNA(TCorrectScode& cs, int line);

// Char-array pipeline, the rows of program k before its END row: the first '=' of a row that
// stands after five blanks, TABs and commas at most (and before any apostrophe) is checked; after
// a literal that passes, the rest of the row is cut at ';' and its blank runs squeezed; a literal
// in that comment is not looked at. Every row is looked at. Result 0.
int CkLiteralN(TCorrectScode& cs, int k);

// Row `line` of the char-array line table, from `start` on: cut at the first ';' and every run of
// blanks and TABs made one blank.
void SqueezeBlankN(int line, int start);
