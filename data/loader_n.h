// The loaders of the char-array pipeline. A program's words live in the checker's tables (first
// and second word and word count per line, the macro words of its IN, OUT, RPUSH and RPOP lines,
// the DC/DS pool and the literal pool); a loader copies them into the 3500-word machine in one
// layout: the code part, the DC/DS pool, the literal pool, then one zero word that is not part of
// the image. Both set the machine's registers and flags to 0 and SP to 65535, and set its image
// end to the first address after the laid words (also for a program that fills the machine).
//   TGameCore::InitialSetMemory             the program at address 0, for its size
//   SetMemory25                             the program at its base address, in the link step
// Reports go to the narrow console in English.
#pragma once

class TGameCore;

// Program p (its tables rebuilt at its base address) laid at that address; before the first
// program the machine's 3500 words are cleared. Fills the address-to-line table of TBasicData for
// the code and DC/DS words. 0, or 3500 minus the words a pool needs (a negative number) when it
// does not fit: then the rest is not laid, one error is counted on the game and the size check
// reports it about the program's first DC or DS line.
int SetMemory25(TGameCore& game, int unused, int p);
