// The macro word array of the char-array pipeline: the words of a program's IN, OUT, RPUSH and
// RPOP lines, in line order, in the checker's array of 300 words. Nothing is ever written past
// its end: an expansion first asks for room for all its words; when they do not fit, that is
// explained as an error of the line (narrow console, counted on cs) and the expansion lays none.
#pragma once
#include <cstdint>

class TCorrectScode;

// True when n more words fit; otherwise reports line i (0-based) and counts an error.
bool MacroRoomN(TCorrectScode& cs, int i, int n);
// Appends one word at the cursor; false, with nothing written, when the array is full.
bool PutMacroWordN(TCorrectScode& cs, int32_t word);
