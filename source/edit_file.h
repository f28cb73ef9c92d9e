// File-level edit: right after a file is read and before START and END are looked for, every
// line gets its working text; TABs outside character constants become blanks, blank lines are
// emptied, whole-line comments leave the working text, trailing blanks go and deep indentation
// shrinks to one blank. A source without any code line is refused.
#pragma once

// Wide pipelines (FightNaW, FightNWW, FightWP), in the drivers' order:
// TabToBlankNW, CopyWorkTextAllW, editNWB, TabToBlankNW.

// WorkStr := SrcStr for every line of vecSrcW. Result 0.
int CopyWorkTextAllW();
// TABs of every WorkStr before the first and after the last apostrophe become blanks. Result 0.
int TabToBlankNW();
// The edit of every line of vecSrcW; 0 when some line holds code, 1 for an empty source
// (reported, collected and counted on TSessionData).
int editNWB();
