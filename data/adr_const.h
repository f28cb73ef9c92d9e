// The address operand of a two-word machine instruction, resolved into the line's second word by
// the second pass: operand k (2 for r,adr[,x], 1 for adr[,x]) is
//   a label of the line's program      -> that line's absolute address, the label marked used;
//   another program's name             -> its start address, the program marked called (names of
//                                         other programs are searched before the own labels);
//   "#hhhh" or a decimal constant      -> its value (decimal: its low 16 bits);
//   a literal ("=" and a constant)     -> the address of the line's one literal record, which is
//                                         rebuilt here and keeps the addresses the pass gave it.
// A general register name (GR0-GR7) is refused: an address must stand there.
// Every fault is reported in the checker's language and counted in it; AP and NA print on the
// narrow console, NW on the wide one, WP on the wide one and files each report as a TMsgRecW.
#pragma once

class TCorrectScode;

// Results. 0: the second word is set (also after faults that were only counted on the way);
// any other value: refused, the line gets no words.
enum AdrConstResult : int {
  kAdrConstOk = 0,
  kAdrConstNoOprndField = 1,  // WP: the line has no operand field
  kAdrConstBadSigned = -1,    // a signed decimal with a non-digit; a numeric literal refused
  kAdrConstHexEmpty = -2,     // "#" alone
  kAdrConstRegister = -3,     // a general register where an address must stand
  kAdrConstBadDecimal = -4,   // a decimal with a non-digit
  kAdrConstUnknown = -5,      // an operand of no known kind
  kAdrConstTooLong = -7,      // a name of more than 8 characters
  kAdrConstUndefined = -8,    // neither another program's name nor a label of the program
  kAdrConstHexShort = -9,     // "#" and one to three digits
};

// (checker, 0-based line index, operand number k).
int CkAdrConst22NWPCS(TCorrectScode& cs, int line, int k);  // WP
int CkAdrConst20NWCS(TCorrectScode& cs, int line, int k);   // NaW, NWW
int CkAdrConst20NACS(TCorrectScode& cs, int line, int k);   // NA
int CkAdrConst22APCS(TCorrectScode& cs, int line, int k);   // AP
