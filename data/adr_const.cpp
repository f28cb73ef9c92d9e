/*
 * Resolves an address operand into a line's second word for four text models through one Resolver
 * template. Each entry point pairs a RecordModel with an AdrMember table. AdrConst checks the line
 * index, fetches operand k's text and hands it to a temporary Resolver, whose Run picks a path
 * from the operand's first character. The paths set second_word and, for names and literals, flags
 * or the literal record. Messages go through Say, which emits from the member's table with slots
 * filled from the operand and DC_COUNT.
 */
#include "data/adr_const.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>

#include "common/correct_scode.h"
#include "common/name_lookup.h"
#include "common/text_model.h"
#include "data/adr_const_messages.h"
#include "data/literal_values.h"
#include "data/num_const.h"
#include "lexcheck/char_class.h"
#include "lexcheck/oprnd_fields.h"
#include "lexcheck/zen_check.h"
#include "platform/numbers.h"
#include "source/edit_common.h"

namespace {

using adr_const::AdrMsg;

// Eight characters are accepted; nine or more are refused with kAdrConstTooLong.
constexpr size_t kMaxNameLen = 8;

// What sets a member apart beyond its text model: its reports (WP's are filed), its test of the
// hexadecimal digits, its full-width blank check of a bad decimal, its note of a signed
// decimal out of range, and the kind texts of its numeric literal records (after "=" and a digit,
// after "=" and a sign, after "=#").
template <class CharT>
struct AdrMember {
  using Text = std::basic_string<CharT>;
  // Indexed by AdrMsg ids through Say.
  const lexmsg::Message* msgs;
  // Raised when a signed decimal falls outside -32768..65535: kM8 for AP, NA and NW, kM7 for WP,
  // the same id unsigned decimals raise.
  AdrMsg signedNote;
  // True when the operand holds a non-hex digit; Hex reports kM1 and still goes on.
  bool (*badHexDigit)(const Text& oprnd);
  void (*zenSpace)(TCorrectScode& cs, const Text& oprnd, int line);
  const char* kindDec;
  const char* kindSigned;
  const char* kindHex;
};

constexpr AdrMember<char> kAP = {
    adr_const::kMsgAP, adr_const::kM8, [](const std::string& t) { return CkMozi10NA(t) != 0; },
    [](TCorrectScode& cs, const std::string& t, int i) { AnalystZenKSpace20NA(cs, t, i); },
    "Dec LiteralDecConst", "Dec LiteralConst", "Hex LiteralConst"};
// NA shares AP's checks and kind texts; only its message table differs.
constexpr AdrMember<char> kNA = {adr_const::kMsgNA, adr_const::kM8, kAP.badHexDigit, kAP.zenSpace,
                                 kAP.kindDec, kAP.kindSigned, kAP.kindHex};
constexpr AdrMember<wchar_t> kNW = {
    adr_const::kMsgNW, adr_const::kM8, [](const std::wstring& t) { return CkMoziHexNW(t) != 0; },
    [](TCorrectScode& cs, const std::wstring& t, int i) { AnalystZenKSpace20NW(cs, t, i); },
    "LiteDecConst", "LiteDecConst", "LiteHexConst"};
// WP shares NW's kind texts but has its own note id and checks.
constexpr AdrMember<wchar_t> kWP = {
    adr_const::kMsgWP, adr_const::kM7, [](const std::wstring& t) { return CkMozi20WCS(t.c_str()) != 0; },
    [](TCorrectScode& cs, const std::wstring& t, int i) { AnalystZenKSpace20ValNW(cs, t, i); },
    kNW.kindDec, kNW.kindSigned, kNW.kindHex};

// The checks and conversions of the character type.
int CkHexConst(TCorrectScode& cs, const std::string& t, int i) { return CkHexConstGACS(cs, t, i, 0); }
// Overloads chosen by the text's character type, so the single Resolver body calls one name for
// both.
int CkHexConst(TCorrectScode& cs, const std::wstring& t, int i) { return CkHexConstGWCS(cs, t, i, 0); }
int HexValue(TCorrectScode& cs, const std::string& t, int i) { return HexStrToIntGA(cs, t, i, 0); }
int HexValue(TCorrectScode& cs, const std::wstring& t, int i) { return HexStrToIntG(cs, t, i, 0); }
int CkDecConst(TCorrectScode& cs, const std::string& t, int i) { return CkDecConstGACS(cs, t, i, 0); }
int CkDecConst(TCorrectScode& cs, const std::wstring& t, int i) { return CkDecConstGWCS(cs, t, i, 0); }
int DecValue(TCorrectScode& cs, const std::string& t, int i) { return DecStrToIntGA(cs, t, i, 0); }
int DecValue(TCorrectScode& cs, const std::wstring& t, int i) { return DecStrToIntG(cs, t, i, 0); }
// The narrow form takes no line index.
void NonLabelChar(TCorrectScode& cs, const std::string& t, int) {
  size_t pos = 0;
  DetNonLabelMoziPosAW_CS(cs, t, pos);
}
void NonLabelChar(TCorrectScode& cs, const std::wstring& t, int i) {
  size_t pos = 0;
  DetNonLabelMoziPosW_CS(cs, t, i, pos);
}
void ZenMozi(TCorrectScode& cs, const std::string& t, int i) { AnalystZenKMoziA(cs, t.c_str(), i); }
void ZenMozi(TCorrectScode& cs, const std::wstring& t, int i) { AnalystZenKMoziW(cs, t.c_str(), i); }
void ZenSpaceOfName(TCorrectScode& cs, const std::string& t, int i) { AnalystZenKSpace20(cs, t.c_str(), i); }
void ZenSpaceOfName(TCorrectScode& cs, const std::wstring& t, int i) { AnalystZenKSpace20W(cs, t.c_str(), i); }

// The character-literal record of a line.
int CharLiteral(TCorrectScode& cs, int i, const std::string& t) { return SetLiteCharConstMryInNABD(cs, i, t); }
int CharLiteral(TCorrectScode& cs, int i, const std::wstring& t) { return SetLiteCharConstMryInNWBD(cs, i, t); }

// The record type picks the text member, OprndStr for narrow records and OprndWStr for wide ones.
void SetText(TOprndRec& rec, const std::string& t) { rec.OprndStr = t; }
void SetText(TLiteConstW& rec, const std::wstring& t) { rec.OprndWStr = t; }

// GR0 to GR7 standing alone: at the end of the text or before a blank or TAB.
template <class CharT>
bool IsRegisterName(const std::basic_string<CharT>& t) {
  // "GR3" alone or followed by a blank or TAB is a register; "GR12" is not, and goes on to the
  // name path.
  return oprnd::BeginsAsRegister(t) && (t.size() == 3 || IsBlankOrTab(t[3]));
}

template <class CharT>
bool IsSignedDigit(const std::basic_string<CharT>& t, size_t at) {
  // A sign needs a digit after it, so "-" alone or "-A" is not a signed decimal.
  return t.size() > at + 1 && (t[at] == CharT('+') || t[at] == CharT('-')) && lex::IsDigit09(t[at + 1]);
}

template <class CharT>
bool AllDigitsFrom(const std::basic_string<CharT>& t, size_t from) {
  // An empty range counts as all digits, so "5" passes from 1 and "+5" from 2.
  for (size_t j = from; j < t.size(); ++j) {
    if (!lex::IsDigit09(t[j])) return false;
  }
  return true;
}

// One run of the resolver on operand k of line `line`.
template <class Model>
class Resolver {
 public:
  using Char = typename Model::Char;
  using Text = typename Model::Text;
  using Line = typename Model::Line;

  // slots_ is declared after op_, so it is built from the moved-in operand and not from the
  // moved-from parameter.
  Resolver(TCorrectScode& cs, int line, Line& ln, Text oprnd, const AdrMember<Char>& m)
      : cs_(cs), line_(line), ln_(ln), op_(std::move(oprnd)), m_(m), slots_(dc_slots::Of(cs, line, op_)) {}

  // The register test comes before the capital test because register names begin with a capital.
  // An empty operand matches no branch and ends in Unknown.
  int Run() {
    if (IsRegisterName(op_)) return Refuse(adr_const::kReg, kAdrConstRegister);
    const Char c0 = op_.empty() ? Char(0) : op_[0];
    if (lex::IsCapital(c0)) return Name();
    if (c0 == Char('#')) return Hex();
    if (lex::IsDigit09(c0)) return Decimal();
    if (IsSignedDigit(op_, 0)) return SignedDecimal();
    if (c0 == Char('=')) {
      const int r = Literal();
      // "=" with no known constant after it, e.g. "=X", falls through to Unknown.
      if (r != kNotLiteral) return r;
    }
    return Unknown();
  }

 private:
  // Never leaves the resolver, as Run maps it to Unknown, though it shares the value 1 with
  // kAdrConstNoOprndField.
  static constexpr int kNotLiteral = 1;

  void Say(AdrMsg id) { lexmsg::Emit(cs_, m_.msgs[id], slots_); }
  int Refuse(AdrMsg id, int result) {
    Say(id);
    return result;
  }
  void SetCount(size_t n) { slots_.Set(DC_COUNT, IntToText<Char>(static_cast<int32_t>(n))); }

  // A label of the line's program or another program's name; other programs come first.
  int Name() {
    // Non-alphanumeric and small letters are only reported; the name is still looked up unless it
    // is too long.
    if (lex::FirstNonAlnum(op_) != Text::npos) {
      Say(adr_const::kN1);
      ZenMozi(cs_, op_, line_);
    }
    if (lex::FirstSmall(op_) != Text::npos) Say(adr_const::kN2);
    if (op_.size() > kMaxNameLen) {
      SetCount(op_.size());
      return Refuse(adr_const::kN3, kAdrConstTooLong);
    }
    auto& prgs = Model::Prgs();
    const int p = ln_.PrgNo;
    if (const int q = lookup::PrgNamed(prgs, op_, p); q >= 0) {
      SetAddress(static_cast<uint32_t>(prgs[q].GetAbAdrAtStart()));
      // This sets the referring line's own flag, while the label path below sets the flag of the
      // labelled line.
      ln_.LabelUsed = 1;
      prgs[q].Called = 1;
      // Anything but CALL or LAD gets the kN4 note, yet the address is still set and the result is
      // Ok.
      if (!edit::IsAnyWord(ln_.OpStr, {"CALL", "LAD"})) Say(adr_const::kN4);
      return kAdrConstOk;
    }
    auto& lines = Model::Lines();
    // The search covers only the lines of the operand's own program, its end line excluded.
    const edit::LineRange own = edit::PrgLines<Model>(*pBasicData, p, edit::EndLine::Excluded);
    if (const int64_t j = lookup::LabelledLine(lines, own.first, own.end, op_, lookup::LabelForm::AsStored); j >= 0) {
      SetAddress(lines[j].AbsAdr);
      lines[j].LabelUsed = 1;
      return kAdrConstOk;
    }
    Say(adr_const::kN5);
    ZenSpaceOfName(cs_, op_, line_);
    return kAdrConstUndefined;
  }

  // The second word, and the second word item where the pass has laid the line before.
  void SetAddress(uint32_t adr) {
    ln_.second_word = adr;
    // The word item is updated only when the line already holds at least two items.
    if (ln_.vecWord.size() >= 2) ln_.vecWord[1].Word = adr;
  }

  int Hex() {
    if (m_.badHexDigit(op_)) Say(adr_const::kM1);
    // n counts the units after '#': "#" gives HexEmpty, "#1" kM3One, "#12" kM3Many, and "#12345"
    // kM4 with the value still taken.
    const size_t n = op_.size() - 1;
    SetCount(n);
    if (n == 0) return Refuse(adr_const::kM2, kAdrConstHexEmpty);
    if (n < 4) return Refuse(n == 1 ? adr_const::kM3One : adr_const::kM3Many, kAdrConstHexShort);
    if (n > 4) {
      Say(adr_const::kM4);
      cs_.Count(Severity::Error);  // the report has two parts
    }
    ln_.second_word = static_cast<uint32_t>(HexValue(cs_, op_, line_));
    return kAdrConstOk;
  }

  // The low 16 bits of a decimal; a note outside -32768..65535.
  void StoreDecimal(AdrMsg note) {
    // E.g. 70000 raises the note and stores 70000 & 0xFFFF = 4464; -1 stores 65535 without a note.
    const int32_t v = numbers::ParseLongT<Char>(op_.c_str(), nullptr, 10);
    if (v < -32768 || v > 65535) Say(note);
    ln_.second_word = static_cast<uint32_t>(v) & 0xFFFFu;
  }

  int Decimal() {
    // The first unit is already a digit, so "12A" reports kM5, runs the full-width blank check and
    // is refused.
    if (!AllDigitsFrom(op_, 1)) {
      Say(adr_const::kM5);
      m_.zenSpace(cs_, op_, line_);
      return kAdrConstBadDecimal;
    }
    // Unsigned decimals always use kM7, whatever the member's signedNote.
    StoreDecimal(adr_const::kM7);
    return kAdrConstOk;
  }

  int SignedDecimal() {
    // Units 0 and 1 are already a sign and a digit, so "-12X" is refused with kM6.
    if (!AllDigitsFrom(op_, 2)) return Refuse(adr_const::kM6, kAdrConstBadSigned);
    StoreDecimal(m_.signedNote);
    return kAdrConstOk;
  }

  // "=" and a constant. A numeric literal's record is rebuilt with the addresses of the line's
  // earlier record, so that a second run of the pass finds the address the first one placed.
  int Literal() {
    const Text rest = op_.substr(1);
    const Char c1 = rest.empty() ? Char(0) : rest[0];
    int32_t value = 0;
    const char* kind = nullptr;
    if (lex::IsDigit09(c1) || IsSignedDigit(rest, 0)) {
      // The checks and conversions get the text after '=', so "=-5" checks "-5" and "=#FF" checks
      // "#FF".
      if (CkDecConst(cs_, rest, line_) < 0) return RefuseLiteral();
      value = DecValue(cs_, rest, line_);
      kind = lex::IsDigit09(c1) ? m_.kindDec : m_.kindSigned;
    } else if (c1 == Char('#')) {
      if (CkHexConst(cs_, rest, line_) < 0) return RefuseLiteral();
      value = HexValue(cs_, rest, line_);
      kind = m_.kindHex;
    } else if (c1 == Char('\'')) {
      // A character literal's record is built by CharLiteral itself; the result is Ok even when
      // that call fails, and the second word is set only on its success with a record present.
      if (CharLiteral(cs_, line_, rest) == 0 && !ln_.vecLiteConst.empty()) {
        ln_.second_word = ln_.vecLiteConst.front().AbsAdr;
      }
      return kAdrConstOk;
    } else {
      return kNotLiteral;
    }
    // The element type of vecLiteConst, so one body builds either record type.
    typename std::decay_t<decltype(ln_.vecLiteConst)>::value_type rec;
    SetText(rec, op_);
    rec.WordKazu = 1;
    rec.Value = static_cast<uint32_t>(value);
    // On a first run no record exists, and rec keeps its type's default addresses.
    if (!ln_.vecLiteConst.empty()) {
      rec.RelAdr = ln_.vecLiteConst.front().RelAdr;
      rec.AbsAdr = ln_.vecLiteConst.front().AbsAdr;
    }
    rec.DataTypeStrFlag = kind;
    // Exactly one literal record is left on the line.
    ln_.vecLiteConst.clear();
    ln_.vecLiteConst.push_back(rec);
    ln_.second_word = rec.AbsAdr;
    return kAdrConstOk;
  }
  // A literal that its check refused: the check has reported it; counted once more here.
  int RefuseLiteral() {
    cs_.Count(Severity::Error);
    return kAdrConstBadSigned;
  }

  int Unknown() {
    NonLabelChar(cs_, op_, line_);
    // Small letters get kM9; one error is counted in every case.
    if (lex::FirstSmall(op_) != Text::npos) Say(adr_const::kM9);
    cs_.Count(Severity::Error);
    return kAdrConstUnknown;
  }

  // cs_ and ln_ are references, and m_ refers to one of the static member tables; the resolver
  // lives only for one AdrConst call.
  TCorrectScode& cs_;
  int line_;
  Line& ln_;
  Text op_;
  const AdrMember<Char>& m_;
  lexmsg::Slots<Char> slots_;
};

template <class Model>
int AdrConst(TCorrectScode& cs, int line, int k, const AdrMember<typename Model::Char>& m) {
  SetUserLocale();
  auto& lines = Model::Lines();
  // An index out of range also gives kAdrConstNoOprndField.
  if (line < 0 || static_cast<size_t>(line) >= lines.size()) return kAdrConstNoOprndField;
  auto& ln = lines[static_cast<size_t>(line)];
  // Only WP checks for a missing operand buffer here; AP, heap-based too, goes on to read the
  // field.
  if constexpr (Model::kHeap && Model::kWide) {
    if (ln.OprndComChHP.Get() == nullptr) return kAdrConstNoOprndField;
  }
  return Resolver<Model>(cs, line, ln, oprnd::Field<Model>(cs, line, k).Text(), m).Run();
}

}  // namespace

// Each entry point pairs one model with its member table.
int CkAdrConst22NWPCS(TCorrectScode& cs, int line, int k) { return AdrConst<ModelWP>(cs, line, k, kWP); }
int CkAdrConst20NWCS(TCorrectScode& cs, int line, int k) { return AdrConst<ModelNW>(cs, line, k, kNW); }
int CkAdrConst20NACS(TCorrectScode& cs, int line, int k) { return AdrConst<ModelNA>(cs, line, k, kNA); }
int CkAdrConst22APCS(TCorrectScode& cs, int line, int k) { return AdrConst<ModelAP>(cs, line, k, kAP); }
