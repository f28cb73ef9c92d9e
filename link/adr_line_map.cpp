/*
 * Writes, for each wide program, the index of every placed line before its END line at each
 * address its words and first literal occupy, so the wide dump can find a line per address; a
 * later line overwrites an earlier one at a shared address.
 */
#include "link/adr_line_map.h"

#include <cstdint>

#include "comet2/tcomet2.h"
#include "common/basic_data.h"
#include "common/globals.h"

namespace {

void MapAddress(int64_t adr, int32_t line) {
  // Negative addresses and those from kLineMapEnd on are dropped, not written.
  if (adr >= 0 && adr < kLineMapEnd) pComet2->AdrLineMap[adr] = line;
}

}  // namespace

int SetAdrLineMap() {
  const std::vector<SrcDataW>& lines = pBasicData->vecSrcW;
  const int64_t lineCount = static_cast<int64_t>(lines.size());
  for (const PrgDataW& prg : pBasicData->vecPrgW) {
    for (int64_t i = prg.StartLine; i < prg.EndLine && i < lineCount; ++i) {  // END holds no word
      if (i < 0) continue;
      const SrcDataW& line = lines[i];
      if (line.OpStr.empty()) continue;  // never placed
      const int32_t index = static_cast<int32_t>(i);
      for (int32_t k = 0; k < line.word_kazu; ++k) MapAddress(static_cast<int64_t>(line.AbsAdr) + k, index);
      if (line.vecLiteConst.empty()) continue;
      const TLiteConstW& literal = line.vecLiteConst.front();
      if (literal.vecMoziWord.empty()) {
        MapAddress(literal.AbsAdr, index);
      } else {
        for (const TMoziWord& item : literal.vecMoziWord) MapAddress(item.Adr, index);
      }
    }
  }
  return 0;
}
