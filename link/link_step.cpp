/*
 * Links the assembled programs of one record pipeline into a memory image, running each stage over
 * all programs before the next: DC values, second pass, total size check, loader. A Member table
 * picks each pipeline's functions, whether it stops on DC errors and whether it maps lines. Link
 * returns at the first program whose stage leaves errors; after all loads it sets the image end
 * and, if asked, the address-to-line table.
 */
#include "link/link_step.h"

#include <cstdint>

#include "comet2/reserved_end.h"
#include "common/game_core.h"
#include "common/globals.h"
#include "common/name_lookup.h"
#include "common/text_model.h"
#include "data/dc_values.h"
#include "data/loader.h"
#include "data/mem_limits.h"
#include "link/adr_line_map.h"
#include "link/second_pass.h"

namespace {

// The stages of one member and where it stops.
struct Member {
  int (*dcValues)(int p);
  int (*secondPass)(TCorrectScode& cs, int p);
  int (*sizeCheck)();
  int (*loader)(TGameCore& game, int unused, int p);
  bool stopsAtDcValues;  // sums and tests after every DC step, and sums after every load
  bool mapsLines;        // fills the machine's address-to-line table
};

template <class Model>
int Link(TGameCore& game, const Member& m) {
  auto& prgs = Model::Prgs();
  const int n = static_cast<int>(prgs.size());
  // With no programs nothing is linked and the image end is left as it was.
  if (n == 0) return 0;
  const lookup::NamesFixed fixed(lookup::kPrgNames | lookup::kLabels);  // linking renames nothing
  for (int p = 0; p < n; ++p) {
    const int r = m.dcValues(p);
    if (m.stopsAtDcValues && (SumAllErrorCounters(game) > 0 || r < 0)) return -(p + 1);
  }
  for (int p = 0; p < n; ++p) {
    m.secondPass(*pCorrectScode, p);
    if (SumAllErrorCounters(game) > 0) return -(p + 1);
  }
  // The first program is placed from relative address 0 before the size check and the loads.
  prgs.front().RelAdrAtStart = 0;
  if (m.sizeCheck() < 0) {
    ++game.ErrorKazu;
    return -2;
  }
  for (int p = 0; p < n; ++p) {
    // An error the loader counts on the game fails the program even when its result is not
    // negative: 3 errors before the load and 4 after stop the step at p.
    const int32_t counted = game.ErrorKazu;
    bool failed = m.loader(game, 0, p) < 0 || game.ErrorKazu > counted;
    if (m.stopsAtDcValues) failed = SumAllErrorCounters(game) > 0 || failed;
    if (failed) return -(p + 1);
  }
  SetReservedEnd(static_cast<uint32_t>(int64_t{prgs.back().LastAdr} + 1));
  if (m.mapsLines) SetAdrLineMap();
  return 0;
}

int DcValuesNW(int p) { return SetMryInAtDC_NWCS(*pCorrectScode, p); }
int DcValuesNA(int p) {
  SetMryInAtDC_NACS(0, p);
  return 0;
}

const Member kWP = {DcValuesNW, AdrCk53NWPCS, CkMaxMrySizeNW, SetMemoryNW10GM, true, true};
const Member kNW = {DcValuesNW, AdrCk53NWCS, CkMaxMrySizeNW, SetMemoryNW10GM, false, true};
const Member kNA = {DcValuesNA, AdrCk53NACS, CkMaxMrySizeNA, SetMemoryNA10GM, false, false};
const Member kAP = {SetMryInAtDC_APCS, AdrCk53APCS, CkMaxMrySizeNA, SetMemoryNA10GM, false, false};

}  // namespace

int Link31NWPGM(TGameCore& game) { return Link<ModelWP>(game, kWP); }
int Link31NWGM(TGameCore& game) { return Link<ModelNW>(game, kNW); }
int Link31NAGM(TGameCore& game) { return Link<ModelNA>(game, kNA); }
int Link31APGM(TGameCore& game) { return Link<ModelAP>(game, kAP); }
