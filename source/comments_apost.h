// Stray apostrophes: the operands of instructions that cannot hold character constants are
// looked at for the apostrophe-and-semicolon pattern, and a comment left behind is moved out.
#pragma once

class TCorrectScode;

// Per program k: each line whose instruction word takes no character constant goes through the
// checker below. Result 0, or -1 at once for an instruction word outside the known ones (the rest
// of the program is not visited).
int SearchApostPrgW(int k);

// The checker on OprndComStr of line `line` of vecSrcW: -1 empty operand text, 2 no semicolon,
// 3 no apostrophe, -4 first semicolon after the last apostrophe; 0 after the split at the first
// semicolon into OprndComStr and CommentStr. Nothing is printed.
int SearchApostForNonCharConstOP_NWCS(int line);

// Narrow: as SearchApostPrgW, but an instruction word outside the known ones is passed over and
// the rest of the program is still visited. Result 0.
int SearchApostPrgA(int k);

// The narrow checker on OprndComStr of line `line` of vecSrcA: -1 empty operand text, 2 no
// semicolon or no apostrophe, -2 a text that starts with a semicolon (reported as an error on
// cs), -4 first semicolon after the last apostrophe (an internal report, not counted); 0 after
// copying the text from the first semicolon into CommentStr (OprndComStr stays).
int SearchApostForNonCharConstOP_NAWCS(TCorrectScode& cs, int line);
