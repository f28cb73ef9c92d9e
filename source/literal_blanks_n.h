// Blanks after signs and character literals in the char-array pipeline: the code rows of program
// k (before its DC/DS block) are rewritten in place in TBasicData's line table. Running a pass
// again on the same rows changes nothing more.
#pragma once

class TCorrectScode;

// Blanks and TABs after the first '=' and after the sign of the first "=+" or "=-" go, and runs
// of blanks and TABs before the first '=' shrink to their first character. A blank (not a TAB)
// right after "=#" is reported and counted on cs, row after row. 0 always.
int edit30cN(TCorrectScode& cs, int k);

// The first character literal of a row is carried through literal2mNCS; then, up to the first
// '=', one blank or TAB after '+', '-' and ',' goes and a ';' ends the row. 0 always.
int EditLiteralLineChH(TCorrectScode& cs, int k);

// Row `line` of the line table; w and r stand where the closing apostrophe of a character literal
// is to be written and read (w <= r). Not an apostrophe there: the row ends at w and the open
// literal is reported (no counter). Otherwise the apostrophe and the rest of the row are copied to
// w, one blank or TAB after a comma dropped and a ';' ending the row. w and r are left after the
// last character handled. 1 always.
int literal2mNCS(TCorrectScode& cs, int& line, int& w, int& r);
