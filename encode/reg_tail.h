// What follows the second register of an r1,r2 operand ("GRn" and the operands behind it): a
// comma of no use (warning), a blank before a comma (memo), a comma before more operands
// (warning), or a malformed register name (error). The operands are cut so that the rest of the
// line is a comment. The instruction word and word count are the encoder's.
// (checker, 0-based line index) -> 0 the encoder may build the one-word instruction, 1 after an
// error. Only text within operand 2 is read. The wide members also collect each report.
#pragma once
#include <cstdint>

class TCorrectScode;

// Kind of a collected memo of this check (the kind of a note).
inline constexpr int32_t kTailMemoKind = 400;

int r2N(TCorrectScode& cs, int i);      // char-array tables
int r2APCS(TCorrectScode& cs, int i);   // narrow records, heap buffers
int r2NACS(TCorrectScode& cs, int i);   // narrow records, inline fields
int r2NWCS(TCorrectScode& cs, int i);   // wide records, inline fields
int r2NWPCS(TCorrectScode& cs, int i);  // wide records, heap buffers
