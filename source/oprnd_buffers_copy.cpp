/*
 * Runs three stages over the lines of program k, each a template applied to one text model by a
 * one-line entry point at the end. The fixed-buffer stage warns about the first text over
 * kOprndComChLimit, then copies every line's operand-and-comment text, cut at a whole character.
 * The heap stage allocates a buffer from the text's length and copies the whole text into it. The
 * sizing stage allocates the four operand buffers of the lines that will be cut. It skips any line
 * whose heap text is null or empty, so it only does work after the heap stage has run on the same
 * model.
 */
#include "source/oprnd_buffers_copy.h"

#include <type_traits>

#include "common/basic_data.h"
#include "common/common_text.h"
#include "common/globals.h"
#include "common/text_model.h"
#include "common/text_utils.h"
#include "platform/codec.h"
#include "source/edit_common.h"
#include "source/oprnd_buffers_alloc.h"

namespace {

// Pieces of a console message: a text, or a value filled in when it is written.
enum class Fill { Text, LineNo, Len, Limit, LineWord, LineEnd, End };
// A message is an array of pieces ended by an End piece. A value piece carries an empty text, and
// the writer never prints it.
struct Piece {
  Fill fill;
  DualText text;
};
constexpr Piece Txt(DualText t) { return {Fill::Text, t}; }
constexpr Piece Val(Fill f) { return {f, DualText{"", L""}}; }

// The over-long-text warning of the fixed-buffer copy, per text model and language.
struct LengthWarningRow {
  // The writer stops at the first End piece, so the elements after it are never read.
  Piece jpn[20];
  Piece enu[24];
};

// The wide warning first prints the (limit, length) pair on a line of its own; the narrow one has
// only the warning.
const LengthWarningRow kLengthWarningW = {
    {Txt(DUAL("（規定の文字の長さ、文字数）＝（")), Val(Fill::Limit), Txt(DUAL(", ")), Val(Fill::Len),
     Txt(DUAL("）")), Val(Fill::LineEnd),
     Txt(DUAL("警告: ")), Val(Fill::LineNo), Txt(DUAL("行目：")), Val(Fill::Len), Txt(DUAL(" 文字ある。")),
     Txt(DUAL("velmoraの仕様の規定よりも長い行がある。 ")), Val(Fill::Limit), Txt(DUAL(" 文字まで読取り、")),
     Txt(DUAL("それ以降の文字は読み捨てる。")), Val(Fill::LineEnd), Val(Fill::End)},
    {Txt(DUAL("（規定の文字の長さ、文字数）＝（")), Val(Fill::Limit), Txt(DUAL(", ")), Val(Fill::Len),
     Txt(DUAL("）")), Val(Fill::LineEnd),
     Txt(DUAL("Warning: ")), Val(Fill::LineWord), Val(Fill::LineNo), Txt(DUAL(": There are ")), Val(Fill::Len),
     Txt(DUAL(" characters in the line. ")), Txt(DUAL("The Spec. of velmora has a length limit in every line. ")),
     Txt(DUAL("The assembler reads ")), Val(Fill::Limit), Txt(DUAL(" characters or less a line. ")),
     Txt(DUAL("This might have caused an error ")), Txt(DUAL("for all your intention. ")), Val(Fill::LineEnd),
     Val(Fill::End)},
};

const LengthWarningRow kLengthWarningA = {
    {Txt(DUAL("警告: ")), Val(Fill::LineNo), Txt(DUAL("行目：")), Txt(DUAL("仕様の規定よりも長い行がある。 ")),
     Val(Fill::Len), Txt(DUAL(" 文字ある。")), Val(Fill::Limit), Txt(DUAL(" 文字まで読取り、")),
     Txt(DUAL("それ以降の文字は読み捨てる。")), Val(Fill::LineEnd), Val(Fill::End)},
    {Txt(DUAL("Warning: ")), Val(Fill::LineWord), Val(Fill::LineNo), Txt(DUAL(": There are ")), Val(Fill::Len),
     Txt(DUAL(" characters in the line. ")), Txt(DUAL("The Spec. of velmora has a length limit in a line. ")),
     Txt(DUAL("The assembler reads ")), Val(Fill::Limit), Txt(DUAL(" characters or less in a line. ")),
     Txt(DUAL("This might have caused an error ")), Txt(DUAL("for all your intention. ")), Val(Fill::LineEnd),
     Val(Fill::End)},
};

template <class CharT>
void WriteLengthWarning(const TCommonText& obj, const LengthWarningRow& row, size_t lineIndex, size_t len) {
  auto& out = ConsoleOf<CharT>();
  for (const Piece* p = obj.IsJapanese() ? row.jpn : row.enu; p->fill != Fill::End; ++p) {
    switch (p->fill) {
      case Fill::Text: out << p->text.Get<CharT>(); break;
      case Fill::LineNo: out << lineIndex + 1; break;
      case Fill::Len: out << len; break;
      case Fill::Limit: out << kOprndComChLimit; break;
      case Fill::LineWord: out << WordText<CharT>(obj, ReportWord::Line); break;
      case Fill::LineEnd: out << console::endl; break;
      case Fill::End: break;
    }
  }
}

// How a heap copy stage of one text model picks its lines and names its location.
struct HeapCopyRow {
  // Read by CopyToHeapBuffers: when this is false, lines with an empty OpStr are skipped.
  bool linesWithoutWord;  // also the lines without an instruction word
  // locationLine and locationTag are passed with __FILE__ to SrcPosMsgStrA, which builds the
  // location text given to the allocator for its failure report.
  int locationLine;
  const char* locationTag;
};
const HeapCopyRow kHeapCopyA = {true, 24, "899A"};
const HeapCopyRow kHeapCopyW = {false, 28, "443A"};

// Length of the longest head of t, at most limit units long, that ends on a character boundary:
// a CP932 lead byte and its second byte, or a UTF-16 surrogate pair, are never parted.
template <class CharT>
size_t WholeCharsWithin(const std::basic_string<CharT>& t, size_t limit) {
  // Worked case: a narrow text has a lead byte at index 224 and its second byte at 225, and the
  // limit is 225. At i = 224, len is 2 and 226 > 225, so the result is 224 and the pair is dropped
  // whole.
  size_t i = 0;
  while (i < t.size()) {
    size_t len = 1;
    // A lead byte at the very end of the text, or an unpaired surrogate, counts as a single unit.
    if (i + 1 < t.size()) {
      if constexpr (std::is_same_v<CharT, char>) {
        if (codec::IsCp932Lead(static_cast<unsigned char>(t[i]))) len = 2;
      } else {
        if (t[i] >= 0xD800 && t[i] <= 0xDBFF && t[i + 1] >= 0xDC00 && t[i + 1] <= 0xDFFF) len = 2;
      }
    }
    if (i + len > limit) break;
    i += len;
  }
  return i;
}

template <class Model>
int CopyToFixedBuffers(int k, const LengthWarningRow& warning) {
  using Char = typename Model::Char;
  auto& lines = Model::Lines();
  const edit::LineRange range = edit::PrgLines<Model>(*pBasicData, k, edit::EndLine::Excluded);
  int overLong = 0;
  // Only the first over-long line is warned about; the scan ends once a second one is seen.
  for (size_t i = range.first; i < range.end && overLong < 2; ++i) {
    const size_t len = lines[i].OprndComStr.size();
    if (len <= static_cast<size_t>(kOprndComChLimit)) continue;
    if (++overLong == 1) WriteLengthWarning<Char>(*pBasicData, warning, i, len);
  }
  for (size_t i = range.first; i < range.end; ++i) {
    auto& line = lines[i];
    // Every line is assigned, not only the over-long ones. For a text within the limit,
    // WholeCharsWithin returns its whole length, so short texts are copied whole.
    OprndComField(line).Assign(line.OprndComStr, WholeCharsWithin(line.OprndComStr, kOprndComChLimit));
  }
  return 0;
}

template <class Model>
int CopyToHeapBuffers(int k, const HeapCopyRow& row) {
  using Text = typename Model::Text;
  auto& lines = Model::Lines();
  const edit::LineRange range = edit::PrgLines<Model>(*pBasicData, k, edit::EndLine::Excluded);
  // The location text is built once per program; for a wide model it is converted with StrToWstr.
  const std::string where = SrcPosMsgStrA(__FILE__, row.locationLine, row.locationTag);
  Text location;
  if constexpr (Model::kWide) location = StrToWstr(where);
  else location = where;
  for (size_t i = range.first; i < range.end; ++i) {
    auto& line = lines[i];
    if (line.OpStr.empty() && !row.linesWithoutWord) continue;
    // OprndComLen must be set first, because the allocator sizes the buffer from it (OprndComLen +
    // 25 per its declaration).
    line.OprndComLen = line.OprndComStr.size();
    NewOprndComBuf(line, location);
    // The allocator's result is not read here. Only a false result from CopyToHeapText counts, as
    // one error on pBasicData.
    if (!edit::CopyToHeapText(line.OprndComChHP, line.OprndComStr)) pBasicData->Count(Severity::Error);
  }
  return 0;
}

// The location texts of operand buffers 1 to 4.
struct OprndSizingRow {
  DualText location[4];
};
const OprndSizingRow kOprndSizingA = {{DUAL("11z2ED8"), DUAL("22z2ED8"), DUAL("33z2ED8"), DUAL("44z2ED8")}};
const OprndSizingRow kOprndSizingW = {{DUAL("11z2ED8"), DUAL("11z2ED8"), DUAL("11z2ED8"), DUAL("11z2ED8")}};

template <class Model>
int SizeOprndBuffers(int k, const OprndSizingRow& row) {
  using Char = typename Model::Char;
  auto& lines = Model::Lines();
  const edit::LineRange range = edit::PrgLines<Model>(*pBasicData, k, edit::EndLine::Excluded);
  for (size_t i = range.first; i < range.end; ++i) {
    auto& line = lines[i];
    // DC lines and lines without a word are never cut, so they get no operand buffers.
    if (line.OpStr.empty() || edit::IsWord(line.OpStr, "DC")) continue;
    const Char* text = line.OprndComChHP.Get();
    // A line whose heap text is missing or empty, as after a failed heap allocation, is skipped as
    // well.
    if (line.OprndComStr.empty() || text == nullptr || text[0] == Char(0)) continue;
    // Each of the four buffers is as long as the text after the label plus kHeapExtra, since no
    // operand is longer than that text. For example, 30 characters after the label give four
    // buffers of 30 + kHeapExtra.
    const uint64_t size = static_cast<uint64_t>(line.AfterLabelStr.size()) + kHeapExtra;
    for (int slot = 1; slot <= 4; ++slot) {
      // The first failing slot ends this line's allocation and counts one error. Slots allocated
      // before it keep their buffers.
      if (NewOprndBuf(line, slot, size, row.location[slot - 1].Get<Char>()) < 0) {
        pBasicData->Count(Severity::Error);
        break;
      }
    }
  }
  return 0;
}

}  // namespace

// Each entry point binds one stage to its text model and its table row.
int CopyOprndComStrToChH2BD(int k) { return CopyToFixedBuffers<ModelNA>(k, kLengthWarningA); }
int CopyOprndComStrToChWH2BD(int k) { return CopyToFixedBuffers<ModelNW>(k, kLengthWarningW); }
int CopyOprndComStrToChH_AP3BD(int k) { return CopyToHeapBuffers<ModelAP>(k, kHeapCopyA); }
int CopyOprndComStrToChWH_WP3BD(int k) { return CopyToHeapBuffers<ModelWP>(k, kHeapCopyW); }
int NewOprndNChHP_AllLinesA(int k) { return SizeOprndBuffers<ModelAP>(k, kOprndSizingA); }
int NewOprndNChHP_AllLinesW(int k) { return SizeOprndBuffers<ModelWP>(k, kOprndSizingW); }
