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

// Narrow pipelines (Fight12AP, Fight12NA), in the drivers' order:
// TabToBlankNA, CopyWorkTextAllA, editNA, TabToBlankNA.

int CopyWorkTextAllA();
int TabToBlankNA();
// As editNWB on vecSrcA, except that the working texts were made by CopyWorkTextAllA; the
// report is collected as a narrow record.
int editNA();

// Char-array pipeline (FightNH): SrcTextChH of TSessionData to SrcLineChH of TBasicData. The
// first two runs of blanks and TABs of a row become one blank each, the rest of the row from the
// third run on stays as it is; an empty row becomes one blank, a whole-line comment an empty row.
// 0 when some row holds code, 1 for an empty source (reported and counted on TSessionData,
// not collected).
int editN();
