// The slots of the constant and DC/DS reports (lexcheck/messages.h): besides the heads,
// MSG_LINENR, MSG_OPRND (the text the report shows), MSG_QOPRND (the same, quoted) and MSG_NR (the
// operand's or constant's number), these reports use the slot bytes below for their own values.
#pragma once
#include <cstdint>
#include <string>
#include <type_traits>

#include "common/common_text.h"
#include "common/messages.h"
#include "common/text_utils.h"

#define DC_ORD "\x02"    // the operand's number as an ordinal ("1st", "2nd", ...)
#define DC_COUNT "\x05"  // a number of characters
#define DC_VALUE "\x08"  // a value read or converted
#define DC_INDEX "\x1b"  // an index as it is (0-based)
#define DC_CHAR "\x1c"   // the first character of a text

namespace dc_slots {

// The slots of a report about line index `line` that shows `text` and concerns operand k
// (0-based) and a count.
template <class CharT>
lexmsg::Slots<CharT> Of(const TCommonText& obj, int32_t line, const std::basic_string<CharT>& text = {},
                        int32_t k = 0, int32_t count = 0) {
  lexmsg::Slots<CharT> slots(obj, line);
  slots.Set(MSG_OPRND, text);
  slots.Set(MSG_QOPRND, QuoteStr(text));
  slots.Set(MSG_NR, IntToText<CharT>(k + 1));
  if constexpr (std::is_same_v<CharT, char>) slots.Set(DC_ORD, OrdinalSuffixA(k + 1));
  else slots.Set(DC_ORD, OrdinalSuffixW(k + 1));
  slots.Set(DC_COUNT, IntToText<CharT>(count));
  return slots;
}

}  // namespace dc_slots
