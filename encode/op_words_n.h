// The operation words of the char-array pipeline, per program: every row of the line table gets
// its word cut into the checker's word table (the text after the first blank, up to the next), a
// word of more than five characters ends the stage, every word between START and END must be an
// instruction of the pipeline (four unknown words are enough), and after the first DC or DS line
// only DC and DS may stand before END. The first DC/DS line (the END line when there is none) is
// recorded for the program. Reports go to the narrow console, each counted as an error of cs.
// (checker, 0-based program index) -> 0 when all is well, else 1.
#pragma once

class TCorrectScode;

int op30(TCorrectScode& cs, int k);
