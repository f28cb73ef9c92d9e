// The encoding stage: for each line of one program, the instruction word chooses what runs (the
// table in dispatch_table.cpp): an encoder, a macro check, the DC or DS operand stages, or, for the
// words without operands and START, the words the dispatcher sets itself. Every fault is counted
// on cs, which is all the stage loops go by.
// (checker, 0-based program index) -> int.
#pragma once

class TCorrectScode;

// Char-array tables: the lines from START through END, the DC/DS block left out (it has stages of
// its own; END is always looked at). Every unknown word is reported, and a label without a word;
// an empty line gets word count 0. Result 0.
int OpCk(TCorrectScode& cs, int k);

// Record pipelines: the lines from START through END; a line without word is passed over. The
// first unknown word is reported (counted, with "Prg. Error: " before it) and ends the stage with
// -2; else 0. The narrow members know 36 words, the wide ones EXIT too. WP also files the report.
int OpCkAP10CS(TCorrectScode& cs, int k);  // narrow records, heap buffers
int OpCkNA10CS(TCorrectScode& cs, int k);  // narrow records, inline fields
int OpCkNWCS(TCorrectScode& cs, int k);    // wide records, inline fields
int OpCkWPCS(TCorrectScode& cs, int k);    // wide records, heap buffers
