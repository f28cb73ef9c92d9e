// Test helper: the encoder of each mnemonic in each text model, and a stand-in for the opcode
// dispatch that runs them over the lines of a program (the dispatcher itself is tested on its own).
#pragma once
#include <cstring>
#include <string>

#include "common/basic_data.h"
#include "common/correct_scode.h"
#include "common/globals.h"
#include "encode/branch_encoders.h"
#include "encode/index_reg.h"
#include "encode/load_store.h"
#include "encode/pop_svc.h"
#include "encode/reg_adr_encoders.h"
#include "encode/reg_tail.h"
#include "encode/shift_encoders.h"
#include "source/edit_common.h"

namespace enc_test {

// Columns in the order WP, NW, AP, NA, N (the pipelines' order in the test fixtures).
enum Column { kWP, kNW, kAP, kNA, kN, kColumns };

using Member = int (*)(TCorrectScode&, int);

// The char-array dispatcher encodes the branches itself, by the line's operation word.
inline int BranchN(TCorrectScode& cs, int i) { return BranchOpN(cs, i, cs.OpcodeChH[i]); }

struct MemberRow {
  const char* mnemonic;
  Member fn[kColumns];
};

inline const MemberRow kMembers[] = {
    {"LD", {ld2NWPCS, ld2NWCS, ld2APCS, ld2NACS, ld2}},
    {"ST", {st2NWPCS, st2NWCS, st2APCS, st2NACS, st2N}},
    {"LAD", {lad2NWPCS, lad2NWCS, lad2APCS, lad2NACS, lad2N}},
    {"ADDA", {adda2NWPCS, adda2NWCS, adda2APCS, adda2NACS, adda2}},
    {"ADDL", {addl2NWPCS, addl2NWCS, addl2APCS, addl2NACS, addl2}},
    {"SUBA", {suba2NWPCS, suba2NWCS, suba2APCS, suba2NACS, suba2}},
    {"SUBL", {subl2NWPCS, subl2NWCS, subl2APCS, subl2NACS, subl2}},
    {"AND", {and2NWPCS, and2NWCS, and2APCS, and2NACS, and2}},
    {"OR", {or2NWPCS, or2NWCS, or2APCS, or2NACS, or2}},
    {"XOR", {xor2NWPCS, xor2NWCS, xor2APCS, xor2NACS, xor2}},
    {"CPA", {cpa2NWPCS, cpa2NWCS, cpa2APCS, cpa2NACS, cpa2}},
    {"CPL", {cpl2NWPCS, cpl2NWCS, cpl2APCS, cpl2NACS, cpl2}},
    {"SLA", {sla2NWPCS, sla2NWCS, sla2APCS, sla2NACS, sla2}},
    {"SRA", {sra2NWPCS, sra2NWCS, sra2APCS, sra2NACS, sra2}},
    {"SLL", {sll2NWPCS, sll2NWCS, sll2APCS, sll2NACS, sll2}},
    {"SRL", {srl2NWPCS, srl2NWCS, srl2APCS, srl2NACS, srl2}},
    {"JMI", {jmi2NWPCS, jmi2NWCS, jmi2APCS, jmi2NACS, BranchN}},
    {"JNZ", {jnz2NWPCS, jnz2NWCS, jnz2APCS, jnz2NACS, BranchN}},
    {"JZE", {jze2NWPCS, jze2NWCS, jze2APCS, jze2NACS, BranchN}},
    {"JUMP", {jump2NWPCS, jump2NWCS, jump2APCS, jump2NACS, BranchN}},
    {"JPL", {jpl2NWPCS, jpl2NWCS, jpl2APCS, jpl2NACS, BranchN}},
    {"JOV", {jov2NWPCS, jov2NWCS, jov2APCS, jov2NACS, BranchN}},
    {"PUSH", {push2NWPCS, push2NWCS, push2APCS, push2NACS, BranchN}},
    {"CALL", {call2NWPCS, call2NWCS, call2APCS, call2NACS, BranchN}},
    {"POP", {pop2NWPCS, pop2NWCS, pop2APCS, pop2NACS, PopOpN}},
    {"SVC", {svc2NWPCS, svc2NWCS, svc2APCS, svc2NACS, svc2}},
};

// The member row of an operation word; null for a word that is no machine instruction.
template <class CharT>
const MemberRow* FindMember(const std::basic_string<CharT>& word) {
  for (const MemberRow& row : kMembers) {
    if (edit::IsWord(word, row.mnemonic)) return &row;
  }
  return nullptr;
}

// Which operand holds the address of a two-word line: 1 for the address-first instructions.
inline int AdrOperandOf(const MemberRow& row) {
  static const char* const kAdrFirst[] = {"JMI", "JNZ", "JZE", "JUMP", "JPL", "JOV", "PUSH", "CALL", "SVC"};
  for (const char* w : kAdrFirst) {
    if (std::strcmp(w, row.mnemonic) == 0) return 1;
  }
  return 2;
}

}  // namespace enc_test
