// The small operating layer behind SVC: 1 reads a console line into memory (IN),
// 2 writes memory to the console (OUT); other numbers only say that they act as NOP.
// IN at end of input stores -1 as the count and leaves the buffer alone; an empty line is 0.
// GR1 holds the buffer address and GR2 the address of the count word; addresses wrap
// modulo 65536. OUT prints counts of 0 to 32767; a negative count (its signed value) prints
// the stop text after the heading and answers kSvcStop: the run must end.
#pragma once
#include <cstddef>
#include <cstdint>

#include "comet2/tcomet2.h"

inline constexpr size_t kSvcInBytes = 256;     // bytes of one IN line that are kept
inline constexpr uint32_t kSvcInEnd = 0xFFFFu;  // the count word at end of input (-1)
inline constexpr int kSvcStop = 999;            // result of a call that stopped the run

int SvcOs(Tcomet2& m, int32_t number);
int SvcIn(Tcomet2& m, int32_t number);
int SvcOut(Tcomet2& m);
