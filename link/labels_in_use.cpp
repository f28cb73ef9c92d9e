/*
 * Reports labels whose referenced mark is still 0. The record members walk each program's lines
 * and test LabelUsed; the char-array member walks every row of the checker's slots and tests
 * LabelUsedN. Each report is a note whose head is built with Severity::Note and emitted on the
 * object that holds the lines.
 */
#include "link/labels_in_use.h"

#include <cstdint>
#include <string>

#include "common/basic_data.h"
#include "common/correct_scode.h"
#include "common/globals.h"
#include "common/text_model.h"
#include "lexcheck/char_class.h"
#include "link/labels_messages.h"
#include "link/name_rules.h"

namespace {

template <class CharT>
void ReportUnused(TCommonText& obj, const lexmsg::Message& msg, int32_t line, const std::basic_string<CharT>& label) {
  lexmsg::Slots<CharT> s = names::SlotsOf(obj, line, label);
  s.Set(LNK_NHEAD, ReportHead<CharT>(obj, Severity::Note, line));
  lexmsg::Emit(obj, msg, s);
}

template <class Model>
int CkLabelInUseBD(const lexmsg::Message& msg) {
  TBasicData& b = *pBasicData;
  auto& lines = Model::Lines(b);
  for (const auto& prg : Model::Prgs(b)) {
    // Starting one after StartLine leaves out the START line's program-name label; EndLine itself
    // is excluded.
    for (int64_t i = int64_t{prg.StartLine} + 1; i < prg.EndLine && i < static_cast<int64_t>(lines.size()); ++i) {
      if (i < 0) continue;
      const auto& line = lines[static_cast<size_t>(i)];
      if (!line.LabelStr.empty() && line.LabelUsed == 0) ReportUnused(b, msg, static_cast<int32_t>(i), line.LabelStr);
    }
  }
  return 0;
}

}  // namespace

int CkLabelInUseNWBD() { return CkLabelInUseBD<ModelNW>(labels::kUnusedW); }
int CkLabelInUseNABD() { return CkLabelInUseBD<ModelNA>(labels::kUnusedNarrow); }

int CkLabelInUse() {
  TCorrectScode& cs = *pCorrectScode;
  for (int i = 0; i < kMaxLineN; ++i) {
    if (!lex::IsCapital(cs.LabelChH[i][0]) || cs.LabelUsedN[i] != 0) continue;
    ReportUnused(cs, labels::kUnusedNarrow, i, names::FieldText(cs.LabelChH[i], kLabelField));
  }
  return 0;
}
