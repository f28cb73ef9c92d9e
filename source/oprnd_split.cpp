#include "source/oprnd_split.h"

#include <string>

#include "common/common_text.h"
#include "common/correct_scode.h"
#include "common/globals.h"
#include "common/msg_list.h"
#include "common/text_model.h"
#include "common/text_utils.h"
#include "source/edit_common.h"


namespace {

// The two faults of a cutter: a literal closed but followed by something else, and a literal
// that the text ends inside.
struct CutterRow {
  DualText notClosedJpn[2];
  DualText notClosedEnu[2];
  bool collect;  // files a TMsgRecW
};

const CutterRow kCutterW = {
    {DUAL(": リテラル文字定数が正しく閉じていない。 "), DUAL(": リテラル文字定数が正しく閉じていない。")},
    {DUAL(": A literal charcter constant is not correctly closed. "),
     DUAL(": The literal string constant is not correctly closed. ")},
    true,
};

template <class CharT>
int ReportUnclosed(TCorrectScode& cs, unsigned line, const CharT* src, int fault, const CutterRow& row) {
  const std::basic_string<CharT> quoted = QuoteStr(std::basic_string<CharT>(src));
  const std::basic_string<CharT> message = (cs.IsJapanese() ? row.notClosedJpn : row.notClosedEnu)[fault - 1].Get<CharT>();
  ConsoleOf<CharT>() << ReportHead<CharT>(cs, Severity::Error, static_cast<int32_t>(line)) << quoted << message
                     << console::endl;
  if constexpr (std::is_same_v<CharT, wchar_t>) {
    if (row.collect) CollectMsgW(kKindError, static_cast<int32_t>(line), edit::LangOf(cs), quoted, {quoted + message});
  }
  cs.Count(Severity::Error);
  return 1;
}

template <class CharT>
int CutOneOprnd(TCorrectScode& cs, unsigned line, CharT* texts[5], int* k, unsigned* w, unsigned* r,
                const CutterRow& row) {
  if (texts == nullptr || k == nullptr || w == nullptr || r == nullptr || *k < 1 || *k > 4) return 1;
  if (texts[0] == nullptr || texts[*k] == nullptr) return 1;
  const CharT* src = texts[0];
  CharT* op = texts[*k];
  auto append = [&](CharT c) { op[(*w)++] = c; };
  auto terminate = [&] { op[*w] = CharT(0); };
  for (;;) {
    const CharT ch = src[*r];
    if (ch == CharT(',') || ch == CharT(0) || (IsBlankOrTab(ch) && src[*r + 1] == CharT(','))) {
      while (IsBlankOrTab(src[*r])) ++*r;
      if (src[*r] == CharT(0)) {
        terminate();
        ++*k;
        return 1;
      }
      append(CharT(','));
      terminate();
      ++*r;
      while (IsBlankOrTab(src[*r])) ++*r;
      ++*k;
      return 0;
    }
    if (ch == CharT('=') && src[*r + 1] == CharT('\'')) {
      append(src[(*r)++]);
      append(src[(*r)++]);
      for (;;) {
        const CharT c = src[*r];
        if (c == CharT(0)) {
          terminate();
          return ReportUnclosed(cs, line, src, 2, row);
        }
        if (c != CharT('\'')) {
          append(src[(*r)++]);
          continue;
        }
        const CharT next = src[*r + 1];
        if (next == CharT('\'')) {  // a doubled apostrophe is a character of the constant
          append(src[(*r)++]);
          append(src[(*r)++]);
          continue;
        }
        if (next == CharT(',') || IsBlankOrTab(next) || next == CharT(0)) {
          append(src[(*r)++]);
          break;
        }
        terminate();
        return ReportUnclosed(cs, line, src, 1, row);
      }
      continue;
    }
    if (IsBlankOrTab(ch)) {  // a blank ends an operand like a comma, without leaving a comma
      terminate();
      ++*r;
      ++*k;
      return 0;
    }
    append(src[(*r)++]);
  }
}

// Room of the source buffer (0) and of operand field j (1 to 4); 0 when the buffer is absent.
template <class Model>
size_t Room(typename Model::Line& line, int j) {
  if constexpr (Model::kHeap) {
    const auto& buf = j == 0 ? line.OprndComChHP : line.OprndChHP[j - 1].Buf;
    return buf.Get() == nullptr ? 0 : buf.Size();
  } else {
    return j == 0 ? kOprndComChSize : kOprndChSize;
  }
}

// Every operand field must take the whole source text and its end: no cut can then write past a
// field, whatever the text holds.
template <class Model>
bool FieldsHoldText(typename Model::Line& line, typename Model::Char* const texts[5]) {
  const size_t room = Room<Model>(line, 0);
  size_t len = 0;
  while (len < room && texts[0][len] != 0) ++len;
  if (len == room) return false;
  for (int j = 1; j <= 4; ++j) {
    if (Room<Model>(line, j) <= len) return false;
  }
  return true;
}

const DualText kNoRoomReport[] = {DUAL("Prg Error: line="), DUAL(": the operand buffers are missing or too small. ")};

template <class Model>
int SplitOprnds(int prg, const CutterRow& row) {
  using Char = typename Model::Char;
  TCorrectScode& cs = *pCorrectScode;
  auto& lines = Model::Lines();
  const edit::LineRange range = edit::PrgLines<Model>(*pBasicData, prg, edit::EndLine::Excluded);
  for (size_t i = range.first; i < range.end; ++i) {
    auto& line = lines[i];
    if (edit::IsWord(line.OpStr, "DC")) continue;
    if constexpr (Model::kHeap) {
      if (line.OpStr.empty() || line.OprndComStr.empty() || line.OprndComChHP.Get() == nullptr) continue;
    }
    Char* texts[5] = {Model::OprndCom(line), Model::Oprnd(line, 1), Model::Oprnd(line, 2), Model::Oprnd(line, 3),
                      Model::Oprnd(line, 4)};
    if (!FieldsHoldText<Model>(line, texts)) {
      Model::Out() << kNoRoomReport[0].Get<Char>() << i << kNoRoomReport[1].Get<Char>() << console::endl;
      cs.Count(Severity::Error);
      continue;
    }
    int k = 1;
    unsigned w = 0;
    unsigned r = 0;
    if (texts[0][0] == Char(0)) {
      if constexpr (!Model::kHeap) {
        for (int j = 1; j <= 4; ++j) texts[j][0] = Char(0);
        continue;
      }
    } else {
      for (;;) {
        w = 0;
        if (k > 3) {  // the rest, whatever it holds, is the fourth operand
          while (texts[0][r] != Char(0)) texts[4][w++] = texts[0][r++];
          texts[4][w] = Char(0);
          break;
        }
        if (CutOneOprnd(cs, static_cast<unsigned>(i), texts, &k, &w, &r, row) == 1) break;
        if (texts[0][r] == Char(0)) break;
      }
    }
    if constexpr (Model::kHeap) {
      for (int j = 1; j <= 4; ++j) line.OprndStrP[j - 1] = texts[j];
    } else if (k <= 3) {
      for (int j = 1; j <= k; ++j) line.OprndStr[j - 1] = texts[j];
      for (int j = k + 1; j <= 4; ++j) texts[j][0] = Char(0);
    }
  }
  return 0;
}

}  // namespace

int ExtractOprnd5NW(TCorrectScode& cs, unsigned line, wchar_t* texts[5], int* k, unsigned* w, unsigned* r) {
  return CutOneOprnd(cs, line, texts, k, w, r, kCutterW);
}

int operand20m15NWPCS(int k) { return SplitOprnds<ModelWP>(k, kCutterW); }
int SplitOperands4(int k) { return SplitOprnds<ModelNW>(k, kCutterW); }
