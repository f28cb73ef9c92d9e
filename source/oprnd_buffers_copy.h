// Operand-and-comment buffers of the lines of program k, filled from the operand-and-comment
// text before the operands are cut; and the four operand buffers of the heap pipelines, sized
// for the split. A line whose heap buffer cannot be allocated is skipped and counts as an error
// of TBasicData, besides the allocator's report.
#pragma once

// NA (narrow), NaW and NWW (wide): the first 225 characters into the fixed buffer, cut at the
// last whole character; the first text over 225 characters of the program is warned about.
// Result 0 (no defined value).
int CopyOprndComStrToChH2BD(int k);
int CopyOprndComStrToChWH2BD(int k);

// The whole text into a heap buffer of its length + 25: AP for every line, WP for the lines with
// an instruction word. Result 0.
int CopyOprndComStrToChH_AP3BD(int k);
int CopyOprndComStrToChWH_WP3BD(int k);

// AP, WP: operand buffers 1 to 4 of (text after the label + 25) characters for the lines that will
// be cut (an instruction word other than DC and a non-empty operand-and-comment buffer). Result 0.
int NewOprndNChHP_AllLinesA(int k);
int NewOprndNChHP_AllLinesW(int k);
