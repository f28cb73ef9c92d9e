/*
 * Tests that SplitCharConstW and SplitCharConstA turn a quoted character constant into one item
 * per character and return the item count. Each case runs the wide split twice, so a second call
 * must replace the items rather than add to them; the narrow record gets the same wide text.
 */
#include "data/dc_records.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<uint32_t> Values(const std::vector<TMoziWord>& items) {
  std::vector<uint32_t> out;
  for (const TMoziWord& item : items) {
    EXPECT_EQ(item.Flag, 0);
    EXPECT_EQ(item.WordKazu, 1u);
    EXPECT_EQ(item.Line, 0u);
    out.push_back(item.Value);
  }
  return out;
}

struct SplitCase {
  const wchar_t* text;
  std::vector<uint32_t> values;
};

TEST(DcRecords, CharacterConstantSplitsIntoOneItemPerCharacter) {
  // A doubled quote inside the quotes is one quote: 'IT''S' gives I, T, quote, S, four items; a
  // lone quote or empty text gives none.
  const SplitCase cases[] = {
      {L"'ABC'", {0x41, 0x42, 0x43}},
      {L"'IT''S'", {0x49, 0x54, 0x27, 0x53}},
      {L"''''", {0x27}},
      {L"''", {}},
      {L"'ア'", {0x30A2}},
      {L"'", {}},
      {L"", {}},
  };
  for (const SplitCase& c : cases) {
    TOprndRecW wide;
    wide.OprndWStr = c.text;
    wide.WordKazu = 7;
    EXPECT_EQ(SplitCharConstW(wide), static_cast<int>(c.values.size()));
    EXPECT_EQ(SplitCharConstW(wide), static_cast<int>(c.values.size()));  // once more: one set of items
    EXPECT_EQ(Values(wide.vecMoziWord), c.values);
    EXPECT_EQ(wide.WordKazu, 7u);  // nothing else changes

    // The narrow record splits its wide text.
    TOprndRec narrow;
    narrow.OprndWStr = c.text;
    EXPECT_EQ(SplitCharConstA(narrow), static_cast<int>(c.values.size()));
    EXPECT_EQ(Values(narrow.vecMoziWord), c.values);
  }
}

}  // namespace
