#include "data/dc_records.h"

#include <cstddef>
#include <vector>

#include "data/char_const.h"

namespace {

// One body for both records: both keep the wide text and the items.
template <class Rec>
int SplitCharConst(Rec& rec) {
  std::vector<TMoziWord>& items = rec.vecMoziWord;
  items.clear();
  const std::wstring& text = rec.OprndWStr;
  if (text.size() < 2) return 0;
  const size_t end = text.size() - 1;  // the closing apostrophe, whatever stands there
  for (size_t i = 1; i < end; ++i) {
    if (text[i] == L'\'' && i + 1 < end && text[i + 1] == L'\'') ++i;  // a doubled apostrophe is one
    TMoziWord item;
    item.Flag = char_const::kDcItemFlag;
    item.WordKazu = 1;
    item.Value = static_cast<uint16_t>(text[i]);
    item.Line = 0;
    items.push_back(item);
  }
  return static_cast<int>(items.size());
}

}  // namespace

int SplitCharConstW(TOprndRecW& rec) { return SplitCharConst(rec); }
int SplitCharConstA(TOprndRec& rec) { return SplitCharConst(rec); }
