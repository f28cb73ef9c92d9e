// Messages of the lexical checks as data. A message text exists once per language, in both
// character types (DUAL); in it MSG_TOKEN stands for what the check names (a word, a register,
// a mnemonic) and MSG_LINE ends a console line. Neither byte occurs inside a CP932 character.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "common/text_model.h"
#include "common/text_utils.h"

#define MSG_TOKEN "\x01"
#define MSG_LINE "\n"

namespace lexmsg {

// The console lines of a message text, the token put in.
template <class CharT>
std::vector<std::basic_string<CharT>> FillLines(const CharT* text, const std::basic_string<CharT>& token) {
  std::vector<std::basic_string<CharT>> lines(1);
  for (const CharT* p = text; *p != CharT(0); ++p) {
    if (*p == CharT('\x01')) lines.back() += token;
    else if (*p == CharT('\n')) lines.emplace_back();
    else lines.back() += *p;
  }
  return lines;
}

// Prints a message: the head, then its lines, each ending its console line.
template <class CharT>
void Print(const std::basic_string<CharT>& head, const std::vector<std::basic_string<CharT>>& lines) {
  auto& out = ConsoleOf<CharT>();
  out << head;
  for (const auto& line : lines) out << line << console::endl;
}

// Head of a report about line index i: Japanese severity word, i + 1, line word; English
// severity word, line word, i + 1; then the tail of the language.
template <class CharT>
std::basic_string<CharT> LineHead(bool japanese, const std::basic_string<CharT>& severity,
                                  const std::basic_string<CharT>& lineWord, int32_t i, const CharT* tail) {
  const std::basic_string<CharT> n = IntToText<CharT>(i + 1);
  return severity + (japanese ? n + lineWord : lineWord + n) + tail;
}

}  // namespace lexmsg
