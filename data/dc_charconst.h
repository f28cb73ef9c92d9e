// The character-constant check of a DC or DS line, run before the line's operand stage: on the
// line's operand-and-comment buffer, in place, blank runs are collapsed, the comment is cut, every
// character constant must be closed and hold a character, and the blanks next to commas outside
// constants go. Character constants stay exactly as written; running the check again changes
// nothing. A fault is reported in the checker's language and raises its error counter, which is
// all the callers go by.
#pragma once

class TCorrectScode;

// Wide records, heap buffer (WP). The first unclosed or empty constant ends the check: reported on
// the wide console, filed as a TMsgRecW, the text ended after what was checked, result 1; else 0.
// A line without buffer is left alone (0).
int OprndAtDCtoChH_NWPCS(TCorrectScode& cs, int line);

// Wide records, inline buffer (NaW, NWW). An unclosed constant is reported and ends the check with
// 1; every empty constant is reported and the text is cut after the first one (result 0).
int OprndAtDCtoChH_NWCS(TCorrectScode& cs, int line);
