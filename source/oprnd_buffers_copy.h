// Operand-and-comment buffers of the lines of program k, filled from the operand-and-comment
// text before the operands are cut; and the four operand buffers of the heap pipelines, sized
// for the split. A line whose heap buffer cannot be allocated is skipped and counts as an error
// of TBasicData, besides the allocator's report.
#pragma once

// NaW, NWW: the first 225 characters into the fixed buffer; the first text over 225 characters
// of the program is warned about. Result 0 (no defined value).
int CopyOprndComStrToChWH2BD(int k);

// WP: the whole text into a heap buffer of its length + 25, for lines with an instruction word.
int CopyOprndComStrToChWH_WP3BD(int k);

// WP: operand buffers 1 to 4 of (text after the label + 25) characters for the lines that will be
// cut (an instruction word other than DC and a non-empty operand-and-comment buffer).
int NewOprndNChHP_AllLinesW(int k);
