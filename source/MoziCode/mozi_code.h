// Which encoding a source file uses. A byte-order mark decides first; a file without one is
// UTF-8 when its bytes are well-formed UTF-8 holding a multi-byte character, else Shift-JIS.
// The result goes to CharCodeInfo, whose CodePage then chooses the reader and the decoding of
// its lines.
#pragma once
#include <string>
#include <string_view>

class TSessionData;

// The mark as hex text ("EFBBBF", "FFFE", "FEFF"), or empty for none, an empty name or a file
// that does not open.
std::string DetBOM_MzC(std::string fileName);
// 932 for Shift-JIS; -1 for UTF-8 and for a file that does not open. Prints the byte counts,
// which are shown only: they do not decide.
int Det_sjisMzC(std::string fileName);
// Detects and announces the encoding of a file in the language of data; returns 0.
int DetMoziCodeOfSrc(TSessionData& data, std::string fileName);

// The detection and announcement of DetMoziCodeOfSrc; returns the mark that DetBOM_MzC found.
std::string DetectAndAnnounce(TSessionData& data, const std::string& fileName);
// The same detection on a file's bytes, printing nothing; returns the mark's text, or empty.
std::string DetectSilently(std::string_view bytes);
