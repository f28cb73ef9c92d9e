/*
 * Encodes POP and SVC lines for each of the five line models by forwarding the checker, line i and
 * the instruction to enc::Encode. Every result is Encode's result unchanged, and no member reads
 * or checks the line itself.
 */
#include "encode/pop_svc.h"

#include "common/text_model.h"
#include "encode/encoder_shape.h"
#include "lexcheck/oprnd_fields.h"

using enc::Insn;

// PopOpN is the char-array member; the other four take the record models in the order AP, NA, NW,
// WP.
int PopOpN(TCorrectScode& cs, int i) { return enc::Encode<oprnd::ModelN>(cs, i, Insn::POP); }
int pop2APCS(TCorrectScode& cs, int i) { return enc::Encode<ModelAP>(cs, i, Insn::POP); }
int pop2NACS(TCorrectScode& cs, int i) { return enc::Encode<ModelNA>(cs, i, Insn::POP); }
int pop2NWCS(TCorrectScode& cs, int i) { return enc::Encode<ModelNW>(cs, i, Insn::POP); }
int pop2NWPCS(TCorrectScode& cs, int i) { return enc::Encode<ModelWP>(cs, i, Insn::POP); }

int svc2(TCorrectScode& cs, int i) { return enc::Encode<oprnd::ModelN>(cs, i, Insn::SVC); }
int svc2APCS(TCorrectScode& cs, int i) { return enc::Encode<ModelAP>(cs, i, Insn::SVC); }
int svc2NACS(TCorrectScode& cs, int i) { return enc::Encode<ModelNA>(cs, i, Insn::SVC); }
int svc2NWCS(TCorrectScode& cs, int i) { return enc::Encode<ModelNW>(cs, i, Insn::SVC); }
int svc2NWPCS(TCorrectScode& cs, int i) { return enc::Encode<ModelWP>(cs, i, Insn::SVC); }
