#include "lexcheck/next_oprnd.h"

#include <string>

#include "common/correct_scode.h"
#include "common/globals.h"
#include "common/text_model.h"
#include "lexcheck/next_oprnd_messages.h"
#include "lexcheck/oprnd_fields.h"
#include "source/edit_common.h"
#include "source/opword_table.h"

namespace {

// Operand n of a marked line must end with a comma exactly when operand n+1 is there. The
// operands are the record's operand texts.
template <class Model>
int NextOprndComma(TCorrectScode& cs, int i, int n) {
  using Char = typename Model::Char;
  const auto* line = oprnd::LineAt<Model>(i);
  if (line == nullptr || n < 1 || n > 4) return 0;
  const typename Model::Text& t = line->OprndStrP[n - 1];
  const bool comma = !t.empty() && t.back() == Char(',');
  const bool next = !line->OprndStrP[n].empty();
  if (comma == next) return 0;
  lexmsg::Slots<Char> slots(cs, i);
  slots.Set(MSG_NR, IntToText<Char>(n)).Set(MSG_NR_NEXT, IntToText<Char>(n + 1));
  lexmsg::Emit(cs, next ? lexmsg::kNextCommaMissing : lexmsg::kNextOprndMissing, slots);
  return -1;
}

// The lines of program k that carry the mark, by the group of their instruction word.
template <class Model>
int CommaStage(int k, int (*check)(TCorrectScode&, int, int)) {
  auto& lines = Model::Lines();
  const edit::LineRange r = edit::PrgLines<Model>(*pBasicData, k, edit::EndLine::Excluded);
  for (size_t i = r.first; i < r.end; ++i) {
    const auto& line = lines[i];
    if (line.OpStr.empty() || line.CommaStageMark == 0) continue;
    const OpKind kind = OpKindOf(line.OpStr);
    const int index = static_cast<int>(i);
    if (kind == OpKind::GrAdr) {
      if (check(*pCorrectScode, index, 2) < 0) return -1;
    } else if (kind == OpKind::Jump || kind == OpKind::CallPushSvc) {
      if (check(*pCorrectScode, index, 1) < 0) return -2;
    }
  }
  return 0;
}

}  // namespace

int CkNextOprndAriWithCommaAP_CS(int, int k) { return CommaStage<ModelAP>(k, CkNextOprndAriWithCommaAP); }
int CkNextOprndAriWithCommaWP_CS(int, int k) { return CommaStage<ModelWP>(k, CkNextOprndAriWithCommaWP); }

int CkNextOprndAriWithCommaAP(TCorrectScode& cs, int i, int n) { return NextOprndComma<ModelAP>(cs, i, n); }
int CkNextOprndAriWithCommaWP(TCorrectScode& cs, int i, int n) { return NextOprndComma<ModelWP>(cs, i, n); }
