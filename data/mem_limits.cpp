/*
 * Measures assembled programs against memory. For the record pipelines it sums every program's
 * word count against the 65035 words below the stack area. For the char-array machine it counts
 * one program's code words, giving macro lines their fixed expansion sizes, then checks its two
 * pools and finally the whole against the machine. Each failed check emits one report through
 * lexmsg::Emit and returns a code. CkMaxMemory hands its last test to CkMaxMemoryWords, which the
 * char-array loader also calls directly.
 */
#include "data/mem_limits.h"

#include <cstring>
#include <string>
#include <vector>

#include "common/basic_data.h"
#include "common/correct_scode.h"
#include "common/globals.h"
#include "data/mem_limits_messages.h"
#include "source/edit_common.h"

namespace {

// One past the largest 16-bit address. A total of exactly 65536 counts as too wide in
// CkMaxMrySize, but only as above the machine (2) in CkMaxMemoryWords.
inline constexpr int64_t kAllWords = 65536;

template <class CharT>
std::basic_string<CharT> Number(int64_t n) {
  const std::string digits = std::to_string(n);
  return std::basic_string<CharT>(digits.begin(), digits.end());
}

// The sum of all programs, reported in English on the wide console and filed with the English
// severity word, whatever the language.
template <class Prg>
int CkMaxMrySize(const std::vector<Prg>& prgs, const lexmsg::Message& tooWide) {
  int64_t total = 0;
  for (const Prg& prg : prgs) total += prg.WordKazu;
  if (total <= kMaxImageWords) return 0;
  // For example, 65100 words give the stack-area report and -2, while 65536 or more give the
  // word-width report and -1.
  const bool wide = total >= kAllWords;
  TBasicData& b = *pBasicData;
  TCommonText english(b);
  english.Lang = 1;
  lexmsg::Slots<wchar_t> slots(english, 0);
  slots.Set(MEM_TOTAL, Number<wchar_t>(total));
  lexmsg::Emit(english, b, wide ? tooWide : mem_limits::kStackArea, slots);
  return wide ? -1 : -2;
}

}  // namespace

int CkMaxMrySizeNW() { return CkMaxMrySize(pBasicData->vecPrgW, mem_limits::kWordWidthNW); }
int CkMaxMrySizeNA() { return CkMaxMrySize(pBasicData->vecPrgA, mem_limits::kWordWidthNA); }

int CkMaxMemory(TCorrectScode& cs, int p) {
  const edit::RowRange rows = edit::PrgRowsN(cs, p);
  int64_t code = 0;
  for (int i = rows.start; i < rows.data; ++i) {
    const std::string op(cs.OpcodeChH[i], strnlen(cs.OpcodeChH[i], kOpcodeField));
    const int32_t w = cs.word_kazu[i];
    if (edit::IsAnyWord(op, {"IN", "OUT"})) code += 12;
    else if (edit::IsWord(op, "RPUSH")) code += 14;
    else if (edit::IsWord(op, "RPOP")) code += 7;
    else if (w >= 0 && w <= 2) code += w;
    else lexmsg::Emit(cs, mem_limits::kUnknownLine, lexmsg::Slots<char>(cs, i));
  }
  // Prints how many words the pool has beyond its limit and returns the pool's own size: 3600
  // DC/DS words against 3500 print 100 and return 3600.
  auto pool = [&cs](const lexmsg::Message& m, int32_t size, int32_t limit, int where) {
    lexmsg::Slots<char> slots(cs, 0);
    slots.Set(MEM_EXCESS, Number<char>(int64_t{size} - limit)).Set(MEM_WHERE, SrcPosMsgStrA(__FILE__, where, ""));
    lexmsg::Emit(cs, m, slots);
    return size;
  };
  if (cs.max_rl_memory_d > kMaxMemoryDCDS) return pool(mem_limits::kPoolDcDs, cs.max_rl_memory_d, kMaxMemoryDCDS, __LINE__);
  if (cs.max_rl_memory_l > kMaxMemoryLiteral) {
    return pool(mem_limits::kPoolLiteral, cs.max_rl_memory_l, kMaxMemoryLiteral, __LINE__);
  }
  // Reached only when both pools fit. For example, 200 code words with pools of 3100 and 250 need
  // 3550 words and give 2.
  const int r = CkMaxMemoryWords(cs, code + cs.max_rl_memory_d + cs.max_rl_memory_l, rows.data);
  return r > 0 ? r : 0;
}

int CkMaxMemoryWords(TCorrectScode& cs, int64_t total, int i) {
  int r = 0;
  // The 16-bit test comes first, so 70000 words draw the 16-bit report (1) rather than the
  // machine-size one (2).
  if (total > kAllWords) r = 1;
  else if (total > kMaxMemoryN) r = 2;
  if (r == 0) return 0;
  lexmsg::Slots<char> slots(cs, i);
  slots.Set(MEM_TOTAL, Number<char>(total));
  lexmsg::Emit(cs, r == 1 ? mem_limits::kAbove16Bit : mem_limits::kAboveMachine, slots);
  return r;
}
