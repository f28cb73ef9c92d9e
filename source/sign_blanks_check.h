// Blanks after signs: a literal or an operand whose sign stands apart from its figure (=- 5,
// + 3, # 00FF). The working text holds the operand text without its comment by now.
// The char-array pipeline has its own passes (literal_blanks_n.h).
#pragma once
#include <string>

// Program k: the blanks right after the first '=' of a line are removed; then '=' followed by
// '+', '-' or '#' and a blank or TAB is an error. 0, or -1 at the first faulty line (reported,
// counted on TCorrectScode; later lines are not examined). NWCS (vecSrcW) also collects it.
int edit30cNWCS(int k);
int edit30cNACS(int k);
// Program k: '+', '-' or '#' followed by a blank or TAB is an error; nothing is repaired.
// 0, or -1 at the first faulty line.
int edit50NWCS(int k);
int edit50NACS(int k);

// Narrow text of the blank normalisation: the blanks directly before a '=' that lies behind the
// last apostrophe are removed. A text without apostrophes, the character constants and the
// text before them come out unchanged.
std::string TrimBlankAroundEqualA(std::string s);
