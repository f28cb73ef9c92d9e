/*
 * Encodes the nine instructions ADDA, ADDL, SUBA, SUBL, AND, OR, XOR, CPA and CPL for each of the
 * five line models, forty-five members in all. Every member forwards the checker and 0-based line
 * index, with its model and instruction, to enc::Encode and returns that result unchanged. The
 * encoding, operand checks and reports are therefore all decided there. Members are grouped by
 * model, with the instructions in the same order in each group.
 */
#include "encode/reg_adr_encoders.h"

#include "common/text_model.h"
#include "encode/encoder_shape.h"
#include "lexcheck/oprnd_fields.h"

using enc::Insn;

// Char-array tables (oprnd::ModelN); these nine members carry no model suffix.
int adda2(TCorrectScode& cs, int i) { return enc::Encode<oprnd::ModelN>(cs, i, Insn::ADDA); }
int addl2(TCorrectScode& cs, int i) { return enc::Encode<oprnd::ModelN>(cs, i, Insn::ADDL); }
int suba2(TCorrectScode& cs, int i) { return enc::Encode<oprnd::ModelN>(cs, i, Insn::SUBA); }
int subl2(TCorrectScode& cs, int i) { return enc::Encode<oprnd::ModelN>(cs, i, Insn::SUBL); }
int and2(TCorrectScode& cs, int i) { return enc::Encode<oprnd::ModelN>(cs, i, Insn::AND); }
int or2(TCorrectScode& cs, int i) { return enc::Encode<oprnd::ModelN>(cs, i, Insn::OR); }
int xor2(TCorrectScode& cs, int i) { return enc::Encode<oprnd::ModelN>(cs, i, Insn::XOR); }
int cpa2(TCorrectScode& cs, int i) { return enc::Encode<oprnd::ModelN>(cs, i, Insn::CPA); }
int cpl2(TCorrectScode& cs, int i) { return enc::Encode<oprnd::ModelN>(cs, i, Insn::CPL); }

// Narrow records with heap buffers (ModelAP). A new instruction of this shape needs one member in
// each of the five groups, all passing the same Insn value.
int adda2APCS(TCorrectScode& cs, int i) { return enc::Encode<ModelAP>(cs, i, Insn::ADDA); }
int addl2APCS(TCorrectScode& cs, int i) { return enc::Encode<ModelAP>(cs, i, Insn::ADDL); }
int suba2APCS(TCorrectScode& cs, int i) { return enc::Encode<ModelAP>(cs, i, Insn::SUBA); }
int subl2APCS(TCorrectScode& cs, int i) { return enc::Encode<ModelAP>(cs, i, Insn::SUBL); }
int and2APCS(TCorrectScode& cs, int i) { return enc::Encode<ModelAP>(cs, i, Insn::AND); }
int or2APCS(TCorrectScode& cs, int i) { return enc::Encode<ModelAP>(cs, i, Insn::OR); }
int xor2APCS(TCorrectScode& cs, int i) { return enc::Encode<ModelAP>(cs, i, Insn::XOR); }
int cpa2APCS(TCorrectScode& cs, int i) { return enc::Encode<ModelAP>(cs, i, Insn::CPA); }
int cpl2APCS(TCorrectScode& cs, int i) { return enc::Encode<ModelAP>(cs, i, Insn::CPL); }

// Narrow records with inline fields (ModelNA).
int adda2NACS(TCorrectScode& cs, int i) { return enc::Encode<ModelNA>(cs, i, Insn::ADDA); }
int addl2NACS(TCorrectScode& cs, int i) { return enc::Encode<ModelNA>(cs, i, Insn::ADDL); }
int suba2NACS(TCorrectScode& cs, int i) { return enc::Encode<ModelNA>(cs, i, Insn::SUBA); }
int subl2NACS(TCorrectScode& cs, int i) { return enc::Encode<ModelNA>(cs, i, Insn::SUBL); }
int and2NACS(TCorrectScode& cs, int i) { return enc::Encode<ModelNA>(cs, i, Insn::AND); }
int or2NACS(TCorrectScode& cs, int i) { return enc::Encode<ModelNA>(cs, i, Insn::OR); }
int xor2NACS(TCorrectScode& cs, int i) { return enc::Encode<ModelNA>(cs, i, Insn::XOR); }
int cpa2NACS(TCorrectScode& cs, int i) { return enc::Encode<ModelNA>(cs, i, Insn::CPA); }
int cpl2NACS(TCorrectScode& cs, int i) { return enc::Encode<ModelNA>(cs, i, Insn::CPL); }

// Wide records with inline fields (ModelNW).
int adda2NWCS(TCorrectScode& cs, int i) { return enc::Encode<ModelNW>(cs, i, Insn::ADDA); }
int addl2NWCS(TCorrectScode& cs, int i) { return enc::Encode<ModelNW>(cs, i, Insn::ADDL); }
int suba2NWCS(TCorrectScode& cs, int i) { return enc::Encode<ModelNW>(cs, i, Insn::SUBA); }
int subl2NWCS(TCorrectScode& cs, int i) { return enc::Encode<ModelNW>(cs, i, Insn::SUBL); }
int and2NWCS(TCorrectScode& cs, int i) { return enc::Encode<ModelNW>(cs, i, Insn::AND); }
int or2NWCS(TCorrectScode& cs, int i) { return enc::Encode<ModelNW>(cs, i, Insn::OR); }
int xor2NWCS(TCorrectScode& cs, int i) { return enc::Encode<ModelNW>(cs, i, Insn::XOR); }
int cpa2NWCS(TCorrectScode& cs, int i) { return enc::Encode<ModelNW>(cs, i, Insn::CPA); }
int cpl2NWCS(TCorrectScode& cs, int i) { return enc::Encode<ModelNW>(cs, i, Insn::CPL); }

// Wide records with heap buffers (ModelWP). Unlike the LD, ST and LAD members, these do no buffer
// check of their own before Encode.
int adda2NWPCS(TCorrectScode& cs, int i) { return enc::Encode<ModelWP>(cs, i, Insn::ADDA); }
int addl2NWPCS(TCorrectScode& cs, int i) { return enc::Encode<ModelWP>(cs, i, Insn::ADDL); }
int suba2NWPCS(TCorrectScode& cs, int i) { return enc::Encode<ModelWP>(cs, i, Insn::SUBA); }
int subl2NWPCS(TCorrectScode& cs, int i) { return enc::Encode<ModelWP>(cs, i, Insn::SUBL); }
int and2NWPCS(TCorrectScode& cs, int i) { return enc::Encode<ModelWP>(cs, i, Insn::AND); }
int or2NWPCS(TCorrectScode& cs, int i) { return enc::Encode<ModelWP>(cs, i, Insn::OR); }
int xor2NWPCS(TCorrectScode& cs, int i) { return enc::Encode<ModelWP>(cs, i, Insn::XOR); }
int cpa2NWPCS(TCorrectScode& cs, int i) { return enc::Encode<ModelWP>(cs, i, Insn::CPA); }
int cpl2NWPCS(TCorrectScode& cs, int i) { return enc::Encode<ModelWP>(cs, i, Insn::CPL); }
