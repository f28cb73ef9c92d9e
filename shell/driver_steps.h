// Steps that the record drivers' shared cycle and the char-array driver take alike.
#pragma once
#include <cstdint>

class TGame;
class Tcomet2;
struct DumpResult;

namespace cycle {

// The language of TSessionData into the game (its rule for an index of 2 or more) and, unchanged,
// into TBasicData and TCorrectScode (own copy and base).
void TakeSessionLang(TGame& game);
// TSessionData's editor index and path from TBasicData's.
void RefreshEditor();
// The game's four counters and the six of TSessionData, TCorrectScode and TBasicData := 0.
void ClearAllCounters(TGame& game);
// The counter sum, with the errors that a failed link counted on the game alone added.
void SumWithCarried(TGame& game, int32_t& carried);
// After a clean assembly: the warning summary in the game's language.
void SummariseWarnings(TGame& game);
// The machine emptied before a link, in the language of TBasicData.
void ResetMachine();
// After a link step: the counter sum; true when the link left errors or failed. Errors that the
// step counted on the game alone are lost to the next sum: they go to carried, a failed link
// counting at least one, so that the next cycle reports them.
bool LinkFailed(TGame& game, int linkResult, int32_t& carried);
// The success line, the assembled-state dump, the go-on question and, unless the answer
// declines, the run and the resultant-state dump.
void ShowAndRun(TGame& game, DumpResult (*dump)(Tcomet2& m, const char* fileName), void (Tcomet2::*run)());

}  // namespace cycle
