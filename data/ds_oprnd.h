// The operand check of a DS line: operand 1, trimmed of blanks and TABs, must be a decimal count,
// a '+' standing only first and before a digit; a text after a blank is the line's comment, and a
// comma that begins it is of no use (a warning). A usable count replaces operand 1, the comment
// operand 2, and the line's operand-1, operand-2 and comment texts follow. Reports go to the
// console of the record's text in the checker's language and raise its counters; none is filed
// as a TMsgRecW. The encoder dispatch runs the check before the word count (data/ds_reserve.h)
// and ignores the result.
//
// Result: 0 for a usable count (with or without a comment); after the missing-operand or the
// non-numeral error minus the checker's error counter; -1 for a line that is not DS (an internal
// report) or does not exist.
#pragma once

class TCorrectScode;

// Heap operand buffers (AP narrow, WP wide): the replacements are new buffers holding the texts.
int OprndAtDS_APCS(TCorrectScode& cs, int line);
int OprndAtDS_NWPCS(TCorrectScode& cs, int line);
// Inline operand fields (NA narrow; NaW, NWW wide): texts of 225 characters or more do not fit;
// such a field is left empty, with a report on the narrow console.
int OprndAtDS_NACS(TCorrectScode& cs, int line);
int OprndAtDS_NWCS(TCorrectScode& cs, int line);
