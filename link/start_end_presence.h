// START and END presence: the first look at a file as a set of programs, right after its
// file-level edit. Some line must hold START, some line END, and the last START line may not
// come after the last END line. LastStartLine and LastEndLine of the session object get the
// last lines found (0 and 330 before the search); faults count as errors there.
// Result: 0; -1 no START (then the why-not-found checks for START); -3 no END (then those for
// END); -4 the last START line lies after the last END line.
#pragma once

#include "common/globals.h"

// Wide records (NaW, NWW, WP; reports also filed) / narrow records (AP, NA): a line holds the
// keyword when its working text contains it anywhere.
int StartEnd10NWB(TSessionData& s = *pSessionData);
int StartEnd10NA(TSessionData& s = *pSessionData);
// Char-array line cells: the keyword followed by the end of the cell, a blank or a TAB.
int StartEnd10N(TSessionData& s = *pSessionData);
