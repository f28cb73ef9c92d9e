// Closing check of character literals and the normalised operand text, run per program after the
// literal form checks: on every line of program k before END but DC lines, the operand-and-comment
// text loses the blanks and TABs after its first '=' and, before that '=', the blanks and TABs next
// to commas and everything from a ';' on. The result becomes the line's operand-and-comment text,
// which the operand buffers and the operand split are made from. A "='" literal is walked to its
// closing apostrophe; one that is not closed, or is followed by anything but blanks, TABs, ',' or
// ';', is reported twice (the closure report and a second one in TBasicData's language), each
// counted on the checker. Result 0.
#pragma once

class TCorrectScode;

// Narrow records (AP, NA), in the checker's chMoziH; a buffer left there is reported and replaced.
int CkStrConstLiteralNA10CS(TCorrectScode& cs, int k);
// Wide records (NaW, NWW, WP), in the checker's wide buffer; the second report is also filed.
int CkStrConstLiteralNW10CS(TCorrectScode& cs, int k);
