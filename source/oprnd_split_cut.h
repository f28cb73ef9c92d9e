// The operand cutter: one operand of a line's operand-and-comment text per call, from the read
// position r into operand field k at the write position w. A field keeps the comma that ended its
// operand; a blank ends an operand without leaving a comma; a literal ='...' keeps its commas,
// blanks and doubled apostrophes. The three named cutters differ only in their messages and in
// where their texts stand.
#pragma once
#include <cstddef>

class TCorrectScode;

// Each: 0 when an operand was cut and the caller may go on; 1 at the end of the text, or after a
// reported unclosed literal (counted on cs; the faulty operand keeps what was copied, terminated).
// Every field must hold the whole source text and its end.
// Wide records: texts[0] the source, texts[1..4] the fields.
int ExtractOprnd5NW(TCorrectScode& cs, unsigned line, wchar_t* texts[5], int* k, unsigned* w, unsigned* r);
// Narrow records: the same on CP932 text.
int ExtractOprnd4NA(TCorrectScode& cs, unsigned* line, char* texts[5], int* k, unsigned* w, unsigned* r);
// Char tables: field 0 of the line in cs.OprndChH is the source, fields 1 to 4 the operands.
int ExtractOprnd4N(TCorrectScode& cs, unsigned* line, int* k, unsigned* w, unsigned* r);

namespace oprnd_cut {

enum class Cutter { NW, NA, N };

// How one whole text was cut: k as the cutter left it, and how many fields (from field 1) now
// hold text of this line (the faulty operand included).
struct LineCut {
  int k = 1;
  int filled = 0;
};

// Cuts texts[0] into the fields: the cutter up to the third operand, the rest of the text, whatever
// it holds, into field 4.
template <class CharT>
LineCut CutLine(TCorrectScode& cs, unsigned line, CharT* const texts[5], Cutter cutter);

// True when the source (room[0] units) is terminated and every field (room[1..4]) takes it and
// its end; otherwise the internal-error line about `line` is written and one error counted on cs.
template <class CharT>
bool FieldsHoldText(TCorrectScode& cs, size_t line, CharT* const texts[5], const size_t room[5]);

}  // namespace oprnd_cut
