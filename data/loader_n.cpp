#include "data/loader_n.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "comet2/tcomet2.h"
#include "common/basic_data.h"
#include "common/correct_scode.h"
#include "common/game_core.h"
#include "common/globals.h"
#include "data/loader_n_messages.h"
#include "data/mem_limits.h"
#include "source/edit_common.h"

namespace {

int ClampRow(int32_t row) { return row < 0 ? 0 : (row > kLineTableN ? kLineTableN : row); }

void ResetRegisters(Tcomet2& m) {
  std::fill(std::begin(m.GR), std::end(m.GR), 0);
  m.PR = 0;
  m.Fovf = m.Fsign = m.Fzero = 0;
  m.SP = kEmptyStack;
}

// The current address of the laid words; cells outside memory are never written.
class Layer {
 public:
  explicit Layer(int64_t start) : a_(start) {}
  int64_t At() const { return a_; }
  void Put(int32_t word) {
    if (a_ >= 0 && a_ < kMemoryWords) pComet2->Memory[a_] = word;
    ++a_;
  }
  // Entries 0 .. n - 1 of a pool of `size` entries (0 past its end).
  void PutPool(const int32_t* pool, int32_t size, int32_t n) {
    for (int32_t t = 0; t < n; ++t) Put(t < size ? pool[t] : 0);
  }
  // The word after the image, not counted.
  void PutEndMark() {
    if (a_ >= 0 && a_ < kMemoryWords) pComet2->Memory[a_] = 0;
  }

 private:
  int64_t a_;
};

// The code part of the current program (its START line up to its first DC or DS line): the macro
// words of IN, OUT, RPUSH and RPOP in line order, else the line's one or two words. onWord(x, i)
// learns that line i put a word at address x.
template <class OnWord>
void LayCode(TCorrectScode& cs, Layer& a, const lexmsg::Message& unknown, OnWord onWord) {
  cs.MacroWordCursor = 0;
  const int end = ClampRow(cs.CurPrgDataLine);
  for (int i = ClampRow(cs.CurPrgStartLine); i < end; ++i) {
    const std::string op(cs.OpcodeChH[i], strnlen(cs.OpcodeChH[i], kOpcodeField));
    int macro = 0;
    if (edit::IsAnyWord(op, {"IN", "OUT"})) macro = 12;
    else if (edit::IsWord(op, "RPUSH")) macro = 14;
    else if (edit::IsWord(op, "RPOP")) macro = 7;
    for (int t = 0; t < macro; ++t, ++cs.MacroWordCursor) {
      const int32_t c = cs.MacroWordCursor;
      onWord(a.At(), i);
      a.Put(c >= 0 && c < kMacroWordN ? cs.MacroWords[c] : 0);
    }
    if (macro != 0) continue;
    const int32_t w = cs.word_kazu[i];
    if (w == 1 || w == 2) {
      onWord(a.At(), i);
      a.Put(cs.Get_first_word(i));
    }
    if (w == 2) {
      onWord(a.At(), i);
      a.Put(cs.second_word[i]);
    }
    if (w < 0 || w > 2) lexmsg::Emit(cs, unknown, lexmsg::Slots<char>(cs, i));
  }
}

// The image end after a laid program, and the report of an image that reaches past the machine.
// A program that fills the machine exactly still gives its true end.
void SetImageEnd(TGameCore& game, int64_t a) {
  if (a <= kMaxMemoryN) pComet2->ReservedEnd = static_cast<int32_t>(a);
  if (a >= kMaxMemoryN) lexmsg::Emit(game, loader_n::kPastMachine, lexmsg::Slots<char>(game, 0));
}

void MapLine(int64_t x, int i) {
  if (x >= 0 && x < kMaxMemoryN) pBasicData->AdrLineN[x] = i;
}

// A pool does not fit: the program needs `need` words of the machine. Reported about the
// program's first DC or DS line; the result is the (negative) room that is left.
int PoolTooLarge(TGameCore& game, TCorrectScode& cs, int64_t need, const char* id, const char* getter, int where) {
  lexmsg::Emit(game, loader_n::kPoolHead, lexmsg::Slots<char>(game, 0));
  CkMaxMemoryWords(cs, need, ClampRow(cs.CurPrgDataLine));
  lexmsg::Slots<char> slots(game, 0);
  slots.Set(LOADN_ID, id).Set(LOADN_WHERE, SrcPosMsgStrA(__FILE__, where, getter));
  lexmsg::Emit(game, loader_n::kPoolTail, slots);
  return static_cast<int>(kMaxMemoryN - need);
}

}  // namespace

int TGameCore::InitialSetMemory(TCorrectScode& cs) {
  ResetRegisters(*pComet2);
  Layer a(0);
  LayCode(cs, a, loader_n::kUnknownInitial, [](int64_t, int) {});
  a.PutPool(cs.DcDsPool, kMaxMemoryDCDS, cs.Get_max_rl_memory_d());
  a.PutPool(cs.LiteralPool, kMaxMemoryLiteral, cs.Get_max_rl_memory_l());
  a.PutEndMark();
  SetImageEnd(*this, a.At());
  return 0;
}

int SetMemory25(TGameCore& game, int, int p) {
  if (p < 0 || p >= kPrgTableN) return 0;
  TBasicData& b = *pBasicData;
  TCorrectScode& cs = *pCorrectScode;
  cs.CurPrgStartLine = b.StartLineN[p];
  cs.CurPrgEndLine = b.EndLineN[p];
  const int64_t base = b.PrgBaseN[p];
  if (p == 0) std::fill(pComet2->Memory, pComet2->Memory + kMaxMemoryN, 0);
  ResetRegisters(*pComet2);
  Layer a(base);
  LayCode(cs, a, loader_n::kUnknownLink, MapLine);
  // The DC/DS lines at the addresses their data take in the pool.
  int64_t x = a.At();
  for (int i = ClampRow(cs.CurPrgDataLine); i < ClampRow(cs.CurPrgEndLine); ++i) {
    for (int32_t t = 0; t < cs.word_kazu[i] && x < kMaxMemoryN; ++t) MapLine(x++, i);
    if (x >= kMaxMemoryN) break;
  }
  const int32_t dcds = cs.Get_max_rl_memory_d();
  if (a.At() + dcds > kMaxMemoryN) {
    return PoolTooLarge(game, cs, a.At() + dcds, "785E3A85", "u+cs->Get_max_rl_memory_d()", __LINE__);
  }
  a.PutPool(cs.DcDsPool, kMaxMemoryDCDS, dcds);
  const int32_t literals = cs.Get_max_rl_memory_l();
  if (a.At() + literals > kMaxMemoryN) {
    return PoolTooLarge(game, cs, a.At() + literals, "729E3A74", "u+cs->Get_max_rl_memory_l()", __LINE__);
  }
  a.PutPool(cs.LiteralPool, kMaxMemoryLiteral, literals);
  a.PutEndMark();
  SetImageEnd(game, a.At());
  return 0;
}
