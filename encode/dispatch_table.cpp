/*
 * Holds one row for each of the 37 instruction words and finds a word's row for the dispatchers. A
 * row's sets bits say which dispatchers, and whether the char-array operation-word check, know the
 * word. Its action says whether the per-model steps run or the dispatcher sets the words itself.
 * The steps array is indexed by dispatch::Model, so each row lists its columns as char-array, AP,
 * NA, NW, WP, and any column or step left out of an initializer is null and skipped. adrOprnd is 2
 * on the register-and-address rows, 1 on the branch rows and SVC, and 0 elsewhere.
 */
#include "encode/dispatch_table.h"

#include <iterator>

#include "common/correct_scode.h"
#include "data/dc_charconst.h"
#include "data/dc_oprnd_list.h"
#include "data/ds_oprnd.h"
#include "data/ds_reserve.h"
#include "data/word_count_dc.h"
#include "data/dc_oprnd_list.h"
#include "encode/branch_encoders.h"
#include "encode/in_out_check.h"
#include "encode/load_store.h"
#include "encode/macros.h"
#include "encode/pop_svc.h"
#include "encode/reg_adr_encoders.h"
#include "encode/shift_encoders.h"
#include "source/edit_common.h"

namespace dispatch {
namespace {

// The char-array branch encoder takes the line's own word.
int BranchN(TCorrectScode& cs, int i) { return BranchOpN(cs, i, cs.OpcodeChH[i]); }

// Bit 0 for the char-array dispatcher and bits 1 to 4 for the record ones, 0x1F in all. START and
// END carry only this, so the operation-word check does not accept them.
constexpr unsigned kAllDispatch = kInN | kInRecords;
// Adds kInOpWordsN, bit 5, for 0x3F. DC and DS leave out kInN, and EXIT keeps only the wide bits
// and kInOpWordsN.
constexpr unsigned kCheckedN = kAllDispatch | kInOpWordsN;

// Columns: char-array, AP, NA, NW, WP.
const Row kRows[] = {
    {"LD", kCheckedN, Action::Run, 2, 0, 0, {{ld2}, {ld2APCS}, {ld2NACS}, {ld2NWCS}, {ld2NWPCS}}},
    {"ST", kCheckedN, Action::Run, 2, 0, 0, {{st2N}, {st2APCS}, {st2NACS}, {st2NWCS}, {st2NWPCS}}},
    {"LAD", kCheckedN, Action::Run, 2, 0, 0, {{lad2N}, {lad2APCS}, {lad2NACS}, {lad2NWCS}, {lad2NWPCS}}},
    {"ADDA", kCheckedN, Action::Run, 2, 0, 0, {{adda2}, {adda2APCS}, {adda2NACS}, {adda2NWCS}, {adda2NWPCS}}},
    {"SUBA", kCheckedN, Action::Run, 2, 0, 0, {{suba2}, {suba2APCS}, {suba2NACS}, {suba2NWCS}, {suba2NWPCS}}},
    {"ADDL", kCheckedN, Action::Run, 2, 0, 0, {{addl2}, {addl2APCS}, {addl2NACS}, {addl2NWCS}, {addl2NWPCS}}},
    {"SUBL", kCheckedN, Action::Run, 2, 0, 0, {{subl2}, {subl2APCS}, {subl2NACS}, {subl2NWCS}, {subl2NWPCS}}},
    {"AND", kCheckedN, Action::Run, 2, 0, 0, {{and2}, {and2APCS}, {and2NACS}, {and2NWCS}, {and2NWPCS}}},
    {"OR", kCheckedN, Action::Run, 2, 0, 0, {{or2}, {or2APCS}, {or2NACS}, {or2NWCS}, {or2NWPCS}}},
    {"XOR", kCheckedN, Action::Run, 2, 0, 0, {{xor2}, {xor2APCS}, {xor2NACS}, {xor2NWCS}, {xor2NWPCS}}},
    {"CPA", kCheckedN, Action::Run, 2, 0, 0, {{cpa2}, {cpa2APCS}, {cpa2NACS}, {cpa2NWCS}, {cpa2NWPCS}}},
    {"CPL", kCheckedN, Action::Run, 2, 0, 0, {{cpl2}, {cpl2APCS}, {cpl2NACS}, {cpl2NWCS}, {cpl2NWPCS}}},
    {"SLA", kCheckedN, Action::Run, 2, 0, 0, {{sla2}, {sla2APCS}, {sla2NACS}, {sla2NWCS}, {sla2NWPCS}}},
    {"SRA", kCheckedN, Action::Run, 2, 0, 0, {{sra2}, {sra2APCS}, {sra2NACS}, {sra2NWCS}, {sra2NWPCS}}},
    {"SLL", kCheckedN, Action::Run, 2, 0, 0, {{sll2}, {sll2APCS}, {sll2NACS}, {sll2NWCS}, {sll2NWPCS}}},
    {"SRL", kCheckedN, Action::Run, 2, 0, 0, {{srl2}, {srl2APCS}, {srl2NACS}, {srl2NWCS}, {srl2NWPCS}}},
    {"POP", kCheckedN, Action::Run, 0, 0, 0, {{PopOpN}, {pop2APCS}, {pop2NACS}, {pop2NWCS}, {pop2NWPCS}}},
    {"JMI", kCheckedN, Action::Run, 1, 0, 0, {{BranchN}, {jmi2APCS}, {jmi2NACS}, {jmi2NWCS}, {jmi2NWPCS}}},
    {"JNZ", kCheckedN, Action::Run, 1, 0, 0, {{BranchN}, {jnz2APCS}, {jnz2NACS}, {jnz2NWCS}, {jnz2NWPCS}}},
    {"JZE", kCheckedN, Action::Run, 1, 0, 0, {{BranchN}, {jze2APCS}, {jze2NACS}, {jze2NWCS}, {jze2NWPCS}}},
    {"JUMP", kCheckedN, Action::Run, 1, 0, 0, {{BranchN}, {jump2APCS}, {jump2NACS}, {jump2NWCS}, {jump2NWPCS}}},
    {"JPL", kCheckedN, Action::Run, 1, 0, 0, {{BranchN}, {jpl2APCS}, {jpl2NACS}, {jpl2NWCS}, {jpl2NWPCS}}},
    {"JOV", kCheckedN, Action::Run, 1, 0, 0, {{BranchN}, {jov2APCS}, {jov2NACS}, {jov2NWCS}, {jov2NWPCS}}},
    {"PUSH", kCheckedN, Action::Run, 1, 0, 0, {{BranchN}, {push2APCS}, {push2NACS}, {push2NWCS}, {push2NWPCS}}},
    {"CALL", kCheckedN, Action::Run, 1, 0, 0, {{BranchN}, {call2APCS}, {call2NACS}, {call2NWCS}, {call2NWPCS}}},
    {"SVC", kCheckedN, Action::Run, 1, 0, 0, {{svc2}, {svc2APCS}, {svc2NACS}, {svc2NWCS}, {svc2NWPCS}}},
    // DC and DS lines of the char-array tables are left to its own DC/DS stages.
    {"DC", kInRecords | kInOpWordsN, Action::Run, 0, 0, 0,
     {{},
      {OprndAtDCtoChH_APCS, OprndAtDC_APCS, SetWordKazuAtDC_NA},
      {OprndAtDCtoChH_NACS, OprndAtDC_NACS, SetWordKazuAtDC_NA},
      {OprndAtDCtoChH_NWCS, OprndAtDC_NWCS, SetWordKazuAtDC_NWCS},
      {OprndAtDCtoChH_NWPCS, OprndAtDC_NWPCS, SetWordKazuAtDC_NWCS}}},
    {"DS", kInRecords | kInOpWordsN, Action::Run, 0, 0, 0,
     {{},
      {OprndAtDCtoChH_APCS, OprndAtDS_APCS, SetWordKazuAtDS_APCS},
      {OprndAtDCtoChH_NACS, OprndAtDS_NACS, SetWordKazuAtDS_NACS},
      {OprndAtDCtoChH_NWCS, OprndAtDS_NWCS, SetWordKazuAtDS_NWCS},
      {OprndAtDCtoChH_NWPCS, OprndAtDS_NWPCS, SetWordKazuAtDS_NWPCS}}},
    {"IN", kCheckedN, Action::Run, 0, 0, 0, {{macro2}, {macro2APCS}, {macro2NACS}, {macro2NWCS}, {macro2NWPCS}}},
    {"OUT", kCheckedN, Action::Run, 0, 0, 0, {{macro2}, {macro2APCS}, {macro2NACS}, {macro2NWCS}, {macro2NWPCS}}},
    {"RPUSH", kCheckedN, Action::Run, 0, 0, 0,
     {{macroR}, {macroR2APCS}, {macroR2NACS}, {macroR2NWCS}, {macroR2NWPCS}}},
    {"RPOP", kCheckedN, Action::Run, 0, 0, 0,
     {{macroR}, {macroR2APCS}, {macroR2NACS}, {macroR2NWCS}, {macroR2NWPCS}}},
    {"NOP", kCheckedN, Action::NoOperand, 0, 0x0000, 1, {}},
    {"RET", kCheckedN, Action::NoOperand, 0, 0x8100, 1, {}},
    // The record stages before the dispatch refuse EXIT; the wide dispatchers encode it all the same.
    {"EXIT", kInWide | kInOpWordsN, Action::NoOperand, 0, 0x8800, 1, {}},
    {"START", kAllDispatch, Action::Start, 0, 0, 0, {}},
    {"END", kAllDispatch, Action::NoOperand, 0, 0x0000, 0, {}},
};

// A linear scan that returns the first row whose sets share any bit with set and whose word
// matches. Each word has one row, so the order of the rows does not change the result.
// Find("EXIT", kInNA) reaches the EXIT row, finds (kInWide | kInOpWordsN) & kInNA to be 0, and
// returns null.
template <class CharT>
const Row* Find(const std::basic_string<CharT>& word, unsigned set) {
  for (const Row& row : kRows) {
    if ((row.sets & set) != 0 && edit::IsWord(word, row.word)) return &row;
  }
  return nullptr;
}

}  // namespace

// The two overloads let narrow and wide operation words share the one narrow table, compared
// through edit::IsWord.
const Row* FindRow(const std::string& word, unsigned set) { return Find(word, set); }
const Row* FindRow(const std::wstring& word, unsigned set) { return Find(word, set); }

}  // namespace dispatch
