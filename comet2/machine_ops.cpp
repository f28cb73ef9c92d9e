// The shift and stack members of the machine. The stack store has positions 0..500
// (position k = 65535 - SP); nothing outside it is ever read or written.
#include <cstdint>

#include "comet2/alu.h"
#include "comet2/hex_text.h"
#include "comet2/run_texts.h"
#include "comet2/tcomet2.h"

namespace {

int32_t Bit(uint32_t v, uint32_t n) { return static_cast<int32_t>((v >> n) & 1u); }

// The stack texts are the same in every run member.
void PrintStackOverflow(const Tcomet2& m) {
  bool upper = HexUpperFor(RunMsg::StackOverflow);
  int64_t at = static_cast<int64_t>(m.PR) - 1;
  PrintRunText(RunMsg::StackOverflow, kMemberNW, LangOf(m), {Hex(static_cast<uint32_t>(at), upper), Dec(at)});
}

void PrintSpStop(const Tcomet2& m) {
  bool upper = HexUpperFor(RunMsg::SpStop);
  PrintRunText(RunMsg::SpStop, kMemberNW, LangOf(m), {Hex(static_cast<uint32_t>(m.SP), upper)});
}

// The stack position of a stack pointer value; -1 when it lies outside the store.
int64_t StackPosition(int64_t sp) {
  int64_t pos = kEmptyStack - sp;
  return (pos >= 0 && pos <= kStackWords) ? pos : -1;
}

// SLL and SRL: by 0 the word stays with OF 0; by 1..16 OF is the last bit shifted out;
// beyond 16 the word becomes 0 with OF 0.
int LogicalShift(Tcomet2& m, int32_t r, bool left) {
  const uint32_t v = Word16(m.GR[r]);
  const uint32_t n = Word16(m.EA);
  uint32_t result = 0;
  int32_t ovf = 0;
  if (n == 0) {
    result = v;
  } else if (n <= 16) {
    result = left ? v << n : v >> n;
    ovf = left ? Bit(v, 16 - n) : Bit(v, n - 1);
  }
  StoreResult(m, static_cast<uint32_t>(r), result, ovf);
  ++m.PR;
  return 0;
}

}  // namespace

// SLA and SRA keep bit 15, so SF by result is SF of the shifted value.
int Tcomet2::sla550(int32_t r) {
  uint32_t v = Word16(GR[r]);
  uint32_t n = Word16(EA);
  uint32_t k = n < 16 ? n : 16;
  uint32_t result = (v & 0x8000u) | ((v << k) & 0x7FFFu);
  StoreResult(*this, static_cast<uint32_t>(r), result, (n >= 1 && n <= 15) ? Bit(v, 15 - n) : 0);
  ++PR;
  return 0;
}

int Tcomet2::sra551(int32_t r) {
  uint32_t v = Word16(GR[r]);
  uint32_t n = Word16(EA);
  uint32_t k = n < 16 ? n : 16;
  int32_t result = static_cast<int32_t>(Signed16(v)) >> k;
  StoreResult(*this, static_cast<uint32_t>(r), static_cast<uint32_t>(result), n == 0 ? 0 : Bit(v, k - 1));
  ++PR;
  return 0;
}

int Tcomet2::sll652(int32_t r) { return LogicalShift(*this, r, true); }

int Tcomet2::srl653(int32_t r) { return LogicalShift(*this, r, false); }

int Tcomet2::PushStackWord(int32_t word) {
  int64_t next = static_cast<int64_t>(SP) - 1;
  int64_t pos = kEmptyStack - next;
  if (pos < 0) {  // the stack pointer already lies past the empty stack
    PrintSpStop(*this);
    return 99;
  }
  SP = static_cast<int32_t>(next);
  if (pos > kStackWords) {
    PrintStackOverflow(*this);
    return 999;
  }
  Stack[pos] = static_cast<int32_t>(Word16(word));
  return 0;
}

int Tcomet2::PopStackWord(int32_t& word) {
  int64_t pos = StackPosition(SP);
  if (pos < 0) {
    PrintSpStop(*this);
    return 99;
  }
  word = Stack[pos];
  ++SP;
  return 0;
}

int Tcomet2::push570() { return PushStackWord(EA); }

int Tcomet2::ret581() {
  int32_t word = 0;
  int rc = PopStackWord(word);
  if (rc == 0) PR = word;
  return rc;
}
