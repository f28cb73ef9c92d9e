#include "lexcheck/next_oprnd.h"

#include <string>
#include <vector>

#include "common/correct_scode.h"
#include "common/globals.h"
#include "common/msg_list.h"
#include "common/text_model.h"
#include "lexcheck/oprnd_messages.h"
#include "source/edit_common.h"
#include "source/opword_table.h"

namespace {

enum NextMsg { kCommaMissing, kNextMissing, kNextMsgCount };

const edit::TextRow<1> kNextMsgs[kNextMsgCount] = {
    {{DUAL(MSG_NR "番目と" MSG_NR_NEXT "番目の" "オペランドの間にコンマが必要です。")},
     {DUAL("A comma is expected between two operands.")}},
    {{DUAL(MSG_NR "番目のオペランドの後にコンマがあるのに" "次のオペランドが無い。")},
     {DUAL("The nextnoperand is expected at the right side of the comma." MSG_LINE "Or no comma is needed.")}},
};

// Operand n of a marked line must end with a comma exactly when operand n+1 is there. The
// operands are the record's operand texts.
template <class Model>
int NextOprndComma(TCorrectScode& cs, int i, int n) {
  using Char = typename Model::Char;
  auto& lines = Model::Lines();
  if (i < 0 || static_cast<size_t>(i) >= lines.size() || n < 1 || n > 4) return 0;
  const auto& line = lines[static_cast<size_t>(i)];
  const typename Model::Text& t = line.OprndStrP[n - 1];
  const bool comma = !t.empty() && t.back() == Char(',');
  const bool next = !line.OprndStrP[n].empty();
  if (comma == next) return 0;
  lexmsg::Slots<Char> slots(cs, i);
  slots.Set(MSG_NR, IntToText<Char>(n)).Set(MSG_NR_NEXT, IntToText<Char>(n + 1));
  const edit::TextRow<1>& row = kNextMsgs[next ? kCommaMissing : kNextMissing];
  const auto textLines = lexmsg::FillSlots(row.Piece<Char>(cs, 0).c_str(), slots);
  lexmsg::Print(ReportHead<Char>(cs, Severity::Error, i), textLines);
  if constexpr (Model::kWide) CollectMsgW(kKindError, i, edit::LangOf(cs), L"", textLines);
  cs.Count(Severity::Error);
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
