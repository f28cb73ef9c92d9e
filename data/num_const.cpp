/*
 * Checks the form of "#hhhh" and signed decimal constants and converts them to integers. Each is a
 * template over char and wchar_t, exported as a narrow and a wide entry point. Every report goes
 * through a Report built for the line and constant index, which picks the narrow or wide message
 * table by character type. The checks stop at their first failure with a negative code. The
 * conversions always return the parsed value and report only after parsing.
 */
#include "data/num_const.h"

#include <cstdint>
#include <string>
#include <type_traits>

#include "common/correct_scode.h"
#include "data/num_const_messages.h"
#include "lexcheck/char_class.h"
#include "platform/numbers.h"
#include "source/edit_common.h"

namespace {

using num_const::NumMsg;

template <class CharT>
constexpr bool kWide = std::is_same_v<CharT, wchar_t>;

// The reports about constant k of line `line`: the wide models file them, with k as the record's
// constant index.
template <class CharT>
struct Report {
  TCorrectScode& cs;
  lexmsg::Slots<CharT> slots;

  // k fills DC_INDEX and becomes the filed record's constant index.
  Report(TCorrectScode& c, int i, int k) : cs(c), slots(dc_slots::Of<CharT>(c, i, {}, k)) {
    slots.Set(DC_INDEX, IntToText<CharT>(k));
    slots.filedPos = k;
  }

  void Say(NumMsg id) { lexmsg::Emit(cs, (kWide<CharT> ? num_const::kWide : num_const::kNarrow)[id], slots); }

  // The internal report of a first character that the caller should not have passed.
  void NotAsPromised(NumMsg id, const std::basic_string<CharT>& text) {
    slots.Set(DC_CHAR, text.substr(0, lex::CharLenAt(text, 0)));
    Say(id);
  }
};

template <class CharT>
bool IsSign(CharT c) {
  return c == CharT('+') || c == CharT('-');
}

template <class CharT>
int CkHexConst(TCorrectScode& cs, const std::basic_string<CharT>& text, int line, int k) {
  Report<CharT> r(cs, line, k);
  std::basic_string<CharT> s = text;
  // A text not starting with '#' draws the internal report and is still judged whole, so "1234"
  // passes as four digits.
  if (!s.empty() && s[0] == CharT('#')) s.erase(0, 1);
  else if (!s.empty()) r.NotAsPromised(num_const::kHexNotHash, s);
  r.slots.Set(MSG_OPRND, text).Set(MSG_QOPRND, QuoteStr(text));
  r.slots.Set(DC_COUNT, IntToText<CharT>(static_cast<int32_t>(s.size())));
  // Characters are checked before length, so "#12G45" reports the bad character, not its five
  // characters.
  for (CharT c : s) {
    if (!lex::IsHexDigit(c)) {
      r.Say(num_const::kHexBadChar);
      return kHexConstBadChar;
    }
  }
  if (s.size() > 4) {
    r.Say(num_const::kHexTooMany);
    return kHexConstTooLong;
  }
  // Reached only for '#' alone or an empty text; the empty text skips the first-character report.
  if (s.empty()) {
    // Filed as a record of line 0.
    r.slots.line = 0;
    r.slots.filedPos = 0;
    r.Say(num_const::kHexEmpty);
    return kHexConstEmpty;
  }
  if (s.size() < 4) {
    // "#1" draws the one-letter row and "#12" the row that prints DC_COUNT 2; both return
    // kHexConstTooShort.
    r.Say(s.size() == 1 ? num_const::kHexTooFewOne : num_const::kHexTooFewMany);
    return kHexConstTooShort;
  }
  return kHexConstOk;
}

template <class CharT>
int CkDecConst(TCorrectScode& cs, const std::basic_string<CharT>& text, int line, int k) {
  Report<CharT> r(cs, line, k);
  std::basic_string<CharT> s = text;
  // Only one sign is stripped, so "+-5" fails on '-'. An empty text or a lone sign leaves nothing
  // to scan and passes as kDecConstOk.
  if (!s.empty() && IsSign(s[0])) s.erase(0, 1);
  else if (!s.empty() && !lex::IsDigit09(s[0])) r.NotAsPromised(num_const::kDecNotSign, s);
  for (CharT c : s) {
    if (!lex::IsDigit09(c)) {
      r.slots.Set(MSG_QOPRND, QuoteStr(s));
      r.Say(num_const::kDecBadChar);
      return kDecConstBadChar;
    }
  }
  return kDecConstOk;
}

// Narrow text is read as strtol reads it with base 0 (the "0x" put for '#' makes it base 16);
// wide text as wcstol reads it in base 16.
template <class CharT>
int HexStrToInt(TCorrectScode& cs, std::basic_string<CharT> text, int line, int k) {
  // A text of length 0 or 1, '#' alone included, is not parsed; its length is returned as the
  // value.
  if (text.size() < 2) return static_cast<int>(text.size());
  // "#00FF" reads as "0x00FF" = 255; base 16 also accepts that prefix in the wide form.
  if (text[0] == CharT('#')) text.replace(0, 1, edit::Ascii<CharT>("0x"));
  const CharT* end = nullptr;
  const int32_t value = numbers::ParseLongT<CharT>(text.c_str(), &end, kWide<CharT> ? 16 : 0);
  // An early stop is reported but the partial value is kept: "#12G4" returns 0x12 = 18.
  if (end != text.c_str() + text.size()) Report<CharT>(cs, line, k).Say(num_const::kConvFault);
  return value;
}

template <class CharT>
int DecStrToInt(TCorrectScode& cs, const std::basic_string<CharT>& text, int line, int k) {
  // Trailing characters are not checked here, and the result keeps its full range: "40000" draws
  // the range warning and returns 40000.
  const int32_t value = numbers::ParseLongT<CharT>(text.c_str(), nullptr, 10);
  if (value < -32768 || value > 32767) {
    Report<CharT> r(cs, line, k);
    r.slots.Set(DC_VALUE, IntToText<CharT>(value));
    r.Say(num_const::kDecRange);
  }
  return value;
}

}  // namespace

int CkHexConstGACS(TCorrectScode& cs, std::string text, int line, int k) { return CkHexConst(cs, text, line, k); }
int CkHexConstGWCS(TCorrectScode& cs, std::wstring text, int line, int k) { return CkHexConst(cs, text, line, k); }
int CkDecConstGACS(TCorrectScode& cs, std::string text, int line, int k) { return CkDecConst(cs, text, line, k); }
int CkDecConstGWCS(TCorrectScode& cs, std::wstring text, int line, int k) { return CkDecConst(cs, text, line, k); }
int HexStrToIntGA(TCorrectScode& cs, std::string text, int line, int k) { return HexStrToInt(cs, text, line, k); }
int HexStrToIntG(TCorrectScode& cs, std::wstring text, int line, int k) { return HexStrToInt(cs, text, line, k); }
int DecStrToIntGA(TCorrectScode& cs, std::string text, int line, int k) { return DecStrToInt(cs, text, line, k); }
int DecStrToIntG(TCorrectScode& cs, std::wstring text, int line, int k) { return DecStrToInt(cs, text, line, k); }
