// The one shape of every machine-instruction encoder, for every text model: the operand form of
// the instruction (encode/insn_forms.h) picks the steps, the model picks the checks it calls.
//   1 first word reset (POP: its operation code)
//   2 first-operand check; a positive result (the cycle's error count) ends the line
//   3 register-first and POP: register r into bits 7-4, operand 1 cut to "GRn" (POP ends here)
//   4 register-first: operand 2 missing is explained
//   5 register-first: the r1,r2 form is built (register tail) or refused
//   6 the address operand is checked, the operation code added, the index register read
// Model: oprnd::ModelN (char-array tables), ModelAP, ModelNA, ModelNW or ModelWP.
#pragma once
#include "encode/insn_forms.h"

class TCorrectScode;

namespace enc {

// (checker, 0-based line index, instruction) -> what the named member returns (its header says).
// A line index outside the store gives 0 and changes nothing.
template <class Model>
int Encode(TCorrectScode& cs, int i, Insn insn);

}  // namespace enc
