/*
 * Checks a START line's operand and turns it into the line's final words. The template serves the
 * four record pipelines through a Model that supplies the line and program stores. A StartMember
 * chooses the address source, the extra checks and the report rows for each pipeline. The
 * char-array function does the same on the checker's tables. Both look among the current program's
 * labels first, then among program names, and either set a JUMP to the found address or report.
 */
#include "link/start_operand.h"

#include <cstdint>
#include <string>

#include "common/basic_data.h"
#include "common/correct_scode.h"
#include "common/globals.h"
#include "common/name_lookup.h"
#include "common/text_model.h"
#include "lexcheck/char_class.h"
#include "lexcheck/oprnd_fields.h"
#include "lexcheck/zen_check.h"
#include "link/name_rules.h"
#include "link/start_operand_messages.h"

namespace {

constexpr uint32_t kJumpWord = 0x6400;
constexpr int kStartWords = 2;  // JUMP and its address
constexpr size_t kMaxNameLen = 8;

// What sets the record members apart.
template <class CharT>
struct StartMember {
  using Text = std::basic_string<CharT>;
  bool wide;                                           // a program's name is a target; addresses are read
  void (*moreChecks)(TCorrectScode&, const Text&, int);  // after the character test; null for none
  int (*zenSpace)(TCorrectScode&, const Text&, int);   // after the not-found report
  const start_oprnd::Msgs& msgs;
};

const StartMember<wchar_t> kStartWP = {
    true,
    [](TCorrectScode& cs, const std::wstring& op, int line) {
      AnalystZenKSpace20W(cs, op.c_str(), line);
      AnalystZenKakuMoziStrW(cs, op, line);
    },
    AnalystZenKSpace20NW,
    start_oprnd::kWP,
};
const StartMember<wchar_t> kStartNW = {true, nullptr, AnalystZenKSpace20NW, start_oprnd::kNW};
const StartMember<char> kStartAP = {
    false,
    [](TCorrectScode& cs, const std::string& op, int line) {
      AnalystZenKSpace20(cs, op.c_str(), line);
      AnalystZenKakuMoziStrA(cs, op, line);
    },
    AnalystZenKSpace20NA,
    start_oprnd::kAP,
};
const StartMember<char> kStartNA = {false, nullptr, AnalystZenKSpace20NA, start_oprnd::kNA};

template <class CharT>
void Report(TCorrectScode& cs, const lexmsg::Message& msg, int line, const std::basic_string<CharT>& op,
            const std::basic_string<CharT>& word = {}) {
  lexmsg::Slots<CharT> s(cs, line);
  s.Set(MSG_OPRND, op).Set(MSG_QOPRND, QuoteStr(op)).Set(MSG_TOKEN, word);
  s.Set(LNK_COUNT, IntToText<CharT>(static_cast<int32_t>(op.size())));
  lexmsg::Emit(cs, msg, s);
}

// The START words of a line with an operand: a JUMP to target.
template <class Line>
void SetJump(Line& line, uint32_t target) {
  line.first_word = kJumpWord;
  line.second_word = target;
  line.word_kazu = kStartWords;
}

template <class Model>
int CkStartAdrOperand(TCorrectScode& cs, int p, int i, const StartMember<typename Model::Char>& m) {
  using Text = typename Model::Text;
  auto& lines = Model::Lines();
  auto& prgs = Model::Prgs();
  // Indices out of range give 1 with no report and no change to the line.
  if (i < 0 || static_cast<size_t>(i) >= lines.size() || p < 0 || static_cast<size_t>(p) >= prgs.size()) return 1;
  auto& start = lines[static_cast<size_t>(i)];
  const Text op = oprnd::Field<Model>(cs, i, 1).Text();
  // An empty operand is one word 0; only the wide members also clear the second word.
  if (op.empty()) {
    start.first_word = 0;
    if (m.wide) start.second_word = 0;
    start.word_kazu = 1;
    return 0;
  }
  // A bad character is reported but the check goes on, so the operand can still match a label and
  // give 0.
  if (lex::FirstNonAlnum(op) != Text::npos) Report(cs, m.msgs.character, i, op);
  if (m.moreChecks != nullptr) m.moreChecks(cs, op, i);
  // Example: a nine-character operand gets the length report with LNK_COUNT 9, and no lookup
  // follows.
  if (op.size() > kMaxNameLen) {
    Report(cs, m.msgs.length, i, op);
    return 1;
  }
  const auto& prg = prgs[static_cast<size_t>(p)];
  const edit::LineRange r = edit::PrgLines<Model>(*pBasicData, p, edit::EndLine::Excluded);
  int64_t counted = prg.AbAdrAtStart;  // the narrow members count the address of each line
  // counted runs along the program's lines, END excluded. With AbAdrAtStart 100 and lines of 2 and
  // 1 words before the label's line, the narrow members jump to 103.
  for (size_t k = r.first; k < r.end; ++k) {
    auto& target = lines[k];
    if (target.LabelStr != op) {
      counted += target.word_kazu;
      continue;
    }
    // The program's own name stands on the START line: its start is the word after the START words.
    const bool own = static_cast<int>(k) == prg.StartLine;
    const int64_t adr = own ? int64_t{prg.AbAdrAtStart} + kStartWords : (m.wide ? int64_t{target.AbsAdr} : counted);
    // Only the first line whose label equals the operand is marked used and becomes the target.
    target.LabelUsed = 1;
    SetJump(start, static_cast<uint32_t>(adr));
    return 0;
  }
  // Reached only when no label of the program matched. programName is set for both narrow members,
  // so the dereference below finds a row.
  if (const int named = lookup::PrgNamed(prgs, op, -1); named >= 0) {
    auto& q = prgs[static_cast<size_t>(named)];
    if (!m.wide) {
      Report(cs, *m.msgs.programName, i, op);
      m.zenSpace(cs, op, i);
      return 1;
    }
    // A named program whose START line index lies outside the store falls through to the not-found
    // report.
    if (q.StartLine >= 0 && static_cast<size_t>(q.StartLine) < lines.size()) {
      auto& qStart = lines[static_cast<size_t>(q.StartLine)];
      qStart.LabelUsed = 1;
      q.Called = 1;
      SetJump(start, qStart.AbsAdr);
      return 0;
    }
  }
  Report(cs, m.msgs.notFound, i, op);
  m.zenSpace(cs, op, i);
  return 1;
}

}  // namespace

int CkStartAdrOperandWP(TCorrectScode& cs, int p, int line, int) { return CkStartAdrOperand<ModelWP>(cs, p, line, kStartWP); }
int CkStartAdrOperandNW(TCorrectScode& cs, int p, int line, int) { return CkStartAdrOperand<ModelNW>(cs, p, line, kStartNW); }
int CkStartAdrOperandAP(TCorrectScode& cs, int p, int line, int) { return CkStartAdrOperand<ModelAP>(cs, p, line, kStartAP); }
int CkStartAdrOperandNA(TCorrectScode& cs, int p, int line, int) { return CkStartAdrOperand<ModelNA>(cs, p, line, kStartNA); }

int CkStartAdrOperand(TCorrectScode& cs, int line, int) {
  TBasicData& b = *pBasicData;
  // A line outside the table gives 1 without a report.
  if (!names::IsRowN(line)) return 1;
  const std::string op = oprnd::Field<oprnd::ModelN>(cs, line, 1).Text();
  const std::string word = names::FieldText(cs.OpcodeChH[line], kOpcodeField);
  auto report = [&](const lexmsg::Message& msg) { Report(cs, msg, line, op, word); };
  if (op.empty()) {
    cs.first_word[line] = 0;
    cs.word_kazu[line] = 1;
    return 0;
  }
  // The first character must be a capital. Any other first character gets kTopN, the full-width
  // blank check and 1, with no further checks.
  if (!lex::IsCapital(op[0])) {
    report(start_oprnd::kTopN);
    AnalystZenKSpace20NA(cs, op, line);
    return 1;
  }
  if (lex::FirstNonAlnum(op) != std::string::npos) report(start_oprnd::kCharacter);
  if (op.size() > kMaxNameLen) {
    report(start_oprnd::kLengthN);
    return 1;
  }
  const int prg = b.CurPrgN;
  // A current program outside the table counts from base 0.
  const int64_t base = prg >= 0 && prg < kPrgTableN ? b.PrgBaseN[prg] : 0;
  const int first = cs.CurPrgStartLine < 0 ? 0 : cs.CurPrgStartLine;
  int64_t adr = base;
  // The step adds line k's word count before moving on, so adr is line k's address when its label
  // is compared. The scan also stops at a row that IsRowN refuses.
  for (int k = first; k < cs.CurPrgEndLine && names::IsRowN(k); adr += cs.word_kazu[k], ++k) {
    if (names::FieldText(cs.LabelChH[k], kLabelField) != op) continue;
    cs.LabelValue[k] = static_cast<int32_t>(adr);
    cs.LabelUsedN[k] = 1;
    cs.first_word[line] = static_cast<int32_t>(kJumpWord);
    // The program's own name stands on the START line: its start is the word after the START words.
    cs.second_word[line] = static_cast<int32_t>(k == first ? base + kStartWords : adr);
    cs.word_kazu[line] = kStartWords;
    return 0;
  }
  // Any program name in the file's table is refused here, as the narrow record members refuse it.
  for (int q = 0; q < b.PrgKazuInFile && q < kPrgTableN; ++q) {
    if (names::FieldText(b.PrgNameN[q], sizeof b.PrgNameN[q]) != op) continue;
    report(start_oprnd::kProgramNameN);
    AnalystZenKSpace20NA(cs, op, line);
    return 1;
  }
  report(start_oprnd::kNotFound);
  AnalystZenKSpace20NA(cs, op, line);
  return 1;
}
