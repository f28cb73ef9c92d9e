// Operand splitting: the operand-and-comment text of every instruction line of program k is cut
// into up to four operand fields. An operand keeps the comma that ended it («GR1,GR2» gives
// «GR1,» and «GR2»); everything from the fourth operand on stands in field 4.
#pragma once
#include <cstdint>

class TCorrectScode;

// Cuts one operand from texts[0] (read from *r) into texts[*k] (written from *w). 0 when an
// operand was cut and the caller may go on; 1 at the end of the text or after a reported
// unclosed literal. Every field must hold the whole source text and its end.
int ExtractOprnd5NW(TCorrectScode& cs, unsigned line, wchar_t* texts[5], int* k, unsigned* w, unsigned* r);

// WP: the heap buffers; all four fields go to the first set of operand strings. Result 0.
int operand20m15NWPCS(int k);
// NaW, NWW: the fixed buffers; with three operands or fewer, fields 1..k go to the second set of
// operand strings and the fields after them are emptied. Result 0.
int SplitOperands4(int k);
