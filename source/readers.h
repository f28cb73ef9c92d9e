// The four source readers, one per text model, the narrow reader of FightNaW that widens what it
// reads, and what the menus call: the wide readers after detection, and the char-array reader
// with the checks of every reader. Each fills its pipeline's line store with the lines of one file
// (narrow text CP932, wide text UTF-16 units) and returns 0, or its failure code.
// The record readers make room for every line first and build each record in place.
//
//   reader                     store                         decoding
//   OpenFileChH_TPO            SrcTextChH rows (char-array)  Shift-JIS kept, UTF-8 to CP932
//   OpenFileToVecA             vecSrcA                       Shift-JIS kept, UTF-8 to CP932
//   OpenFileToVecAtoW          vecSrcW                       as OpenFileToVecA, then to UTF-16
//   OpenFileUTF8toVecW20TPO    vecSrcW                       Shift-JIS or UTF-8 to UTF-16
//   OpenFileUTF16toVecW20TPO   vecSrcW                       UTF-16 units as they stand
//
// All but the UTF-16 reader read as text mode does: CR LF becomes LF, a 0x1A byte ends the input.
// In every reader LF and CR LF end a line. A lone CR stays in the text, but for one CR at the end
// of a char-array row, which that reader drops: before the line's end (CR CR LF), at the end of a
// last line without one, or as the last of the 79 bytes that a row keeps of a longer line.
//
// The narrow pipelines (AP, NA, NaW, NH) do not read UTF-16: such a file is refused with one
// error. A reader that runs out of memory reports it with the file's name and line count, counts
// one error, leaves its store empty and gives kOutOfMemory (source/read_lines.h); the menu then
// comes back. The errors are counted on data.
#pragma once
#include <string>

class TSessionData;

// Detects the encoding silently (CharCodeInfo) and cuts the rows from the CP932 text: 0 (also
// when the file does not open: then no rows), 1 when the file has more than 310 lines (nothing
// stored).
int OpenFileChH_TPO(TSessionData& data, const char* fileName);
// FightNH: OpenFileChH_TPO, but a UTF-16 file is refused, and a file that cannot be held leaves
// no row (row 0 empty, row 1 the end mark): then 1, else what OpenFileChH_TPO gives.
int ReadFileChH(TSessionData& data, const char* fileName);
// Detects and announces the encoding itself; 0, -1 when the file does not open, kRefusedUtf16
// for a UTF-16 file, or kOutOfMemory.
int OpenFileToVecA(TSessionData& data, const char* fileName);
// FightNaW: reads, announces and reports as OpenFileToVecA, and builds each line's wide record
// straight from its CP932 text (a byte that is no CP932 character becomes '?'); vecSrcA is not
// touched. The results of OpenFileToVecA.
int OpenFileToVecAtoW(TSessionData& data, const char* fileName);
// FightNWW, FightWP: DetMoziCodeOfSrc, then the UTF-16 reader for code page 1200 or 1201 and the
// UTF-8 reader otherwise; the reader's result, or kOutOfMemory.
int OpenFileToVecW(TSessionData& data, std::string fileName);
// After DetMoziCodeOfSrc, for a file whose code page is neither 1200 nor 1201; 0, -3 when the
// file does not open, or kOutOfMemory.
int OpenFileUTF8toVecW20TPO(TSessionData& data, std::string fileName);
// After DetMoziCodeOfSrc, for code page 1200 or 1201; 0, -4 when the file does not open, or
// kOutOfMemory.
int OpenFileUTF16toVecW20TPO(TSessionData& data, std::string fileName);
