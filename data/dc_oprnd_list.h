// The DC operand stage of the record pipelines, run by the opcode dispatch for every DC line after
// the character-constant check: a chain of three steps per pipeline, each (checker, 0-based line
// index) -> int.
//   presence  OprndAtDC_*: the line must have an operand text; then the scan.
//   scan      dc45*: compacts the operand list in place (blanks next to commas go) and reports
//             the faults of its form; then the split.
//   split     TakeOutOprndsAtDC10*: one record per operand in the line's vecOprndAtDC, of kind
//             "CharConst" for a character constant, else "Const" (wide) or "AdrConst" (narrow);
//             then the constant-kind check (CkDC33NW / CkDC33NA) settles the kinds.
// Faults are reported in the checker's language and counted in it (a comma that ends the list is
// a note); after an error no record is made and the chain stops. WP prints on the wide console and
// files its scan reports as TMsgRecW; NaW/NWW print on the wide console; AP and NA on the narrow.
// The pointer pipelines (WP, AP) copy everything from the first apostrophe of the list unchecked;
// the narrow ones (AP, NA) leave a blank that is not next to a comma in the operand.
#pragma once

class TCorrectScode;

// Presence. -1: not a DC line (internal report). 1: no operand (reported; WP: also no buffer), or
// the scan returned 1 (NA, AP: a value of 1 or more; NW, WP: any value but 0). Else 0.
int OprndAtDC_NWPCS(TCorrectScode& cs, int line);  // WP
int OprndAtDC_NWCS(TCorrectScode& cs, int line);   // NaW, NWW
int OprndAtDC_NACS(TCorrectScode& cs, int line);   // NA
int OprndAtDC_APCS(TCorrectScode& cs, int line);   // AP

// Scan. -1: not a DC line (internal report); -2 (WP): no operand buffer (internal report).
// 1: a fault of the list's form, or the split returned 1. Else 0.
int dc45NWPCS(TCorrectScode& cs, int line);
int dc45NWCS(TCorrectScode& cs, int line);
int dc45NACS(TCorrectScode& cs, int line, int unused = 0);
int dc45APCS(TCorrectScode& cs, int line);

// Split. 1 when the constant-kind check returned a value above 0, else 0; -2 (WP): no operand
// buffer (internal report).
int TakeOutOprndsAtDC10NWPCS(TCorrectScode& cs, int line);
int TakeOutOprndsAtDC10NWCS(TCorrectScode& cs, int line);
int TakeOutOprndsAtDC10NACS(TCorrectScode& cs, int line);
int TakeOutOprndsAtDC10APCS(TCorrectScode& cs, int line);
