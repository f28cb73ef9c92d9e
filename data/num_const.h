// Decimal and hexadecimal constants: the form checks and the conversions that the address-operand
// resolvers use for "#hhhh" operands and for the number of a literal (=12, =-3, =#00FF).
// A hexadecimal constant is '#' and exactly four of "0123456789ABCDEF"; a decimal constant is an
// optional '+' or '-' and digits. Each takes the checker, the constant's text (its own copy), the
// 0-based line index and the 0-based number of the constant within the line (shown plus one),
// reports in the checker's language and raises its counters. The narrow forms (AP, NA) print one
// line each on the narrow console; the wide forms (NW, WP) print on the wide console and also
// file each report as a TMsgRecW. Conversions parse as strtol/wcstol with a 32-bit long.
#pragma once
#include <string>

class TCorrectScode;

// Results of the hexadecimal check.
enum HexConstResult : int {
  kHexConstOk = 0,
  kHexConstBadChar = -1,   // a character outside 0-9, A-F (small letters included)
  kHexConstTooLong = -2,   // five or more characters after '#'
  kHexConstEmpty = -3,     // nothing after '#'
  kHexConstTooShort = -4,  // one to three characters after '#'
};
// Results of the decimal check.
enum DecConstResult : int { kDecConstOk = 0, kDecConstBadChar = -1 };

// Form checks. The text should begin with '#' (hexadecimal) or with a sign or a digit (decimal);
// one that does not draws an internal report (not counted) and is judged as it stands.
int CkHexConstGACS(TCorrectScode& cs, std::string text, int line, int k);
int CkHexConstGWCS(TCorrectScode& cs, std::wstring text, int line, int k);
int CkDecConstGACS(TCorrectScode& cs, std::string text, int line, int k);
int CkDecConstGWCS(TCorrectScode& cs, std::wstring text, int line, int k);

// Conversions. Hexadecimal: a text shorter than two characters gives its length; otherwise the
// value after '#', with characters left over reported and counted as an error (the value read so
// far is returned). Decimal: the value, saturated at 32 bits; outside -32768..32767 a warning.
// Neither reduces the value to 16 bits.
int HexStrToIntGA(TCorrectScode& cs, std::string text, int line, int k);
int HexStrToIntG(TCorrectScode& cs, std::wstring text, int line, int k);
int DecStrToIntGA(TCorrectScode& cs, std::string text, int line, int k);
int DecStrToIntG(TCorrectScode& cs, std::wstring text, int line, int k);
