/*
 * Entry points that turn one line of an address-first instruction into machine words. Each
 * forwards to enc::Encode with its text-model type and its Insn. The dispatch table names them in
 * its step columns by model. BranchOpN serves the char-array column, where one step covers all
 * eight rows, so it finds the instruction from the operation word through enc::kInsnForms.
 */
#include "encode/branch_encoders.h"

#include <cstring>

#include "common/text_model.h"
#include "encode/encoder_shape.h"
#include "lexcheck/oprnd_fields.h"

using enc::Insn;

// The four groups below must keep the same eight names as the JMI to CALL rows of the dispatch
// table, which refers to each of them by name.
int jmi2APCS(TCorrectScode& cs, int i) { return enc::Encode<ModelAP>(cs, i, Insn::JMI); }
int jnz2APCS(TCorrectScode& cs, int i) { return enc::Encode<ModelAP>(cs, i, Insn::JNZ); }
int jze2APCS(TCorrectScode& cs, int i) { return enc::Encode<ModelAP>(cs, i, Insn::JZE); }
int jump2APCS(TCorrectScode& cs, int i) { return enc::Encode<ModelAP>(cs, i, Insn::JUMP); }
int jpl2APCS(TCorrectScode& cs, int i) { return enc::Encode<ModelAP>(cs, i, Insn::JPL); }
int jov2APCS(TCorrectScode& cs, int i) { return enc::Encode<ModelAP>(cs, i, Insn::JOV); }
int push2APCS(TCorrectScode& cs, int i) { return enc::Encode<ModelAP>(cs, i, Insn::PUSH); }
int call2APCS(TCorrectScode& cs, int i) { return enc::Encode<ModelAP>(cs, i, Insn::CALL); }

int jmi2NACS(TCorrectScode& cs, int i) { return enc::Encode<ModelNA>(cs, i, Insn::JMI); }
int jnz2NACS(TCorrectScode& cs, int i) { return enc::Encode<ModelNA>(cs, i, Insn::JNZ); }
int jze2NACS(TCorrectScode& cs, int i) { return enc::Encode<ModelNA>(cs, i, Insn::JZE); }
int jump2NACS(TCorrectScode& cs, int i) { return enc::Encode<ModelNA>(cs, i, Insn::JUMP); }
int jpl2NACS(TCorrectScode& cs, int i) { return enc::Encode<ModelNA>(cs, i, Insn::JPL); }
int jov2NACS(TCorrectScode& cs, int i) { return enc::Encode<ModelNA>(cs, i, Insn::JOV); }
int push2NACS(TCorrectScode& cs, int i) { return enc::Encode<ModelNA>(cs, i, Insn::PUSH); }
int call2NACS(TCorrectScode& cs, int i) { return enc::Encode<ModelNA>(cs, i, Insn::CALL); }

int jmi2NWCS(TCorrectScode& cs, int i) { return enc::Encode<ModelNW>(cs, i, Insn::JMI); }
int jnz2NWCS(TCorrectScode& cs, int i) { return enc::Encode<ModelNW>(cs, i, Insn::JNZ); }
int jze2NWCS(TCorrectScode& cs, int i) { return enc::Encode<ModelNW>(cs, i, Insn::JZE); }
int jump2NWCS(TCorrectScode& cs, int i) { return enc::Encode<ModelNW>(cs, i, Insn::JUMP); }
int jpl2NWCS(TCorrectScode& cs, int i) { return enc::Encode<ModelNW>(cs, i, Insn::JPL); }
int jov2NWCS(TCorrectScode& cs, int i) { return enc::Encode<ModelNW>(cs, i, Insn::JOV); }
int push2NWCS(TCorrectScode& cs, int i) { return enc::Encode<ModelNW>(cs, i, Insn::PUSH); }
int call2NWCS(TCorrectScode& cs, int i) { return enc::Encode<ModelNW>(cs, i, Insn::CALL); }

int jmi2NWPCS(TCorrectScode& cs, int i) { return enc::Encode<ModelWP>(cs, i, Insn::JMI); }
int jnz2NWPCS(TCorrectScode& cs, int i) { return enc::Encode<ModelWP>(cs, i, Insn::JNZ); }
int jze2NWPCS(TCorrectScode& cs, int i) { return enc::Encode<ModelWP>(cs, i, Insn::JZE); }
int jump2NWPCS(TCorrectScode& cs, int i) { return enc::Encode<ModelWP>(cs, i, Insn::JUMP); }
int jpl2NWPCS(TCorrectScode& cs, int i) { return enc::Encode<ModelWP>(cs, i, Insn::JPL); }
int jov2NWPCS(TCorrectScode& cs, int i) { return enc::Encode<ModelWP>(cs, i, Insn::JOV); }
int push2NWPCS(TCorrectScode& cs, int i) { return enc::Encode<ModelWP>(cs, i, Insn::PUSH); }
int call2NWPCS(TCorrectScode& cs, int i) { return enc::Encode<ModelWP>(cs, i, Insn::CALL); }

int BranchOpN(TCorrectScode& cs, int i, const char* op) {
  // A null word returns here, before strcmp could be given a null pointer.
  if (op == nullptr) return 0;
  for (const enc::InsnForm& form : enc::kInsnForms) {
    // Both tests are needed: a form with the same name but another operand form is passed over and
    // the search goes on; the first match wins.
    if (form.form == enc::OprndForm::AdrFirst && std::strcmp(form.name, op) == 0) {
      // Its result comes straight from enc::Encode on the char-array tables and is passed back
      // unchanged.
      return enc::Encode<oprnd::ModelN>(cs, i, form.insn);
    }
  }
  // Reached by any word that no address-first form carries; nothing is written.
  return 0;
}
