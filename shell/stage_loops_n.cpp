// The rows of the char-array loop. Every stage takes the checker and program p; a row whose
// result is tested keeps it, and the loop returns the last kept result.
#include <iterator>

#include "comet2/tcomet2.h"
#include "common/basic_data.h"
#include "common/correct_scode.h"
#include "common/globals.h"
#include "data/dc_block_n.h"
#include "data/dc_charconst.h"
#include "data/dcds_n.h"
#include "data/literal_check.h"
#include "data/mem_limits.h"
#include "encode/dispatch.h"
#include "encode/op_words_n.h"
#include "link/labels.h"
#include "link/link_step_n.h"
#include "link/prg_layout.h"
#include "link/second_pass_n.h"
#include "shell/game.h"
#include "shell/stage_loops.h"
#include "source/comments_cut.h"
#include "source/fields_split.h"
#include "source/literal_blanks_n.h"
#include "source/oprnd_split.h"

namespace stages {

namespace {

TCorrectScode& CS() { return *pCorrectScode; }

// A stage of the checker and program p whose result the row reads.
template <int (*Stage)(TCorrectScode&, int)>
int Kept(TGame&, int p) {
  return Stage(CS(), p);
}
// A stage run for its effect only.
template <int (*Stage)(TCorrectScode&, int)>
int Effect(TGame&, int p) {
  Stage(CS(), p);
  return 0;
}

int LabelsN(TGame&, int) {
  Label35GN(CS(), CS().CurPrgStartLine, CS().CurPrgEndLine);
  return 0;
}

// Program p alone at address 0; the words laid are its size.
int LoadN(TGame& game, int) {
  game.InitialSetMemory(CS());
  TBasicData& b = *pBasicData;
  if (b.CurPrgN >= 0 && b.CurPrgN < kPrgTableN) b.PrgSizeN[b.CurPrgN] = pComet2->ReservedEnd;
  return 0;
}

const Row kN[] = {
    {kNStartEnd, kNonZero, Kept<StartEndCS>, true},
    {kNLabels, kNone, LabelsN},
    {kNOpWords, kNonZero | kSum, Kept<op30>, true},
    {kNLiteralSigns, kNone, Effect<edit30cN>},
    {kNComments, kNone, Effect<CutCommentChH>},
    {kNLiterals, kNone, Effect<CkLiteralN>},
    {kNLiteralLines, kNone, Effect<EditLiteralLineChH>},
    {kNOprndField, kNone, Effect<CopyOprndFieldChH>},
    {kNOprndSplit, kNone, Effect<SplitOprndFieldChH>},
    {kNEncoders, kSum, Effect<OpCk>},
    {kNDcDsLines, kNonZero, Kept<dcds10N>, true},
    {kNDcDsOprnds, kNonZero, Kept<dcds30N>, true},
    {kNDcDsWords, kSum, Effect<dcdsWordKazu40>},
    {kNDcDsMemory, kSum, Effect<dcdsMemoryIn30>},
    {kNSecondPass, kPositive, Kept<AdrCk3>, true},
    {kNMaxMemory, kPositive, Kept<CkMaxMemory>, true},
    {kNLoad, kNone, LoadN},
};

}  // namespace

Table RowsN() { return {kN, std::size(kN), false}; }

void SetUpProgramN(TGame& game, int p) {
  SelectProgramN(CS(), p);
  game.ErrorKazu = game.WarningKazu = game.NoteKazu = game.MemoKazu = 0;
}

}  // namespace stages
