/*
 * Checks the label on each program's START line as a program name. CkPrgName serves the wide and
 * narrow record models: its NameMember supplies the full-width-blank check, the character
 * positions and how an accepted name is stored. CkPrgNameN works on the char-array tables and also
 * seeds the label tables. The checks run in a fixed order and stop at the first failure, with
 * results from -1 (no label) to -5 (a register name). The result is 0 for a name that passed, and
 * also for a program or line that does not exist.
 */
#include "link/prg_names.h"

#include <string>

#include "common/basic_data.h"
#include "common/correct_scode.h"
#include "common/globals.h"
#include "common/text_model.h"
#include "common/text_utils.h"
#include "lexcheck/char_class.h"
#include "lexcheck/zen_check.h"
#include "link/labels.h"
#include "link/name_rules.h"
#include "link/prg_names_messages.h"

namespace {

// What sets the wide member apart from the narrow one.
template <class CharT>
struct NameMember {
  using Text = std::basic_string<CharT>;
  int (*zenSpace)(TCorrectScode&, const Text&, int);  // not 0: a full-width blank was reported
  int (*nonAlnumPos)(const Text&);                     // 1-based; 0 none
  int (*smallPos)(const Text&);                        // 1-based; 0 none
  Text (*stored)(const Text&);                         // the name as it is stored
  const prg_names::Msgs& msgs;
};

// The wide class checks give a 0-based index where 0 also means "none"; a name begins with a
// capital letter by then, so 0 is always "none".
int OneBasedW(int index) { return index > 0 ? index + 1 : 0; }

const NameMember<wchar_t> kNameW = {
    AnalystZenKSpace20NW,
    [](const std::wstring& s) { return OneBasedW(CkMoziAlnumNW(s)); },
    [](const std::wstring& s) { return OneBasedW(CkMoziLowerNW(s)); },
    [](const std::wstring& s) { return TrimBlankW(s); },
    prg_names::kWide,
};
const NameMember<char> kNameA = {
    [](TCorrectScode& cs, const std::string& s, int line) { return AnalystZenKSpace20(cs, s.c_str(), line); },
    CkMoziAlnumNA,
    CkMoziLowerNA,
    [](const std::string& s) { return s; },
    prg_names::kNarrow,
};

template <class Model>
int CkPrgName(TCorrectScode& cs, int k, const NameMember<typename Model::Char>& m) {
  using Text = typename Model::Text;
  auto& prgs = Model::Prgs();
  auto& lines = Model::Lines();
  if (k < 0 || static_cast<size_t>(k) >= prgs.size()) return 0;
  const int line = prgs[k].StartLine;
  if (line < 0 || static_cast<size_t>(line) >= lines.size()) return 0;
  const Text& text = lines[line].WorkStr;
  const Text label = names::LabelOf(text);
  auto report = [&](const lexmsg::Message& msg, int pos) {
    lexmsg::Slots<typename Model::Char> s = names::SlotsOf(cs, line, label);
    s.Set(MSG_POS, IntToText<typename Model::Char>(pos)).Set(LNK_COUNT, IntToText<typename Model::Char>(static_cast<int32_t>(label.size())));
    // filedPos turns the 1-based position back into a 0-based one for the filed record; a position
    // of 0 stays 0.
    s.filedPos = pos > 0 ? pos - 1 : 0;
    lexmsg::Emit(cs, msg, s);
  };
  if (label.empty()) {
    report(m.msgs.missing, 0);
    return -1;
  }
  // A full-width blank counts one more error but does not stop the checks that follow.
  if (m.zenSpace(cs, label, line) != 0) cs.Count(Severity::Error);
  if (!lex::IsCapital(label[0])) {
    report(m.msgs.firstLetter, 0);
    return -2;
  }
  // The small-letter position is reported only after a non-alphanumeric character was found, under
  // the same result -3.
  if (const int p = m.nonAlnumPos(label)) {
    report(m.msgs.character, p);
    if (const int q = m.smallPos(label)) report(m.msgs.small, q);
    return -3;
  }
  // The limit is 8 characters: a 9-character name fails here.
  if (label.size() > 8) {
    report(m.msgs.length, 0);
    return -4;
  }
  if (names::IsRegisterName(cs, label)) {
    report(m.msgs.reg, 0);
    return -5;
  }
  // A name is stored only after it passed every check, and the START line's LabelStr is set to the
  // same text.
  prgs[k].PrgName = m.stored(label);
  lines[line].LabelStr = prgs[k].PrgName;
  return 0;
}

}  // namespace

int CkPrgNameNWCS(TCorrectScode& cs, int k) { return CkPrgName<ModelNW>(cs, k, kNameW); }
int CkPrgNameNACS(TCorrectScode& cs, int k) { return CkPrgName<ModelNA>(cs, k, kNameA); }

int CkPrgNameN(TCorrectScode& cs, int k) {
  TBasicData& b = *pBasicData;
  if (k < 0 || k >= kPrgTableN) return 0;
  const int line = b.StartLineN[k];
  if (!names::IsRowN(line)) return 0;
  // Only program 0 calls ClearLabelTablesN, and it does so before its own entries are set below.
  if (k == 0) ClearLabelTablesN(cs);
  // The START line's label value is the program's base address; only the first program's name is
  // marked used.
  cs.LabelValue[line] = b.PrgBaseN[k];
  if (k == 0) cs.LabelUsedN[line] = 1;
  const prg_names::Msgs& msgs = prg_names::kCharArray;
  const std::string text = names::FieldText(b.SrcLineChH[line], kLineTextN);
  // The label runs to the first blank; a TAB stays in it.
  const std::string label = text.substr(0, text.find(' '));
  auto report = [&](const lexmsg::Message& msg, size_t count) {
    lexmsg::Slots<char> s = names::SlotsOf(cs, line, label);
    s.Set(LNK_COUNT, IntToText<char>(static_cast<int32_t>(count)));
    lexmsg::Emit(cs, msg, s);
  };
  // The name is stored after this blank test but before the tests below. A name rejected for its
  // first letter, a character or its length still lands in PrgNameN, cut to fit the field.
  if (!text.empty() && text[0] == ' ') {
    report(msgs.missing, 0);
    return -1;
  }
  names::CopyBounded(b.PrgNameN[k], sizeof b.PrgNameN[k], label);
  b.PrgNameLineN[k] = line;
  // A label beginning with a TAB skips the capital-letter test here.
  if (!label.empty() && !lex::IsCapital(label[0]) && label[0] != '\t') {
    report(msgs.firstLetter, 0);
    return -2;
  }
  if (lex::FirstNonAlnum(label) != std::string::npos) {
    report(msgs.character, 0);
    AnalystZenKSpace20(cs, label.c_str(), line);
    if (CkMoziLowerChH(label.c_str()) > 0) report(msgs.small, 0);
    return -3;
  }
  // Only capitals and digits are left: the label's length is its count.
  if (label.size() >= 9) {
    report(msgs.length, label.size());
    return -4;
  }
  if (names::IsRegisterNameN(cs, label)) {
    report(msgs.reg, 0);
    return -5;
  }
  return 0;
}
