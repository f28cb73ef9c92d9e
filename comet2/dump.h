// The register and memory dump files written after linking ("aaAssembledRegMry.txt") and
// after the run ("aaResultantRegMry.txt"): registers and flags, every word of the image and
// ten beyond it in five views, execution counts, labels, source lines, and the stack area.
#pragma once
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <string>

#include "comet2/tcomet2.h"
#include "platform/files.h"

// What became of a dump file: saved whole, or not (opened or not), with the system's reason.
struct DumpResult {
  bool opened = false;
  bool saved = false;
  files::Reason reason;
};

// One writer per text model: the wide pipelines, the std::string pipelines, the char-array one.
// They print nothing; the notes below tell what became of the file.
DumpResult DspRegMry70NW(Tcomet2& m, const char* fileName);
DumpResult DspRegMry68NA(Tcomet2& m, const char* fileName);
DumpResult DspRegMry68NH(Tcomet2& m, const char* fileName);

// One word's columns: character, hexadecimal, unsigned, signed and binary, each ended by ':'.
void DspMryWord(std::string& out, int32_t word);

inline constexpr size_t kCreatedTimeSize = 76;
// The creation-time text in the machine's language into buf (kCreatedTimeSize bytes); empty
// after a failure, which is reported on the console.
void MakeCreatedTimeStr(const Tcomet2& m, char* buf);
// The same text for a given local time: hour 0 is shown as 12.
std::string CreatedTimeText(int lang, std::tm t);

// Labels of the source lines at an address, in line order, joined by one blank.
std::wstring JoinLabelsAtAdrNW(uint32_t adr);
std::string JoinLabelsAtAdrNA(uint32_t adr);
// Index into vecSrcA of the line whose word (or literal word) lies at adr; -1 when none.
int32_t FindLineAtAdrNA(uint32_t adr);

// "---> name " before each dump (in English with its line end).
void PrintAssembledMrySavedNote(const char* fileName);
void PrintResultantMrySavedNote(const char* fileName);
// After each dump, in the machine's language: a file not saved is named with the system's
// reason; in Japanese the first file of each kind that was saved says what was saved.
void PrintAssembledMryOutcome(const char* fileName, const DumpResult& result);
void PrintResultantMryOutcome(const char* fileName, const DumpResult& result);
