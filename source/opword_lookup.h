// Instruction-word lookup: late in the stage loop each line's word of program k is looked up once
// more among the 36 words, and what the encoders and the second pass rely on is preset by group
// (word counts, operand counts, the comment of words that take no operand). A DC line's operands
// go to the character-constant check. A word outside the 36 is an internal fault: reported,
// counted on TCorrectScode, and the stage ends with -1.
#pragma once

class TCorrectScode;

// WP: also files a TMsgRecW for a word outside the table. The checker passed is not read; the
// global one is counted.
int ExtractAllOprndsNWPCS(TCorrectScode& cs, int k);
// NaW, NWW.
int ExtractAllOprndsNWCS(int k);

// When line i has operand-and-comment text and no comment, its comment becomes that text,
// trimmed of blanks and full-width blanks (TABs in front too). 0 always.
int OprndComToCommentW(int i);
