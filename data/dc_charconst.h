// The character-constant check of a DC or DS line, run before the line's operand stage: on the
// line's operand-and-comment text, in place, blank runs are collapsed, the comment is cut, every
// character constant must be closed and hold a character, and the blanks next to commas outside
// constants go. Character constants stay exactly as written; running the check again changes
// nothing. A fault is reported in the checker's language and raises its error counter, which is
// all the callers go by.
#pragma once

class TCorrectScode;

// Record members, on the line's operand-and-comment buffer. The pointer members (WP, AP) stop at
// the first unclosed or empty constant: reported, the text ended after what was checked, result
// 1. The inline members (NaW/NWW, NA) stop at an unclosed constant with 1; every empty constant
// is reported and the text is cut after the first one (result 0). Otherwise 0. WP prints on the
// wide console and files each report as a TMsgRecW; a line without buffer is left alone (0).
int OprndAtDCtoChH_NWPCS(TCorrectScode& cs, int line);  // WP
int OprndAtDCtoChH_NWCS(TCorrectScode& cs, int line);   // NaW, NWW
int OprndAtDCtoChH_APCS(TCorrectScode& cs, int line);   // AP
int OprndAtDCtoChH_NACS(TCorrectScode& cs, int line);   // NA

// Char-array pipeline: the same on the whole text of every line of program p's DC/DS block (from
// its first DC or DS line up to its END line). The first unclosed constant shows the line and
// ends the check with 1; an empty constant is reported and its line cut after it. A blank at the
// end of a line goes. Otherwise 0.
int dcds10N(TCorrectScode& cs, int p);
