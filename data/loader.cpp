#include "data/loader.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <type_traits>
#include <vector>

#include "comet2/tcomet2.h"
#include "common/basic_data.h"
#include "common/game_core.h"
#include "common/globals.h"
#include "common/text_model.h"
#include "data/loader_messages.h"
#include "platform/console.h"
#include "source/edit_common.h"

namespace {

// What the two members do differently; everything else is one body.
struct Rules {
  bool direct;           // cells written directly, else through SetMryWordNA
  bool reportsRecords;   // an empty character constant stops with -44 and an unknown kind is
                         // reported (both counted), else both are skipped silently
  bool moziRetu;         // "MoziRetu" is also laid as characters
};
inline constexpr Rules kWide = {true, true, false};
inline constexpr Rules kNarrow = {false, false, true};
inline constexpr int kEmptyCharConst = -44;

// The current address and the writes of one program.
class Cursor {
 public:
  Cursor(const Rules& rules, int64_t start) : rules_(rules), a_(start) {}
  uint32_t At() const { return static_cast<uint32_t>(a_); }
  int64_t Next() const { return a_; }
  bool Refused() const { return refused_; }
  // Cell a := word; a advances.
  void Put(uint32_t word) {
    const int32_t value = static_cast<int32_t>(word);
    if (!rules_.direct) refused_ = SetMryWordNA(static_cast<int32_t>(std::min<int64_t>(a_, INT32_MAX)), value) < 0 || refused_;
    else if (a_ >= 0 && a_ < kMemoryWords) pComet2->Memory[a_] = value;
    ++a_;
  }

 private:
  const Rules& rules_;
  int64_t a_;
  bool refused_ = false;
};

template <class CharT>
void ReportRecord(TGameCore& game, const lexmsg::Message& m, int line, size_t j, const std::basic_string<CharT>& flag) {
  if constexpr (std::is_same_v<CharT, wchar_t>) {
    lexmsg::Slots<wchar_t> slots(game, line);
    slots.Set(LOAD_NR, IntToText<wchar_t>(static_cast<int32_t>(j) + 1));
    slots.Set(LOAD_INDEX, IntToText<wchar_t>(static_cast<int32_t>(j)));
    slots.Set(LOAD_FLAG, flag);
    slots.filedPos = static_cast<int32_t>(j);
    lexmsg::Emit(game, m, slots);
  }
}

// The DC operand records of line i. False after an empty character constant that ends the load.
template <class Line>
bool LayDc(TGameCore& game, const Rules& rules, Line& line, int i, Cursor& a) {
  for (size_t j = 0; j < line.vecOprndAtDC.size(); ++j) {
    auto& rec = line.vecOprndAtDC[j];
    const auto& flag = rec.DataTypeStrFlag;
    if (edit::IsAnyWord(flag, {"Dec", "Hex", "Label", "AdrConst"})) {
      rec.Adr = a.At();
      a.Put(rec.Value);
    } else if (edit::IsAnyWord(flag, {"MoziRetuConst", "CharConst"}) || (rules.moziRetu && edit::IsWord(flag, "MoziRetu"))) {
      if (rec.vecMoziWord.empty()) {
        if (!rules.reportsRecords) continue;
        ReportRecord(game, loader::kEmptyCharConst, i, j, flag);
        return false;
      }
      rec.Adr = a.At();
      for (TMoziWord& item : rec.vecMoziWord) {
        item.Adr = a.At();
        a.Put(item.Value);
      }
    } else if (rules.reportsRecords) {
      ReportRecord(game, loader::kUnknownKind, i, j, flag);
    }
  }
  return true;
}

// The words of line i (the DC lines excepted).
template <class Line>
void LayWords(Line& line, Cursor& a) {
  const auto& op = line.OpStr;
  if (edit::IsWord(op, "DS")) {
    if (line.vecWord.empty()) line.AbsAdr = a.At();
    for (TWordItem& item : line.vecWord) {
      item.AbsAdr = a.At();
      a.Put(item.Word);
    }
    return;
  }
  const int32_t w = line.word_kazu;
  if (w == 1 || w == 2) {
    a.Put(line.first_word);
    if (w == 2) a.Put(line.second_word);
    return;
  }
  const bool macro = (edit::IsWord(op, "RPUSH") && w == 14) || (edit::IsWord(op, "RPOP") && w == 7) ||
                     (edit::IsAnyWord(op, {"IN", "OUT"}) && w == 12);
  if (!macro) return;  // END, blank and comment lines
  const size_t n = std::min(line.vecWord.size(), static_cast<size_t>(w));
  for (size_t k = 0; k < n; ++k) a.Put(line.vecWord[k].Word);
}

// The literal of line i, right after the program's code, DC and DS words.
template <class Line>
void LayLiteral(Line& line, Cursor& a) {
  if (line.OpStr.empty() || line.word_kazu == 0 || line.vecLiteConst.size() != 1) return;
  auto& rec = line.vecLiteConst.front();
  if (rec.vecMoziWord.empty()) {
    rec.AbsAdr = a.At();
    line.second_word = a.At();
    if (line.vecWord.size() > 1) line.vecWord[1].Word = a.At();
    a.Put(rec.Value);
    return;
  }
  rec.AbsAdr = a.At();
  for (TMoziWord& item : rec.vecMoziWord) {
    item.Adr = a.At();
    a.Put(item.Value);
  }
}

template <class Model>
int SetMemory(TGameCore& game, const Rules& rules, int p) {
  auto& prgs = Model::Prgs();
  if (p < 0 || static_cast<size_t>(p) >= prgs.size()) return 0;
  auto& lines = Model::Lines();
  const edit::LineRange r = edit::PrgLines<Model>(*pBasicData, p, edit::EndLine::Excluded);
  Cursor a(rules, prgs[p].GetAbAdrAtStart());
  for (size_t i = r.first; i < r.end; ++i) {
    auto& line = lines[i];
    if (!edit::IsWord(line.OpStr, "DC")) LayWords(line, a);
    else if (!LayDc(game, rules, line, static_cast<int>(i), a)) return kEmptyCharConst;
  }
  for (size_t i = r.first; i < r.end; ++i) LayLiteral(lines[i], a);
  if (static_cast<size_t>(p) + 1 < prgs.size()) prgs[p + 1].AbAdrAtStart = static_cast<int32_t>(a.Next());
  return a.Refused() ? -1 : 0;
}

// Hexadecimal as the refusal shows it: upper case after "0X" (a lone "0" for zero), filled on the
// left with '0' to four characters.
std::string Hex0X(int32_t v) {
  static const char kDigits[] = "0123456789ABCDEF";
  uint32_t u = static_cast<uint32_t>(v);
  std::string digits;
  do {
    digits.insert(digits.begin(), kDigits[u & 0xF]);
    u >>= 4;
  } while (u != 0);
  std::string s = v == 0 ? digits : "0X" + digits;
  if (s.size() < 4) s.insert(0, 4 - s.size(), '0');
  return s;
}

}  // namespace

int SetMemoryNW10GM(TGameCore& game, int, int p) { return SetMemory<ModelWP>(game, kWide, p); }

int SetMemoryNA10GM(TGameCore& game, int, int p) { return SetMemory<ModelNA>(game, kNarrow, p); }

int SetMryWordNA(int32_t adr, int32_t value) {
  if (adr < 0 || adr >= kMemoryWords) return -1;
  int32_t& cell = pComet2->Memory[adr];
  if (Word16(cell) != Word16(value) && cell != 0) {
    console::out << "(adr, Mry[adr], iVal)=(" << adr << ", " << Hex0X(cell) << ", " << Hex0X(value)
                 << ") 2BAC3F64 at SetMemoryNA();" << console::endl;
    return -1;
  }
  cell = value;
  return 0;
}
