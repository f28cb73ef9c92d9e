// Blanks after signs: a literal or an operand whose sign stands apart from its figure (=- 5,
// + 3, # 00FF). The working text holds the operand text without its comment by now.
#pragma once

// Program k: the blanks right after the first '=' of a line are removed; then '=' followed by
// '+', '-' or '#' and a blank or TAB is an error. 0, or -1 at the first faulty line (reported,
// counted on TCorrectScode and collected; later lines are not examined).
int edit30cNWCS(int k);
// Program k: '+', '-' or '#' followed by a blank or TAB is an error; nothing is repaired.
// 0, or -1 at the first faulty line.
int edit50NWCS(int k);
