// Arithmetic, logic and compare effects of the instruction table with the flag rules of
// COMET II. Values are 16-bit words held in uint32_t; results are stored modulo 65536.
#pragma once
#include <cstdint>

#include "comet2/tcomet2.h"

inline int16_t Signed16(uint32_t w) { return static_cast<int16_t>(static_cast<uint16_t>(w)); }

// GR[r] := v; SF and ZF by the stored result; OF as given.
inline void StoreResult(Tcomet2& m, uint32_t r, uint32_t v, int32_t ovf) {
  v &= 0xFFFFu;
  m.GR[r] = static_cast<int32_t>(v);
  m.Fovf = ovf;
  m.Fsign = static_cast<int32_t>(v >> 15);
  m.Fzero = v == 0 ? 1 : 0;
}

inline void AddArith(Tcomet2& m, uint32_t r, uint32_t b) {
  int32_t sum = Signed16(Word16(m.GR[r])) + Signed16(b);
  StoreResult(m, r, static_cast<uint32_t>(sum), (sum < -32768 || sum > 32767) ? 1 : 0);
}

inline void SubArith(Tcomet2& m, uint32_t r, uint32_t b) {
  int32_t diff = Signed16(Word16(m.GR[r])) - Signed16(b);
  StoreResult(m, r, static_cast<uint32_t>(diff), (diff < -32768 || diff > 32767) ? 1 : 0);
}

inline void AddLogical(Tcomet2& m, uint32_t r, uint32_t b) {
  uint32_t sum = Word16(m.GR[r]) + b;
  StoreResult(m, r, sum, sum > 0xFFFFu ? 1 : 0);
}

inline void SubLogical(Tcomet2& m, uint32_t r, uint32_t b) {
  uint32_t a = Word16(m.GR[r]);
  StoreResult(m, r, a - b, a < b ? 1 : 0);
}

// CPA and CPL: OF 0; greater (0, 0), equal (0, 1), less (1, 0) in SF and ZF.
inline void SetCompare(Tcomet2& m, int32_t a, int32_t b) {
  m.Fovf = 0;
  m.Fsign = a < b ? 1 : 0;
  m.Fzero = a == b ? 1 : 0;
}
