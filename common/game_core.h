// The part of the application object (TGame, shell/game.h) that the loaders and link steps
// reach: its counters, language and report words (the common text base), the load of a
// char-array program at address 0, and the counter sum by which the drivers, stage loops and link
// steps judge a step.
#pragma once
#include <cstdint>

#include "common/common_text.h"

class TBasicData;
class TCorrectScode;

class TGameCore : public TCommonText {
 public:
  // Lays the char-array program that cs holds at address 0 of the machine (data/loader_n.cpp).
  int InitialSetMemory(TCorrectScode& cs);
};

// Each of the game's four counters := that counter of TSessionData + cs + bd; returns the error
// sum. A count added to the game's own counters is lost here. The second argument is not used.
int SumErrorCounters(TGameCore& game, int unused, const TCorrectScode& cs, const TBasicData& bd);
// The same over the global objects.
int SumAllErrorCounters(TGameCore& game);
