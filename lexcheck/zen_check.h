// Full-width character and full-width blank checks of one word. Each explains its find in the
// checker's language, raises the checker's error counter by 1 when it reports and by nothing
// otherwise. Full-width characters are found by the text model, whatever the process locale:
// narrow text is CP932 (a lead byte 0x81-0x9F or 0xE0-0xFC starts a two-byte character), wide
// text is looked at in its CP932 form or as UTF-16 units. The narrow searches go character by
// character, so a second byte 0x81 followed by '@' is never a full-width blank.
#pragma once
#include <string>

class TCorrectScode;

// Results of the full-width character checks.
inline constexpr int kZenMoziFound = -2;    // a full-width character was reported
inline constexpr int kZenMoziNone = 1;      // single-byte characters only
inline constexpr int kZenMoziNoText = 0;    // empty, null or not readable as CP932: nothing reported

// Full-width character in a word: the first one is reported (a half-width katakana is single-byte
// and passes). Narrow members print on the narrow console; AnalystZenKakuMoziStrW prints on the
// wide console; AnalystZenKMoziW prints on the wide console and files a TMsgRecW of kind 200 with
// the quoted word and the 1-based byte position of the character in the word's CP932 form
// (ExtraNum[0]).
int AnalystZenKMoziA(TCorrectScode& cs, const char* word, int line);
int AnalystZenKakuMoziStrA(TCorrectScode& cs, const std::string& word, int line);
int AnalystZenKakuMoziStrW(TCorrectScode& cs, const std::wstring& word, int line);
int AnalystZenKMoziW(TCorrectScode& cs, const wchar_t* word, int line);

// Full-width blank (U+3000, CP932 0x81 0x40) in a word; a word with several is reported once.
// AnalystZenKSpace20 (narrow word, read as its wide form) and AnalystZenKSpace20W print on the
// wide console and file a TMsgRecW of kind 100 with the quoted word. Result 1 when reported, else
// 0 (also for a null or empty word, or a narrow word that is not CP932).
int AnalystZenKSpace20(TCorrectScode& cs, const char* word, int line);
int AnalystZenKSpace20W(TCorrectScode& cs, const wchar_t* word, int line);
// Result: the 1-based position of the first full-width blank (byte position in the narrow word,
// UTF-16 unit position in the wide one) when it was reported, 0 when there is none. A result
// above 0 therefore always means "reported", also for a blank in the first place.
// AnalystZenKSpace20NA prints on the narrow console; AnalystZenKSpace20NW on the wide console and
// files a TMsgRecW of kind 100. AnalystZenKSpace20ValNW takes its own copy of the word.
int AnalystZenKSpace20NA(TCorrectScode& cs, const std::string& word, int line);
int AnalystZenKSpace20NW(TCorrectScode& cs, const std::wstring& word, int line);
int AnalystZenKSpace20ValNW(TCorrectScode& cs, std::wstring word, int line);
