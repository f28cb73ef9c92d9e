// The machine instructions the encoders build, as one table: the mnemonic, the operation codes of
// its register form (r1,r2; POP's r) and of its address form, its source operand form, and the
// names handed to the first-operand check. The operation codes are read from the machine's own
// table, so the assembler and the machine cannot disagree on them.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "comet2/insn_table.h"
#include "common/text_model.h"

namespace enc {

enum class Insn : uint8_t {
  LD, ST, LAD,
  ADDA, ADDL, SUBA, SUBL, AND, OR, XOR, CPA, CPL,
  SLA, SRA, SLL, SRL,
  JMI, JNZ, JZE, JUMP, JPL, JOV, PUSH, CALL,
  POP, SVC,
  kAny,  // in message tables: a row of every instruction
};

// How the operands of a source line are written.
enum class OprndForm : uint8_t {
  RegOrAdr,       // r1,r2 (operand 2 begins GR0-GR7) or r,adr[,x]
  ExactRegOrAdr,  // r1,r2 only when operand 2 is exactly GR0-GR7, else r,adr[,x]
  Adr,            // r,adr[,x]; r1,r2 (GR0-GR9) refused
  AdrGR89Label,   // r,adr[,x]; r1,r2 (GR0-GR7) refused, GR8 and GR9 warned and taken as labels
  AdrFirst,       // adr[,x]
  AdrFirstWarned, // adr[,x], every line warned
  Reg,            // r
};

struct InsnForm {
  Insn insn;
  const char* name;
  uint8_t regCode;  // 0: no register form
  uint8_t adrCode;  // 0: no address form
  OprndForm form;
  bool stopsWithoutOprnd2;  // a missing operand 2 ends the line after its message
  DualText jpnName;
  DualText enuName;  // the narrow and the wide pipelines name JMI differently
};

// The operation code of a mnemonic's form in the machine's table; 0 when it has none.
constexpr uint8_t MachineCode(std::string_view name, Form form) {
  for (const InsnDef& d : kInsnDefs) {
    if (std::string_view(d.name) == name && d.form == form) return d.code;
  }
  return 0;
}

#define ENC_FORM(insn, rr, adr, form, stops, jpn, enu)                                                      \
  InsnForm {                                                                                           \
    Insn::insn, #insn, MachineCode(#insn, rr), MachineCode(#insn, adr), OprndForm::form, stops, jpn, enu \
  }

inline constexpr InsnForm kInsnForms[] = {
    ENC_FORM(LD, Form::RR, Form::RAdrX, ExactRegOrAdr, false, DUAL(""), DUAL("LoaD")),
    ENC_FORM(ST, Form::RR, Form::RAdrX, Adr, false, DUAL("ストア格納命令"), DUAL("STore")),
    ENC_FORM(LAD, Form::RR, Form::RAdrX, AdrGR89Label, false, DUAL("ロードアドレス命令"), DUAL("Load ADdress")),
    ENC_FORM(ADDA, Form::RR, Form::RAdrX, RegOrAdr, false, DUAL("算術加算"), DUAL("ADD Arithmetic")),
    ENC_FORM(ADDL, Form::RR, Form::RAdrX, RegOrAdr, true, DUAL("論理加算命令"), DUAL("ADD Logical")),
    ENC_FORM(SUBA, Form::RR, Form::RAdrX, RegOrAdr, true, DUAL("算術減算命令語"), DUAL("SUBtract Arithmetic")),
    ENC_FORM(SUBL, Form::RR, Form::RAdrX, RegOrAdr, true, DUAL("論理減算命令"), DUAL("SUBtract Logical")),
    ENC_FORM(AND, Form::RR, Form::RAdrX, RegOrAdr, true, DUAL("論理積命令"), DUAL("AND")),
    ENC_FORM(OR, Form::RR, Form::RAdrX, RegOrAdr, false, DUAL("論理和命令"), DUAL("OR")),
    ENC_FORM(XOR, Form::RR, Form::RAdrX, RegOrAdr, true, DUAL("排他的論理和命令"), DUAL("eXclusive OR")),
    ENC_FORM(CPA, Form::RR, Form::RAdrX, RegOrAdr, false, DUAL("算術比較命令"), DUAL("ComPare Arithmetic")),
    ENC_FORM(CPL, Form::RR, Form::RAdrX, RegOrAdr, false, DUAL("論理比較命令"), DUAL("ComPare Logical")),
    ENC_FORM(SLA, Form::RR, Form::RAdrX, Adr, false, DUAL("算術左シフト命令"), DUAL("Shift Left Arithmetic")),
    ENC_FORM(SRA, Form::RR, Form::RAdrX, Adr, false, DUAL("算術右シフト命令"), DUAL("Shift Right Arithmetic")),
    ENC_FORM(SLL, Form::RR, Form::RAdrX, Adr, false, DUAL("論理左シフト命令"), DUAL("Shift Left Logical")),
    ENC_FORM(SRL, Form::RR, Form::RAdrX, Adr, false, DUAL("論理右シフト命令"), DUAL("Shift Right Logical")),
    ENC_FORM(JMI, Form::RR, Form::AdrX, AdrFirst, false, DUAL("負分岐命令"), (DualText{"Jump on MinusJMI", L"Jump on Minus JMI"})),
    ENC_FORM(JNZ, Form::RR, Form::AdrX, AdrFirst, false, DUAL("非ゼロ分岐命令"), DUAL("Jump on Non Zero")),
    ENC_FORM(JZE, Form::RR, Form::AdrX, AdrFirst, false, DUAL("ゼロ分岐命令"), DUAL("Jump on Zero")),
    ENC_FORM(JUMP, Form::RR, Form::AdrX, AdrFirst, false, DUAL("無条件分岐命令"), DUAL("Unconditional Jump")),
    ENC_FORM(JPL, Form::RR, Form::AdrX, AdrFirst, false, DUAL("正分岐命令"), DUAL("Jump on PLus")),
    ENC_FORM(JOV, Form::RR, Form::AdrX, AdrFirst, false, DUAL("オーバフロー分岐命令"), DUAL("Jump on OverFlow")),
    ENC_FORM(PUSH, Form::RR, Form::AdrX, AdrFirst, false, DUAL("プッシュ"), DUAL("PUSH")),
    ENC_FORM(CALL, Form::RR, Form::AdrX, AdrFirst, false, DUAL("コール"), DUAL("CALL subroutine")),
    ENC_FORM(POP, Form::R, Form::AdrX, Reg, false, DUAL(""), DUAL("")),
    ENC_FORM(SVC, Form::RR, Form::AdrX, AdrFirstWarned, false, DUAL("スーパバイザコール命令"), DUAL("SuperVisor Call")),
};

#undef ENC_FORM

constexpr const InsnForm& FormOf(Insn insn) { return kInsnForms[static_cast<size_t>(insn)]; }

// The table is in the order of Insn, and every form has the codes its operands need.
constexpr bool FormsAreSound() {
  for (size_t k = 0; k < std::size(kInsnForms); ++k) {
    const InsnForm& f = kInsnForms[k];
    if (static_cast<size_t>(f.insn) != k) return false;
    const bool needsReg = f.form == OprndForm::RegOrAdr || f.form == OprndForm::ExactRegOrAdr || f.form == OprndForm::Reg;
    const bool needsAdr = f.form != OprndForm::Reg;
    if ((f.regCode != 0) != needsReg || (f.adrCode != 0) != needsAdr) return false;
  }
  return std::size(kInsnForms) == static_cast<size_t>(Insn::kAny);
}
static_assert(FormsAreSound(), "instruction forms out of step with the machine's table");

}  // namespace enc
