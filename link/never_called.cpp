/*
 * Warns about the programs that nothing calls. The two record members walk the model's program
 * list and warn about each one whose Called is 0. The char-array member first sets PrgCalledN[0],
 * then warns about each program still at 0, up to the file's program count capped at the table
 * size. Each warning's head is the program's START line, or PrgNameLineN in the char-array tables.
 */
#include "link/never_called.h"

#include <cstdint>
#include <string>

#include "common/basic_data.h"
#include "common/globals.h"
#include "common/text_model.h"
#include "link/name_rules.h"
#include "link/never_called_messages.h"

namespace {

// Warns about the program named `name` whose START line is `start`.
template <class CharT>
void Warn(TBasicData& b, const lexmsg::Message& msg, int32_t start, const std::basic_string<CharT>& name) {
  lexmsg::Slots<CharT> s = names::SlotsOf(b, start, name);
  // A filed record holds the START line's number, not its index.
  s.line = start + 1;
  lexmsg::Emit(b, msg, s);
}

template <class Model>
int CkPrgNameInUse(const lexmsg::Message& msg) {
  TBasicData& b = *pBasicData;
  const auto& prgs = Model::Prgs(b);
  // The loop starts at k = 1, so the first record is never warned about, even when its Called is
  // 0.
  for (size_t k = 1; k < prgs.size(); ++k) {
    if (prgs[k].Called == 0) Warn(b, msg, prgs[k].StartLine, prgs[k].PrgName);
  }
  return 0;
}

}  // namespace

int CkPrgNameInUseNWBD() { return CkPrgNameInUse<ModelNW>(never_called::kWide); }
int CkPrgNameInUseNABD() { return CkPrgNameInUse<ModelNA>(never_called::kNarrow); }

int CkPrgNameInUseBD() {
  TBasicData& b = *pBasicData;
  // Setting the flag here keeps the loop below, which starts at 0, from warning about the first
  // program.
  b.PrgCalledN[0] = 1;
  const int n = b.PrgKazuInFile < kPrgTableN ? b.PrgKazuInFile : kPrgTableN;
  for (int k = 0; k < n; ++k) {
    if (b.PrgCalledN[k] != 0) continue;
    Warn(b, never_called::kCharArray, b.PrgNameLineN[k], names::FieldText(b.PrgNameN[k], sizeof b.PrgNameN[k]));
  }
  return 0;
}
