// Comments after the operand-less instructions NOP, RPUSH, RPOP, RET and END: a comment may
// follow them, but only after a blank. Written as END;comment the semicolon is glued to the
// word; the operation-word check calls this to explain such a line. No text is changed.
#pragma once

class TCorrectScode;

// Line i of vecSrcW (a line index, not a program index): -1 when its instruction word holds one
// of the five words and the line as read shows that word with a blank or TAB before it and a
// semicolon right after it (reported, counted on cs and collected); 0 otherwise.
int RemoveNoOprndOpSemiColnNWCS(TCorrectScode& cs, int i);
// The same on line i of vecSrcA, reported on the narrow console and not collected.
int RemoveNoOprndOpSemiColnNACS(TCorrectScode& cs, int i);
