// String functions of the blank normalisation, one body for narrow and wide text. The span of a
// text runs from its first apostrophe to its last one, both included; a text without apostrophes
// has no span. Only the blank 0x20, the TAB, the apostrophe, the comma and the semicolon are
// looked at; the full-width blank is an ordinary character here.
#pragma once
#include <string>

class TCorrectScode;

// The text up to, not including, its first ';' (apostrophes not considered).
template <class CharT> std::basic_string<CharT> CutAtSemicolonStr(std::basic_string<CharT> s);
// Every TAB becomes a blank, inside apostrophes too.
template <class CharT> std::basic_string<CharT> AllTabsToBlank(std::basic_string<CharT> s);
// Left to right, each pair of adjacent blanks loses its first blank: n blanks become n/2,
// a half counting as one more.
template <class CharT> std::basic_string<CharT> HalveBlankPairs(std::basic_string<CharT> s);
// TABs outside the span become blanks.
template <class CharT> std::basic_string<CharT> TabToBlankStr(std::basic_string<CharT> s);
// Runs of blanks outside the span become one blank.
template <class CharT> std::basic_string<CharT> CollapseBlankStr(std::basic_string<CharT> s);
// Blanks directly before and after commas are removed: outside the span, or only behind it (a
// text without apostrophes then comes out unchanged).
enum class CommaReach { OutsideSpan, BehindSpan };
template <class CharT>
std::basic_string<CharT> TrimBlankAroundComma(std::basic_string<CharT> s, CommaReach reach = CommaReach::OutsideSpan);

// Buffer forms used by the constant and literal checks. CollapseBuf copies src to dst (which may
// be src): blank and TAB runs outside character constants become one blank; returns 0, or the
// characters written when the text ends inside a constant. dst must hold src and its end.
template <class CharT> int CollapseBlankBuf(const CharT* src, CharT* dst);
// In place, up to the first '=': blanks and TABs next to commas go, a ';' ends the text.
template <class CharT> int TrimBlankAroundCommaBuf(CharT* buf);

std::string CutAtSemicolonStrA(std::string s);
std::wstring CutAtSemicolonStrW(std::wstring s);
std::string TabToBlankStrA(std::string s);
std::wstring TabToBlankStrW(std::wstring s);
std::string CollapseBlankStrA(std::string s);
std::wstring CollapseBlankStrW(std::wstring s);
// Narrow: behind the span only; wide: outside the span.
std::string TrimBlankAroundCommaA(std::string s);
std::wstring TrimBlankAroundCommaW(std::wstring s);

// The checker state and the third pointer are not read; a null text does nothing.
int CollapseBlankA(TCorrectScode* cs, const char* src, const void* unused, char* dst);
int CollapseBlankW(TCorrectScode* cs, const wchar_t* src, const void* unused, wchar_t* dst);
// Work on the narrow (chMoziH) and wide (wchMoziWH) working buffer of the checker state; 0 always.
int TrimBlankAroundCommaStrA(TCorrectScode* cs);
int TrimBlankAroundCommaStrW(TCorrectScode* cs);
