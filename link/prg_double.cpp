/*
 * Finds the first pair of programs with equal names and reports it. ReportFirstDouble collects the
 * names and lets NextSame link each name to its next equal one. It then reports at the smallest
 * first index i, with j the nearest later twin. The three entry points differ in where the names
 * and START lines come from and in what they return.
 */
#include "link/prg_double.h"

#include <cstdint>
#include <string>
#include <vector>

#include "common/basic_data.h"
#include "common/globals.h"
#include "common/text_model.h"
#include "link/name_rules.h"
#include "link/prg_double_messages.h"

namespace {

// Reports the first pair of programs i < j among the first n whose names are equal; nameOf(k)
// and startOf(k) give program k's name and START line. Whether a pair was reported.
template <class CharT, class NameFn, class StartFn>
bool ReportFirstDouble(TBasicData& b, int n, NameFn nameOf, StartFn startOf, const lexmsg::Message& msg) {
  std::vector<std::basic_string<CharT>> prgNames;
  for (int k = 0; k < n; ++k) prgNames.push_back(nameOf(k));
  // Example: the names A, B, A give next = {2, -1, -1}, so i = 0 is paired with j = 2 and nothing
  // more is looked at.
  const std::vector<int64_t> next = names::NextSame(prgNames);
  for (int i = 0; i < n; ++i) {
    if (next[i] < 0) continue;
    const int j = static_cast<int>(next[i]);
    lexmsg::Slots<CharT> s = names::SlotsOf(b, startOf(i), prgNames[i]);
    s.Set(LNK_PRGNR, IntToText<CharT>(i + 1))
        .Set(LNK_PRGNR2, IntToText<CharT>(j + 1))
        .Set(LNK_LINENR2, IntToText<CharT>(startOf(j) + 1));
    // line2 holds the second START line as an index, while LNK_LINENR2 shows it 1-based.
    s.line2 = startOf(j);
    lexmsg::Emit(b, msg, s);
    return true;
  }
  return false;
}

template <class Model>
int CkPrgNameDouble(TBasicData& b, const lexmsg::Message& msg) {
  const auto& prgs = Model::Prgs(b);
  auto nameOf = [&](int k) { return prgs[static_cast<size_t>(k)].PrgName; };
  auto startOf = [&](int k) { return prgs[static_cast<size_t>(k)].StartLine; };
  if (!ReportFirstDouble<typename Model::Char>(b, static_cast<int>(prgs.size()), nameOf, startOf, msg)) return 0;
  // The negated count includes every error counted before this report, not only this one.
  return -b.ErrorKazu;
}

}  // namespace

int CkPrgNameDoubleNWBD() { return CkPrgNameDoubleNWBD(*pBasicData); }
int CkPrgNameDoubleNWBD(TBasicData& b) { return CkPrgNameDouble<ModelNW>(b, prg_double::kWide); }
int CkPrgNameDoubleNABD() { return CkPrgNameDouble<ModelNA>(*pBasicData, prg_double::kNarrow); }

int CkPrgNameDoubleBD() {
  TBasicData& b = *pBasicData;
  const int n = b.PrgKazuInFile < kPrgTableN ? b.PrgKazuInFile : kPrgTableN;
  auto nameOf = [&](int k) { return names::FieldText(b.PrgNameN[k], sizeof b.PrgNameN[k]); };
  auto startOf = [&](int k) { return b.StartLineN[k]; };
  return ReportFirstDouble<char>(b, n, nameOf, startOf, prg_double::kCharArray) ? 1 : 0;
}
