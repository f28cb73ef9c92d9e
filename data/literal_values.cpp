/*
 * Stores a literal's words in two ways. For the record models, a character literal becomes the
 * only record in its line's literal vector, with its text, word count and one item per character;
 * no address is set here. For the char-array rows, decimal and character literals go word by word
 * through SetLiteWordMryInN into the checker's pool, which also maps each word's address to the
 * line. These calls share the checker's pool index: each word takes the next entry.
 */
#include "data/literal_values.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <utility>
#include <vector>

#include "common/basic_data.h"
#include "common/correct_scode.h"
#include "common/globals.h"
#include "common/text_model.h"
#include "common/text_utils.h"
#include "data/char_const.h"
#include "data/dc_line_buffer.h"
#include "data/dc_records.h"
#include "data/literal_values_messages.h"
#include "platform/numbers.h"

namespace {

// An empty result ends LiteCharConst with -1 before anything changes.
std::wstring Utf16Of(const std::string& text) { return StrToWstr(text); }
const std::wstring& Utf16Of(const std::wstring& text) { return text; }

// Only the narrow record keeps both forms; the wide record keeps the text alone.
void SetTexts(TOprndRec& rec, const std::string& text, const std::wstring& utf16) {
  rec.OprndStr = text;
  rec.OprndWStr = utf16;
}
void SetTexts(TLiteConstW& rec, const std::wstring& text, const std::wstring&) { rec.OprndWStr = text; }

// The record body of both line models.
template <class Model>
int LiteCharConst(int line, const typename Model::Text& text) {
  auto* ln = DcLineRecord<Model>(line);
  if (text.size() < 3 || ln == nullptr) return -1;
  const std::wstring utf16 = Utf16Of(text);
  if (utf16.empty()) return -1;
  typename std::decay_t<decltype(ln->vecLiteConst)>::value_type rec;
  SetTexts(rec, text, utf16);
  // A text that does not open with an apostrophe still replaces the vector, but its record has no
  // word count and no items.
  if (utf16[0] == L'\'') {
    rec.WordKazu = static_cast<uint32_t>(CountWordKazuAtCharConst_NAWCS(utf16));
    // The characters are those of a DC character constant, as literal items.
    TOprndRecW chars;
    chars.OprndWStr = utf16;
    SplitCharConstW(chars);
    for (TMoziWord& item : chars.vecMoziWord) {
      item.Flag = char_const::kLiteralItemFlag;
      // Char is the item's value cut to 16 bits.
      item.Char = static_cast<uint16_t>(item.Value);
      item.Line = static_cast<uint32_t>(line);
    }
    rec.vecMoziWord = std::move(chars.vecMoziWord);
  }
  // The vector is cleared first, so a repeated call leaves one record, not two.
  ln->vecLiteConst.clear();
  ln->vecLiteConst.push_back(std::move(rec));
  return 0;
}

// Operand field k of a row of the char-array tables; empty outside them.
std::string FieldN(const TCorrectScode& cs, int line, int k) {
  if (line < 0 || line >= kLineTableN || k < 0 || k > 4) return {};
  const char* f = cs.OprndChH[line][k];
  // strnlen bounds the read, so a field without a terminator gives at most kLineTextN characters.
  return std::string(f, strnlen(f, kLineTextN));
}

bool IsRowN(int line) { return line >= 0 && line < kLineTableN; }

// The address of pool entry `index` of the current program.
int32_t LiteAdrN(const TCorrectScode& cs, int32_t index) {
  const int32_t p = pBasicData->CurPrgN;
  // When the current program is out of range, addresses count from base 0.
  const int32_t base = p >= 0 && p < kPrgTableN ? pBasicData->PrgBaseN[p] : 0;
  // The pool follows the code words and the DC/DS words; e.g. with base 100, 20 code words and 5
  // data words, entry 3 lies at 128.
  return base + cs.CodeWordKazu + cs.max_rl_memory_d + index;
}

}  // namespace

int SetLiteCharConstMryInNABD(TCorrectScode&, int line, const std::string& text) {
  return LiteCharConst<ModelNA>(line, text);
}
int SetLiteCharConstMryInNWBD(TCorrectScode&, int line, const std::wstring& text) {
  return LiteCharConst<ModelNW>(line, text);
}

int32_t SetLiteWordMryInN(TCorrectScode& cs, int line, int32_t word) {
  const int32_t index = cs.LiteralIndex;
  const int32_t adr = LiteAdrN(cs, index);
  if (index >= 0 && index < kMaxMemoryLiteral) cs.LiteralPool[index] = word;
  if (adr >= 0 && adr < kMaxMemoryN) pBasicData->AdrLineN[adr] = line;
  // The index and the pool size grow even when nothing was written, so the size checks see every
  // word.
  cs.LiteralIndex = index + 1;
  cs.max_rl_memory_l = cs.LiteralIndex;
  return adr;
}

int SetLiteDecConstMryInN(TCorrectScode& cs, int line, int k) {
  if (!IsRowN(line)) return 0;
  const std::string op = FieldN(cs, line, k);
  const size_t eq = op.find('=');
  // Without '=', the whole field is read.
  const int32_t v = numbers::ParseLong(op.c_str() + (eq == std::string::npos ? 0 : eq + 1), nullptr, 10);
  if (v < -32768 || v > 32767) {
    // The note gives k - 1 as the operand's number.
    lexmsg::Slots<char> slots = dc_slots::Of<char>(cs, line, {}, k - 1);
    slots.Set(DC_VALUE, IntToText<char>(v));
    lexmsg::Emit(cs, literal_values::kDecRange, slots);
  }
  // E.g. 40000 keeps 0x9C40 and becomes -25536, while -40000 keeps 0x63C0, which is 25536.
  int32_t low = static_cast<int32_t>(static_cast<uint32_t>(v) & 0xFFFFu);
  if (low > 32767) low -= 65536;
  cs.second_word[line] = SetLiteWordMryInN(cs, line, low);
  return 0;
}

int SetLiteCharConstMryInN(TCorrectScode& cs, int line, int k) {
  if (!IsRowN(line)) return 0;
  const std::string op = FieldN(cs, line, k);
  // One word per UTF-16 unit; text that does not convert gives its bytes, sign-extended.
  std::vector<int32_t> units;
  const std::wstring utf16 = StrToWstr(op);
  if (!utf16.empty()) {
    for (wchar_t c : utf16) units.push_back(static_cast<int32_t>(static_cast<uint16_t>(c)));
  } else {
    // E.g. the byte 0xE3 gives -29.
    for (char c : op) units.push_back(static_cast<int32_t>(static_cast<signed char>(c)));
  }
  // The first character goes to the pool's next entry (where it would go when there is none).
  cs.second_word[line] = LiteAdrN(cs, cs.LiteralIndex);
  // j starts past "='"; e.g. ='A''B' stores A, ' and B, because a doubled apostrophe is one word
  // and a single one ends the scan.
  for (size_t j = 2; j < units.size();) {
    const int32_t word = units[j];
    if (word == '\'') {
      if (j + 1 >= units.size() || units[j + 1] != '\'') break;  // the closing apostrophe
      ++j;
    }
    ++j;
    SetLiteWordMryInN(cs, line, word);
  }
  return 0;
}
