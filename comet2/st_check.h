// Range checks of an ST with an index register: a stop at the memory limit, and a warning
// for a store beyond the image end.
#pragma once
#include <cstdint>

#include "comet2/tcomet2.h"

// Wide and std::string pipelines: a >= 65000 stops (999); a at or beyond the image end of
// TBasicData warns (0).
int st511NW(Tcomet2& m, int32_t a);
// Char-array pipeline: a >= 3500 stops (999); a at or beyond ReservedEnd warns and moves
// ReservedEnd to a (0).
int st511(Tcomet2& m, int32_t a);
