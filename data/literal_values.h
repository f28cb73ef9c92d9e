// Literal values: what the memory image holds for a literal operand ("=" and a constant).
//
// Record pipelines: the address resolvers evaluate numeric literals themselves and hand a
// character literal here; the line's literal vector then holds one record of it, whose
// addresses the second pass gives when it places the program's literals.
//
// Char-array pipeline: a literal goes straight into the checker's literal pool of the current
// program, one entry per word, at the address base + code words + DC/DS words + its index; equal
// literals are not merged. The line's second word becomes the address of its first word, and the
// address-to-line table of TBasicData maps each word's address to the line. A pool entry past the
// pool's end, or an address past the table's end, is not written, but the words are counted, so
// that the size checks report the true excess.
#pragma once
#include <cstdint>
#include <string>

class TCorrectScode;

// The character literal `text` (the constant after "=", apostrophes included) of line `line`:
// the line's literal vector := one record with the text (narrow: also its UTF-16 form), its word
// count (a doubled apostrophe is one character) and one item per character (flag 1, the UTF-16
// unit, the line index; address 0). 0; -1, changing nothing, for a text shorter than three
// characters (or one that cannot be converted). The checker is not used.
int SetLiteCharConstMryInNABD(TCorrectScode& cs, int line, const std::string& text);   // AP, NA
int SetLiteCharConstMryInNWBD(TCorrectScode& cs, int line, const std::wstring& text);  // NaW, NWW, WP

// Char-array pipeline, operand field k (1 to 4; "=" included) of line `line`. Result 0.
// Decimal: an optional sign and digits (32-bit saturation; none: 0); outside -32768..32767 a
// note; the pool keeps the lower 16 bits as a signed number.
int SetLiteDecConstMryInN(TCorrectScode& cs, int line, int k);
// Character: "='" and the constant, one word per UTF-16 unit up to the closing apostrophe.
int SetLiteCharConstMryInN(TCorrectScode& cs, int line, int k);
// One word of a literal of line `line` at the pool's next entry; its address.
int32_t SetLiteWordMryInN(TCorrectScode& cs, int line, int32_t word);
