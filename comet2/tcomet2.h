// The COMET II machine: memory, registers, flags, the separate stack store, and the
// bookkeeping that the run and the dump files need.
#pragma once
#include <cstdint>

#include "common/globals.h"

inline constexpr int32_t kMemoryWords = 65536;
inline constexpr int32_t tMaxMemory = 65000;  // fetch and operand limit of the record pipelines
inline constexpr int32_t MaxMemory = 3500;    // the same limit of the char-array pipeline
inline constexpr int32_t kStackWords = 500;
inline constexpr int32_t kEmptyStack = 65535;
inline constexpr int32_t kCountedAddressEnd = 65035;  // the largest count looks below this
inline constexpr int32_t kLineMapEnd = 65036;         // source lines are mapped below this

class Tcomet2 {
 public:
  Tcomet2();
  explicit Tcomet2(InStaticStorage);

  // The run loops (comet2/run_loop.cpp): from address 0 until the program ends or a stop.
  void Run3NW();  // wide pipelines
  void Run3NA();  // std::string pipelines
  void Run3();    // char-array pipeline

  // Shifts of GR[r] by EA; each completes its two words (PR + 1).
  int sla550(int32_t r);
  int sra551(int32_t r);
  int sll652(int32_t r);
  int srl653(int32_t r);
  // PUSH of EA: 0, or 999 after the stack-overflow text.
  int push570();
  // Pops PR: 0, or 99 after the SP text.
  int ret581();
  // The stack moves shared by PUSH, CALL, POP and RET. A position outside the stack store
  // is never touched: the SP text is printed and 99 returned.
  int PushStackWord(int32_t word);
  int PopStackWord(int32_t& word);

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

// 0 for Japanese, 1 for any other language index.
inline int LangOf(const Tcomet2& m) { return m.LangIndex == 0 ? 0 : 1; }
// The meaningful 16 bits of a cell.
inline uint32_t Word16(int32_t cell) { return static_cast<uint32_t>(cell) & 0xFFFFu; }
