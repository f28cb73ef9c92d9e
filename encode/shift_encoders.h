// Encoders of the shifts SLA SRA SLL SRL: r,adr[,x] only, first word op<<8|r<<4|x, two words
// (the bit count is the address word, filled by the second pass). An r1,r2 operand (GR0 to GR9
// followed by the end, a blank or a TAB) is refused.
// (checker, 0-based line index) -> 0 encoded, 1 after the refusal or an index-register fault, or
// the first operand check's positive result.
#pragma once

class TCorrectScode;

int sla2(TCorrectScode& cs, int i);  // char-array tables
int sra2(TCorrectScode& cs, int i);
int sll2(TCorrectScode& cs, int i);
int srl2(TCorrectScode& cs, int i);

int sla2APCS(TCorrectScode& cs, int i);  // narrow records, heap buffers
int sra2APCS(TCorrectScode& cs, int i);
int sll2APCS(TCorrectScode& cs, int i);
int srl2APCS(TCorrectScode& cs, int i);

int sla2NACS(TCorrectScode& cs, int i);  // narrow records, inline fields
int sra2NACS(TCorrectScode& cs, int i);
int sll2NACS(TCorrectScode& cs, int i);
int srl2NACS(TCorrectScode& cs, int i);

int sla2NWCS(TCorrectScode& cs, int i);  // wide records, inline fields
int sra2NWCS(TCorrectScode& cs, int i);
int sll2NWCS(TCorrectScode& cs, int i);
int srl2NWCS(TCorrectScode& cs, int i);

int sla2NWPCS(TCorrectScode& cs, int i);  // wide records, heap buffers
int sra2NWPCS(TCorrectScode& cs, int i);
int sll2NWPCS(TCorrectScode& cs, int i);
int srl2NWPCS(TCorrectScode& cs, int i);
