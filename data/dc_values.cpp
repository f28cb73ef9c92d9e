/*
 * Turns the operands of each DC line of a program into memory words, for the wide model and the
 * narrow ones alike, with their differences held in one Rules table that Model::kWide picks at
 * compile time. DcValues walks the program's lines, sorts each operand by its first character with
 * KindOf, and hands it to Hex, Decimal, Chars or Address. These write the record's value, word
 * count and kind text, and add to the line's word_kazu and word items through OneWord and
 * AppendWord. Report fills the shared slots and emits a row. The per-operand entry points reach
 * the same helpers for operand j of line i through OnOperand.
 */
#include "data/dc_values.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "common/correct_scode.h"
#include "common/globals.h"
#include "common/msg_list.h"
#include "common/name_lookup.h"
#include "common/text_model.h"
#include "common/text_utils.h"
#include "data/char_const.h"
#include "data/dc_line_buffer.h"
#include "data/dc_records.h"
#include "data/dc_values_messages.h"
#include "lexcheck/char_class.h"
#include "platform/numbers.h"
#include "source/edit_common.h"

namespace {

using dc_values::FiledWord;
using dc_values::Row;

// What sets the wide member apart from the narrow ones.
struct Rules {
  bool itemPerWord;     // a word item for every word (else for characters only)
  bool loneHashEmpty;   // '#' alone is an empty operand (else hexadecimal 0)
  bool signNeedsDigit;  // '+' or '-' begins a decimal only before a digit (else before anything)
  bool joinText;        // the operands joined by commas become the operand-and-comment text
  DualText kindHex, kindDec, kindChar, kindAdr;
  // The tags label word items. In the narrow rules only tagChar ever reaches an item, since
  // OneWord makes no item there.
  const char* tagHex;
  const char* tagDec;
  const char* tagChar;
  const char* tagAdr;
  // The report rows differ between the members only in line breaks and filing; the narrow rules
  // have no empty-character row.
  const Row& range;
  const Row& noLabel;
  const Row* emptyChar;  // null: an empty character constant is not reported here
};

const Rules kWide = {true, true, false, true,
                     DUAL("Hex"), DUAL("Dec"), DUAL("MoziRetuConst"), DUAL("Label"),
                     "AdrConst of Hex", "AdrConst of Dec", "AdrConst of MoziRetu ", "AdrConst of Label",
                     dc_values::kRangeW, dc_values::kNoLabelW, &dc_values::kEmptyCharW};
const Rules kNarrow = {false, false, true, false,
                       DUAL("Hex"), DUAL("Dec"), DUAL("CharConst"), DUAL("AdrConst"),
                       "", "", "CharConst", "",
                       dc_values::kRangeA, dc_values::kNoLabelA, nullptr};

// Wide records serve NaW, NWW and WP, narrow ones NA and AP; the stage reads no operand buffer.
template <class Model>
const Rules& RulesOf() {
  if constexpr (Model::kWide) return kWide;
  else return kNarrow;
}

template <class Model>
void Report(TCorrectScode& cs, const Row& row, int i, size_t j, const typename Model::Text& text, int32_t value = 0) {
  using Char = typename Model::Char;
  // The 0-based index j supplies MSG_NR (as j+1), the ordinal and the filed position.
  lexmsg::Slots<Char> slots = dc_slots::Of<Char>(cs, i, text, static_cast<int32_t>(j));
  slots.Set(DC_VALUE, IntToText<Char>(value));
  slots.filedPos = static_cast<int32_t>(j);
  lexmsg::Emit(cs, row.msg, slots);
  if constexpr (Model::kWide) {
    // Only a filed wide report whose FiledWord is not OfRow has its severity word replaced: with
    // the English word (SevWordOf with 1), or with nothing for None. This relies on the report
    // just emitted being the last entry of the wide list.
    if (row.msg.filing.kind != 0 && row.filedWord != FiledWord::OfRow) {
      pMsgList->MsgListW.back().SevWord = row.filedWord == FiledWord::English
                                              ? pMsgList->SevWordOf(lexmsg::KindOf(row.msg.severity), 1)
                                              : std::wstring();
    }
  }
}

// A word item of the line, after the items it holds.
template <class Line>
void AppendWord(Line& ln, int i, uint32_t word, const char* tag) {
  // The n items already held give this word's offset: a line at AbsAdr 100 holding two items puts
  // the next one at 102, and RelAdr moves the same way.
  const uint32_t n = static_cast<uint32_t>(ln.vecWord.size());
  TWordItem item;
  item.Word = word;
  item.RelAdr = ln.RelAdr + n;
  item.AbsAdr = ln.AbsAdr + n;
  item.Line = static_cast<uint32_t>(i);
  item.Tag = tag;
  ln.vecWord.push_back(item);
}

// A one-word operand: its value, word count and kind, one word more for the line.
template <class Model, class Rec>
void OneWord(typename Model::Line& ln, int i, Rec& rec, int32_t value, const DualText& kind, const char* tag) {
  // The value keeps its 32-bit pattern, so -1 is stored as 0xFFFFFFFF.
  rec.Value = static_cast<uint32_t>(value);
  rec.WordKazu = 1;
  rec.DataTypeStrFlag = kind.Get<typename Model::Char>();
  ++ln.word_kazu;
  if (RulesOf<Model>().itemPerWord) AppendWord(ln, i, rec.Value, tag);
}

template <class Model, class Rec>
void Hex(typename Model::Line& ln, int i, Rec& rec) {
  using Char = typename Model::Char;
  const typename Model::Text& t = DcOprndText(rec);
  // The '#' is dropped and "0x" put in its place, so base 0 reads "#1A" as hexadecimal, 26. An
  // empty text becomes just "0x".
  const typename Model::Text x = edit::Ascii<Char>("0x") + (t.empty() ? t : t.substr(1));
  const Rules& r = RulesOf<Model>();
  OneWord<Model>(ln, i, rec, numbers::ParseLongT<Char>(x.c_str(), nullptr, 0), r.kindHex, r.tagHex);
}

template <class Model, class Rec>
void Decimal(TCorrectScode& cs, typename Model::Line& ln, int i, Rec& rec, size_t j) {
  const typename Model::Text& t = DcOprndText(rec);
  const int32_t v = numbers::ParseLongT<typename Model::Char>(t.c_str(), nullptr, 10);
  const Rules& r = RulesOf<Model>();
  // A value outside the signed 16-bit range is reported with the value read, yet it is still
  // stored in full: 40000 is noted and kept as 40000.
  if (v < -32768 || v > 32767) Report<Model>(cs, r.range, i, j, t, v);
  OneWord<Model>(ln, i, rec, v, r.kindDec, r.tagDec);
}

// The wide text of a character constant: the record's own, or the narrow one converted.
std::wstring& WideText(TOprndRecW& rec) { return rec.OprndWStr; }
// The wide text is refreshed from the narrow one on every call, because SplitCharConstA reads only
// the wide text.
std::wstring& WideText(TOprndRec& rec) {
  rec.OprndWStr = StrToWstr(rec.OprndStr);
  return rec.OprndWStr;
}
int SplitChars(TOprndRecW& rec) { return SplitCharConstW(rec); }
int SplitChars(TOprndRec& rec) { return SplitCharConstA(rec); }

template <class Model, class Rec>
int Chars(TCorrectScode& cs, typename Model::Line& ln, int i, Rec& rec, size_t j) {
  // This call must come before SplitChars, because for a narrow record it is what fills the
  // OprndWStr that the split reads.
  const int k = CountWordKazuAtCharConst_NAWCS(WideText(rec));
  SplitChars(rec);
  const Rules& r = RulesOf<Model>();
  // The record and the line take k words, while one item is appended for each split character
  // whatever itemPerWord says, so narrow lines get items here too.
  rec.WordKazu = static_cast<uint32_t>(k);
  rec.DataTypeStrFlag = r.kindChar.Get<typename Model::Char>();
  for (const TMoziWord& m : rec.vecMoziWord) AppendWord(ln, i, m.Value, r.tagChar);
  ln.word_kazu += k;
  // Only the wide member reports a constant whose count is 0, because the narrow rules have no row
  // for it.
  if (k == 0 && r.emptyChar != nullptr) Report<Model>(cs, *r.emptyChar, i, j, DcOprndText(rec));
  return k;
}

// The first line of program prg whose label is the operand: its absolute address.
template <class Model, class Rec>
int Address(TCorrectScode& cs, typename Model::Line& ln, int i, Rec& rec, size_t j, int prg) {
  auto& lines = Model::Lines();
  const typename Model::Text& t = DcOprndText(rec);
  const Rules& r = RulesOf<Model>();
  // The search covers the program's lines from START up to, but not including, END, and takes the
  // first line whose stored label equals the text.
  const edit::LineRange range = edit::PrgLines<Model>(*pBasicData, prg, edit::EndLine::Excluded);
  if (const int64_t x = lookup::LabelledLine(lines, range.first, range.end, t, lookup::LabelForm::AsStored); x >= 0) {
    auto& target = lines[x];
    // A found label is marked as used, and its line's absolute address becomes the word. A missing
    // label is reported, and the record and the line get no word from it.
    target.LabelUsed = 1;
    OneWord<Model>(ln, i, rec, static_cast<int32_t>(target.AbsAdr), r.kindAdr, r.tagAdr);
    return 0;
  }
  Report<Model>(cs, r.noLabel, i, j, t);
  return -1;
}

enum class Kind { Empty, Hex, Chars, Decimal, Address, Unknown };

template <class Model>
Kind KindOf(const typename Model::Text& t) {
  using Char = typename Model::Char;
  if (t.empty()) return Kind::Empty;
  const Rules& r = RulesOf<Model>();
  const Char c = t[0];
  // '#' alone is empty for the wide member but hexadecimal for the narrow ones.
  if (c == Char('#')) return t.size() == 1 && r.loneHashEmpty ? Kind::Empty : Kind::Hex;
  if (c == Char('\'')) return Kind::Chars;
  if (lex::IsDigit09(c)) return Kind::Decimal;
  if (c == Char('+') || c == Char('-')) {
    if (t.size() == 1) return Kind::Empty;
    // "+A" counts as decimal for the wide member, left to the parser, but as unknown for the
    // narrow ones. A sign alone is empty for both.
    return r.signNeedsDigit && !lex::IsDigit09(t[1]) ? Kind::Unknown : Kind::Decimal;
  }
  // Only a capital letter starts an address constant; lowercase letters and other characters are
  // unknown.
  return lex::IsCapital(c) ? Kind::Address : Kind::Unknown;
}

// The stage body; true when it refused an operand.
template <class Model>
bool DcValues(TCorrectScode& cs, int p) {
  using Text = typename Model::Text;
  auto& lines = Model::Lines();
  bool refused = false;
  const lookup::NamesFixed fixed(lookup::kPrgNames | lookup::kLabels);  // only words and addresses change here
  const edit::LineRange range = edit::PrgLines<Model>(*pBasicData, p, edit::EndLine::Excluded);
  for (size_t x = range.first; x < range.end; ++x) {
    auto& ln = lines[x];
    if (!edit::IsWord(ln.OpStr, "DC")) continue;
    const int i = static_cast<int>(x);
    // The word count and the items are rebuilt from zero on each run, so running again does not
    // double them.
    ln.word_kazu = 0;
    ln.vecWord.clear();
    int32_t words = 0;
    Text joined;
    const size_t n = ln.vecOprndAtDC.size();
    // handled stays n unless an empty operand stops the line, and then it becomes that operand's
    // index: for the operands "#1", "", "#2", OprndKazu ends as 1.
    size_t handled = n;
    for (size_t j = 0; j < n; ++j) {
      auto& rec = ln.vecOprndAtDC[j];
      const Text t = DcOprndText(rec);
      const Kind kind = KindOf<Model>(t);
      if (kind == Kind::Empty) {
        Report<Model>(cs, dc_values::EmptyOprnd(), i, j, t);
        refused = true;
        // The break leaves the rest of the line's operands unconverted and out of the joined text,
        // which then ends with the comma after the last converted one, as in "#1,".
        handled = j;
        break;
      }
      switch (kind) {
        case Kind::Hex: Hex<Model>(ln, i, rec); ++words; break;
        // A character constant counts its own number of words. Every other kind counts one,
        // including an address whose label is missing.
        case Kind::Chars: words += Chars<Model>(cs, ln, i, rec, j); break;
        case Kind::Decimal: Decimal<Model>(cs, ln, i, rec, j); ++words; break;
        case Kind::Address: Address<Model>(cs, ln, i, rec, j, p); ++words; break;
        case Kind::Empty:
        case Kind::Unknown:
          // An unknown operand is reported, but the loop goes on and its text still joins the
          // others.
          Report<Model>(cs, dc_values::kUnknown, i, j, t);
          refused = true;
          break;
      }
      joined += t;
      if (j + 1 < n) joined += typename Model::Char(',');
    }
    ln.OprndKazu = static_cast<int32_t>(handled);
    // words replaces whatever OneWord and Chars added to word_kazu along the way.
    ln.word_kazu = words;
    // Only the wide member writes the joined text back.
    if (RulesOf<Model>().joinText) ln.OprndComStr = joined;
  }
  return refused;
}

// Runs fn(line, record) on operand j of line i; `none` when there is no such operand.
template <class Model, class Fn>
int OnOperand(int i, int j, int none, Fn fn) {
  auto* ln = DcLineRecord<Model>(i);
  // A missing line record, or a j outside the record's operands, returns none and changes nothing.
  if (ln == nullptr || j < 0 || static_cast<size_t>(j) >= ln->vecOprndAtDC.size()) return none;
  return fn(*ln, ln->vecOprndAtDC[static_cast<size_t>(j)]);
}

template <class Model>
int HexOf(int i, int j) {
  return OnOperand<Model>(i, j, 0, [&](auto& ln, auto& rec) {
    Hex<Model>(ln, i, rec);
    return 0;
  });
}
template <class Model>
int DecimalOf(TCorrectScode& cs, int i, int j) {
  return OnOperand<Model>(i, j, 0, [&](auto& ln, auto& rec) {
    Decimal<Model>(cs, ln, i, rec, static_cast<size_t>(j));
    return 0;
  });
}
template <class Model>
int CharsOf(TCorrectScode& cs, int i, int j) {
  return OnOperand<Model>(i, j, 0, [&](auto& ln, auto& rec) {
    return Chars<Model>(cs, ln, i, rec, static_cast<size_t>(j));
  });
}
template <class Model>
int AddressOf(TCorrectScode& cs, int i, int j) {
  return OnOperand<Model>(i, j, -1, [&](auto& ln, auto& rec) {
    // The address is looked up in the line's own program, ln.PrgNo, not in a program given by the
    // caller.
    return Address<Model>(cs, ln, i, rec, static_cast<size_t>(j), ln.PrgNo);
  });
}

}  // namespace

// The refusal flag is dropped, so the wide stage returns 0 whatever it reports.
int SetMryInAtDC_NWCS(TCorrectScode& cs, int p) {
  DcValues<ModelNW>(cs, p);
  return 0;
}
// The first argument is ignored, and the reports go to the global checker.
void SetMryInAtDC_NACS(int, int p) { DcValues<ModelNA>(*pCorrectScode, p); }
// Only the AP member turns a refused operand into -1.
int SetMryInAtDC_APCS(int p) { return DcValues<ModelAP>(*pCorrectScode, p) ? -1 : 0; }

void SetMryInAtDC_HexW(TCorrectScode&, int i, int j) { HexOf<ModelNW>(i, j); }
void CkDecAtDCandMryInNW(TCorrectScode& cs, int i, int j) { DecimalOf<ModelNW>(cs, i, j); }
int SetMryInAtDC_CharConstW(TCorrectScode& cs, int i, int j) { return CharsOf<ModelNW>(cs, i, j); }
void CkAdrConstAtDCandMryInNW(TCorrectScode& cs, int i, int j) { AddressOf<ModelNW>(cs, i, j); }

// The text argument is unused; the operand is read from line i's record instead.
int SetMryInAtDC_HexA(const std::string&, int i, int j) { return HexOf<ModelNA>(i, j); }
int SetMryInAtDC_CharConstA(const std::string&, int i, int j) { return CharsOf<ModelNA>(*pCorrectScode, i, j); }
void CkDecAtDCandMryInNA(TCorrectScode& cs, int i, int j) { DecimalOf<ModelNA>(cs, i, j); }
void CkAdrConstAtDCandMryInNA(TCorrectScode& cs, int i, int j) { AddressOf<ModelNA>(cs, i, j); }
int CkDecAtDCandMryInAP(TCorrectScode& cs, int i, int j) { return DecimalOf<ModelAP>(cs, i, j); }
int CkAdrConstAtDCandMryInAP(TCorrectScode& cs, int i, int j) { return AddressOf<ModelAP>(cs, i, j); }
