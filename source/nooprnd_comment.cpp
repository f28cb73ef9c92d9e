#include "source/nooprnd_comment.h"

#include <string>
#include <type_traits>
#include <vector>

#include "common/correct_scode.h"
#include "common/globals.h"
#include "common/text_utils.h"
#include "platform/codec.h"
#include "source/edit_common.h"

namespace {

// The report: the severity word and the quoted pattern, the text that follows the pattern on its
// line, then further lines (an empty piece is no line).
enum { kQuoteTail, kLine2, kLine3, kLine4, kLine5, kLine6, kNoOprndPieces };
const TextRow<kNoOprndPieces> kNoOprnd[] = {
    // RemoveNoOprndOpSemiColnNACS
    {{DUAL("オペランドをとらない命令（NOP, RPUSH, RPOP, RET, END）の右に記述する"
           "コメントには、命令の直後にひとつ以上の空白と セミコロン; が必要。"),
      DUAL("例１： RPUSH ;GR1-GR7　の内容をスタックへ格納 (正）"),
      DUAL("例２： RPUSH;GR1-GR7　の内容をスタックへ格納 (誤）"), DUAL("仕様２．１（４）表の３行目"), DUAL(""),
      DUAL("")},
     {DUAL(": NOP, RPUSH, RPOP, RET and END do not take any operand, but a space. One space or more are expected "
           "between the opcode and a comment mark(;)."),
      DUAL("Example 1: RPUSH ;Comments (Good)"), DUAL("Example 2: RPUSH;Comments  (Error)"),
      DUAL("Spec. 2. 1, Table (4) Row 3."), DUAL(""), DUAL("")}},
    // RemoveNoOprndOpSemiColnNWCS
    {{DUAL(""), DUAL("オペランドをとらない命令（NOP, RPUSH, RPOP, RET, END）の右に記述する"),
      DUAL("コメントには、命令の直後にひとつ以上の空白と セミコロン; が必要。"),
      DUAL("例１： RPUSH; GR1 - GR7　の内容をスタックへ格納(正）"),
      DUAL("例２： RPUSH;GR1-GR7　の内容をスタックへ格納 (誤）"), DUAL("仕様２．１（４）表の３行目")},
     {DUAL(": "), DUAL("NOP, RPUSH, RPOP, RET, and END do not take any operand, but a space at the right side. "),
      DUAL("One space or more are expected between the opcode and a comment mark(;)."),
      DUAL("Example 1: RPUSH ;Comments (Good)"), DUAL("Example 2: RPUSH;Comments  (Error)"),
      DUAL("Spec. 2. 1, Table (4) Row 3.")}},
};
enum NoOprndMember { kNoOprndNACS, kNoOprndNWCS };

// In this order: the first of them inside the instruction word decides.
const char* const kNoOprndWords[] = {"NOP", "RPUSH", "RPOP", "RET", "END"};

// Whether the word holds the text starting on a character boundary: in narrow text the second
// byte of a two-byte character never starts a match.
template <class CharT>
bool HoldsWord(const std::basic_string<CharT>& w, const std::basic_string<CharT>& text) {
  for (size_t i = 0; i < w.size(); ++i) {
    if (w.compare(i, text.size(), text) == 0) return true;
    if constexpr (std::is_same_v<CharT, char>) {
      if (codec::IsCp932Lead(static_cast<unsigned char>(w[i]))) ++i;
    }
  }
  return false;
}

template <class Model>
void ReportNoOprnd(TCorrectScode& cs, const typename Model::Text& blankPattern,
                   const TextRow<kNoOprndPieces>& row) {
  using Char = typename Model::Char;
  std::vector<typename Model::Text> lines{QuoteStr(blankPattern) + row.Piece<Char>(cs, kQuoteTail)};
  for (int p = kLine2; p < kNoOprndPieces; ++p) {
    if (!row.Piece<Char>(cs, p).empty()) lines.push_back(row.Piece<Char>(cs, p));
  }
  auto& out = Model::Out();
  out << SeverityWord<Char>(cs, Severity::Error);
  for (const auto& line : lines) out << line << console::endl;
  // The collected record carries the Japanese severity word in both languages.
  if constexpr (Model::kWide) CollectMsgW(kKindError, 0, 0, L"", lines);
}

template <class Model>
int NoOprndSemicolon(TCorrectScode& cs, int i, const TextRow<kNoOprndPieces>& row) {
  using Text = typename Model::Text;
  auto& lines = Model::Lines();
  if (i < 0 || static_cast<size_t>(i) >= lines.size()) return 0;
  const Text& w = lines[i].OpStr;
  const Text& s = lines[i].SrcStr;
  for (const char* word : kNoOprndWords) {
    const Text text = edit::Ascii<typename Model::Char>(word);
    if (!HoldsWord(w, text)) continue;
    const Text blankPattern = Text(1, ' ') + text + Text(1, ';');
    const Text tabPattern = Text(1, '\t') + text + Text(1, ';');
    if (s.find(blankPattern) == Text::npos && s.find(tabPattern) == Text::npos) return 0;
    ReportNoOprnd<Model>(cs, blankPattern, row);
    cs.Count(Severity::Error);
    return -1;
  }
  return 0;
}

}  // namespace

int RemoveNoOprndOpSemiColnNACS(TCorrectScode& cs, int i) {
  return NoOprndSemicolon<ModelNA>(cs, i, kNoOprnd[kNoOprndNACS]);
}
int RemoveNoOprndOpSemiColnNWCS(TCorrectScode& cs, int i) {
  return NoOprndSemicolon<ModelWP>(cs, i, kNoOprnd[kNoOprndNWCS]);
}
