// The COMET II instruction set as a table: one row per operation code with its operand form,
// its effect, whether it reads M[EA], and which register fields it needs to be 0..7.
// The run loop decodes through kDecode, built from the rows.
#pragma once
#include <array>
#include <cstdint>

// One-word forms: None (no operand), RR (r1,r2), R (r). Two-word forms: RAdrX (r,adr,x), AdrX (adr,x).
enum class Form : uint8_t { None, RR, R, RAdrX, AdrX };

enum class Effect : uint8_t {
  Unknown, Nop, Load, Store, LoadAdr, AddA, SubA, AddL, SubL, And, Or, Xor, CmpA, CmpL,
  Sla, Sra, Sll, Srl, Jmi, Jnz, Jze, Jump, Jpl, Jov, Push, Pop, Call, Ret, Exit, Svc
};

// Fields that must hold 0..7 for the word to run; any other value stops the machine.
enum class FieldRule : uint8_t { RAndX, Any, XOnly, ROnly };

struct InsnDef {
  uint8_t code;
  const char* name;
  Form form;
  Effect effect;
  bool readsMemory;  // the operand is M[EA]: checked against the memory limit first
  FieldRule fields;
};

inline constexpr InsnDef kInsnDefs[] = {
    // code  name    form         effect           M[EA]  fields
    {0x00, "NOP",  Form::None,  Effect::Nop,     false, FieldRule::Any},
    {0x10, "LD",   Form::RAdrX, Effect::Load,    true,  FieldRule::RAndX},
    {0x11, "ST",   Form::RAdrX, Effect::Store,   false, FieldRule::RAndX},
    {0x12, "LAD",  Form::RAdrX, Effect::LoadAdr, false, FieldRule::RAndX},
    {0x14, "LD",   Form::RR,    Effect::Load,    false, FieldRule::RAndX},
    {0x20, "ADDA", Form::RAdrX, Effect::AddA,    true,  FieldRule::RAndX},
    {0x21, "SUBA", Form::RAdrX, Effect::SubA,    true,  FieldRule::RAndX},
    {0x22, "ADDL", Form::RAdrX, Effect::AddL,    true,  FieldRule::RAndX},
    {0x23, "SUBL", Form::RAdrX, Effect::SubL,    true,  FieldRule::RAndX},
    {0x24, "ADDA", Form::RR,    Effect::AddA,    false, FieldRule::RAndX},
    {0x25, "SUBA", Form::RR,    Effect::SubA,    false, FieldRule::RAndX},
    {0x26, "ADDL", Form::RR,    Effect::AddL,    false, FieldRule::RAndX},
    {0x27, "SUBL", Form::RR,    Effect::SubL,    false, FieldRule::RAndX},
    {0x30, "AND",  Form::RAdrX, Effect::And,     true,  FieldRule::RAndX},
    {0x31, "OR",   Form::RAdrX, Effect::Or,      true,  FieldRule::RAndX},
    {0x32, "XOR",  Form::RAdrX, Effect::Xor,     true,  FieldRule::RAndX},
    {0x34, "AND",  Form::RR,    Effect::And,     false, FieldRule::RAndX},
    {0x35, "OR",   Form::RR,    Effect::Or,      false, FieldRule::RAndX},
    {0x36, "XOR",  Form::RR,    Effect::Xor,     false, FieldRule::RAndX},
    {0x40, "CPA",  Form::RAdrX, Effect::CmpA,    true,  FieldRule::RAndX},
    {0x41, "CPL",  Form::RAdrX, Effect::CmpL,    true,  FieldRule::RAndX},
    {0x44, "CPA",  Form::RR,    Effect::CmpA,    false, FieldRule::RAndX},
    {0x45, "CPL",  Form::RR,    Effect::CmpL,    false, FieldRule::RAndX},
    {0x50, "SLA",  Form::RAdrX, Effect::Sla,     false, FieldRule::RAndX},
    {0x51, "SRA",  Form::RAdrX, Effect::Sra,     false, FieldRule::RAndX},
    {0x52, "SLL",  Form::RAdrX, Effect::Sll,     false, FieldRule::RAndX},
    {0x53, "SRL",  Form::RAdrX, Effect::Srl,     false, FieldRule::RAndX},
    {0x61, "JMI",  Form::AdrX,  Effect::Jmi,     false, FieldRule::XOnly},
    {0x62, "JNZ",  Form::AdrX,  Effect::Jnz,     false, FieldRule::XOnly},
    {0x63, "JZE",  Form::AdrX,  Effect::Jze,     false, FieldRule::XOnly},
    {0x64, "JUMP", Form::AdrX,  Effect::Jump,    false, FieldRule::XOnly},
    {0x65, "JPL",  Form::AdrX,  Effect::Jpl,     false, FieldRule::XOnly},
    {0x66, "JOV",  Form::AdrX,  Effect::Jov,     false, FieldRule::XOnly},
    {0x70, "PUSH", Form::AdrX,  Effect::Push,    false, FieldRule::XOnly},
    {0x71, "POP",  Form::R,     Effect::Pop,     false, FieldRule::ROnly},
    {0x80, "CALL", Form::AdrX,  Effect::Call,    false, FieldRule::XOnly},
    {0x81, "RET",  Form::None,  Effect::Ret,     false, FieldRule::Any},
    {0x88, "EXIT", Form::None,  Effect::Exit,    false, FieldRule::RAndX},
    {0xF0, "SVC",  Form::AdrX,  Effect::Svc,     false, FieldRule::XOnly},
};

struct Decoded {
  Form form = Form::None;
  Effect effect = Effect::Unknown;
  bool readsMemory = false;
  FieldRule fields = FieldRule::RAndX;  // an unknown code needs both fields too
};

constexpr std::array<Decoded, 256> BuildDecodeTable() {
  std::array<Decoded, 256> table{};
  for (const InsnDef& d : kInsnDefs) table[d.code] = Decoded{d.form, d.effect, d.readsMemory, d.fields};
  return table;
}

inline constexpr std::array<Decoded, 256> kDecode = BuildDecodeTable();

constexpr bool FieldsPass(FieldRule rule, uint32_t r, uint32_t x) {
  switch (rule) {
    case FieldRule::Any: return true;
    case FieldRule::XOnly: return x <= 7;
    case FieldRule::ROnly: return r <= 7;
    default: return r <= 7 && x <= 7;
  }
}
