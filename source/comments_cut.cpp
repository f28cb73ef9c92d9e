#include "source/comments_cut.h"

#include <cstring>

#include "common/globals.h"
#include "source/edit_common.h"

namespace {

// The text before its first semicolon outside constants; an unclosed constant runs to the end.
template <class CharT>
std::basic_string<CharT> CutOpenComment(std::basic_string<CharT> t) {
  bool inside = false;
  for (size_t i = 0; i < t.size();) {
    if (t[i] == CharT(';') && !inside) {
      t.resize(i);
      break;
    }
    if (t[i] == CharT('\'')) {
      if (i + 1 < t.size() && t[i + 1] == CharT('\'')) {
        i += 2;
        continue;
      }
      inside = !inside;
    }
    ++i;
  }
  return t;
}

template <class Model>
int CutCommentPrg(int k) {
  edit::ForEachPrgLine<Model>(*pBasicData, k, edit::EndLine::Excluded,
                              [](auto& line, size_t) { line.WorkStr = CutOpenComment(line.WorkStr); });
  return 0;
}

// When the last semicolon follows the last apostrophe, the narrow pipelines split there always;
// the wide ones only when that semicolon is the only one.
enum class LastSplit { Always, OnlyOneSemicolon };

template <class Model>
int SplitCommentPrg(int k, LastSplit rule) {
  using Text = typename Model::Text;
  edit::ForEachPrgLine<Model>(*pBasicData, k, edit::EndLine::Excluded, [rule](auto& line, size_t) {
    const Text t = line.WorkStr;
    const size_t f = t.find(';');
    if (f == Text::npos) return;
    if (f < t.find('\'')) {
      line.WorkStr = t.substr(0, f);
      line.CommentStr = t.substr(f);
    }
    // Decided on the text as it was: where both splits apply, this one stands.
    const size_t l = t.rfind(';');
    const size_t a2 = t.rfind('\'');
    if (a2 == Text::npos || a2 > l) return;
    if (rule == LastSplit::OnlyOneSemicolon && l != f) return;
    line.WorkStr = t.substr(0, l);
    line.CommentStr = t.substr(l);
  });
  return 0;
}

template <class CharT>
std::basic_string<CharT> CutCommentValue(std::basic_string<CharT> text) {
  using Text = std::basic_string<CharT>;
  const size_t f = text.find(CharT(';'));
  if (f == Text::npos) return text;
  if (f < text.find(CharT('\''))) text.resize(f);
  for (;;) {
    const size_t l = text.rfind(CharT(';'));
    const size_t a2 = text.rfind(CharT('\''));
    if (l == Text::npos || a2 == Text::npos || a2 > l) return text;
    text.resize(l);
  }
}

template <class CharT>
int CutCommentInPlace(CharT* buf) {
  if (buf == nullptr) return 0;
  size_t i = 0;
  while (buf[i] != CharT(0)) {
    if (buf[i] == CharT(';')) {
      buf[i] = CharT(0);
      return static_cast<int>(i + 1);
    }
    if (buf[i] != CharT('\'')) {
      ++i;
      continue;
    }
    size_t j = i + 1;  // inside a constant
    for (;;) {
      if (buf[j] == CharT(0)) return static_cast<int>(j);
      if (buf[j] == CharT('\'')) {
        if (buf[j + 1] != CharT('\'')) break;
        j += 2;
        continue;
      }
      ++j;
    }
    i = j + 1;
  }
  return static_cast<int>(i);
}

// A char-array row ends at a semicolon met before any of `stops`; a semicolon after one of them
// is left for the literal and constant passes.
void CutRowComment(char* row, const char* stops) {
  for (size_t i = 0; i < kLineTextN && row[i] != '\0'; ++i) {
    if (std::strchr(stops, row[i]) != nullptr) return;
    if (row[i] == ';') {
      row[i] = '\0';
      return;
    }
  }
}

}  // namespace

int CutCommentPrgW(int k) { return CutCommentPrg<ModelWP>(k); }

int CutCommentPrgW2(int k) { return SplitCommentPrg<ModelWP>(k, LastSplit::OnlyOneSemicolon); }

std::wstring CutCommentStrW(std::wstring text) { return CutCommentValue(std::move(text)); }

int CutCommentW(wchar_t* buf) { return CutCommentInPlace(buf); }

int CutCommentPrgA(int k) { return CutCommentPrg<ModelNA>(k); }

int ApostCommentPrgA(int k) { return SplitCommentPrg<ModelNA>(k, LastSplit::Always); }

std::string CutCommentA(std::string text) { return CutCommentValue(std::move(text)); }

int CutCommentLenA(char* buf) { return CutCommentInPlace(buf); }

int CutCommentChH(TCorrectScode& cs, int k) {
  auto& rows = pBasicData->SrcLineChH;
  const edit::RowRange r = edit::PrgRowsN(cs, k);
  for (int i = r.start; i < r.data; ++i) CutRowComment(rows[i], "'=");
  for (int i = r.data; i < r.end; ++i) CutRowComment(rows[i], "'");
  return 0;
}
