/*
 * Drives the operand cutter over the lines of program k for one text model, skipping DC lines.
 * Heap models cut only lines that have a word, a text and a heap buffer, and all four fields go to
 * OprndStrP. Fixed-buffer models first set each field's room to the source length plus one. They
 * then copy the operands that were cut to OprndStr and empty the fields after them. FieldsHoldText
 * is checked before each cut, so a line whose fields are too small is reported and skipped.
 */
#include "source/oprnd_split.h"

#include "common/correct_scode.h"
#include "common/globals.h"
#include "common/text_model.h"
#include "source/edit_common.h"

namespace {

using oprnd_cut::Cutter;

// The inline operand fields take the whole source text and its end, as the cutter needs: no
// operand it cuts is longer than the text it cuts it from.
template <class Model>
void MakeOprndRoom(typename Model::Line& line) {
  using Char = typename Model::Char;
  const Char* src = Model::OprndCom(line);
  const size_t room = Model::Room(line, 0);
  size_t len = 0;
  while (len < room && src[len] != Char(0)) ++len;
  for (int j = 1; j <= 4; ++j) Model::OprndRoom(line, j, len + 1);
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
    } else {
      MakeOprndRoom<Model>(line);
    }
    Char* const texts[5] = {Model::OprndCom(line), Model::Oprnd(line, 1), Model::Oprnd(line, 2),
                            Model::Oprnd(line, 3), Model::Oprnd(line, 4)};
    const size_t room[5] = {Model::Room(line, 0), Model::Room(line, 1), Model::Room(line, 2), Model::Room(line, 3),
                            Model::Room(line, 4)};
    if (!oprnd_cut::FieldsHoldText(cs, i, texts, room)) continue;
    const oprnd_cut::LineCut cut = oprnd_cut::CutLine(cs, static_cast<unsigned>(i), texts, cutter);
    if constexpr (Model::kHeap) {
      for (int j = 1; j <= 4; ++j) line.OprndStrP[j - 1] = texts[j];
    } else {
      for (int j = 1; j <= cut.filled; ++j) line.OprndStr[j - 1] = texts[j];
      // Fields after the last filled one are emptied, so they hold no text from before this cut.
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
