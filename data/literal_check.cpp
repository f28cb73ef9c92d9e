#include "data/literal_check.h"

#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>

#include "common/correct_scode.h"
#include "common/globals.h"
#include "common/text_model.h"
#include "common/text_utils.h"
#include "data/char_const.h"
#include "data/literal_messages.h"
#include "lexcheck/char_class.h"
#include "source/edit_common.h"

namespace {

using lexmsg::Message;
using literal_msg::MemberMsgs;

template <class CharT>
using View = std::basic_string_view<CharT>;

constexpr size_t npos = std::string::npos;

// ---- Scans over a text, shared by every member ----

// A character as an unsigned unit, so that class tests never see a negative byte.
unsigned char Unit(char c) { return static_cast<unsigned char>(c); }
wchar_t Unit(wchar_t c) { return c; }

template <class CharT>
bool IsDigit(CharT c) {
  return lex::IsDigit09(Unit(c));
}
template <class CharT>
bool IsHex(CharT c) {
  return lex::IsHexDigit(Unit(c));
}

template <class CharT>
bool EndsNumber(View<CharT> t, size_t i) {
  return i >= t.size() || IsBlankOrTab(t[i]) || t[i] == CharT(',');
}

// Position of the first '=' directly followed by c, from `from` on.
template <class CharT>
size_t FindEqualAnd(View<CharT> t, CharT c, size_t from = 0) {
  for (size_t e = t.find(CharT('='), from); e != npos; e = t.find(CharT('='), e + 1)) {
    if (e + 1 < t.size() && t[e + 1] == c) return e;
  }
  return npos;
}

// The first '=' directly followed by a digit, from `from` and before `before`, then its digits up
// to a terminator. Without such a '=' the text passes and `end` stays at `from`.
struct DecimalScan {
  bool bad;
  size_t end;
};
template <class CharT>
DecimalScan ScanDecimal(View<CharT> t, size_t from, size_t before = npos) {
  for (size_t e = t.find(CharT('='), from); e != npos && e < before; e = t.find(CharT('='), e + 1)) {
    if (e + 1 >= t.size() || !IsDigit(t[e + 1])) continue;
    size_t i = e + 1;
    while (i < t.size() && IsDigit(t[i])) ++i;
    return {!EndsNumber(t, i), i};
  }
  return {false, from};
}

// The first "=#", then the hexadecimal digits after '#' up to a terminator or another character.
struct HexScan {
  bool found;
  bool foreign;  // stopped at a character that is no terminator
  int digits;
  size_t end;
};
template <class CharT>
HexScan ScanHex(View<CharT> t, size_t from) {
  const size_t e = FindEqualAnd(t, CharT('#'), from);
  if (e == npos) return {false, false, 0, from};
  HexScan s{true, false, 0, e + 2};
  for (; !EndsNumber(t, s.end); ++s.end, ++s.digits) {
    if (!IsHex(t[s.end])) {
      s.foreign = true;
      break;
    }
  }
  return s;
}

// The first "='", then its constant: not closed when the text ends inside it or the character
// after the closing apostrophe is none of ',', blank, TAB, ';'. `after` follows the closing
// apostrophe (the end of the text when there is none).
struct StringScan {
  bool found;
  bool notClosed;
  size_t chars;
  size_t after;
};
template <class CharT>
StringScan ScanString(View<CharT> t, size_t from) {
  const size_t e = FindEqualAnd(t, CharT('\''), from);
  if (e == npos) return {false, false, 0, from};
  const char_const::Extent x = char_const::ExtentFrom(t, e + 2);
  if (x.close >= t.size()) return {true, true, x.chars, t.size()};
  const size_t after = x.close + 1;
  const bool allowed = after >= t.size() || t[after] == CharT(',') || t[after] == CharT(';') || IsBlankOrTab(t[after]);
  return {true, !allowed, x.chars, after};
}

// ---- Reports of the sub-checks ----

template <class CharT>
void Fault(TCorrectScode& cs, size_t line, const Message& msg, View<CharT> text) {
  lexmsg::Emit(cs, msg, dc_slots::Of(cs, static_cast<int32_t>(line), std::basic_string<CharT>(text)));
}

template <class CharT>
DecimalScan CheckDecimal(TCorrectScode& cs, size_t line, View<CharT> t, size_t from, size_t before = npos) {
  const DecimalScan s = ScanDecimal(t, from, before);
  if (s.bad) Fault(cs, line, literal_msg::kDecimal, t);
  return s;
}

template <class CharT>
HexScan CheckHex(TCorrectScode& cs, size_t line, View<CharT> t, size_t from) {
  const HexScan s = ScanHex(t, from);
  if (!s.found) return s;
  if (s.foreign) Fault(cs, line, literal_msg::kForeignHex, t);
  if (s.digits != 4) Fault(cs, line, literal_msg::kFourDigits, t);
  return s;
}

template <class CharT>
StringScan CheckString(TCorrectScode& cs, size_t line, View<CharT> t, size_t from, const MemberMsgs& msgs) {
  const StringScan s = ScanString(t, from);
  if (!s.found) return s;
  if (s.notClosed) Fault(cs, line, msgs.notClosed, t);
  if (s.chars == 0) Fault(cs, line, msgs.empty, t);
  return s;
}

int ByErrors(const TCorrectScode& cs) { return cs.ErrorKazu > 0 ? -1 : 0; }

// ---- Record pipelines ----

struct LiteralMember {
  const MemberMsgs& msgs;  // the default wide pipeline's are filed
  bool stopsAtNotLiteral;  // the first text that is no literal ends the member
  bool stringNeedsChar;    // "='" counts as a character literal only with a character after it
  bool stringStops;        // a character check after which errors are counted ends the member
};
const LiteralMember kMemberNWP = {literal_msg::kMsgNWP, true, true, true};
const LiteralMember kMemberNW = {literal_msg::kMsgNW, true, true, false};
const LiteralMember kMemberAP = {literal_msg::kMsgAP, true, true, true};
const LiteralMember kMemberNA = {literal_msg::kMsgNA, false, false, false};

// The checker's scratch buffer of a character type.
std::unique_ptr<char[]>& ScratchOf(TCorrectScode& cs, char) { return cs.chLiteH; }
std::unique_ptr<wchar_t[]>& ScratchOf(TCorrectScode& cs, wchar_t) { return cs.wchLiteWH; }

template <class CharT>
View<CharT> ScratchText(TCorrectScode& cs) {
  const CharT* p = ScratchOf(cs, CharT()).get();
  return p ? View<CharT>(p) : View<CharT>();
}

// A new scratch buffer of the text's length + 25 holding the text; false when none could be made.
template <class CharT>
bool FillScratch(TCorrectScode& cs, const std::basic_string<CharT>& t) {
  auto& buf = ScratchOf(cs, CharT());
  buf.reset(new (std::nothrow) CharT[t.size() + 25]);
  if (!buf) return false;
  t.copy(buf.get(), t.size());
  buf[t.size()] = CharT(0);
  return true;
}

enum class Form { Decimal, Hex, String, None };

template <class CharT>
Form FormAfterEqual(View<CharT> t, bool stringNeedsChar) {
  const size_t p = t.find(CharT('='));
  if (p + 1 < t.size() && IsDigit(t[p + 1])) return Form::Decimal;
  for (CharT sign : {CharT('+'), CharT('-')}) {
    const size_t s = FindEqualAnd(t, sign);
    if (s != npos && s + 2 < t.size() && IsDigit(t[s + 2])) return Form::Decimal;
  }
  const size_t h = FindEqualAnd(t, CharT('#'));
  if (h != npos && h + 2 < t.size() && IsHex(t[h + 2])) return Form::Hex;
  const size_t a = FindEqualAnd(t, CharT('\''));
  if (a != npos && (!stringNeedsChar || a + 2 < t.size())) return Form::String;
  return Form::None;
}

// Lines without a literal to look at: no instruction word, or one that takes no address operand.
template <class CharT>
bool IsSkippedWord(const std::basic_string<CharT>& w) {
  return w.empty() || edit::IsAnyWord(w, {"DC", "DS", "NOP", "RPUSH", "RPOP", "RET", "START", "END"});
}

template <class Model>
int CkLiteral(TCorrectScode& cs, int k, const LiteralMember& m) {
  using Char = typename Model::Char;
  using Text = typename Model::Text;
  auto& lines = Model::Lines();
  const edit::LineRange r = edit::PrgLines<Model>(*pBasicData, k, edit::EndLine::Excluded);
  for (size_t i = r.first; i < r.end; ++i) {
    const auto& line = lines[i];
    if (IsSkippedWord(line.OpStr) || line.OprndComStr.find(Char('=')) == Text::npos) continue;
    Text work = line.OprndComStr;
    edit::EraseBlanksAfter(work, work.find(Char('=')));
    if (!FillScratch(cs, work)) continue;
    const View<Char> t = ScratchText<Char>(cs);
    bool stop = false;
    switch (FormAfterEqual(t, m.stringNeedsChar)) {
      case Form::Decimal: CheckDecimal(cs, i, t, 0); break;
      case Form::Hex: CheckHex(cs, i, t, 0); break;
      case Form::String:
        CheckString(cs, i, t, 0, m.msgs);
        stop = m.stringStops && ByErrors(cs) < 0;
        break;
      case Form::None:
        Fault(cs, i, m.msgs.notLiteral, t);
        stop = m.stopsAtNotLiteral;
        break;
    }
    if (stop) break;
  }
  ScratchOf(cs, Char()).reset();
  return ByErrors(cs);
}

// ---- Char-array pipeline ----

int RowLen(const char* row) { return static_cast<int>(strnlen(row, kLineTextN - 1)); }

void CheckRowLiteral(TCorrectScode& cs, int i) {
  const char* row = pBasicData->SrcLineChH[i];
  const View<char> t(row, static_cast<size_t>(RowLen(row)));
  size_t e = npos;
  int separators = 0;
  for (size_t j = 0; j < t.size(); ++j) {
    if (t[j] == '=') {
      e = j;
      break;
    }
    if (t[j] == '\'') return;  // a '=' inside a character constant is no literal
    if (IsBlankOrTab(t[j]) || t[j] == ',') ++separators;
  }
  if (e == npos || separators > 5) return;
  const char c = (e + 1 < t.size()) ? t[e + 1] : '\0';
  size_t squeezeFrom = npos;
  if (IsDigit(c) || ((c == '+' || c == '-') && e + 2 < t.size() && IsDigit(t[e + 2]))) {
    // The row still holds its comment here: a literal in it is none of this line's (a signed
    // literal has no '=' and digit of its own, so the search would run on into the comment).
    const DecimalScan s = CheckDecimal(cs, static_cast<size_t>(i), t, IsDigit(c) ? e : e + 1, t.find(';', e));
    if (!s.bad) squeezeFrom = s.end;
  } else if (c == '#') {
    const HexScan s = CheckHex(cs, static_cast<size_t>(i), t, e);
    if (s.digits == 4) squeezeFrom = s.end;
  } else if (c == '\'') {
    squeezeFrom = CheckString(cs, static_cast<size_t>(i), t, e, literal_msg::kMsgN).after;
  } else {
    Fault(cs, static_cast<size_t>(i), literal_msg::kMsgN.notLiteral, t);
  }
  if (squeezeFrom != npos) SqueezeBlankN(i, static_cast<int>(squeezeFrom));
}

}  // namespace

int CkLiteral15NWP(TCorrectScode& cs, int k) { return CkLiteral<ModelWP>(cs, k, kMemberNWP); }
int CkLiteral15NW(TCorrectScode& cs, int k) { return CkLiteral<ModelNW>(cs, k, kMemberNW); }
int CkLiteral15AP(TCorrectScode& cs, int k) { return CkLiteral<ModelAP>(cs, k, kMemberAP); }
int CkLiteralNA(TCorrectScode& cs, int k) { return CkLiteral<ModelNA>(cs, k, kMemberNA); }

int CkDecLiteralNA(TCorrectScode& cs, int line) {
  CheckDecimal(cs, static_cast<size_t>(line), ScratchText<char>(cs), 0);
  return 0;
}

int CkHexLiteralNA(TCorrectScode& cs, int line) {
  CheckHex(cs, static_cast<size_t>(line), ScratchText<char>(cs), 0);
  return 0;
}

int CkLiteralN(TCorrectScode& cs, int k) {
  const edit::RowRange r = edit::PrgRowsN(cs, k);
  const int end = (r.endRow >= 0) ? r.endRow : r.end;
  for (int i = r.start; i < end; ++i) CheckRowLiteral(cs, i);
  return 0;
}

void SqueezeBlankN(int line, int start) {
  if (line < 0 || line >= kLineTableN) return;
  char* row = pBasicData->SrcLineChH[line];
  const int len = RowLen(row);
  int r = (start < 0) ? 0 : (start > len ? len : start);
  int w = r;
  bool inRun = false;
  for (; r < len && row[r] != ';'; ++r) {
    const bool blank = IsBlankOrTab(row[r]);
    if (blank && inRun) continue;
    row[w++] = blank ? ' ' : row[r];
    inRun = blank;
  }
  row[w] = '\0';
}
