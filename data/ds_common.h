// What the DS stages share: the machine's limits of one DS line, operand 1 of a record as text,
// the count read from it, the zero words of a reservation, and emitting a report row.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "common/correct_scode.h"
#include "common/records.h"
#include "common/text_model.h"
#include "common/text_utils.h"
#include "data/ds_messages.h"
#include "platform/numbers.h"

namespace ds {

// At most 65535 words (a 16-bit machine), and at most 65035, since the 500 words below the end
// are the stack area.
inline constexpr int32_t kMaxWords16Bit = 65535;
inline constexpr int32_t kMaxWordsBelowStack = 65035;

// Operand k (1 to 4) of a line, read within its buffer; empty where the buffer is absent.
template <class Model>
typename Model::Text OprndText(typename Model::Line& line, int k) {
  using Char = typename Model::Char;
  const Char* p = Model::Oprnd(line, k);
  if (p == nullptr) return {};
  const size_t size = Model::Room(line, k);
  size_t n = 0;
  while (n < size && p[n] != Char(0)) ++n;
  return typename Model::Text(p, n);
}

// A DS count as the C library reads it in base 10 with a 32-bit long (saturated), and whether
// characters follow the number (all of them when there is no number).
struct Count {
  int32_t value;
  bool leftover;
};
template <class CharT>
Count CountOf(const std::basic_string<CharT>& t) {
  const CharT* end = nullptr;
  const int32_t value = numbers::ParseLongT<CharT>(t.c_str(), &end, 10);
  return {value, *end != CharT(0)};
}

// Appends the n zero words of a reservation (none for n of 0 or less).
inline void AppendZeroWords(std::vector<TWordItem>& words, int32_t n) {
  for (int32_t i = 0; i < n; ++i) {
    words.emplace_back();
    words.back().Tag = "DS";
  }
}

// What a report puts into its slots.
template <class CharT>
struct Fill {
  std::basic_string<CharT> token;   // MSG_TOKEN
  std::basic_string<CharT> quoted;  // MSG_QOPRND
  int32_t value = 0;                // DC_VALUE
};

// Emits a row about line index `line` in the checker's language on the console of CharT.
template <class CharT>
void Report(TCorrectScode& cs, int line, const lexmsg::Message& row, const Fill<CharT>& fill = {}) {
  lexmsg::Slots<CharT> slots(cs, line);
  slots.Set(MSG_TOKEN, fill.token).Set(MSG_QOPRND, fill.quoted);
  slots.Set(DC_VALUE, IntToText<CharT>(fill.value)).Set(DC_INDEX, IntToText<CharT>(line));
  lexmsg::Emit(cs, row, slots);
}

}  // namespace ds
