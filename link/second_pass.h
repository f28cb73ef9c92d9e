// The second pass of the record pipelines: for one program it walks the lines from START up to
// END and gives every line with an operation word its relative address (from 0 at START) and its
// absolute address (from the program's start), rebuilds its word items (one per memory word),
// has the address operands resolved, the START operand checked and the macros expanded, gives DS
// lines their zero words, then places the literals after the program's code, one pool entry per
// line that uses one, and records the program's literal start, last address and size, the next
// program's start or, after the last program, the end of the image.
//
// It runs twice per program: last in the stage loop, and again in the link step after the DC
// values; a name on a later line or of a later program takes the address the earlier run left,
// so the second run's words are final.
#pragma once
#include <cstdint>

class TCorrectScode;

// (checker, 0-based program index) -> 0 when every line was placed; -1 after an operation word
// (or a word count) that the pass cannot place, reported and counted: the rest of the program,
// its literals and its record are then left as they were. Refused operands are counted by the
// resolvers; their lines get no address and no words.
int AdrCk53NWPCS(TCorrectScode& cs, int k);  // WP: wide console, each report also filed
int AdrCk53NWCS(TCorrectScode& cs, int k);   // NaW, NWW: wide console
int AdrCk53NACS(TCorrectScode& cs, int k);   // NA: narrow console
int AdrCk53APCS(TCorrectScode& cs, int k);   // AP: narrow console

// Lays two-word line i of vecSrcW (vecSrcA): its addresses := the counters, vecWord := the first
// and the second word at the counters and one past them (tags empty, line field 0); both
// counters advance by 2. Result 0; a line outside the store is left alone.
int SetAdrWordRecsNW(int i, uint32_t& relAdr, uint32_t& absAdr);
int SetAdrWordRecs(int i, uint32_t& relAdr, uint32_t& absAdr);
