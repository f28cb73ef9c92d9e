// Character classes of identifiers and constants, and the address-constant character check.
// The classes are single-byte ASCII ranges (the same code points in wide text): capital letters
// A-Z, digits 0-9, small letters a-z, hexadecimal digits 0-9 and A-F. A full-width character is
// outside every class. Narrow text is CP932 and is walked character by character, so the second
// byte of a full-width character is never taken for a letter; wide text is walked by UTF-16 unit.
#pragma once
#include <cstddef>
#include <string>

class TCorrectScode;

namespace lex {

template <class CharT>
constexpr bool IsCapital(CharT c) {
  return c >= CharT('A') && c <= CharT('Z');
}
template <class CharT>
constexpr bool IsDigit09(CharT c) {
  return c >= CharT('0') && c <= CharT('9');
}
template <class CharT>
constexpr bool IsSmall(CharT c) {
  return c >= CharT('a') && c <= CharT('z');
}
template <class CharT>
constexpr bool IsHexDigit(CharT c) {
  return IsDigit09(c) || (c >= CharT('A') && c <= CharT('F'));
}

// Length of the character that starts at t[i]: 2 for a CP932 lead byte with a byte after it,
// otherwise 1; a wide unit is one character.
size_t CharLenAt(const std::string& t, size_t i);
size_t CharLenAt(const std::wstring& t, size_t i);

// 0-based index of the first character that is neither a capital letter nor a digit, of the
// first small letter; npos when there is none.
template <class CharT> size_t FirstNonAlnum(const std::basic_string<CharT>& t);
template <class CharT> size_t FirstSmall(const std::basic_string<CharT>& t);

}  // namespace lex

// Character classes (no output, no counter). The NA forms give a 1-based position, the NW forms
// a 0-based index, so an NW result of 0 means "none" and "found first" alike: a caller that must
// tell them apart uses FindNonAlnumPosA/W or FindLowerPosA/W.
int CkMoziAlnumNA(const std::string& s);   // first non-capital, non-digit: 1-based; 0 none
int CkMoziAlnumNW(const std::wstring& s);  // the same, 0-based index; 0 none
int CkMoziLowerNA(const std::string& s);   // first small letter: 1-based; 0 none
int CkMoziLowerNW(const std::wstring& s);  // the same, 0-based index; 0 none
int CkMoziLowerChH(const char* s);         // 1 when the text holds a small letter, else 0

// Texts that begin with '#': 0 when every character after the first is a hexadecimal digit
// (capitals only), otherwise the 0-based index over the whole text of the first one that is not
// (so at least 1). An empty text gives 0. CkMozi10NA reports a text without '#' first as an
// internal fault (narrow console, no counter) and searches after its first character all the same.
int CkMozi10NA(const std::string& s);
int CkMoziHexNW(const std::wstring& s);
// 1 when a character after the leading '#' is not a hexadecimal digit, else 0. Without a '#'
// first the search starts at the first character (CkMozi20ACS reports that as an internal fault).
// A null text gives 0.
int CkMozi20ACS(const char* s);
int CkMozi20WCS(const wchar_t* s);
// Wide characters before the terminating NUL; 0 for a null text.
int LenWCs(const wchar_t* s);

// Searches that say where: 1 when found (pos := its 0-based index), else 0 (pos := npos).
int FindNonAlnumPosA(const std::string& s, size_t& pos);
int FindNonAlnumPosW(const std::wstring& s, size_t& pos);
int FindLowerPosA(const std::string& s, size_t& pos);
int FindLowerPosW(const std::wstring& s, size_t& pos);

// Address-constant characters: when the text holds a character other than a capital letter or a
// digit, pos := its 0-based index, the fault is explained (narrow: without a line head, on the
// narrow console; wide: with the head of line i, on the wide console, and filed as a TMsgRecW of
// kind 100), the checker's error counter rises by 1 and the result is 1. Else 0 (pos := npos).
int DetNonLabelMoziPosAW_CS(TCorrectScode& cs, const std::string& text, size_t& pos);
int DetNonLabelMoziPosW_CS(TCorrectScode& cs, const std::wstring& text, int line, size_t& pos);
