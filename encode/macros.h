// The macros RPUSH (PUSH 0,GR1 ... PUSH 0,GR7: 14 words) and RPOP (POP GR7 ... POP GR1: 7 words).
// At dispatch the check gives the line its word count and runs the no-operand check on operand 1;
// the second pass lays the words, from the line's own address on.
#pragma once
#include <cstdint>

class TCorrectScode;

// The check: (checker, 0-based line index) -> 0. RPUSH gets word count 14, RPOP 7; with no
// operand reported the operand count becomes 0. Other words are left alone. macroR2NWPCS gives 1,
// with no effect, when the line lacks its operand-and-comment buffer or operand buffer 1 or 2.
int macroR(TCorrectScode& cs, int i);        // char-array tables
int macroR2APCS(TCorrectScode& cs, int i);   // narrow records, heap buffers
int macroR2NACS(TCorrectScode& cs, int i);   // narrow records, inline fields
int macroR2NWCS(TCorrectScode& cs, int i);   // wide records, inline fields
int macroR2NWPCS(TCorrectScode& cs, int i);  // wide records, heap buffers

// The expansion into line i of vecSrcA (NA: both narrow pipelines) or vecSrcW (NW: both wide
// ones): the line's addresses := the counters, word count 14 (7), operand count 0, vecWord := one
// item per word with consecutive addresses from the counters, the line index and the tag
// "MacroRPUSH" ("MacroRPOP"); both counters advance by the word count. Result 0.
int ExpandRPushNA(int i, uint32_t& relAdr, uint32_t& absAdr);
int ExpandRPopNA(int i, uint32_t& relAdr, uint32_t& absAdr);
int ExpandRPushNW(int i, uint32_t& relAdr, uint32_t& absAdr);
int ExpandRPopNW(int i, uint32_t& relAdr, uint32_t& absAdr);

// The char-array expansion of line i: its words appended to the program's macro word array.
// 0, or 1 when they do not fit (reported and counted; nothing is appended).
int ExpandRPushN(TCorrectScode& cs, int i);
int ExpandRPopN(TCorrectScode& cs, int i);
