// The link step of the char-array pipeline. The stage loop assembled every program at address 0
// and recorded its size; SetPrgBaseAdrN places the programs one after another from 0 and refuses
// a file that does not fit the 3500-word machine; Link2 then assembles every program again at its
// base address and lays it with the char-array loader.
#pragma once

class TCorrectScode;
class TGameCore;

// Base addresses from the recorded sizes. 0 when the programs fit (3500 words do); otherwise the
// report (TBasicData's language, no line end), one error on TBasicData, and 1.
int SetPrgBaseAdrN();

// Program p becomes the current program of both state objects (its START line, and its END line
// as the end of its code until the operation-word stage finds its first DC or DS line) and its
// tables are emptied, as before the stages of one program.
void SelectProgramN(TCorrectScode& cs, int p);

// Before the programs are run through their stages (the stage loop, Link2): the DC and DS line
// counts 0. Returns how many programs there are, 0 to 6 (the pairing refuses more).
int StartProgramsN(TCorrectScode& cs);

// Every program in file order: its stages run again (results and counters not read, so their
// warnings and notes come again), its labels get their final values, its second pass and its
// load. 0, or the loader's negative result after the "Linker Error" report (one error more on the
// game).
int Link2(TGameCore& game);
