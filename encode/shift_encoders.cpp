/*
 * Binds the four shift encoders to each of the five record models. Every function passes its
 * checker and line index to enc::Encode, instantiated for its model with the shift's opcode, and
 * returns Encode's result unchanged. All twenty functions share one encoding path and differ only
 * in the model and the Insn value, so a change to shift encoding belongs in Encode.
 */
#include "encode/shift_encoders.h"

#include "common/text_model.h"
#include "encode/encoder_shape.h"
#include "lexcheck/oprnd_fields.h"

using enc::Insn;

// The char-array members name their model oprnd::ModelN, while the other models are used
// unqualified, so those names must be visible from the included headers.
int sla2(TCorrectScode& cs, int i) { return enc::Encode<oprnd::ModelN>(cs, i, Insn::SLA); }
int sra2(TCorrectScode& cs, int i) { return enc::Encode<oprnd::ModelN>(cs, i, Insn::SRA); }
int sll2(TCorrectScode& cs, int i) { return enc::Encode<oprnd::ModelN>(cs, i, Insn::SLL); }
int srl2(TCorrectScode& cs, int i) { return enc::Encode<oprnd::ModelN>(cs, i, Insn::SRL); }

int sla2APCS(TCorrectScode& cs, int i) { return enc::Encode<ModelAP>(cs, i, Insn::SLA); }
int sra2APCS(TCorrectScode& cs, int i) { return enc::Encode<ModelAP>(cs, i, Insn::SRA); }
int sll2APCS(TCorrectScode& cs, int i) { return enc::Encode<ModelAP>(cs, i, Insn::SLL); }
int srl2APCS(TCorrectScode& cs, int i) { return enc::Encode<ModelAP>(cs, i, Insn::SRL); }

int sla2NACS(TCorrectScode& cs, int i) { return enc::Encode<ModelNA>(cs, i, Insn::SLA); }
int sra2NACS(TCorrectScode& cs, int i) { return enc::Encode<ModelNA>(cs, i, Insn::SRA); }
int sll2NACS(TCorrectScode& cs, int i) { return enc::Encode<ModelNA>(cs, i, Insn::SLL); }
int srl2NACS(TCorrectScode& cs, int i) { return enc::Encode<ModelNA>(cs, i, Insn::SRL); }

int sla2NWCS(TCorrectScode& cs, int i) { return enc::Encode<ModelNW>(cs, i, Insn::SLA); }
int sra2NWCS(TCorrectScode& cs, int i) { return enc::Encode<ModelNW>(cs, i, Insn::SRA); }
int sll2NWCS(TCorrectScode& cs, int i) { return enc::Encode<ModelNW>(cs, i, Insn::SLL); }
int srl2NWCS(TCorrectScode& cs, int i) { return enc::Encode<ModelNW>(cs, i, Insn::SRL); }

int sla2NWPCS(TCorrectScode& cs, int i) { return enc::Encode<ModelWP>(cs, i, Insn::SLA); }
int sra2NWPCS(TCorrectScode& cs, int i) { return enc::Encode<ModelWP>(cs, i, Insn::SRA); }
int sll2NWPCS(TCorrectScode& cs, int i) { return enc::Encode<ModelWP>(cs, i, Insn::SLL); }
int srl2NWPCS(TCorrectScode& cs, int i) { return enc::Encode<ModelWP>(cs, i, Insn::SRL); }
