// The constant-kind check of a DC line, run by the DC operand split: every operand is looked at
// once, its kind decided by its first character, and the check of that kind run:
//   '#'            hexadecimal: "#" and four of 0-9, A-F                  kind "Hex"
//   0-9, '+', '-'  decimal: an optional sign and digits (a sign alone too) kind "Dec"
//   A-Z            address constant: capitals and digits, at most 8, naming a label of the line's
//                  program or (records) another program of the file       kind "AdrConst"
//   apostrophe     character constant, closed by its last character      kind "CharConst"
// A found label's line is marked as referenced; another program's name marks that program called
// and the DC line referenced. Faults are reported in the checker's language and counted in it.
// Hexadecimal and decimal faults and the character and length faults of an address constant do
// not stop the check; an address constant that names nothing, a character constant that is not
// closed and an operand that begins with no usable character do, with a result above 0.
#pragma once

class TCorrectScode;

// Records of line `line`: the operands are their texts without blanks and TABs around; each kind
// found is written into its record. The wide member (NaW, NWW, WP; wide console) passes over an
// empty operand; the narrow member (AP, NA; narrow console) refuses it. Result 0, or the value
// that stopped the check (1, or the error counter after an unknown address constant).
int CkDC33NW(TCorrectScode& cs, int line);
int CkDC33NA(TCorrectScode& cs, int line);

// Char-array pipeline: the operand slots of DC line d of the checker's DC table, as written, up to
// the first empty slot; the messages name the source line kept for d. Address constants name
// labels of the current program only. Without a stop the number of operands is kept for d.
int CkDC33(TCorrectScode& cs, int d);

// The checks of one kind on operand k (0-based) of a line (of DC line d in the char-array member).
// Hexadecimal and decimal: their results are not read (0). Character constant: 1 when it is not
// closed, else 0. Address constant: 0 when the name is known, else the error counter.
int CkDC33HexNW(TCorrectScode& cs, int line, int k);
int CkDC33HexNA(TCorrectScode& cs, int line, int k);
int CkDC33Hex(TCorrectScode& cs, int d, int k);
int CkDC33DecNW(TCorrectScode& cs, int line, int k);
int CkDC33DecNA(TCorrectScode& cs, int line, int k);
int CkDC33Dec(TCorrectScode& cs, int d, int k);
int CkDC33StrNW(TCorrectScode& cs, int line, int k);
int CkDC33StrNA(TCorrectScode& cs, int line, int k);
int CkDC33Str(TCorrectScode& cs, int d, int k);
int CkDC33AdrNW(TCorrectScode& cs, int line, int k);
int CkDC33AdrNA(TCorrectScode& cs, int line, int k);
int CkDC33Adr(TCorrectScode& cs, int d, int k);
