// Stray apostrophes: the operands of instructions that cannot hold character constants are
// looked at for the apostrophe-and-semicolon pattern, and a comment left behind is moved out.
#pragma once

// Per program k: each line whose instruction word takes no character constant goes through the
// checker below. Result 0, or -1 at once for an instruction word outside the known ones (the rest
// of the program is not visited).
int SearchApostPrgW(int k);

// The checker on OprndComStr of line `line` of vecSrcW: -1 empty operand text, 2 no semicolon,
// 3 no apostrophe, -4 first semicolon after the last apostrophe; 0 after the split at the first
// semicolon into OprndComStr and CommentStr. Nothing is printed.
int SearchApostForNonCharConstOP_NWCS(int line);
