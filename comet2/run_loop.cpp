// The fetch-decode-execute loop shared by the three run members. The members differ only in
// their profile: the memory limit, where the image end comes from and which ST check runs,
// whether the counters are cleared at the start, and their texts. Nothing in one step
// allocates or touches the console, except SVC and the stops.
#include <algorithm>
#include <cstdint>

#include "comet2/alu.h"
#include "comet2/hex_text.h"
#include "comet2/insn_table.h"
#include "comet2/reserved_end.h"
#include "comet2/run_texts.h"
#include "comet2/st_check.h"
#include "comet2/svc_os.h"
#include "comet2/tcomet2.h"
#include "common/TimeVcl/time_vcl.h"
#include "common/basic_data.h"
#include "common/globals.h"

namespace {

// What sets one member's run apart; RunBody reads it at compile time from kProfiles.
struct RunProfile {
  RunMember member;
  int32_t limit;          // highest address fetched from or read
  bool clearsCounts;      // ExecCount of 0..64999 and MaxExecCount := 0 at the start
  bool upperHexAtStart;   // its pipeline's reader has switched the console to upper case
};

// RunBody picks a row as kProfiles[M], so each row must sit at the index of its member value; NW
// and NA share the tMaxMemory limit, N uses MaxMemory.
constexpr RunProfile kProfiles[] = {
    {kMemberNW, tMaxMemory, true, true},
    {kMemberNA, tMaxMemory, false, true},
    {kMemberN, MaxMemory, false, false},
};

// The image end that an indexed ST is compared with.
template <RunMember M>
int64_t ImageEnd(const Tcomet2& m) {
  // NW reads the end through GetReservedEnd, NA reads the same TBasicData field directly, and N
  // compares with the machine's own ReservedEnd.
  if constexpr (M == kMemberNW) return GetReservedEnd();
  else if constexpr (M == kMemberNA) return pBasicData->ReservedEnd;
  else return m.ReservedEnd;
}

template <RunMember M>
int StCheck(Tcomet2& m, int32_t a) {
  // N uses st511; NW and NA both use st511NW and its texts.
  if constexpr (M == kMemberN) return st511(m, a);
  else return st511NW(m, a);
}

// Stamps the run end, then prints the closing head and the elapsed-time piece; every stop except
// the memory limit and the unknown code ends through here.
void NormalEnd(const Tcomet2& m, RunMember member) {
  SetTimeRunEnd();
  PrintRunText(RunMsg::EndHead, member, LangOf(m), {});
  PrintRunTimePiece(member, LangOf(m));
}

// The stops below print their text; the caller then ends the run.
void StopPrLimit(const Tcomet2& m, RunMember member) {
  bool upper = HexUpperFor(RunMsg::PrLimit);
  PrintRunText(RunMsg::PrLimit, member, LangOf(m), {Hex4(static_cast<uint32_t>(m.PR), upper), Dec(m.PR)});
}

void StopRegField(const Tcomet2& m, RunMember member, uint32_t w) {
  bool upper = HexUpperFor(RunMsg::RegField);
  PrintRunText(RunMsg::RegField, member, LangOf(m),
               {Hex4(w, upper), Hex4(static_cast<uint32_t>(m.PR), upper), Dec(m.PR)});
}

void StopNopWord(const Tcomet2& m, RunMember member, uint32_t w) {
  bool upper = HexUpperFor(RunMsg::NopWord);
  PrintRunText(RunMsg::NopWord, member, LangOf(m), {Hex4(w, upper), Dec(m.PR)});
}

void StopUnknownOp(const Tcomet2& m, RunMember member, uint32_t w) {
  bool upper = HexUpperFor(RunMsg::UnknownOp);
  PrintRunText(RunMsg::UnknownOp, member, LangOf(m),
               {Hex4(w, upper), Hex(static_cast<uint32_t>(m.PR), upper), Dec(m.PR)});
}

// Taken after the run-end stamp; only the elapsed time follows it.
void StopMemLimit(const Tcomet2& m, RunMember member) {
  SetTimeRunEnd();
  bool upper = HexUpperFor(RunMsg::MemLimit);
  // PR holds the instruction's address word here, so p is the instruction word, q the address word
  // and a the unindexed address: an instruction at 100 whose address word is 700 gives p = 100, q
  // = 101, a = 700, whatever x adds.
  const uint32_t p = Word16(m.PR - 1), q = Word16(m.PR), a = Word16(m.Memory[q]);
  auto word = [&m](uint32_t adr) { return Word16(m.Memory[adr]); };
  PrintRunText(RunMsg::MemLimit, member, LangOf(m),
               {Dec(p), Hex4(word(p), upper), Dec(word(p)), Dec(q), Hex4(word(q), upper), Dec(word(q)), Dec(a),
                Hex4(word(a), upper), Dec(word(a))});
  PrintRunTimePiece(member, LangOf(m));
}

template <RunMember M>
void RunBody(Tcomet2& m) {
  // P and L are compile-time constants, so each member's loop is its own instantiation with no
  // profile lookup per step.
  constexpr RunProfile P = kProfiles[M];
  constexpr int32_t L = P.limit;
  // Only ever switches to upper case here; the N member keeps whatever case is already set.
  if (P.upperHexAtStart) SwitchConsoleHexUpper();
  PrintRunText(RunMsg::Start, M, LangOf(m), {});
  m.EA = 0;
  m.PR = 0;
  if (P.clearsCounts) {
    std::fill(m.ExecCount, m.ExecCount + tMaxMemory, 0);
    m.MaxExecCount = 0;
  }
  SetTimeRunStart();
  bool stWarned = false;

  for (;;) {
    // PR equal to L still executes; only a PR beyond the limit stops the run.
    if (m.PR > L) {
      StopPrLimit(m, M);
      return NormalEnd(m, M);
    }
    const uint32_t w = Word16(m.Memory[m.PR]);
    // Bits 8..15 are the code, 4..7 r and 0..3 x: w = 0x1012 decodes as code 0x10 (LD), r = 1, x =
    // 2.
    const uint32_t r = (w >> 4) & 15u, x = w & 15u;
    const Decoded d = kDecode[w >> 8];
    // Unknown codes default to the RAndX rule, so a bad register field stops the run before an
    // unknown code is reported.
    if (!FieldsPass(d.fields, r, x)) {
      StopRegField(m, M, w);
      return NormalEnd(m, M);
    }
    int32_t& count = m.ExecCount[m.PR];
    // Counts saturate at INT32_MAX instead of wrapping.
    if (count != INT32_MAX) ++count;

    // Operands. The field rules keep r and x within 0..7 wherever a register is used.
    uint32_t operand = 0;
    if (d.form == Form::RAdrX || d.form == Form::AdrX) {
      // PR now points at the address word; the ++PR at the loop end then moves past it to the next
      // instruction.
      ++m.PR;
      const uint32_t adr = Word16(m.Memory[m.PR]);
      // Indexed addresses wrap to 16 bits: adr 0xFFFF with GR[x] = 2 gives EA = 1.
      m.EA = static_cast<int32_t>(x != 0 ? (adr + Word16(m.GR[x])) & 0xFFFFu : adr);
      if (d.readsMemory) {
        // Only codes that read M[EA] are checked here; ST, LAD, jumps and shifts use EA without
        // this test.
        if (m.EA > L) return StopMemLimit(m, M);
        operand = Word16(m.Memory[m.EA]);
      }
    } else if (d.form == Form::RR) {
      operand = Word16(m.GR[x]);
    }

    switch (d.effect) {
      case Effect::Nop:
        // Code 0x00 with nonzero register fields decodes as NOP but is stopped here.
        if (w != 0) {
          StopNopWord(m, M, w);
          return NormalEnd(m, M);
        }
        break;
      case Effect::Load: StoreResult(m, r, operand, 0); break;
      case Effect::Store:
        // Only indexed stores are checked: an EA at or beyond L ends the run after the check's
        // text, and the first store at or past the image end only warns, once per run, and still
        // stores.
        if (x != 0) {
          if (m.EA >= L) {
            StCheck<M>(m, m.EA);
            return NormalEnd(m, M);
          }
          if (!stWarned && m.EA >= ImageEnd<M>(m)) {
            StCheck<M>(m, m.EA);
            stWarned = true;
          }
        }
        m.Memory[m.EA] = static_cast<int32_t>(Word16(m.GR[r]));
        break;
      case Effect::LoadAdr: m.GR[r] = m.EA; break;
      case Effect::AddA: AddArith(m, r, operand); break;
      case Effect::SubA: SubArith(m, r, operand); break;
      case Effect::AddL: AddLogical(m, r, operand); break;
      case Effect::SubL: SubLogical(m, r, operand); break;
      case Effect::And: StoreResult(m, r, Word16(m.GR[r]) & operand, 0); break;
      case Effect::Or: StoreResult(m, r, Word16(m.GR[r]) | operand, 0); break;
      case Effect::Xor: StoreResult(m, r, Word16(m.GR[r]) ^ operand, 0); break;
      case Effect::CmpA: SetCompare(m, Signed16(Word16(m.GR[r])), Signed16(operand)); break;
      case Effect::CmpL: SetCompare(m, static_cast<int32_t>(Word16(m.GR[r])), static_cast<int32_t>(operand)); break;
      // The shift members advance PR past the address word themselves, so the loop's ++PR is
      // skipped.
      case Effect::Sla: m.sla550(static_cast<int32_t>(r)); continue;
      case Effect::Sra: m.sra551(static_cast<int32_t>(r)); continue;
      case Effect::Sll: m.sll652(static_cast<int32_t>(r)); continue;
      case Effect::Srl: m.srl653(static_cast<int32_t>(r)); continue;
      // A taken jump continues with PR = EA; a jump not taken falls to the ++PR that steps over
      // its address word.
      case Effect::Jmi: if (m.Fsign == 1) { m.PR = m.EA; continue; } break;
      case Effect::Jnz: if (m.Fzero == 0) { m.PR = m.EA; continue; } break;
      case Effect::Jze: if (m.Fzero == 1) { m.PR = m.EA; continue; } break;
      case Effect::Jump: m.PR = m.EA; continue;
      case Effect::Jpl: if (m.Fsign == 0 && m.Fzero == 0) { m.PR = m.EA; continue; } break;
      case Effect::Jov: if (m.Fovf == 1) { m.PR = m.EA; continue; } break;
      case Effect::Push:
        if (m.push570() != 0) return NormalEnd(m, M);
        break;
      case Effect::Pop: {
        int32_t word = 0;
        if (m.PopStackWord(word) != 0) return NormalEnd(m, M);
        m.GR[r] = word;
        break;
      }
      case Effect::Call:
        // The depth goes up before the push; the return address PR + 1 is the word after CALL's
        // address word.
        ++m.CallDepth;
        if (m.PushStackWord(m.PR + 1) != 0) return NormalEnd(m, M);
        m.PR = m.EA;
        continue;
      case Effect::Ret:
        // RET with no CALL outstanding ends the run like EXIT.
        if (m.CallDepth == 0) return NormalEnd(m, M);
        --m.CallDepth;
        if (m.ret581() != 0) return NormalEnd(m, M);
        continue;
      case Effect::Exit: return NormalEnd(m, M);
      case Effect::Svc:
        if (SvcOs(m, m.EA) != 0) return NormalEnd(m, M);
        break;
      // Prints its text and returns without the closing text or time.
      case Effect::Unknown: return StopUnknownOp(m, M, w);
    }
    ++m.PR;
  }
}

}  // namespace

void Tcomet2::Run3NW() { RunBody<kMemberNW>(*this); }
void Tcomet2::Run3NA() { RunBody<kMemberNA>(*this); }
void Tcomet2::Run3() { RunBody<kMemberN>(*this); }
