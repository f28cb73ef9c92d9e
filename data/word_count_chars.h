// Character classes of the DC and DS word counts, tested on a character's unsigned code so that a
// CP932 byte never reads as a negative number.
#pragma once
#include <cstdint>
#include <type_traits>

namespace word_count {

template <class CharT>
constexpr uint32_t CodeOf(CharT c) {
  return static_cast<uint32_t>(static_cast<std::make_unsigned_t<CharT>>(c));
}
template <class CharT>
constexpr bool IsDigitCode(CharT c) {
  return CodeOf(c) >= 0x30 && CodeOf(c) <= 0x39;
}
template <class CharT>
constexpr bool IsCapitalCode(CharT c) {
  return CodeOf(c) >= 0x41 && CodeOf(c) <= 0x5A;
}

}  // namespace word_count
