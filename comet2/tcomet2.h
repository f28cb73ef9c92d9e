// The COMET II machine: memory, registers, flags, the separate stack store, and the
// bookkeeping that the run and the dump files need.
#pragma once
#include <cstdint>

inline constexpr int32_t kMemoryWords = 65536;
inline constexpr int32_t tMaxMemory = 65000;  // fetch and operand limit of the record pipelines
inline constexpr int32_t MaxMemory = 3500;    // the same limit of the char-array pipeline
inline constexpr int32_t kStackWords = 500;
inline constexpr int32_t kEmptyStack = 65535;
inline constexpr int32_t kCountedAddressEnd = 65035;  // the largest count looks below this

class Tcomet2 {
 public:
  Tcomet2();

  int32_t CallDepth;
  int32_t Memory[kMemoryWords];
  int32_t ExecCount[kMemoryWords];
  int32_t MaxExecCount;
  int32_t AdrLineMap[kMemoryWords];
  int32_t ReservedEnd;
  int32_t Stack[kStackWords + 1];  // position k holds the word of address 65535 - k
  int32_t GR[8];
  int32_t PR;
  int32_t EA;
  int32_t SP;
  int32_t Fovf;
  int32_t Fsign;
  int32_t Fzero;
  int32_t LangIndex;
};

void ResetMemoryImage(Tcomet2& m);
void SetMaxExecCount(Tcomet2& m);
void SetMaxExecCountWidth();
