#include "link/link_step_n.h"

#include <cstdint>
#include <string>

#include "common/basic_data.h"
#include "common/correct_scode.h"
#include "common/game_core.h"
#include "common/globals.h"
#include "data/dc_block_n.h"
#include "data/dc_charconst.h"
#include "data/dcds_n.h"
#include "data/loader_n.h"
#include "encode/dispatch.h"
#include "encode/op_words_n.h"
#include "link/labels.h"
#include "link/link_step_n_messages.h"
#include "link/prg_layout.h"
#include "link/second_pass_n.h"
#include "source/comments_cut.h"
#include "source/fields_split.h"
#include "source/literal_blanks_n.h"
#include "source/oprnd_split.h"

namespace {

// The programs of the tables, 0 to 6 (the pairing refuses more).
int PrgCount() {
  const int32_t m = pBasicData->PrgKazuInFile;
  return m < 0 ? 0 : (m > kMaxPrgN ? kMaxPrgN : m);
}

int ClampRow(int32_t row) { return row < 0 ? 0 : (row > kLineTableN ? kLineTableN : row); }

// Program p's tables, built again. This is the link's own order, not the stage loop's rows: the
// rows already hold every edit of the first assembly (the literal check's repairs included), so
// the text stages only run over them again, and no result or counter is tested here.
void AssembleAgain(TCorrectScode& cs, int p) {
  SelectProgramN(cs, p);
  StartEndCS(cs, p);
  edit30cN(cs, p);
  CutCommentChH(cs, p);
  Label35GN(cs, cs.CurPrgStartLine, cs.CurPrgEndLine);
  op30(cs, p);
  EditLiteralLineChH(cs, p);
  CopyOprndFieldChH(cs, p);
  SplitOprndFieldChH(cs, p);
  OpCk(cs, p);
  dcds10N(cs, p);
  dcds30N(cs, p);
  dcdsWordKazu40(cs, p);
  dcdsMemoryIn30(cs, p);
}

// Every label of program p (START line to END line) := its address at the base address.
void SetLabelValues(TCorrectScode& cs, int p) {
  int64_t adr = pBasicData->PrgBaseN[p];
  const int end = ClampRow(int64_t{cs.CurPrgEndLine} + 1);
  for (int i = ClampRow(cs.CurPrgStartLine); i < end; adr += cs.word_kazu[i], ++i) {
    const unsigned char c = static_cast<unsigned char>(cs.LabelChH[i][0]);
    if (c >= 'A' && c <= 'Z') cs.LabelValue[i] = static_cast<int32_t>(adr);
  }
}

}  // namespace

void SelectProgramN(TCorrectScode& cs, int p) {
  if (p < 0 || p >= kPrgTableN) return;
  TBasicData& b = *pBasicData;
  const int32_t start = cs.PrgStartLine[p];
  const int32_t end = cs.PrgEndLine[p];
  cs.CurPrgStartLine = start;
  cs.CurPrgDataLine = end;
  cs.CurPrgEndLine = end;
  b.StartLineN[p] = start;
  b.EndLineN[p] = end;
  b.CurPrgN = p;
  cs.CurPrg = p;
  ClearPrgTablesCS(cs);
}

int SetPrgBaseAdrN() {
  TBasicData& b = *pBasicData;
  const int m = PrgCount();
  for (int k = 0; k < m; ++k) b.PrgBaseN[k] = 0;
  b.PrgBaseN[0] = 0;
  for (int k = 1; k < m; ++k) b.PrgBaseN[k] = b.PrgBaseN[k - 1] + b.PrgSizeN[k - 1];
  const int last = m <= 1 ? 0 : m - 1;
  const int64_t total = int64_t{b.PrgBaseN[last]} + b.PrgSizeN[last];
  if (total <= kMaxMemoryN) return 0;
  lexmsg::Slots<char> slots(b, 0);
  slots.Set(MEM_TOTAL, std::to_string(total));
  lexmsg::Emit(b, link_n::kTooLarge, slots);
  return 1;
}

int StartProgramsN(TCorrectScode& cs) {
  cs.DcLineKazu = 0;
  cs.DsLineKazu = 0;
  return PrgCount();
}

int Link2(TGameCore& game) {
  TCorrectScode& cs = *pCorrectScode;
  const int m = StartProgramsN(cs);
  int r = 0;
  for (int p = 0; p < m; ++p) {
    AssembleAgain(cs, p);
    SetLabelValues(cs, p);
    AdrCk3(cs, p);
    r = SetMemory25(game, 0, p);
    if (r < 0) {
      lexmsg::Emit(game, link_n::kLinkerError, lexmsg::Slots<char>(game, 0));
      return r;
    }
  }
  return r;
}
