/*
 * Adds the session's, the checker's and the basic data's severity counters into the game object,
 * doing each addition in 64 bits and capping the result at the largest int32.
 */
#include "common/game_core.h"

#include <limits>

#include "common/basic_data.h"
#include "common/correct_scode.h"
#include "common/globals.h"
#include "common/session_data.h"

namespace {

// Counts stop at the largest int instead of wrapping.
int32_t Add(int64_t a, int64_t b) {
  const int64_t sum = a + b;
  // Example: 2147483647 + 1 is 2147483648 in 64 bits and is returned as 2147483647.
  return sum > std::numeric_limits<int32_t>::max() ? std::numeric_limits<int32_t>::max() : static_cast<int32_t>(sum);
}

}  // namespace

int SumErrorCounters(TGameCore& game, int, const TCorrectScode& cs, const TBasicData& bd) {
  // The session object is read only through its TCommonText counters.
  const TCommonText& sd = *pSessionData;
  game.ErrorKazu = Add(Add(sd.ErrorKazu, cs.ErrorKazu), bd.ErrorKazu);
  game.WarningKazu = Add(Add(sd.WarningKazu, cs.WarningKazu), bd.WarningKazu);
  game.NoteKazu = Add(Add(sd.NoteKazu, cs.NoteKazu), bd.NoteKazu);
  game.MemoKazu = Add(Add(sd.MemoKazu, cs.MemoKazu), bd.MemoKazu);
  return game.ErrorKazu;
}

int SumAllErrorCounters(TGameCore& game) { return SumErrorCounters(game, 0, *pCorrectScode, *pBasicData); }
