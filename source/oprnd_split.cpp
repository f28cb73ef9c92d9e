#include "source/oprnd_split.h"

#include "common/correct_scode.h"
#include "common/globals.h"
#include "common/text_model.h"
#include "source/edit_common.h"

namespace {

using oprnd_cut::Cutter;

// Room of the source buffer (0) and of operand field j (1 to 4); 0 when the buffer is absent.
template <class Model>
size_t Room(typename Model::Line& line, int j) {
  if constexpr (Model::kHeap) {
    const auto& buf = j == 0 ? line.OprndComChHP : line.OprndChHP[j - 1].Buf;
    return buf.Get() == nullptr ? 0 : buf.Size();
  } else {
    return j == 0 ? kOprndComChSize : kOprndChSize;
  }
}

template <class Model>
int SplitOprnds(int prg, Cutter cutter) {
  using Char = typename Model::Char;
  TCorrectScode& cs = *pCorrectScode;
  auto& lines = Model::Lines();
  const edit::LineRange range = edit::PrgLines<Model>(*pBasicData, prg, edit::EndLine::Excluded);
  for (size_t i = range.first; i < range.end; ++i) {
    auto& line = lines[i];
    if (edit::IsWord(line.OpStr, "DC")) continue;
    if constexpr (Model::kHeap) {
      if (line.OpStr.empty() || line.OprndComStr.empty() || line.OprndComChHP.Get() == nullptr) continue;
    }
    Char* const texts[5] = {Model::OprndCom(line), Model::Oprnd(line, 1), Model::Oprnd(line, 2),
                            Model::Oprnd(line, 3), Model::Oprnd(line, 4)};
    const size_t room[5] = {Room<Model>(line, 0), Room<Model>(line, 1), Room<Model>(line, 2), Room<Model>(line, 3),
                            Room<Model>(line, 4)};
    if (!oprnd_cut::FieldsHoldText(cs, i, texts, room)) continue;
    const oprnd_cut::LineCut cut = oprnd_cut::CutLine(cs, static_cast<unsigned>(i), texts, cutter);
    if constexpr (Model::kHeap) {
      for (int j = 1; j <= 4; ++j) line.OprndStrP[j - 1] = texts[j];
    } else {
      for (int j = 1; j <= cut.filled; ++j) line.OprndStr[j - 1] = texts[j];
      for (int j = cut.filled + 1; j <= 4; ++j) texts[j][0] = Char(0);
    }
  }
  return 0;
}

}  // namespace

int operand20m15NWPCS(int k) { return SplitOprnds<ModelWP>(k, Cutter::NW); }
int operand20m15AP_CS(int k) { return SplitOprnds<ModelAP>(k, Cutter::NA); }
int SplitOperands4(int k) { return SplitOprnds<ModelNW>(k, Cutter::NW); }
int SplitOperands4A(int k) { return SplitOprnds<ModelNA>(k, Cutter::NA); }
