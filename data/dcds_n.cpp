/*
 * Counts and stores the words of a program's DC and DS lines from the checker's fixed tables
 * rather than from line records. dcdsWordKazu40 resets and fills word_kazu for each line of the
 * block, counts the DC and DS lines, and limits both their number and each line's constants.
 * dcdsMemoryIn30 then appends the words in line order to DcDsPool through DcDsCursor, keeping
 * max_rl_memory_d at the counted length. The memory pass needs the counting pass first, because
 * address constants are computed by summing word_kazu over the program's lines. Character
 * constants go through CharCodes in both passes, which shares SplitCharConstW with the wide
 * records.
 */
#include "data/dcds_n.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "common/basic_data.h"
#include "common/correct_scode.h"
#include "common/globals.h"
#include "common/records.h"
#include "data/dc_line_buffer.h"
#include "data/dc_records.h"
#include "data/dc_slots.h"
#include "data/dc_values_messages.h"
#include "data/dcds_n_messages.h"
#include "data/mem_limits.h"
#include "data/word_count_chars.h"
#include "platform/codec.h"
#include "platform/numbers.h"
#include "source/edit_common.h"

namespace {

using word_count::IsCapitalCode;
using word_count::IsDigitCode;

inline constexpr int kMaxDcDsLines = 55;
inline constexpr int kMaxDcConsts = 20;

// strnlen bounds the read by the field size, so a field with no terminator yields exactly size
// characters.
std::string Field(const char* field, size_t size) { return std::string(field, strnlen(field, size)); }
std::string OpOf(const TCorrectScode& cs, int i) { return Field(cs.OpcodeChH[i], kOpcodeField); }
bool HasText(int i) { return pBasicData->SrcLineChH[i][0] != '\0'; }

// The rows of program p's DC/DS block, and the block with its END row.
struct Block {
  int first;
  int end;
};
Block BlockOf(const TCorrectScode& cs, int p) {
  const DcDsRows rows = DcDsBlock(cs, p);
  // Both ends are clamped to the line table, and first is clamped to end, so a block that starts
  // past its end is empty.
  const int end = rows.end < kLineTableN ? rows.end : kLineTableN;
  return {rows.first < end ? rows.first : end, end};
}

// The number of line i in the DC table; -1 when the line is not recorded there.
int DcRowOf(TCorrectScode& cs, int i) {
  const int d = cs.GetDcLine(i);
  // The row counts only when it maps back to line i, so an out-of-range or mismatched answer from
  // GetDcLine gives -1.
  return (d >= 0 && d < kDcLineN && cs.DcLine[d] == i) ? d : -1;
}

// Operand slot k of DC line d; empty past the slots.
std::string Slot(const TCorrectScode& cs, int d, int k) {
  if (k < 0 || k >= kDcOprndSlots) return std::string();
  return Field(cs.DcOprndChH[d][k], kLineTextN);
}

// The character codes of a character constant: its UTF-16 units, a doubled apostrophe giving one.
// Text that is not CP932 is reported and taken byte by byte, each as a signed char.
std::vector<int32_t> CharCodes(TCorrectScode& cs, int line, const std::string& text) {
  TOprndRecW rec;
  // An empty conversion is treated as a failure too, so the byte fallback also runs in that case.
  const bool converted = codec::Cp932ToUtf16(text, rec.OprndWStr) && !rec.OprndWStr.empty();
  if (!converted) {
    lexmsg::Emit(cs, dcds_n::kNotConverted, lexmsg::Slots<char>(cs, line));
    rec.OprndWStr.clear();
    // Each byte becomes one unit from 0 to 255, so the split can still find apostrophes. The byte
    // 0xB1 gives 177 here, and the signed char cast below turns it into -79.
    for (char c : text) rec.OprndWStr += static_cast<wchar_t>(static_cast<unsigned char>(c));
  }
  SplitCharConstW(rec);
  std::vector<int32_t> codes;
  for (const TMoziWord& item : rec.vecMoziWord) {
    codes.push_back(converted ? static_cast<int32_t>(item.Value) : static_cast<signed char>(item.Value));
  }
  return codes;
}

// Appends one pool entry. Past the pool's end nothing is written and only the cursor counts on.
void Append(TCorrectScode& cs, int32_t value) {
  // The cursor advances even when the entry is dropped, so after an overflow it still gives the
  // length that was needed.
  if (cs.DcDsCursor >= 0 && cs.DcDsCursor < kMaxMemoryDCDS) cs.DcDsPool[cs.DcDsCursor] = value;
  ++cs.DcDsCursor;
}
void AppendCounted(TCorrectScode& cs, int32_t value) {
  Append(cs, value);
  // max_rl_memory_d follows the cursor only for counted entries; padding written through Append
  // alone leaves it behind.
  cs.max_rl_memory_d = cs.DcDsCursor;
}

int32_t DsSize(const TCorrectScode& cs, int i) { return numbers::ParseLong(cs.OprndChH[i][1], nullptr, 10); }

// A sign before a digit, or a digit: a decimal constant.
bool StartsDecimal(const std::string& s) {
  return !s.empty() && (IsDigitCode(s[0]) || ((s[0] == '+' || s[0] == '-') && s.size() > 1 && IsDigitCode(s[1])));
}

// Address constant x: the first line of the current program (START up to END) that carries it.
void AppendAdrConst(TCorrectScode& cs, const std::string& x) {
  // The bounds come from the checker's current program, not from any p, and are clamped to the
  // line table.
  const int first = cs.CurPrgStartLine < 0 ? 0 : cs.CurPrgStartLine;
  const int end = cs.CurPrgEndLine > kLineTableN ? kLineTableN : cs.CurPrgEndLine;
  const int32_t prg = pBasicData->CurPrgN;
  int64_t adr = (prg >= 0 && prg < kPrgTableN) ? pBasicData->PrgBaseN[prg] : 0;
  // adr grows after the label test, so line j's address is the base plus the words of the lines
  // before it: a base of 100 followed by lines of 2 and 3 words gives 105 for the third line.
  for (int j = first; j < end; adr += cs.word_kazu[j], ++j) {
    if (Field(cs.LabelChH[j], kLabelField) != x) continue;
    AppendCounted(cs, static_cast<int32_t>(adr));
    cs.LabelValue[j] = static_cast<int32_t>(adr);
    cs.LabelUsedN[j] = 1;
    // The first match ends the walk. With no match nothing is appended or reported, so the pool
    // gets no word for the constant.
    return;
  }
}

}  // namespace

int dcdsWordKazu40(TCorrectScode& cs, int p) {
  const Block block = BlockOf(cs, p);
  // The clearing includes the END row at block.end, while the walk below stops before it.
  for (int i = block.first; i <= block.end && i < kLineTableN; ++i) cs.word_kazu[i] = 0;
  for (int i = block.first; i < block.end; ++i) {
    if (!HasText(i)) continue;
    const std::string op = OpOf(cs, i);
    // DsLineKazu and DcLineKazu are only added to in this loop; nothing here resets them.
    if (op == "DS") {
      const int32_t v = DsSize(cs, i);
      // The limit check's result is not used here; the memory pass checks again against the
      // cursor.
      CkMaxMemoryWords(cs, v, i);
      cs.word_kazu[i] = v;
      ++cs.DsLineKazu;
    } else if (op == "DC") {
      // dc_word_kazu's result is not used, and the line is counted either way.
      dc_word_kazu(cs, i);
      ++cs.DcLineKazu;
    } else {
      lexmsg::Emit(cs, dcds_n::kNotDcDsWords, lexmsg::Slots<char>(cs, i));
      // Any other operation ends the pass at once with 1, leaving the later lines' word_kazu at 0.
      return 1;
    }
  }
  const int64_t sum = int64_t{cs.DcLineKazu} + cs.DsLineKazu;
  // For example, 30 DC lines and 26 DS lines make 56, which is over the limit of 55 and gives -1.
  if (sum <= kMaxDcDsLines) return 0;
  lexmsg::Slots<char> slots(cs, 0);
  slots.Set(DCDS_DC, IntToStrA(cs.DcLineKazu)).Set(DCDS_DS, IntToStrA(cs.DsLineKazu)).Set(DCDS_SUM, std::to_string(sum));
  lexmsg::Emit(cs, dcds_n::kTooManyLines, slots);
  return -1;
}

// The tally counts the constants of the line, a character constant as one, as its report says.
int dc_word_kazu(TCorrectScode& cs, int i) {
  const int d = DcRowOf(cs, i);
  if (d < 0) return 0;
  int32_t& tally = cs.DcOprndKazu[d];
  // tally is a reference to cs.DcOprndKazu[d] itself, so the count stays in the table.
  tally = 0;
  for (int k = 0; k < kDcOprndSlots; ++k) {
    const std::string x = Slot(cs, d, k);
    if (x.empty()) break;
    if (x[0] == '\'') {
      // A character constant adds its number of codes to word_kazu but counts as one toward the
      // tally.
      dc_char_word_kazu(cs, d, k);
    } else if (x[0] == '#' || StartsDecimal(x) || IsCapitalCode(x[0])) {
      ++cs.word_kazu[i];
    } else {
      lexmsg::Emit(cs, dcds_n::kUnknownWords, lexmsg::Slots<char>(cs, i));
      // An unknown operand stops the line with 1; the words already counted stay, and the tally
      // check is skipped.
      return 1;
    }
    ++tally;
  }
  if (tally <= kMaxDcConsts) return 0;
  lexmsg::Slots<char> slots(cs, i);
  slots.Set(DCDS_TALLY, IntToStrA(tally));
  lexmsg::Emit(cs, dcds_n::kTooManyConsts, slots);
  return -1;
}

int dc_char_word_kazu(TCorrectScode& cs, int d, int k) {
  if (d < 0 || d >= kDcLineN) return 0;
  const int line = cs.DcLine[d];
  if (line < 0 || line >= kLineTableN) return 0;
  // CharCodes may report unconvertible text here, and it will report it again in the memory pass.
  cs.word_kazu[line] += static_cast<int32_t>(CharCodes(cs, line, Slot(cs, d, k)).size());
  return cs.word_kazu[line];
}

int dcdsMemoryIn30(TCorrectScode& cs, int p) {
  const Block block = BlockOf(cs, p);
  // Starting the cursor at 0 makes each run rebuild the pool from its first entry.
  cs.DcDsCursor = 0;
  for (int i = block.first; i < block.end; ++i) {
    if (!HasText(i)) continue;
    const std::string op = OpOf(cs, i);
    if (op == "DS") {
      const int32_t v = DsSize(cs, i);
      cs.word_kazu[i] = v;
      // The limit is checked against where the area would end, the cursor plus the size, and a
      // positive result stops the pass.
      const int r = CkMaxMemoryWords(cs, int64_t{cs.DcDsCursor} + v, i);
      if (r > 0) return r;
      for (int32_t n = 0; n < v; ++n) Append(cs, 0);
      cs.max_rl_memory_d = cs.DcDsCursor;
    } else if (op == "DC") {
      dc_memory_in(cs, i);
    } else {
      lexmsg::Emit(cs, dcds_n::kNotDcDsData, lexmsg::Slots<char>(cs, i));
      return 1;
    }
  }
  // One zero entry closes the pool; it advances the cursor but not max_rl_memory_d.
  Append(cs, 0);
  return 0;
}

void dc_memory_in(TCorrectScode& cs, int i) {
  const int d = DcRowOf(cs, i);
  if (d < 0) return;
  for (int k = 0; k < kDcOprndSlots; ++k) {
    const std::string x = Slot(cs, d, k);
    if (x.empty()) return;
    if (x[0] == '#') {
      // "#FFFF" is read as "0xFFFF", which is 65535.
      AppendCounted(cs, numbers::ParseLong(("0x" + x.substr(1)).c_str(), nullptr, 0));
    } else if (x[0] == '\'') {
      dc_char_memory_in(cs, d, k);
    } else if (StartsDecimal(x)) {
      dc_dec_memory_in(cs, d, k);
    } else if (IsCapitalCode(x[0])) {
      AppendAdrConst(cs, x);
    } else {
      lexmsg::Slots<char> slots(cs, i);
      slots.Set(DCDS_K, IntToStrA(k));
      lexmsg::Emit(cs, dcds_n::kUnknownData, slots);
      // The report carries k as a 0-based index, and the rest of the line's operands are not
      // stored.
      return;
    }
  }
}

int dc_dec_memory_in(TCorrectScode& cs, int d, int k) {
  if (d < 0 || d >= kDcLineN) return 0;
  const int32_t v = numbers::ParseLong(Slot(cs, d, k).c_str(), nullptr, 10);
  if (v < -32768 || v > 32767) {
    // The report gives the DC line's number, the constant as k+1 through dc_slots::Of, and the
    // value read. The full value is still appended afterwards.
    lexmsg::Slots<char> slots = dc_slots::Of<char>(cs, cs.DcLine[d], {}, k);
    slots.Set(DC_VALUE, IntToStrA(v));
    lexmsg::Emit(cs, dc_values::kRangeA.msg, slots);
  }
  AppendCounted(cs, v);
  return 0;
}

int dc_char_memory_in(TCorrectScode& cs, int d, int k) {
  if (d < 0 || d >= kDcLineN) return 0;
  // Each code becomes one counted pool entry, including negative byte values when the text was not
  // CP932.
  for (int32_t code : CharCodes(cs, cs.DcLine[d], Slot(cs, d, k))) AppendCounted(cs, code);
  return 0;
}
