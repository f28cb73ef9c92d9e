// What the checks of program names, labels and the START operand share: the field of a line that
// a label occupies, the reserved register names, bounded access to the char-array tables, and
// how a report about one of them is filled in.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "common/basic_data.h"
#include "common/correct_scode.h"
#include "common/text_utils.h"
#include "link/name_slots.h"
#include "source/edit_common.h"

namespace names {

// The label field of a text: from its first character up to the first blank or TAB (the whole
// text when it has none). Empty when the text is empty or begins with a blank or TAB.
template <class CharT>
std::basic_string<CharT> LabelOf(const std::basic_string<CharT>& text) {
  if (text.empty() || IsBlankOrTab(text[0])) return {};
  return text.substr(0, edit::FirstBlank(text));
}

// GR0 to GR7, compared whole and with case, from the checker's register-name tables.
inline bool IsRegisterName(const TCorrectScode& cs, const std::wstring& name) {
  for (const std::wstring& r : cs.RegNameWStr) {
    if (r.empty()) break;
    if (r == name) return true;
  }
  return false;
}
inline bool IsRegisterName(const TCorrectScode& cs, const std::string& name) {
  for (const std::string& r : cs.RegNameStr) {
    if (r.empty()) break;
    if (r == name) return true;
  }
  return false;
}
// The char-array member's table of pointers, ended by a null one.
inline bool IsRegisterNameN(const TCorrectScode& cs, const std::string& name) {
  for (const char* r : cs.RegNameChH) {
    if (r == nullptr) break;
    if (name == r) return true;
  }
  return false;
}

// Row i of the char-array tables exists.
inline bool IsRowN(int64_t i) { return i >= 0 && i < kLineTableN; }

// A NUL-terminated text of a fixed field, read no further than the field.
inline std::string FieldText(const char* field, size_t size) { return std::string(field, strnlen(field, size)); }

// Copies as much of text as the field takes, with its terminator: a longer text is cut, never
// written past the field.
inline void CopyBounded(char* field, size_t size, const std::string& text) {
  if (size == 0) return;
  const size_t n = text.size() < size - 1 ? text.size() : size - 1;
  text.copy(field, n);
  field[n] = '\0';
}

// The slots of a report about line index i of the object: the token is a name, label or word,
// as written and quoted.
template <class CharT>
lexmsg::Slots<CharT> SlotsOf(const TCommonText& obj, int32_t i, const std::basic_string<CharT>& token) {
  lexmsg::Slots<CharT> s(obj, i);
  s.Set(MSG_TOKEN, token).Set(MSG_QTOKEN, QuoteStr(token));
  return s;
}

// For each name, the index of the next equal name after it; -1 when there is none. One pass from
// the back, so a check for pairs of equal names stays linear in their number.
template <class CharT>
std::vector<int64_t> NextSame(const std::vector<std::basic_string<CharT>>& names) {
  std::vector<int64_t> next(names.size(), -1);
  std::unordered_map<std::basic_string<CharT>, int64_t> later;
  for (size_t i = names.size(); i-- > 0;) {
    const auto placed = later.try_emplace(names[i], static_cast<int64_t>(i));
    if (placed.second) continue;
    next[i] = placed.first->second;
    placed.first->second = static_cast<int64_t>(i);
  }
  return next;
}

}  // namespace names
