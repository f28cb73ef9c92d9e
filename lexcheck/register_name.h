// Register-name analysis: why an operand that should name a general register is wrong, GR8 and
// GR9 as the second operand of LAD, and a bad index register. Each explanation is printed at once
// in the checker's language, with the head of line i; narrow members print on the narrow console,
// wide members on the wide console; nothing is filed in the message list. A line index or field
// outside the store gives 0 and prints nothing.
#pragma once
#include <string>

#include "common/basic_data.h"

class TCorrectScode;

// One row of the char-array operand table (TCorrectScode::OprndChH): field 0 the line's whole
// operand text, fields 1 to 4 operands 1 to 4.
using OprndRowN = char[5][kLineTextN];

// Operand text that should have been GR0 to GR7. Rules, each tested on its own:
//   GR followed by 8 or 9: explained, no counter (the caller has counted the operand already);
//   a digit first: error; a small letter anywhere: error.
// Result: the number of rules that applied.
int Analyst(TCorrectScode& cs, const std::string& oprnd, int line);     // AP, NA
int AnalystNW(TCorrectScode& cs, const std::wstring& oprnd, int line);  // NaW, NWW, WP
int AnalystRegMoziNA(TCorrectScode& cs, const OprndRowN* table, int line);  // char-array, operand 1

// Operand 2 of line i exactly GR8 or GR9: taken as a label. Mode "Warning" warns (warning counter
// + 1), "Error" reports an error (error counter + 1), any other mode prints nothing. Always 0.
int AnalystGR89(TCorrectScode& cs, int line, const std::string& mode);       // char-array table
int AnalystGR89APCS(TCorrectScode& cs, int line, const std::string& mode);   // heap operand 2
int AnalystGR89NACS(TCorrectScode& cs, int line, const std::string& mode);   // inline operand 2
int AnalystGR89NWCS(TCorrectScode& cs, int line, const std::wstring& mode);  // inline operand 2
int AnalystGR89NWPCS(TCorrectScode& cs, int line, const std::wstring& mode); // heap operand 2

// Index register in field k (0 the whole operand text, 1 to 4 operands 1 to 4) of line i. An empty
// field gives 0. Rules, each an error: exactly GR0; else exactly GR8 or GR9; a digit first; a
// small letter anywhere. Result: the number of rules that applied.
int AnalystIndexReg(TCorrectScode& cs, const OprndRowN* table, int line, int k);
// Narrow records: the field's heap buffer where the line has one (AP), else its inline field (NA).
int AnalystIndexRegNACS(TCorrectScode& cs, int line, int k);
int AnalystIndexRegNWCS(TCorrectScode& cs, int line, int k);   // inline field
int AnalystIndexRegNWPCS(TCorrectScode& cs, int line, int k);  // heap buffer
