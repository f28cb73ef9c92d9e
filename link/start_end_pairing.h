// START/END pairing and the split of a file into programs, once per file after the presence
// stage. A line is a START, END or RET line when the keyword stands as its operation word: after
// the label field, if any, and blanks or TABs, followed by the end of the text, a blank, a TAB
// or (record pipelines only) ';'. A keyword in a comment, in a constant or inside an operand
// such as ENDLP does not count. The stage checks that the last START line has a label and the
// last END line none, that START and END lines alternate in equal numbers, announces the
// program count and warns about the first program without a RET line. Faults count as errors,
// the warning as a warning, on the session object; LastStartLine and LastEndLine get the last
// START and END lines. The START and END line tables of TBasicData receive at most six lines
// each and the end mark -1.
#pragma once

#include "common/globals.h"

// Wide records (NaW, NWW, WP; reports also filed) / narrow records (AP, NA), on the working
// texts. With the lines in order, one program record per START/END pair (the vector is made
// anew) and PrgKazuInFile. Result: -1 no START line, -3 no END line, -4 more START than END
// lines, -5 more END lines, -6 an END line not after its START line, -7 a START line before
// the previous END line (no records in these cases); else 0, or minus the session's error
// count when the label checks counted (the records are made all the same).
int StartEnd20NW(TSessionData& s = *pSessionData);
int StartEnd20NA(TSessionData& s = *pSessionData);

// Char-array line cells, at most six programs, kept in the START and END line tables of
// TBasicData. The labels and program marks that the char-array tables keep from an earlier file
// are cleared first. Result: 1 no START line, 3 no END line, 2 different numbers of START and
// END lines; otherwise 0, also after the other faults, which are counted and reported all the
// same (more than six programs, order, labels).
int StartEnd20N(TSessionData& s = *pSessionData);
