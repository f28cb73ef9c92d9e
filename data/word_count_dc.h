// The word count of a DC line, run by the encoder dispatch right after the DC operand list: each
// operand record, judged again by its first character, adds its words to word_kazu ('#', a digit,
// a sign before a digit, a capital letter: one; a character constant: one per character). The
// records are read, never changed.
#pragma once

class TCorrectScode;

// Wide records (NaW, NWW, WP). An empty operand, '#' alone or a sign alone: the words so far are
// stored and the rest is not counted, with a report of the empty operand, result 0; a sign before
// a non-digit adds nothing; any other first character: a report of an unknown operand, word_kazu
// left as it was, result 1. Reports are English in both languages, on the wide console, and count
// nothing (the DC checks have counted the fault). Result -1, nothing written, for a line that is
// not DC; else 0.
int SetWordKazuAtDC_NWCS(TCorrectScode& cs, int line);

// Narrow records (AP, NA): '#' adds one whatever follows; an empty operand, a sign before no digit
// and any other first character add nothing, without a report. word_kazu := the sum, the result.
// -1, nothing written, for a line that is not DC. The checker is not used.
int SetWordKazuAtDC_NA(TCorrectScode& cs, int line);
