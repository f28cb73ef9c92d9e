// Field splitting: every line of a program, START to END, is cut into its label, the text after
// the label, the instruction word and the operand-and-comment text. Only blanks and TABs
// separate fields; the full-width blank is an ordinary character. Later passes of the stage loop
// copy the operand-and-comment text into the working text and trim it.
#pragma once
#include "common/basic_data.h"
#include "common/line_records.h"

class TCorrectScode;

// Splitters run by the stage loops; each runs the instruction-word pass and the
// operand-and-comment pass of its pipeline after the label split. Result 0.
int SplitFieldsPrgW(int k);        // NaW, NWW: then SplitOpcodeW, TakeOutOprndComStrNW2BD
int TakeOutOprndComStrNWP(int k);  // WP: then SplitOpcodeW, TakeOutOprndComStrNWP2BD
int SplitFieldsPrgA(int k);        // AP, NA: then SplitOpcodeA, SplitOprndComA

// OpStr := the first word of AfterLabelStr. Result 0.
int SplitOpcodeW(TBasicData& b, int k);
int SplitOpcodeA(TBasicData& b, int k);
// OprndComStr := what follows the instruction word; no copy is made. Result 0.
int SplitOprndComA(TBasicData& b, int k);
// OprndComStr := what follows the instruction word, and its fixed copy of at most 225
// characters; the first longer text of the program is warned about. Result 0.
int TakeOutOprndComStrNW2BD(TBasicData& b, int k);
// OprndComStr := what follows the instruction word, and its whole copy in a new heap buffer.
// A line whose buffer could not be made is skipped and counts an error on b. Result 0.
int TakeOutOprndComStrNWP2BD(TBasicData& b, int k);

// Lines before END: WorkStr := OprndComStr. Result 0.
int CopyOprndComToWorkW(int k);
int CopyOprndComToWorkA(int k);
// Lines before END: blanks and TABs trimmed at both ends of OprndComStr. Result 0.
int TrimLinePrgW(int k);
int TrimLinePrgA(int k);

// Char-array pipeline: for each row of program k but those of its DC/DS block (END included),
// the text after the row's second blank or TAB goes into the line's first OprndChH field of cs;
// a row with fewer blanks keeps the field as it is. Result 0.
int CopyOprndFieldChH(TCorrectScode& cs, int k);

// Copies OprndComStr into the line's heap buffer; when the buffer is absent or too small the
// line is left as it is, an error is counted on b and the result is -1, else 0.
int CopyOprndComToHeap(TBasicData& b, SrcDataW& line);
