/*
 * Range checks for the target address of an ST, one per run member. The wide and std::string
 * pipelines compare against tMaxMemory and the end that GetReservedEnd returns; the char-array
 * pipeline compares against MaxMemory and the machine's own ReservedEnd. An address at the limit
 * prints the stop text and yields 999, while one at or beyond the reserved end prints a warning
 * and yields 0.
 */
#include "comet2/st_check.h"

#include "comet2/hex_text.h"
#include "comet2/reserved_end.h"
#include "comet2/run_texts.h"
#include "common/text_utils.h"

namespace {

// Address of the ST instruction: PR stands on its second word.
uint32_t StAddress(const Tcomet2& m) { return Word16(m.PR - 1); }

// Both limit texts take the ST's address three ways (hexadecimal, decimal and four-digit
// hexadecimal), in the letter case that HexUpperFor chooses for that text.
int PrintStLimit(const Tcomet2& m, RunMsg msg) {
  bool upper = HexUpperFor(msg);
  uint32_t at = StAddress(m);
  PrintRunText(msg, kMemberNW, LangOf(m), {Hex(at, upper), Dec(at), Hex4(at, upper)});
  return 999;
}

}  // namespace

int st511NW(Tcomet2& m, int32_t a) {
  if (a >= tMaxMemory) return PrintStLimit(m, RunMsg::StLimitNW);
  const int64_t end = GetReservedEnd();
  if (a >= end) {
    bool upper = HexUpperFor(RunMsg::StWarnNW);
    uint32_t at = StAddress(m);
    // The number of times this ST has run so far; the warning prints it with its ordinal suffix.
    int32_t n = m.ExecCount[at];
    PrintRunText(RunMsg::StWarnNW, kMemberNW, LangOf(m),
                 {Dec(end - 1), Dec(a), Hex4(at, upper), Hex4(Word16(m.Memory[at]), upper), Dec(n), Dec(end),
                  OrdinalSuffixA(n)});
  }
  return 0;
}

int st511(Tcomet2& m, int32_t a) {
  if (a >= MaxMemory) return PrintStLimit(m, RunMsg::StLimitN);
  if (a >= m.ReservedEnd) {
    bool upper = HexUpperFor(RunMsg::StWarnN);
    uint32_t at = StAddress(m);
    PrintRunText(RunMsg::StWarnN, kMemberN, LangOf(m),
                 {Dec(m.ReservedEnd), Dec(a), Hex4(at, upper), Hex(Word16(m.Memory[at]), upper)});
    // Moving ReservedEnd up to a keeps the test at a >= ReservedEnd. With ReservedEnd 100, a store
    // at 120 warns and sets it to 120. A later store at 110 is then silent, but one at 120 warns
    // again.
    m.ReservedEnd = a;
  }
  return 0;
}
