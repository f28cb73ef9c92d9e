// The four source readers, one per text model, and the narrow reader of FightNaW that widens
// what it reads. Each fills its pipeline's line store with the lines of one file (narrow text
// CP932, wide text UTF-16 units) and returns 0, or its failure code when the file does not open.
// The record readers make room for every line first and build each record in place.
//
//   reader                     store                         decoding
//   OpenFileChH_TPO            SrcTextChH rows (char-array)  bytes as they stand
//   OpenFileToVecA             vecSrcA                       Shift-JIS kept, UTF-8 to CP932
//   OpenFileToVecAtoW          vecSrcW                       as OpenFileToVecA, then to UTF-16
//   OpenFileUTF8toVecW20TPO    vecSrcW                       Shift-JIS or UTF-8 to UTF-16
//   OpenFileUTF16toVecW20TPO   vecSrcW                       UTF-16 units as they stand
//
// All but the UTF-16 reader read as text mode does: CR LF becomes LF, a 0x1A byte ends the input.
// In every reader LF and CR LF end a line, and a lone CR stays in the text.
#pragma once
#include <string>

class TSessionData;

// 0 (also when the file does not open: then no rows), 1 when the file has more than 310 lines
// (nothing stored).
int OpenFileChH_TPO(TSessionData& data, const char* fileName);
// Detects and announces the encoding itself; 0, or -1 when the file does not open.
int OpenFileToVecA(TSessionData& data, const char* fileName);
// FightNaW: reads, announces and reports as OpenFileToVecA, and builds each line's wide record
// straight from its CP932 text (a byte that is no CP932 character becomes '?'); vecSrcA is not
// touched. 0, or -1 when the file does not open.
int OpenFileToVecAtoW(TSessionData& data, const char* fileName);
// After DetMoziCodeOfSrc, for a file whose code page is neither 1200 nor 1201; 0 or -3.
int OpenFileUTF8toVecW20TPO(TSessionData& data, std::string fileName);
// After DetMoziCodeOfSrc, for code page 1200 or 1201; 0 or -4.
int OpenFileUTF16toVecW20TPO(TSessionData& data, std::string fileName);
