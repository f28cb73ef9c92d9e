/*
 * Checks that every operation word of a program is a known instruction word, for the narrow and
 * wide line models through one template that an OpStrMember row configures. CkOpStr walks program
 * k's lines and skips empty and recognised words. At the first unknown word it files that report,
 * then runs the row's blank and semicolon checks, the small-letter check and the comma check on
 * the same line, and returns minus the error counter. CommaAfterWord also serves AnalystOPNWCS,
 * while AnalystOP reads the char-array opcode table and only explains a glued comment.
 */
#include "lexcheck/opword_stage.h"

#include <cstddef>
#include <cstring>
#include <string>

#include "common/basic_data.h"
#include "common/correct_scode.h"
#include "common/globals.h"
#include "common/text_model.h"
#include "common/text_utils.h"
#include "lexcheck/char_class.h"
#include "lexcheck/opword_stage_messages.h"
#include "lexcheck/oprnd_fields.h"
#include "lexcheck/zen_check.h"
#include "source/edit_common.h"
#include "source/nooprnd_comment.h"
#include "source/opword_table.h"

namespace {

// What sets the narrow stage apart from the wide one.
template <class CharT>
struct OpStrMember {
  int (*zenSpace)(TCorrectScode&, const std::basic_string<CharT>&, int);  // above 0: reported
  int (*noOprndSemicolon)(TCorrectScode&, int);                          // negative: reported
  const lexmsg::Message& zenSpaceMsg;
};

const OpStrMember<char> kOpStrNA = {AnalystZenKSpace20NA, RemoveNoOprndOpSemiColnNACS, lexmsg::kOpZenSpaceNarrow};
const OpStrMember<wchar_t> kOpStrNW = {AnalystZenKSpace20NW, RemoveNoOprndOpSemiColnNWCS, lexmsg::kOpZenSpaceWide};

// Reports message m about word w of line i.
template <class Model>
void Report(TCorrectScode& cs, int i, const lexmsg::Message& m, const typename Model::Text& w) {
  lexmsg::Emit(cs, m, lexmsg::Slots<typename Model::Char>(cs, i).Set(MSG_TOKEN, w).Set(MSG_QTOKEN, QuoteStr(w)));
}

// The operation word of line i ends with a comma: reported, 1; else 0.
template <class Model>
int CommaAfterWord(TCorrectScode& cs, int i) {
  // A line the model does not hold gives 0 and no report.
  const auto* line = oprnd::LineAt<Model>(i);
  if (line == nullptr) return 0;
  const auto& w = line->OpStr;
  // Only a trailing comma counts: "LD," is reported, "L,D" is not.
  if (w.empty() || w.back() != typename Model::Char(',')) return 0;
  Report<Model>(cs, i, lexmsg::kCommaAfterWord, w);
  return 1;
}

template <class Model>
int CkOpStr(TCorrectScode& cs, int k, const OpStrMember<typename Model::Char>& m) {
  const auto& lines = Model::Lines();
  // The range includes program k's end line, so its word is checked too.
  const edit::LineRange range = edit::PrgLines<Model>(*pBasicData, k, edit::EndLine::Included);
  for (size_t i = range.first; i < range.end; ++i) {
    const typename Model::Text w = lines[i].OpStr;  // the whole word, whatever its length
    if (w.empty() || OpKindOf(w) != OpKind::Unknown) continue;
    const int line = static_cast<int>(i);
    Report<Model>(cs, line, lexmsg::kUnknownWord, w);
    // The blank check searches the word character by character; its find is the stage's too.
    if (m.zenSpace(cs, w, line) > 0) Report<Model>(cs, line, m.zenSpaceMsg, w);
    // The semicolon check prints its own report; a negative answer only adds one error to the
    // counter here.
    if (m.noOprndSemicolon(cs, line) < 0) cs.Count(Severity::Error);
    if (lex::FirstSmall(w) != Model::Text::npos) Report<Model>(cs, line, lexmsg::kOpSmallLetter, w);
    CommaAfterWord<Model>(cs, line);
    // Returning inside the loop stops at the first unknown word. The result is minus the counter
    // as it stands after these reports, so errors counted on cs earlier are included.
    return -cs.ErrorKazu;
  }
  return 0;
}

}  // namespace

int CkOpStrNACS(TCorrectScode& cs, int k) { return CkOpStr<ModelNA>(cs, k, kOpStrNA); }
int CkOpStrNWCS(TCorrectScode& cs, int k) { return CkOpStr<ModelNW>(cs, k, kOpStrNW); }
int AnalystOPNWCS(TCorrectScode& cs, int i) { return CommaAfterWord<ModelNW>(cs, i); }

int AnalystOP(TCorrectScode& cs, int i) {
  // An index outside the table gives 0 without reading it.
  if (i < 0 || i >= kLineTableN) return 0;
  // strnlen stops at kOpcodeField, so a field filled to its end without a terminator is still read
  // only within the field.
  const std::string w(cs.OpcodeChH[i], strnlen(cs.OpcodeChH[i], kOpcodeField));
  // The words must match whole, semicolon included: "RPUSH;" matches, "RPUSH ;" does not.
  if (!edit::IsAnyWord(w, {"NOP;", "RPUSH;", "RPOP;", "RET;", "END;"})) return 0;
  lexmsg::Emit(cs, lexmsg::kGluedComment, lexmsg::Slots<char>(cs, i));
  return 1;
}
