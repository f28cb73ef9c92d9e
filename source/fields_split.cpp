/*
 * Cuts each line of program k into its label, the text after the label, the instruction word and
 * the operand-and-comment text, working on the line records that edit::ForEachPrgLine walks.
 * SplitFieldsPrg runs the passes in a fixed order because each one reads the field the previous
 * pass wrote: labels come from WorkStr, OpStr from AfterLabelStr, and OprndComStr from
 * AfterLabelStr again. The operand-and-comment pass then keeps a copy in one of three ways, as the
 * pipeline asks: no copy, a fixed field of at most kOprndComChLimit characters with a warning, or
 * a wide heap buffer made by the allocators of oprnd_buffers_alloc. The char-array pipeline
 * instead copies the text after the second blank of each raw row into the operand fields of cs.
 */
#include "source/fields_split.h"

#include "source/oprnd_buffers_alloc.h"

#include <cstring>

#include "common/correct_scode.h"
#include "common/globals.h"
#include "common/text_utils.h"
#include "source/edit_common.h"

namespace {

using edit::EndLine;
using edit::FirstBlank;

// The over-long-line warning: pieces around the line number, the length and the limit.
struct LongLineText {
  // The pieces print in this order: lead, the optional word, the 1-based line number, afterLine,
  // the length, afterLength, kOprndComChLimit, then afterLimit.
  DualText lead;
  bool lineWord;  // the object's word "line " follows the lead
  DualText afterLine;
  DualText afterLength;
  DualText afterLimit;
};
// One entry per language; WarnLongLine picks jpn or enu through b.IsJapanese().
struct LongLineRow {
  LongLineText jpn;
  LongLineText enu;
};
const LongLineRow kLongLine[] = {
    // TakeOutOprndComStrNW2BD
    {{DUAL("警告: "), false, DUAL("行目：velmoraの仕様よりも長い行がある。 "), DUAL(" 文字ある。"),
      DUAL(" 文字まで読取り、それ以降の文字は読み捨てる。")},
     {DUAL("Warning: "), true, DUAL(": There are "),
      DUAL(" characters in the line. The Spec. of velmora has a length limit for every line. The assembler reads "),
      DUAL(" characters or less a line. This might have caused an error for all your intention. ")}},
};
// Indexes kLongLine; only the fixed-copy branch of TakeOutOprndCom warns.
enum LongLineMember { kLongLineNW2BD };

template <class CharT>
void WarnLongLine(const TBasicData& b, const LongLineRow& row, size_t lineIndex, size_t length) {
  const LongLineText& text = b.IsJapanese() ? row.jpn : row.enu;
  auto& out = ConsoleOf<CharT>();
  out << text.lead.Get<CharT>();
  if (text.lineWord) out << WordText<CharT>(b, ReportWord::Line);
  out << lineIndex + 1 << text.afterLine.Get<CharT>() << length << text.afterLength.Get<CharT>() << kOprndComChLimit
      << text.afterLimit.Get<CharT>() << console::endl;
}

// Label: column 1 up to the first blank or TAB; the rest, without its leading blanks, follows.
template <class Model>
void SplitLabels(int k) {
  edit::ForEachPrgLine<Model>(*pBasicData, k, EndLine::Included, [](auto& line, size_t) {
    if (line.WorkStr.empty()) return;
    // p is 0 when WorkStr starts with a blank or TAB; the label is then empty and the rest,
    // trimmed at the front, follows it.
    const size_t p = FirstBlank(line.WorkStr);
    // No blank at all, as in a lone "LOOP": the whole text is the label and nothing follows it.
    if (p == Model::Text::npos) {
      line.LabelStr = line.WorkStr;
      line.AfterLabelStr.clear();
    } else {
      line.LabelStr = line.WorkStr.substr(0, p);
      line.AfterLabelStr = TrimFrontBlank(line.WorkStr.substr(p + 1));
    }
  });
}

template <class Model>
int SplitOpcode(TBasicData& b, int k) {
  edit::ForEachPrgLine<Model>(b, k, EndLine::Included, [](auto& line, size_t) {
    // When no blank is found, FirstBlank gives npos and substr takes the whole text, so a word
    // with no operand stays intact. An empty AfterLabelStr gives an empty OpStr.
    line.OpStr = line.AfterLabelStr.substr(0, FirstBlank(line.AfterLabelStr));
  });
  return 0;
}

// Where each pipeline keeps a copy of the operand-and-comment text.
enum class OprndComCopy { None, Inline, Heap };

template <class Model>
int TakeOutOprndCom(TBasicData& b, int k, OprndComCopy copy) {
  using Text = typename Model::Text;
  // Counted anew on each call, so each program warns only about its first over-long line.
  int longLines = 0;  // of this program
  edit::ForEachPrgLine<Model>(b, k, EndLine::Included, [&](auto& line, size_t i) {
    const Text& after = line.AfterLabelStr;
    if (after.empty()) return;
    const size_t p = FirstBlank(after);
    // Example: AfterLabelStr "LD  GR1,X" has its first blank at 2; substr(3) gives " GR1,X", which
    // trims to "GR1,X".
    line.OprndComStr = (p == Text::npos) ? Text() : TrimFrontBlank(after.substr(p + 1));

    const size_t n = line.OprndComStr.size();
    if (copy == OprndComCopy::Inline) {
      // The warning reports the full length n; Assign then keeps at most kOprndComChLimit
      // characters.
      if (n > static_cast<size_t>(kOprndComChLimit) && ++longLines == 1)
        WarnLongLine<typename Model::Char>(b, kLongLine[kLongLineNW2BD], i, n);
      OprndComField(line).Assign(line.OprndComStr, kOprndComChLimit);
    } else if (copy == OprndComCopy::Heap) {
      // Narrow models make no heap copy, so the Heap choice acts only on wide lines.
      if constexpr (Model::kWide) {
        // OprndComLen sizes the new buffer, which gets kHeapExtra more room before the text is
        // copied in.
        line.OprndComLen = n;
        NewOprndComChHP_WSD(line, StrToWstr(SrcPosMsgStrA(__FILE__, __LINE__, "")));
        CopyOprndComToHeap(b, line);
      }
    }
  });
  return 0;
}

template <class Model>
int SplitFieldsPrg(int k, OprndComCopy copy) {
  SplitLabels<Model>(k);
  SplitOpcode<Model>(*pBasicData, k);
  return TakeOutOprndCom<Model>(*pBasicData, k, copy);
}

template <class Model>
int CopyOprndComToWork(int k) {
  // Excluded leaves the WorkStr of the END line as it is.
  edit::ForEachPrgLine<Model>(*pBasicData, k, EndLine::Excluded,
                              [](auto& line, size_t) { line.WorkStr = line.OprndComStr; });
  return 0;
}

template <class Model>
int TrimLinePrg(int k) {
  edit::ForEachPrgLine<Model>(*pBasicData, k, EndLine::Excluded, [](auto& line, size_t) {
    if (!line.OprndComStr.empty()) line.OprndComStr = TrimBackBlank(TrimFrontBlank(line.OprndComStr));
  });
  return 0;
}

// The text after the second blank or TAB of a char-array row (each blank and TAB counts); false
// when the row has fewer.
bool AfterSecondBlank(const char* row, std::string& rest) {
  // The row may lack a terminator; strnlen stops at kLineTextN - 1 bytes.
  const std::string t(row, strnlen(row, kLineTextN - 1));
  const size_t first = FirstBlank(t);
  if (first == std::string::npos) return false;
  // Every blank counts on its own. In "L  LD" the second blank is at 2, so rest is "LD"; "LBL LD
  // GR1,X" gives "GR1,X".
  const size_t second = FirstBlank(t, first + 1);
  if (second == std::string::npos) return false;
  rest = t.substr(second + 1);
  return true;
}

}  // namespace

// Fixed-copy variant for the wide lines of ModelNW.
int SplitFieldsPrgW(int k) { return SplitFieldsPrg<ModelNW>(k, OprndComCopy::Inline); }

// Heap-copy variant for the wide lines of ModelWP.
int TakeOutOprndComStrNWP(int k) { return SplitFieldsPrg<ModelWP>(k, OprndComCopy::Heap); }

int SplitOpcodeW(TBasicData& b, int k) { return SplitOpcode<ModelWP>(b, k); }

int TakeOutOprndComStrNW2BD(TBasicData& b, int k) {
  return TakeOutOprndCom<ModelNW>(b, k, OprndComCopy::Inline);
}

int TakeOutOprndComStrNWP2BD(TBasicData& b, int k) {
  return TakeOutOprndCom<ModelWP>(b, k, OprndComCopy::Heap);
}

int CopyOprndComToWorkW(int k) { return CopyOprndComToWork<ModelWP>(k); }

int TrimLinePrgW(int k) { return TrimLinePrg<ModelWP>(k); }

int CopyOprndComToHeap(TBasicData& b, SrcDataW& line) {
  // The count goes on b. The caller in TakeOutOprndCom still returns 0 for the program.
  if (edit::CopyToHeapText(line.OprndComChHP, line.OprndComStr)) return 0;
  b.Count(Severity::Error);
  return -1;
}

// Narrow pipelines keep only OprndComStr and make no copy.
int SplitFieldsPrgA(int k) { return SplitFieldsPrg<ModelNA>(k, OprndComCopy::None); }

int SplitOpcodeA(TBasicData& b, int k) { return SplitOpcode<ModelNA>(b, k); }

int SplitOprndComA(TBasicData& b, int k) { return TakeOutOprndCom<ModelNA>(b, k, OprndComCopy::None); }

int CopyOprndComToWorkA(int k) { return CopyOprndComToWork<ModelNA>(k); }

int TrimLinePrgA(int k) { return TrimLinePrg<ModelNA>(k); }

int CopyOprndFieldChH(TCorrectScode& cs, int k) {
  // start to data covers the rows before the DC/DS block; endRow, when not negative, is the END
  // row, handled after them.
  const edit::RowRange r = edit::PrgRowsN(cs, k);
  auto copyRow = [&cs](int i) {
    std::string rest;
    if (!AfterSecondBlank(pBasicData->SrcLineChH[i], rest)) return;
    char* field = cs.OprndChH[i][0];
    // copy writes at most kLineTextN - 1 characters, and the terminator goes right after the last
    // one written.
    field[rest.copy(field, kLineTextN - 1)] = '\0';
  };
  for (int i = r.start; i < r.data; ++i) copyRow(i);
  if (r.endRow >= 0) copyRow(r.endRow);
  return 0;
}
