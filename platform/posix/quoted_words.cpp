#include "platform/posix/quoted_words.h"

#include <cstring>
#include <utility>

namespace plat::posix {

namespace {

bool IsSeparator(char c) { return c == ' ' || c == '\t' || c == '\n'; }

// What a backslash escapes inside double quotes; before anything else it stays.
bool EscapedInDoubleQuotes(char c) { return c != '\0' && std::strchr("$`\"\\\n", c) != nullptr; }

}  // namespace

// Works on the bytes of UTF-8 (or ASCII) text, where a byte of a quote, a backslash or a blank
// is always that character; not on CP932, whose second bytes may be a backslash.
bool SplitQuotedWords(const std::string& text, std::vector<std::string>& words) {
  std::vector<std::string> found;
  std::string word;
  bool inWord = false;  // also for a word that stays empty: '' or ""
  const size_t n = text.size();
  for (size_t i = 0; i < n; ++i) {
    const char c = text[i];
    if (IsSeparator(c)) {
      if (inWord) found.push_back(word);
      word.clear();
      inWord = false;
    } else if (c == '\'') {
      const size_t close = text.find('\'', i + 1);
      if (close == std::string::npos) return false;
      word.append(text, i + 1, close - i - 1);
      i = close;
      inWord = true;
    } else if (c == '"') {
      for (++i; i < n && text[i] != '"'; ++i) {
        const bool escaped = text[i] == '\\' && i + 1 < n && EscapedInDoubleQuotes(text[i + 1]);
        if (escaped) ++i;
        if (!escaped || text[i] != '\n') word.push_back(text[i]);
      }
      if (i == n) return false;
      inWord = true;
    } else if (c == '\\' && i + 1 < n) {
      // The backslash goes and keeps the next character; a backslash-newline pair joins lines.
      if (text[++i] == '\n') continue;
      word.push_back(text[i]);
      inWord = true;
    } else {
      word.push_back(c);
      inWord = true;
    }
  }
  if (inWord) found.push_back(word);
  words = std::move(found);
  return true;
}

}  // namespace plat::posix
