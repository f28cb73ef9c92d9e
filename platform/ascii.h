// Names the system compares without case (settings sections and keys, program names, file
// extensions): ASCII letters only, for narrow and wide text alike.
#pragma once
#include <string_view>

namespace ascii {

template <class CharT>
constexpr CharT Upper(CharT c) {
  return (c >= CharT('a') && c <= CharT('z')) ? static_cast<CharT>(c - CharT('a') + CharT('A')) : c;
}

template <class CharT>
constexpr bool EqualNoCase(std::basic_string_view<CharT> a, std::basic_string_view<CharT> b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (Upper(a[i]) != Upper(b[i])) return false;
  }
  return true;
}

template <class CharT>
constexpr bool EndsWithNoCase(std::basic_string_view<CharT> text, std::basic_string_view<CharT> tail) {
  return text.size() >= tail.size() && EqualNoCase(text.substr(text.size() - tail.size()), tail);
}

}  // namespace ascii
