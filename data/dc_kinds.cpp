#include "data/dc_kinds.h"

#include <cstddef>
#include <cstring>
#include <string>
#include <type_traits>

#include "common/basic_data.h"
#include "common/correct_scode.h"
#include "common/globals.h"
#include "common/name_lookup.h"
#include "common/text_model.h"
#include "common/text_utils.h"
#include "data/dc_kinds_messages.h"
#include "data/dc_records.h"
#include "data/dc_slots.h"
#include "lexcheck/char_class.h"
#include "source/edit_common.h"

namespace {

using dc_kinds::KindsMsgs;

// A character as an unsigned code, so that a narrow byte above 0x7F is never taken for ASCII.
template <class CharT>
unsigned Code(CharT c) {
  return static_cast<std::make_unsigned_t<CharT>>(c);
}

// The characters of a text from `from` on (CP932 characters in narrow text): fn(first code, length).
template <class CharT, class Fn>
void ForEachChar(const std::basic_string<CharT>& t, size_t from, Fn fn) {
  for (size_t i = from; i < t.size(); i += lex::CharLenAt(t, i)) fn(Code(t[i]), lex::CharLenAt(t, i));
}

template <class CharT>
int32_t CharCount(const std::basic_string<CharT>& t, size_t from) {
  int32_t n = 0;
  ForEachChar(t, from, [&n](unsigned, size_t) { ++n; });
  return n;
}

// One operand as a check sees it: the line its messages name, its index, its text.
template <class CharT>
struct Operand {
  int line = 0;
  int k = 0;
  std::basic_string<CharT> text;
};

template <class CharT>
lexmsg::Slots<CharT> ArgsOf(const TCorrectScode& cs, const Operand<CharT>& x, int32_t count = 0) {
  return dc_slots::Of(cs, x.line, x.text, x.k, count);
}

template <class CharT>
void CheckHex(TCorrectScode& cs, const KindsMsgs& m, const Operand<CharT>& x) {
  bool foreign = false;
  ForEachChar(x.text, 1, [&foreign](unsigned c, size_t) { foreign = foreign || !lex::IsHexDigit(c); });
  if (foreign) lexmsg::Emit(cs, m.hexDigit, ArgsOf(cs, x));
  const int32_t n = CharCount(x.text, 1);
  if (n > 4) lexmsg::Emit(cs, m.hexTooMany, ArgsOf(cs, x, n));
  else if (n < 4) lexmsg::Emit(cs, n == 1 ? m.hexTooFewOne : m.hexTooFewMany, ArgsOf(cs, x, n));
}

// A sign alone stands for no number: it is refused as a non-numeral, as "+A" would be.
template <class CharT>
void CheckDec(TCorrectScode& cs, const KindsMsgs& m, const Operand<CharT>& x) {
  const unsigned first = Code(x.text[0]);
  const size_t from = (first == '+' || first == '-') ? 1 : 0;
  if (from >= x.text.size()) {
    lexmsg::Emit(cs, m.decNonNumeral, ArgsOf(cs, x));
    return;
  }
  int digits = 0;
  int others = 0;
  ForEachChar(x.text, from, [&](unsigned c, size_t) { ++(lex::IsDigit09(c) ? digits : others); });
  if (others == 0) return;
  lexmsg::Emit(cs, others < digits ? m.decNonNumeral : m.decLabelLike, ArgsOf(cs, x));
}

// 1 when the constant does not end at its closing apostrophe.
template <class CharT>
int CheckStr(TCorrectScode& cs, const KindsMsgs& m, const Operand<CharT>& x) {
  const auto& t = x.text;
  bool fault = false;
  for (size_t i = 1; i < t.size() && !fault; ++i) {
    if (t[i] != CharT('\'')) continue;
    if (i + 1 < t.size() && t[i + 1] == CharT('\'')) ++i;  // a doubled apostrophe
    else fault = i + 1 < t.size();                        // a closing one must end the text
  }
  if (!fault && t.back() != CharT('\'')) fault = true;
  if (!fault) return 0;
  lexmsg::Emit(cs, m.strNotClosed, ArgsOf(cs, x));
  return 1;
}

// find(x): whether the name is known (and the marks it sets are set).
template <class CharT, class Find>
int CheckAdr(TCorrectScode& cs, const KindsMsgs& m, const Operand<CharT>& x, Find find) {
  if (lex::FirstNonAlnum(x.text) != std::basic_string<CharT>::npos) lexmsg::Emit(cs, m.adrChar, ArgsOf(cs, x));
  const int32_t n = CharCount(x.text, 0);
  if (n > 8) lexmsg::Emit(cs, m.adrLength, ArgsOf(cs, x, n));
  if (find(x.text)) return 0;
  lexmsg::Emit(cs, m.adrNotFound, ArgsOf(cs, x));
  return cs.ErrorKazu;
}

// The operands of a DC line's records, without blanks and TABs around them.
template <class Model>
class RecordOperands {
 public:
  using Char = typename Model::Char;
  using Text = typename Model::Text;

  RecordOperands(int line, bool refusesEmpty) : line_(line), refusesEmpty_(refusesEmpty) {}

  int Count() const { return rec_ == nullptr ? 0 : static_cast<int>(rec_->vecOprndAtDC.size()); }
  Operand<Char> At(int k) const {
    Operand<Char> x{line_, k, Text()};
    if (k >= 0 && k < Count()) x.text = TrimFrontBlank(TrimBackBlank(DcOprndText(rec_->vecOprndAtDC[k])));
    return x;
  }
  void SetKind(int k, const char* kind) { rec_->vecOprndAtDC[k].DataTypeStrFlag = edit::Ascii<Char>(kind); }
  bool RefusesEmpty() const { return refusesEmpty_; }
  void Done(int) {}

  // Another program's name marks that program called and this line referenced; a label of the
  // line's own program marks the label's line referenced.
  bool Find(const Text& x) const {
    TBasicData& b = *pBasicData;
    auto& lines = Model::Lines(b);
    auto& prgs = Model::Prgs(b);
    const int p = Model::kWide ? b.GetLineNoW(line_) : b.GetLineNoA(line_);
    if (const int q = lookup::PrgNamed(prgs, x, p); q >= 0) {
      if (rec_ != nullptr) rec_->LabelUsed = 1;
      prgs[q].Called = 1;
      return true;
    }
    const edit::LineRange r = edit::PrgLines<Model>(b, p, edit::EndLine::Excluded);
    const int64_t i = lookup::LabelledLine(lines, r.first, r.end, x, lookup::LabelForm::Trimmed);
    if (i < 0) return false;
    lines[i].LabelUsed = 1;
    return true;
  }

 private:
  typename Model::Line* Record() const {
    auto& lines = Model::Lines();
    if (line_ < 0 || static_cast<size_t>(line_) >= lines.size()) return nullptr;
    return &lines[static_cast<size_t>(line_)];
  }

  int line_;
  bool refusesEmpty_;
  typename Model::Line* rec_ = Record();
};

// The operand slots of DC line d of the checker's DC table, as written, up to the first empty one.
class SlotOperands {
 public:
  using Char = char;
  using Text = std::string;

  SlotOperands(TCorrectScode& cs, int d) : cs_(cs), d_(d >= 0 && d < kDcLineN ? d : -1) {}

  int Count() const {
    int n = 0;
    while (d_ >= 0 && n < kDcOprndSlots && cs_.DcOprndChH[d_][n][0] != '\0') ++n;
    return n;
  }
  Operand<char> At(int k) const {
    Operand<char> x{d_ < 0 ? 0 : cs_.DcLine[d_], k, Text()};
    if (k >= 0 && k < Count()) x.text = Text(cs_.DcOprndChH[d_][k], strnlen(cs_.DcOprndChH[d_][k], kLineTextN));
    return x;
  }
  void SetKind(int, const char*) {}
  bool RefusesEmpty() const { return false; }
  void Done(int count) {
    if (d_ >= 0) cs_.DcOprndKazu[d_] = count;
  }

  // Labels of the current program's lines, from the checker's label table.
  bool Find(const Text& x) const {
    const int first = cs_.CurPrgStartLine < 0 ? 0 : cs_.CurPrgStartLine;
    const int end = cs_.CurPrgEndLine > kLineTableN ? kLineTableN : cs_.CurPrgEndLine;
    for (int i = first; i < end; ++i) {
      const Text label(cs_.LabelChH[i], strnlen(cs_.LabelChH[i], kLabelField));
      if (!label.empty() && label == x) return true;
    }
    return false;
  }

 private:
  TCorrectScode& cs_;
  int d_;
};

template <class Source>
int Classify(TCorrectScode& cs, const KindsMsgs& m, Source& src) {
  using Char = typename Source::Char;
  const int count = src.Count();
  for (int k = 0; k < count; ++k) {
    const Operand<Char> x = src.At(k);
    if (x.text.empty()) {
      if (!src.RefusesEmpty()) continue;
      lexmsg::Emit(cs, dc_kinds::kEmptyOprnd, ArgsOf(cs, x));
      return 1;
    }
    const unsigned c = Code(x.text[0]);
    if (c == '#') {
      src.SetKind(k, "Hex");
      CheckHex(cs, m, x);
    } else if (lex::IsDigit09(c) || c == '+' || c == '-') {
      src.SetKind(k, "Dec");
      CheckDec(cs, m, x);
    } else if (lex::IsCapital(c)) {
      src.SetKind(k, "AdrConst");
      const int r = CheckAdr(cs, m, x, [&src](const typename Source::Text& name) { return src.Find(name); });
      if (r > 0) return r;
    } else if (c == '\'') {
      src.SetKind(k, "CharConst");
      if (CheckStr(cs, m, x) > 0) return 1;
    } else {
      // One fault, counted once; the explanation of character constants only details it.
      lexmsg::Emit(cs, m.invalidFirst, ArgsOf(cs, x));
      if (c == '"') lexmsg::Emit(cs, m.doubleQuote, ArgsOf(cs, x));
      return 1;
    }
  }
  src.Done(count);
  return 0;
}

// One kind's check on operand k alone; nothing (0) when there is no such operand.
template <class Source>
int HexOne(TCorrectScode& cs, const KindsMsgs& m, const Source& src, int k) {
  const auto x = src.At(k);
  if (!x.text.empty()) CheckHex(cs, m, x);
  return 0;
}
template <class Source>
int DecOne(TCorrectScode& cs, const KindsMsgs& m, const Source& src, int k) {
  const auto x = src.At(k);
  if (!x.text.empty()) CheckDec(cs, m, x);
  return 0;
}
template <class Source>
int StrOne(TCorrectScode& cs, const KindsMsgs& m, const Source& src, int k) {
  const auto x = src.At(k);
  return x.text.empty() ? 0 : CheckStr(cs, m, x);
}
template <class Source>
int AdrOne(TCorrectScode& cs, const KindsMsgs& m, const Source& src, int k) {
  const auto x = src.At(k);
  if (x.text.empty()) return 0;
  return CheckAdr(cs, m, x, [&src](const typename Source::Text& name) { return src.Find(name); });
}

using WideOperands = RecordOperands<ModelNW>;    // the store of every wide pipeline
using NarrowOperands = RecordOperands<ModelNA>;  // the store of both narrow pipelines

}  // namespace

int CkDC33NW(TCorrectScode& cs, int line) {
  WideOperands src(line, false);
  return Classify(cs, dc_kinds::kMsgNW, src);
}
int CkDC33NA(TCorrectScode& cs, int line) {
  NarrowOperands src(line, true);
  return Classify(cs, dc_kinds::kMsgNA, src);
}
int CkDC33(TCorrectScode& cs, int d) {
  SlotOperands src(cs, d);
  return Classify(cs, dc_kinds::kMsgN, src);
}

int CkDC33HexNW(TCorrectScode& cs, int line, int k) { return HexOne(cs, dc_kinds::kMsgNW, WideOperands(line, false), k); }
int CkDC33HexNA(TCorrectScode& cs, int line, int k) { return HexOne(cs, dc_kinds::kMsgNA, NarrowOperands(line, true), k); }
int CkDC33Hex(TCorrectScode& cs, int d, int k) { return HexOne(cs, dc_kinds::kMsgN, SlotOperands(cs, d), k); }
int CkDC33DecNW(TCorrectScode& cs, int line, int k) { return DecOne(cs, dc_kinds::kMsgNW, WideOperands(line, false), k); }
int CkDC33DecNA(TCorrectScode& cs, int line, int k) { return DecOne(cs, dc_kinds::kMsgNA, NarrowOperands(line, true), k); }
int CkDC33Dec(TCorrectScode& cs, int d, int k) { return DecOne(cs, dc_kinds::kMsgN, SlotOperands(cs, d), k); }
int CkDC33StrNW(TCorrectScode& cs, int line, int k) { return StrOne(cs, dc_kinds::kMsgNW, WideOperands(line, false), k); }
int CkDC33StrNA(TCorrectScode& cs, int line, int k) { return StrOne(cs, dc_kinds::kMsgNA, NarrowOperands(line, true), k); }
int CkDC33Str(TCorrectScode& cs, int d, int k) { return StrOne(cs, dc_kinds::kMsgN, SlotOperands(cs, d), k); }
int CkDC33AdrNW(TCorrectScode& cs, int line, int k) { return AdrOne(cs, dc_kinds::kMsgNW, WideOperands(line, false), k); }
int CkDC33AdrNA(TCorrectScode& cs, int line, int k) { return AdrOne(cs, dc_kinds::kMsgNA, NarrowOperands(line, true), k); }
int CkDC33Adr(TCorrectScode& cs, int d, int k) { return AdrOne(cs, dc_kinds::kMsgN, SlotOperands(cs, d), k); }
