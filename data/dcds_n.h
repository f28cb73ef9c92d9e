// The words and the data of the DC and DS lines of the char-array pipeline, per program. First
// every line of the program's DC/DS block gets its word count (a DS its size, a DC one word per
// constant and one per character of a character constant), and the DC and DS lines of the file
// are counted against their limit of 55 (dcdsWordKazu40). Then their data go into the checker's
// DC/DS pool in line order (dcdsMemoryIn30): DS zeros, decimal, hexadecimal and address constants
// one entry each, a character constant one entry per character (its UTF-16 code), and after the
// program's data one zero entry that is not counted. The pool is never written past its 3500
// entries; max_rl_memory_d keeps counting, so that the size check reports what the program asks.
// Reports go to the narrow console in the checker's language.
#pragma once

class TCorrectScode;

// Word counts of program p's DC/DS block. -1 when the file holds more than 55 DC and DS lines
// (reported, counted); 1 when a line of the block is neither DC nor DS (internal report); else 0.
int dcdsWordKazu40(TCorrectScode& cs, int p);
// The words of DC line i, from its operands in the DC table. -1 above 20 constants (reported,
// counted); 1 at an operand that begins with no constant's character (internal report); else 0.
int dc_word_kazu(TCorrectScode& cs, int i);
// Adds the characters of character constant k of DC line d (its number in the DC table) to its
// line's word count; returns that count.
int dc_char_word_kazu(TCorrectScode& cs, int d, int k);

// The DC/DS pool of program p. 0; 1 when a line of the block is neither DC nor DS (internal
// report); the result of the size check when a DS does not fit (before any of its entries).
int dcdsMemoryIn30(TCorrectScode& cs, int p);
// The entries of DC line i. An address constant is the current program's base address plus the
// word counts of its lines before the label's line, which is marked as referenced and keeps that
// value.
void dc_memory_in(TCorrectScode& cs, int i);
// One decimal constant (outside -32768..32767 a note; the value is kept as read) and one
// character constant. 0.
int dc_dec_memory_in(TCorrectScode& cs, int d, int k);
int dc_char_memory_in(TCorrectScode& cs, int d, int k);
