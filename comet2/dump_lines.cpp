#include "comet2/dump_lines.h"

#include <algorithm>
#include <utility>

#include "comet2/dump.h"
#include "common/basic_data.h"
#include "common/globals.h"

std::wstring JoinLabelsAtAdrNW(uint32_t adr) { return LabelsAtAdr<SrcDataW>(pBasicData->vecSrcW).At(adr); }

std::string JoinLabelsAtAdrNA(uint32_t adr) { return LabelsAtAdr<SrcDataA>(pBasicData->vecSrcA).At(adr); }

namespace {

constexpr int64_t kAddresses = 65536;

// Where a line's words are, each address is given once: the first line that covers it keeps it.
// next_ skips the addresses already given, so overlapping lines cost no more than the memory.
class FirstCover {
 public:
  explicit FirstCover(std::vector<int32_t>& lineAt) : lineAt_(lineAt), next_(kAddresses + 1) {
    for (int64_t a = 0; a <= kAddresses; ++a) next_[a] = a;
  }
  void Cover(int64_t from, int64_t to, int32_t line) {  // [from, to)
    from = std::max<int64_t>(from, 0);
    to = std::min(to, kAddresses);
    if (from >= to) return;
    for (int64_t a = Free(from); a < to; a = Free(a + 1)) {
      lineAt_[a] = line;
      next_[a] = a + 1;
    }
  }

 private:
  int64_t Free(int64_t a) {
    int64_t root = a;
    while (next_[root] != root) root = next_[root];
    while (next_[a] != root) a = std::exchange(next_[a], root);
    return root;
  }
  std::vector<int32_t>& lineAt_;
  std::vector<int64_t> next_;
};

}  // namespace

LineAtAdrA::LineAtAdrA(const std::vector<SrcDataA>& lines, const std::vector<PrgDataA>& prgs)
    : lineAt_(kAddresses, -1) {
  if (prgs.empty()) return;
  const int64_t count = static_cast<int64_t>(lines.size());
  FirstCover words(lineAt_);
  for (int64_t i = std::max<int64_t>(prgs.front().StartLine, 0); i < count; ++i) {
    const SrcDataA& line = lines[i];
    if (line.word_kazu > 0) words.Cover(line.AbsAdr, int64_t{line.AbsAdr} + line.word_kazu, static_cast<int32_t>(i));
  }
  // Literals: only addresses that no line's words cover, each in the first program and line
  // that claim it.
  for (const PrgDataA& prg : prgs) {
    auto claim = [&](uint32_t adr, int64_t i) {
      const int64_t a = adr;
      if (a >= prg.LiteralStart && a <= prg.LastAdr && a < kAddresses && lineAt_[adr] == -1) {
        lineAt_[adr] = static_cast<int32_t>(i);
      }
    };
    for (int64_t i = std::max<int64_t>(prg.StartLine, 0); i <= prg.EndLine && i < count; ++i) {
      const SrcDataA& line = lines[i];
      if (line.vecLiteConst.size() != 1) continue;
      const TOprndRec& literal = line.vecLiteConst.front();
      if (literal.vecMoziWord.empty()) claim(literal.AbsAdr, i);
      for (const TMoziWord& item : literal.vecMoziWord) claim(item.Adr, i);
    }
  }
}

int32_t FindLineAtAdrNA(uint32_t adr) { return LineAtAdrA(pBasicData->vecSrcA, pBasicData->vecPrgA).At(adr); }
