/*
 * Builds and resets the COMET II machine and finds its largest execution count. Both constructors
 * reach the state that ResetMemoryImage gives. The static-storage one sets only the parts that are
 * not zero, the empty stack pointer and the -1 line map, because static storage already holds the
 * zeros.
 */
#include "comet2/tcomet2.h"

#include <algorithm>

#include "common/globals.h"

Tcomet2::Tcomet2() : EA(0), LangIndex(0) { ResetMemoryImage(*this); }

// The machine as ResetMemoryImage leaves it, of which static storage holds the zeros already.
Tcomet2::Tcomet2(InStaticStorage) : EA(0), LangIndex(0) {
  SP = kEmptyStack;
  std::fill(std::begin(AdrLineMap), std::end(AdrLineMap), -1);
}

void ResetMemoryImage(Tcomet2& m) {
  m.CallDepth = 0;
  m.PR = 0;
  m.ReservedEnd = 0;
  m.SP = kEmptyStack;
  std::fill(std::begin(m.Memory), std::end(m.Memory), 0);
  std::fill(std::begin(m.ExecCount), std::end(m.ExecCount), 0);
  std::fill(std::begin(m.AdrLineMap), std::end(m.AdrLineMap), -1);
  m.MaxExecCount = 0;
  std::fill(std::begin(m.Stack), std::end(m.Stack), 0);
  std::fill(std::begin(m.GR), std::end(m.GR), 0);
  m.Fovf = 0;
  m.Fsign = 0;
  m.Fzero = 0;
}

void SetMaxExecCount(Tcomet2& m) {
  int32_t largest = 0;
  // Only addresses below kCountedAddressEnd are scanned, and if no count is above zero the result
  // stays 0.
  for (int32_t a = 0; a < kCountedAddressEnd; ++a) largest = std::max(largest, m.ExecCount[a]);
  m.MaxExecCount = largest;
}

void SetMaxExecCountWidth() { SetMaxExecCount(*pComet2); }
