#include "source/literal_blanks_n.h"

#include <cstring>
#include <string>
#include <string_view>

#include "common/correct_scode.h"
#include "common/globals.h"
#include "source/edit_common.h"

namespace {

const TextRow<1> kHexBlank = {
    {DUAL("１６進数を表す記号 # の直後に空白がある。# と１６進数数字の間にある空白を取り除くこと。")},
    {DUAL("Hex constants must have at least one hex digit. There is a space just after #. The # is a prefix of "
          "hexadecimal number. Remove off the space at the right side of the #. ")}};

const TextRow<1> kOpenLiteral = {
    {DUAL("リテラル文字定数が正しく閉じていない。 文字定数は文字列の両側をアポストロフィで囲む。たとえば、　='ABC' ")},
    {DUAL("A literal string constant is not correctly closed. The both ends of a literal string should be enclosed "
          "by an apostrophe. For example, ='ABC' ")}};

void Report(const TCorrectScode& cs, int row, const TextRow<1>& text) {
  console::out << ReportHead<char>(cs, Severity::Error, row) << text.Piece<char>(cs, 0) << console::endl;
}

// Length of a row; a row without its terminator counts as its first kLineTextN - 1 bytes.
int RowLen(const char* row) { return static_cast<int>(strnlen(row, kLineTextN - 1)); }

void SetRow(char* row, const std::string& t) {
  const size_t n = t.copy(row, kLineTextN - 1);
  row[n] = '\0';
}

// Copies row[r, end) to w: a ';' stops the copy (true: the row is to end at w), and one blank or
// TAB after a comma (after '+' and '-' too, with signs) is dropped. w <= r.
bool CloseUpCopy(char* row, int& w, int& r, int end, bool signs) {
  while (r < end) {
    const char c = row[r];
    if (c == ';') return true;
    row[w++] = c;
    ++r;
    const bool dropAfter = c == ',' || (signs && (c == '+' || c == '-'));
    if (dropAfter && r < end && IsBlankOrTab(row[r])) ++r;
  }
  return false;
}

// The steps of edit30cN on one row. Each step looks at the row alone, so running them row by row
// gives what a pass over all rows per step gives, reports in row order included.
void EditSignRow(TCorrectScode& cs, int i) {
  char* row = pBasicData->SrcLineChH[i];
  std::string t(row, static_cast<size_t>(RowLen(row)));
  const size_t e = t.find('=');
  if (e != std::string::npos) edit::EraseBlanksAfter(t, e);
  for (size_t s = t.find('='); s != std::string::npos; s = t.find('=', s + 1)) {
    if (s + 1 < t.size() && (t[s + 1] == '+' || t[s + 1] == '-')) {
      edit::EraseBlanksAfter(t, s + 1);
      break;
    }
  }
  if (e != std::string::npos && t.compare(e, 3, "=# ") == 0) {
    Report(cs, i, kHexBlank);
    cs.Count(Severity::Error);
  }
  std::string shrunk;
  const size_t stop = (e == std::string::npos) ? t.size() : e;
  for (size_t j = 0; j < stop; ++j) {
    if (j > 0 && IsBlankOrTab(t[j]) && IsBlankOrTab(t[j - 1])) continue;
    shrunk += t[j];
  }
  SetRow(row, shrunk + t.substr(stop));
}

// The first "='" of the row: the literal's characters are kept as they stand (two apostrophes
// are one character) and literal2mNCS takes over where the closing apostrophe should be.
void CarryCharLiteral(TCorrectScode& cs, int i) {
  char* row = pBasicData->SrcLineChH[i];
  const int len = RowLen(row);
  const size_t open = std::string_view(row, static_cast<size_t>(len)).find("='");
  if (open == std::string_view::npos) return;
  int r = static_cast<int>(open) + 2;
  while (r < len) {
    if (row[r] == '\'') {
      if (r + 1 < len && row[r + 1] == '\'') {
        r += 2;
        continue;
      }
      break;
    }
    ++r;
  }
  int w = r;
  literal2mNCS(cs, i, w, r);
}

// Up to the first '=': one blank or TAB after '+', '-' and ',' goes, a ';' ends the row; the rest
// from the '=' on stays.
void CloseUpBeforeEqual(char* row) {
  const int len = RowLen(row);
  const char* eq = static_cast<const char*>(std::memchr(row, '=', static_cast<size_t>(len)));
  const int e = (eq == nullptr) ? len : static_cast<int>(eq - row);
  int w = 0;
  int r = 0;
  if (CloseUpCopy(row, w, r, e, true)) {
    row[w] = '\0';
    return;
  }
  std::memmove(row + w, row + e, static_cast<size_t>(len - e));
  row[w + len - e] = '\0';
}

}  // namespace

int edit30cN(TCorrectScode& cs, int k) {
  const edit::RowRange r = edit::PrgRowsN(cs, k);
  for (int i = r.start; i < r.data; ++i) EditSignRow(cs, i);
  return 0;
}

int EditLiteralLineChH(TCorrectScode& cs, int k) {
  const edit::RowRange r = edit::PrgRowsN(cs, k);
  for (int i = r.start; i < r.data; ++i) CarryCharLiteral(cs, i);
  for (int i = r.start; i < r.data; ++i) CloseUpBeforeEqual(pBasicData->SrcLineChH[i]);
  return 0;
}

int literal2mNCS(TCorrectScode& cs, int& line, int& w, int& r) {
  if (line < 0 || line >= kLineTableN || w < 0 || r < 0) return 1;
  char* row = pBasicData->SrcLineChH[line];
  const int len = RowLen(row);
  if (r > len) r = len;
  if (w > r) w = r;
  if (r >= len || row[r] != '\'') {
    row[w] = '\0';
    Report(cs, line, kOpenLiteral);
    return 1;
  }
  row[w++] = '\'';
  ++r;
  CloseUpCopy(row, w, r, len, false);
  row[w] = '\0';
  return 1;
}
