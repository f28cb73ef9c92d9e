#include "comet2/dump_lines.h"

#include "comet2/dump.h"
#include "common/basic_data.h"
#include "common/globals.h"

std::wstring JoinLabelsAtAdrNW(uint32_t adr) { return LabelsAtAdr<SrcDataW>(pBasicData->vecSrcW).At(adr); }

std::string JoinLabelsAtAdrNA(uint32_t adr) { return LabelsAtAdr<SrcDataA>(pBasicData->vecSrcA).At(adr); }

namespace {

// The literal of a line covers adr: its character words, or its single word.
bool LiteralCovers(const SrcDataA& line, uint32_t adr) {
  if (line.vecLiteConst.size() != 1) return false;
  const TOprndRec& literal = line.vecLiteConst.front();
  if (literal.vecMoziWord.empty()) return literal.AbsAdr == adr;
  for (const TMoziWord& item : literal.vecMoziWord) {
    if (item.Adr == adr) return true;
  }
  return false;
}

}  // namespace

int32_t FindLineAtAdrNA(uint32_t adr) {
  const std::vector<SrcDataA>& lines = pBasicData->vecSrcA;
  const std::vector<PrgDataA>& prgs = pBasicData->vecPrgA;
  if (prgs.empty()) return -1;
  const int64_t count = static_cast<int64_t>(lines.size());
  for (int64_t i = std::max<int64_t>(prgs.front().StartLine, 0); i < count; ++i) {
    const SrcDataA& line = lines[i];
    if (line.word_kazu > 0 && line.AbsAdr <= adr && adr < static_cast<uint64_t>(line.AbsAdr) + line.word_kazu) {
      return static_cast<int32_t>(i);
    }
  }
  for (const PrgDataA& prg : prgs) {
    if (static_cast<int64_t>(adr) < prg.LiteralStart || static_cast<int64_t>(adr) > prg.LastAdr) continue;
    for (int64_t i = std::max<int64_t>(prg.StartLine, 0); i <= prg.EndLine && i < count; ++i) {
      if (LiteralCovers(lines[i], adr)) return static_cast<int32_t>(i);
    }
  }
  return -1;
}
