#include "masks.h"

#include <cstring>

namespace e2e {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The end of the number (digits, then optionally '.' and digits) that starts at i, or i.
size_t NumberEnd(const std::string& s, size_t i, bool sign) {
  size_t j = i;
  if (sign && j < s.size() && s[j] == '-') ++j;
  const size_t digits = j;
  while (j < s.size() && IsDigit(s[j])) ++j;
  if (j == digits) return i;
  if (j + 1 < s.size() && s[j] == '.' && IsDigit(s[j + 1])) {
    for (++j; j < s.size() && IsDigit(s[j]);) ++j;
  }
  return j;
}

bool At(const std::string& s, size_t i, const char* text) { return s.compare(i, std::strlen(text), text) == 0; }

// The unit at i as a whole word.
bool UnitAt(const std::string& s, size_t i, const char* unit) {
  const size_t end = i + std::strlen(unit);
  return At(s, i, unit) && (end >= s.size() || !((s[end] >= 'a' && s[end] <= 'z') || (s[end] >= 'A' && s[end] <= 'Z')));
}

// "(t1, t2) msec =(" and "(t1, t2, t3) msec =(" of the phase-time lines: each figure becomes <t>.
std::string MaskPhaseFigures(const std::string& line) {
  const char kTail[] = ") msec =(";
  std::string out;
  size_t from = 0;
  for (size_t close = line.find(kTail); close != std::string::npos; close = line.find(kTail, close + 1)) {
    const size_t open = line.rfind('(', close);
    if (open == std::string::npos || open < from) continue;
    std::string figures;
    size_t i = open + 1;
    for (;;) {
      const size_t end = NumberEnd(line, i, true);
      if (end == i) break;
      figures += "<t>";
      i = end;
      if (!At(line, i, ", ")) break;
      figures += ", ";
      i += 2;
    }
    if (i != close || figures.empty()) continue;
    out += line.substr(from, open + 1 - from) + figures;
    from = close;
  }
  return out + line.substr(from);
}

// The elapsed run time in each of its forms, with the blanks after it (only some forms end in one).
std::string MaskRunTimes(const std::string& line) {
  const char kLess[] = "1 micro second or less";
  std::string out;
  size_t i = 0;
  while (i < line.size()) {
    size_t end = i;
    if (At(line, i, kLess)) {
      end = i + sizeof kLess - 1;
    } else if (IsDigit(line[i])) {
      const size_t number = NumberEnd(line, i, false);
      if (UnitAt(line, number, " msec")) end = number + 5;
      else if (UnitAt(line, number, " sec")) end = number + 4;
    }
    if (end == i) {
      out += line[i++];
      continue;
    }
    while (end < line.size() && line[end] == ' ') ++end;
    out += "<time>";
    i = end;
  }
  return out;
}

// A pattern of literal characters, '#' for a digit and '?' for a digit or a blank; true when it
// stands at i.
bool Fits(const std::string& s, size_t i, const char* pattern) {
  for (; *pattern != '\0'; ++pattern, ++i) {
    if (i >= s.size()) return false;
    const char c = s[i];
    if (*pattern == '#' ? !IsDigit(c) : *pattern == '?' ? !(IsDigit(c) || c == ' ') : c != *pattern) return false;
  }
  return true;
}

// The end of the Japanese creation date "作成日時：Y年M月D日 H時M分S秒" that starts at i, or i.
size_t JapaneseDateEnd(const std::string& s, size_t i) {
  static const char* const kHead = u8"作成日時：";
  static const char* const kUnits[] = {u8"年", u8"月", u8"日 ", u8"時", u8"分", u8"秒"};
  if (!At(s, i, kHead)) return i;
  size_t j = i + std::strlen(kHead);
  for (const char* unit : kUnits) {
    const size_t end = NumberEnd(s, j, false);
    if (end == j || !At(s, end, unit)) return i;
    j = end + std::strlen(unit);
  }
  return j;
}

// The end of the C library's asctime form "Www Mmm dd hh:mm:ss yyyy" that starts at i, or i.
size_t AsctimeEnd(const std::string& s, size_t i) {
  static const char kDays[] = "SunMonTueWedThuFriSat";
  static const char kMonths[] = "JanFebMarAprMayJunJulAugSepOctNovDec";
  auto oneOf = [&](size_t at, const char* names) {
    for (const char* n = names; *n != '\0'; n += 3) {
      if (s.compare(at, 3, n, 3) == 0) return true;
    }
    return false;
  };
  if (i + 24 > s.size() || !oneOf(i, kDays) || s[i + 3] != ' ' || !oneOf(i + 4, kMonths)) return i;
  return Fits(s, i + 7, " ?# ##:##:## ####") ? i + 24 : i;
}

std::string MaskDates(const std::string& line) {
  std::string out;
  size_t i = 0;
  while (i < line.size()) {
    size_t end = JapaneseDateEnd(line, i);
    if (end != i) {
      out += u8"作成日時：<date>";
    } else if ((end = AsctimeEnd(line, i)) != i) {
      out += "<date>";
    } else {
      out += line[i++];
      continue;
    }
    i = end;
  }
  return out;
}

// The date and time that start a line of the Windows folder listing ("2024/03/07  12:05").
std::string MaskListingDate(const std::string& line) {
  const char kStamp[] = "####/##/##  ##:##";
  return Fits(line, 0, kStamp) ? "<date>" + line.substr(sizeof kStamp - 1) : line;
}

std::string MaskLine(const std::string& line, const std::string& workDir) {
  return MaskListingDate(MaskDates(MaskRunTimes(MaskPhaseFigures(ReplaceAll(line, workDir, "<workdir>")))));
}

}  // namespace

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
  if (from.empty()) return text;
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

std::string Mask(const std::string& text, const std::string& workDir) {
  std::string out;
  out.reserve(text.size());
  size_t from = 0;
  while (from < text.size()) {
    size_t end = text.find('\n', from);
    const bool lineEnd = end != std::string::npos;
    if (!lineEnd) end = text.size();
    out += MaskLine(text.substr(from, end - from), workDir);
    if (lineEnd) out += '\n';
    from = end + 1;
  }
  return out;
}

}  // namespace e2e
