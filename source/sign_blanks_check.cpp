#include "source/sign_blanks_check.h"

#include <string>
#include <vector>

#include "common/correct_scode.h"
#include "common/globals.h"
#include "common/text_utils.h"
#include "source/edit_common.h"

namespace {

using edit::IsSign;

// What a pass looks for: signs of literals (after '=') or signs of operands.
enum class SignKind { Literal, Operand };

// The report after its head and the quoted text: two texts, printed on one line or on two.
enum class Layout { OneLine, TwoLines };
struct SignBlankRow {
  TextRow<2> text;
  Layout layout;
};
const SignBlankRow kSignBlank[] = {
    // edit30cNACS
    {{{DUAL("=+, =-, =# 記号の直後に空白がある。"), DUAL("記号の直後、数字の直前にある空白を取り除くこと。")},
      {DUAL("There is a space just after =+, =-, or =#. "),
       DUAL("Remove off the space at the left side of the literal figure.")}},
     Layout::OneLine},
    // edit30cNWCS
    {{{DUAL("=+, =-, =# 記号の直後に空白がある。"), DUAL("記号の直後、数字の直前にある空白を取り除くこと。")},
      {DUAL("There is a space just after =+, =-, or =#. "),
       DUAL("Remove off the space at the right side of the literal figure. ")}},
     Layout::OneLine},
    // edit50NACS
    {{{DUAL("+, -, # 記号の直後に空白がある。"), DUAL("記号の直後、数字の直前にある空白を取り除くこと。")},
      {DUAL("There is a space just after +, -, or #. "), DUAL("Remove off the space at the left side of the figure.")}},
     Layout::OneLine},
    // edit50NWCS
    {{{DUAL("+, -, # 記号の直後に空白がある。"), DUAL("記号の直後、数字の直前にある空白を取り除くこと。")},
      {DUAL("There is a space just after +, -, or #. "), DUAL("Remove off the space at the left side of the figure.")}},
     Layout::TwoLines},
};
enum SignBlankMember { kSignBlank30cNACS, kSignBlank30cNWCS, kSignBlank50NACS, kSignBlank50NWCS };

template <class CharT>
size_t FirstSign(const std::basic_string<CharT>& t) {
  for (size_t i = 0; i < t.size(); ++i) {
    if (IsSign(t[i])) return i;
  }
  return std::basic_string<CharT>::npos;
}

// A sign followed by a blank or TAB anywhere in the text (inside constants too); for literals
// the sign must follow a '='.
template <class CharT>
bool HasBlankAfterSign(const std::basic_string<CharT>& t, SignKind kind) {
  const size_t lead = (kind == SignKind::Literal) ? 1 : 0;
  for (size_t i = lead; i + 1 < t.size(); ++i) {
    if (lead == 1 && t[i - 1] != CharT('=')) continue;
    if (IsSign(t[i]) && IsBlankOrTab(t[i + 1])) return true;
  }
  return false;
}

// The blanks and TABs right after the '=' at e go; a '=' with nothing after it goes too.
template <class CharT>
void CloseUpAfterEqual(std::basic_string<CharT>& t, size_t e) {
  edit::EraseBlanksAfter(t, e);
  if (e + 1 >= t.size()) t.resize(e);
}

template <class Model>
void ReportSignBlank(size_t lineIndex, const SignBlankRow& row) {
  using Char = typename Model::Char;
  using Text = typename Model::Text;
  const TCommonText& cs = *pCorrectScode;
  const int32_t index = static_cast<int32_t>(lineIndex);
  const Text q = QuoteStr(Model::Lines()[lineIndex].WorkStr);
  const Text first = q + edit::Ascii<Char>(": ") + row.text.Piece<Char>(cs, 0);
  const Text second = row.text.Piece<Char>(cs, 1);
  auto& out = Model::Out();
  out << ReportHead<Char>(cs, Severity::Error, index) << first;
  if (row.layout == Layout::TwoLines) out << console::endl;
  out << second << console::endl;
  if constexpr (Model::kWide) {
    if (row.layout == Layout::TwoLines) CollectMsgW(kKindError, index, LangOf(cs), q, {first, second});
    else CollectMsgW(kKindError, index, LangOf(cs), q, {first + second});
  }
}

template <class Model>
int SignBlankPass(int k, SignKind kind, const SignBlankRow& row) {
  using Text = typename Model::Text;
  auto& lines = Model::Lines();
  const edit::LineRange r = edit::PrgLines<Model>(*pBasicData, k, edit::EndLine::Excluded);
  for (size_t i = r.first; i < r.end; ++i) {
    Text& t = lines[i].WorkStr;
    if (t.empty()) continue;
    // A sign inside or after a character constant is no business of these passes.
    const size_t apost = t.find('\'');
    if (kind == SignKind::Literal) {
      const size_t e = t.find('=');
      if (e == Text::npos || apost < e) continue;
      CloseUpAfterEqual(t, e);
    } else {
      const size_t s = FirstSign(t);
      if (s == Text::npos || apost < s) continue;
    }
    if (!HasBlankAfterSign(t, kind)) continue;
    ReportSignBlank<Model>(i, row);
    pCorrectScode->Count(Severity::Error);
    return -1;
  }
  return 0;
}

}  // namespace

int edit30cNACS(int k) { return SignBlankPass<ModelNA>(k, SignKind::Literal, kSignBlank[kSignBlank30cNACS]); }
int edit30cNWCS(int k) { return SignBlankPass<ModelWP>(k, SignKind::Literal, kSignBlank[kSignBlank30cNWCS]); }
int edit50NACS(int k) { return SignBlankPass<ModelNA>(k, SignKind::Operand, kSignBlank[kSignBlank50NACS]); }
int edit50NWCS(int k) { return SignBlankPass<ModelWP>(k, SignKind::Operand, kSignBlank[kSignBlank50NWCS]); }

std::string TrimBlankAroundEqualA(std::string s) {
  if (s.size() < 2) return s;
  // Only behind the last apostrophe: character constants and the text before them stay as they are.
  const size_t apost = s.rfind('\'');
  if (apost == std::string::npos) return s;
  size_t from = std::string::npos;
  for (;;) {
    const size_t b = s.rfind(" =", from);
    if (b == std::string::npos || b <= apost) break;
    s.erase(b, 1);
    from = b - 1;  // b > apost >= 0
  }
  return s;
}
