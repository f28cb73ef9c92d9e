/*
 * Finds apostrophes and semicolons in the operand text of instructions that take no character
 * constant, and splits off the comment. A per-program walk sorts each line by its instruction word
 * and passes the line index to a checker. The wide and narrow walks differ on unknown words: the
 * wide walk stops, the narrow walk goes on. The checkers also differ in what they print and what
 * they change.
 */
#include "source/comments_apost.h"

#include "common/correct_scode.h"
#include "common/globals.h"
#include "source/edit_common.h"

namespace {

enum class ApostGroup { NoCheck, Check, Unknown };

// Literal instructions and DC may hold apostrophes; the others are checked.
template <class CharT>
ApostGroup GroupOf(const std::basic_string<CharT>& word) {
  if (edit::IsAnyWord(word, {"LD", "ST", "LAD", "ADDA", "ADDL", "SUBA", "SUBL", "AND", "OR", "XOR", "SLA", "SRA",
                             "SLL", "SRL", "CPA", "CPL", "DC"}))
    return ApostGroup::NoCheck;
  if (edit::IsAnyWord(word, {"JPL", "JMI", "JNZ", "JZE", "JOV", "JUMP", "CALL", "PUSH", "SVC", "POP", "DS", "RPUSH",
                             "RPOP", "RET", "NOP", "END", "IN", "OUT", "START"}))
    return ApostGroup::Check;
  return ApostGroup::Unknown;
}

// What the pass does at an instruction word outside its table.
enum class OnUnknown { Continue, Stop };

// Visits lines from StartLine up to, but not including, EndLine. Lines without an instruction word
// are skipped, and the checker's result is not looked at.
template <class Model, class Checker>
int SearchApostPrg(int k, OnUnknown onUnknown, Checker check) {
  auto& lines = Model::Lines();
  const edit::LineRange r = edit::PrgLines<Model>(*pBasicData, k, edit::EndLine::Excluded);
  for (size_t i = r.first; i < r.end; ++i) {
    if (lines[i].OpStr.empty()) continue;
    switch (GroupOf(lines[i].OpStr)) {
      case ApostGroup::NoCheck: break;
      case ApostGroup::Check: check(static_cast<int>(i)); break;
      case ApostGroup::Unknown:
        if (onUnknown == OnUnknown::Stop) return -1;
        break;
    }
  }
  return 0;
}

// The narrow checker's reports: English in both languages.
const TextRow<3> kNoOperand = {{DUAL("line="), DUAL(": "), DUAL("No description of operands. ")},
                                     {DUAL("line="), DUAL(": "), DUAL("No description of operands. ")}};
const TextRow<2> kSemicolonAfterApost = {
    {DUAL("Prg Error: Unknown Prg Error!"), DUAL("nPosMae > nPosAto")},
    {DUAL("Prg Error: Unknown Prg Error!"), DUAL("nPosMae > nPosAto")}};

}  // namespace

int SearchApostPrgW(int k) {
  return SearchApostPrg<ModelWP>(k, OnUnknown::Stop, SearchApostForNonCharConstOP_NWCS);
}

int SearchApostForNonCharConstOP_NWCS(int line) {
  auto& lines = pBasicData->vecSrcW;
  if (line < 0 || static_cast<size_t>(line) >= lines.size()) return -1;
  SrcDataW& rec = lines[line];
  // A copy, not a reference, because OprndComStr is overwritten before CommentStr is taken from
  // the same text.
  const std::wstring t = rec.OprndComStr;
  if (t.empty()) return -1;
  const size_t f = t.find(L';');
  if (f == std::wstring::npos) return 2;
  const size_t a = t.rfind(L'\'');
  if (a == std::wstring::npos) return 3;
  // Example: GR1;c' splits into GR1 and ;c'. In 'a';b the semicolon follows the last apostrophe,
  // so the result is -4.
  if (f > a) return -4;
  rec.OprndComStr = t.substr(0, f);
  rec.CommentStr = t.substr(f);
  return 0;
}

int SearchApostPrgA(int k) {
  return SearchApostPrg<ModelNA>(k, OnUnknown::Continue,
                                 [](int line) { SearchApostForNonCharConstOP_NAWCS(*pCorrectScode, line); });
}

int SearchApostForNonCharConstOP_NAWCS(TCorrectScode& cs, int line) {
  auto& lines = pBasicData->vecSrcA;
  if (line < 0 || static_cast<size_t>(line) >= lines.size()) return -1;
  SrcDataA& rec = lines[line];
  const std::string& t = rec.OprndComStr;
  if (t.empty()) return -1;
  const size_t f = t.find(';');
  const size_t a = t.rfind('\'');
  if (f == std::string::npos || a == std::string::npos) return 2;
  auto& out = console::out;
  // This is checked only after both characters are found, so a text starting with a semicolon but
  // holding no apostrophe returns 2 with no report. The printed line number is one-based.
  if (f == 0) {
    out << cs.ShortEnuError << kNoOperand.Piece<char>(cs, 0) << line + 1 << kNoOperand.Piece<char>(cs, 1)
        << kNoOperand.Piece<char>(cs, 2) << console::endl;
    cs.Count(Severity::Error);
    return -2;
  }
  if (f > a) {
    out << kSemicolonAfterApost.Piece<char>(cs, 0) << console::endl
        << kSemicolonAfterApost.Piece<char>(cs, 1) << console::endl;
    return -4;
  }
  rec.CommentStr = t.substr(f);
  return 0;
}
