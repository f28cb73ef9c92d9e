// Instruction-word lookup: late in the stage loop each line's word of program k is looked up once
// more among the 36 words, and what the encoders and the second pass rely on is preset by group
// (word counts, operand counts, the comment of words that take no operand). A DC line's operands
// go, in line order, to the character-constant check of its pipeline, which the caller passes in
// (that check belongs to the constants, data/dc_charconst.h). A word outside the 36 is an
// internal fault: reported, counted on TCorrectScode, and the stage ends with -1.
#pragma once

class TCorrectScode;

// The character-constant check of one DC line.
using DcLineCheck = int (*)(TCorrectScode& cs, int line);

// WP: also files a TMsgRecW for a word outside the table. The checker passed is not read; the
// global one is counted.
int ExtractAllOprndsNWPCS(TCorrectScode& cs, int k, DcLineCheck dcCheck);
// NaW, NWW.
int ExtractAllOprndsNWCS(int k, DcLineCheck dcCheck);
// AP (vecSrcA).
int ExtractAllOprndsAP_CS(int k, DcLineCheck dcCheck);
// NA (vecSrcA): DC lines are left to the encoder dispatch; the report has a wording of its own.
int ExtractAllOprndsNA10CS(int k);

// When line i has operand-and-comment text and no comment, its comment becomes that text,
// trimmed of blanks and full-width blanks (TABs in front too). 0 always. W: vecSrcW, A: vecSrcA.
int OprndComToCommentW(int i);
int OprndComToCommentA(int i);
