// Operand splitting: the operand-and-comment text of every instruction line of program k is cut
// into up to four operand fields. An operand keeps the comma that ended it («GR1,GR2» gives
// «GR1,» and «GR2»); everything from the fourth operand on stands in field 4. A line whose fields
// cannot take its text (a buffer missing after a failed allocation) is reported as an internal
// error, counted on TCorrectScode and skipped.
#pragma once

#include "source/oprnd_split_cut.h"

class TCorrectScode;

// WP (wide), AP (narrow): the heap buffers of the lines with an instruction word other than DC and
// a non-empty text; all four fields go to the first set of operand strings. Result 0.
int operand20m15NWPCS(int k);
int operand20m15AP_CS(int k);

// NaW, NWW (wide), NA (narrow): the fixed buffers of every line but DC; the operands cut go to the
// second set of operand strings and the fields after them are emptied. Result 0.
int SplitOperands4(int k);
int SplitOperands4A(int k);

// Char tables: field 0 of the program's lines in cs.OprndChH, from the START line through the END
// line, without the DC/DS lines before END; with three operands or fewer the fields from the last
// one cut (or the faulty one) on are emptied. Result 0.
int SplitOprndFieldChH(TCorrectScode& cs, int k);
