/*
 * Runs the label stage in three storage forms: wide records, narrow records and the checker's
 * char-array slots. The record members cut each line's label into LabelStr and report a label
 * alone; the char-array member cuts into the slots. All hand the labels, in line order, to
 * CheckLabels, whose four loops are passes 2 to 5, then run their form's duplicate check;
 * LabelMember holds what differs per form.
 */
#include "link/labels.h"

#include <cstdint>
#include <string>
#include <vector>

#include "common/basic_data.h"
#include "common/correct_scode.h"
#include "common/globals.h"
#include "common/text_model.h"
#include "lexcheck/char_class.h"
#include "lexcheck/zen_check.h"
#include "link/labels_double.h"
#include "link/labels_messages.h"
#include "link/name_rules.h"

namespace {

template <class CharT>
struct LabelAt {
  int line;
  std::basic_string<CharT> label;  // whole, as written
};

// What sets the members apart in passes 2 to 5.
template <class CharT>
struct LabelMember {
  using Text = std::basic_string<CharT>;
  bool (*nonAlnum)(const Text&);                      // pass 3 finds a character
  void (*zenSpace)(TCorrectScode&, const Text&, int);  // the full-width blank check after L3
  bool (*reserved)(const TCorrectScode&, const Text&);
  const labels::Msgs& msgs;
};

// The wide class check gives a 0-based index where 0 also means "none": a label whose only
// offending character stands first draws no L3 (L2 has reported it).
const LabelMember<wchar_t> kLabelW = {
    [](const std::wstring& s) { return CkMoziAlnumNW(s) > 0; },
    [](TCorrectScode& cs, const std::wstring& s, int line) { AnalystZenKSpace20NW(cs, s, line); },
    [](const TCorrectScode& cs, const std::wstring& s) { return names::IsRegisterName(cs, s); },
    labels::kWide,
};
const LabelMember<char> kLabelA = {
    [](const std::string& s) { return CkMoziAlnumNA(s) > 0; },
    [](TCorrectScode& cs, const std::string& s, int line) { AnalystZenKSpace20NA(cs, s, line); },
    [](const TCorrectScode& cs, const std::string& s) { return names::IsRegisterName(cs, s); },
    labels::kNarrow,
};
const LabelMember<char> kLabelN = {
    [](const std::string& s) { return CkMoziAlnumNA(s) > 0; },
    [](TCorrectScode& cs, const std::string& s, int line) { AnalystZenKSpace20(cs, s.c_str(), line); },
    [](const TCorrectScode& cs, const std::string& s) { return names::IsRegisterNameN(cs, s); },
    labels::kCharArray,
};

template <class CharT>
void Report(TCommonText& obj, const lexmsg::Message& msg, const LabelAt<CharT>& l, int32_t maxLen) {
  // obj is the checker in passes 2 to 5 and the source-data object for L1; e.g. a 10-character
  // label with limit 8 gives LNK_COUNT 10 and LNK_MAXLEN 8.
  lexmsg::Slots<CharT> s = names::SlotsOf(obj, l.line, l.label);
  s.Set(LNK_COUNT, IntToText<CharT>(static_cast<int32_t>(l.label.size()))).Set(LNK_MAXLEN, IntToText<CharT>(maxLen));
  lexmsg::Emit(obj, msg, s);
}

// Passes 2 to 5 over the labels of the program, in line order.
template <class CharT>
void CheckLabels(TCorrectScode& cs, const std::vector<LabelAt<CharT>>& labels, const LabelMember<CharT>& m) {
  const int32_t maxLen = cs.MaxLabelLength;
  // Each pass walks all labels before the next one starts, so the reports come grouped by kind,
  // not by line.
  for (const LabelAt<CharT>& l : labels) {
    if (!lex::IsCapital(l.label[0])) Report(cs, m.msgs.first, l, maxLen);
  }
  for (const LabelAt<CharT>& l : labels) {
    // Only the first label with an offending character draws L3 and the full-width blank check;
    // later ones are not reported by this pass.
    if (!m.nonAlnum(l.label)) continue;
    Report(cs, m.msgs.character, l, maxLen);
    m.zenSpace(cs, l.label, l.line);
    break;
  }
  for (const LabelAt<CharT>& l : labels) {
    // Length is in code units, so in a narrow label each two-byte CP932 character counts twice.
    if (static_cast<int64_t>(l.label.size()) > maxLen) Report(cs, m.msgs.length, l, maxLen);
  }
  for (const LabelAt<CharT>& l : labels) {
    if (m.reserved(cs, l.label)) Report(cs, m.msgs.reserved, l, maxLen);
  }
}

// Pass 1 of the record members: the label field of every line; a text that is all label is
// reported (in the source-data object's language, counted on the checker).
template <class Model>
std::vector<LabelAt<typename Model::Char>> CutLabels(TCorrectScode& cs, int first, int last, const labels::Msgs& msgs) {
  auto& lines = Model::Lines();
  std::vector<LabelAt<typename Model::Char>> found;
  for (int64_t i = first < 0 ? 0 : first; i <= last && i < static_cast<int64_t>(lines.size()); ++i) {
    auto& line = lines[static_cast<size_t>(i)];
    // LabelStr is rewritten for every line in range, so a line without a label keeps no label of
    // an earlier run for the duplicate and unreferenced checks.
    line.LabelStr = names::LabelOf(line.WorkStr);
    if (line.LabelStr.empty()) continue;
    found.push_back({static_cast<int>(i), line.LabelStr});
    if (line.LabelStr.size() == line.WorkStr.size()) {
      // kAlone is not counted where it is emitted, on the source-data object, so the error is
      // counted on the checker here.
      Report(*pBasicData, msgs.alone, found.back(), cs.MaxLabelLength);
      cs.Count(Severity::Error);
    }
  }
  return found;
}

template <class Model>
int Label35(TCorrectScode& cs, int first, int last, const LabelMember<typename Model::Char>& m,
            int (*ckDouble)(TCorrectScode&, int, int)) {
  CheckLabels(cs, CutLabels<Model>(cs, first, last, m.msgs), m);
  ckDouble(cs, first, last);
  return 0;
}

}  // namespace

int Label35GNWCS(TCorrectScode& cs, int first, int last) {
  return Label35<ModelNW>(cs, first, last, kLabelW, CkLabelDoubleNWCS);
}
int Label35GNACS(TCorrectScode& cs, int first, int last) {
  return Label35<ModelNA>(cs, first, last, kLabelA, CkLabelDoubleNACS);
}

int Label35GN(TCorrectScode& cs, int first, int last) {
  std::vector<LabelAt<char>> found;
  for (int i = first < 0 ? 0 : first; i <= last && names::IsRowN(i); ++i) {
    char* slot = cs.LabelChH[i];
    const std::string text = names::FieldText(pBasicData->SrcLineChH[i], kLineTextN);
    // An empty or single-blank line gets an empty slot and no words; a line beginning with a blank
    // or TAB has no label and gets " ", which the duplicate and unreferenced checks take as none.
    if (text.empty() || (text.size() == 1 && IsBlankOrTab(text[0]))) {
      slot[0] = '\0';
      cs.word_kazu[i] = 0;
    } else if (IsBlankOrTab(text[0])) {
      names::CopyBounded(slot, kLabelField, " ");
    } else {
      found.push_back({i, names::LabelOf(text)});
      // The slot may cut the label to kLabelField, but found keeps it whole, so L4 sees its full
      // length.
      names::CopyBounded(slot, kLabelField, found.back().label);
    }
  }
  // last + 1 is taken in 64 bits, and the end mark is written only when that row exists.
  const int64_t mark = int64_t{last} + 1;
  if (names::IsRowN(mark)) names::CopyBounded(cs.LabelChH[mark], kLabelField, "\xFF");
  CheckLabels(cs, found, kLabelN);
  CkLabelDoubleGN(cs, first, last);
  return 0;
}

void ClearLabelTablesN(TCorrectScode& cs) {
  for (int i = 0; i < kLineTableN; ++i) {
    cs.LabelChH[i][0] = '\0';
    cs.LabelValue[i] = -99;
    cs.LabelUsedN[i] = 0;
  }
}
