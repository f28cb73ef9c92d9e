// The DC value stage: after the DC checks have settled each operand record's kind, every operand
// of every DC line of a program becomes memory words. By its first character an operand is
//   '#'            hexadecimal: one word, its value                          kind "Hex"
//   0-9, sign      decimal: one word, the value read (32-bit saturation); outside -32768..32767
//                  a note, and the machine keeps the lower 16 bits              kind "Dec"
//   A-Z            address constant: one word, the absolute address of the line of the program
//                  that carries the label (which is marked as referenced); no such label is an
//                  error (also for another program's name)                     kind "Label" / "AdrConst"
//   apostrophe     character constant: one word per character                  kind "MoziRetuConst" / "CharConst"
// An empty operand (or '#', '+', '-' alone in the wide member, a sign alone in the narrow ones) is
// an error that ends the line's operands; any other first character is an internal error. Both
// are counted and the stage goes on with the next line, so no DC line is left without its words.
// Each DC line gets its word count, its operand count and its word items anew on every run.
//
// The wide member (NaW, NWW, WP) makes a word item per word, writes the operands joined by commas
// as the line's operand-and-comment text, prints on the wide console and files every report as a
// TMsgRecW. The narrow members (NA, AP) make word items for characters only and print on the
// narrow console. Item addresses follow the line's relative and absolute address.
#pragma once
#include <string>

class TCorrectScode;

// The stage for program p (its lines from START up to END).
int SetMryInAtDC_NWCS(TCorrectScode& cs, int p);  // 0
void SetMryInAtDC_NACS(int unused, int p);        // the global checker
int SetMryInAtDC_APCS(int p);                     // 0; -1 after an operand it refused

// One kind on operand j (0-based) of line i, adding its words to the line's word_kazu. An address
// constant is looked up among the lines of the program the line belongs to.
void SetMryInAtDC_HexW(TCorrectScode& cs, int i, int j);
void CkDecAtDCandMryInNW(TCorrectScode& cs, int i, int j);
int SetMryInAtDC_CharConstW(TCorrectScode& cs, int i, int j);  // the number of characters; none: error
void CkAdrConstAtDCandMryInNW(TCorrectScode& cs, int i, int j);

int SetMryInAtDC_HexA(const std::string& unused, int i, int j);        // 0
int SetMryInAtDC_CharConstA(const std::string& unused, int i, int j);  // the number of characters
void CkDecAtDCandMryInNA(TCorrectScode& cs, int i, int j);
void CkAdrConstAtDCandMryInNA(TCorrectScode& cs, int i, int j);
int CkDecAtDCandMryInAP(TCorrectScode& cs, int i, int j);       // 0
int CkAdrConstAtDCandMryInAP(TCorrectScode& cs, int i, int j);  // 0; -1 when no label matches
