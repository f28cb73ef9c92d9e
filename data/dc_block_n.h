// The DC and DS lines of the char-array pipeline. Each program keeps them together at its end,
// from its first DC or DS line up to its END line (the DC/DS block). After the block's character
// constants and blanks are checked (dcds10N, data/dc_charconst.h), each line of the block must
// hold DC or DS with an operand; a DC operand list is checked and compacted in place in the line's
// text and its operands go into the checker's DC table, where the constant-kind check (CkDC33,
// data/dc_kinds.h) examines them. Reports go to the narrow console in the checker's language and
// raise its counters.
#pragma once

class TCorrectScode;

// Every line of program p's block: " DC " or " DS " with an operand (DC is looked for first at
// each place). 1 after DC or DS at the end of a line, or a DC line whose checks failed; else 0.
// A line of the block that holds neither and does not begin with a blank is reported.
int dcds30N(TCorrectScode& cs, int p);

// The DC operand list of line i from position pos of its text: blanks next to commas go, a blank
// after a sign goes, a comma that ends the list goes with a note; a blank after '#' is reported
// and the scan goes on. 1 after two commas in a row or a blank followed by more text, or when the
// operands' checks failed; else 0.
int dc40N(TCorrectScode& cs, int i, int pos);

// Records line i as the next line of the DC table, its operands (up to 20) from position pos in
// the slots, and runs the constant-kind check. 1 with more than 20 operands, with an empty
// operand (a list that begins with a comma, or none at all: its words would go missing), or when
// the check returned a value above 0; else 0. A full table (55 DC lines) records nothing more.
int dcTakeOutOperand(TCorrectScode& cs, int i, int pos);

// The DS operand of line i from position pos of its text: a blank right after a leading '#', '+'
// or '-' goes; a blank ends the operand (the rest is a comment, a memo). A hexadecimal or negative
// size is refused, as is any other character than digits (a '+' only first and before a digit);
// every comma is a warning. The operand, up to a blank or comma, goes into the line's first
// operand field. Result 0.
int ds10(TCorrectScode& cs, int i, int pos);
