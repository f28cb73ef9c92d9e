// One body writes every dump file; a layout per text model supplies what differs: the image
// end, the address and label columns, the source column, the count column and the rules.
#include <algorithm>
#include <cstring>
#include <string>

#include "comet2/dump.h"
#include "comet2/dump_lines.h"
#include "comet2/hex_text.h"
#include "comet2/reserved_end.h"
#include "common/basic_data.h"
#include "common/globals.h"
#include "common/label_space.h"
#include "common/text_utils.h"
#include "platform/console.h"
#include "platform/files.h"

namespace {

// Both the memory rows and the stack rows are clipped to this address.
constexpr int64_t kLastAddress = kMemoryWords - 1;
constexpr const char* kWordHeader = "Char  Hex    UD     SD       Binary Code";

std::string Repeat(const char* piece, int times) {
  std::string s;
  for (int i = 0; i < times; ++i) s += piece;
  return s;
}

std::string RightAligned(const std::string& s, size_t width) {
  return s.size() >= width ? s : std::string(width - s.size(), ' ') + s;
}

std::string LeftAligned(const std::string& s, size_t width) {
  return s.size() >= width ? s : s + std::string(width - s.size(), ' ');
}

std::string Dec5(int64_t a) { return RightAligned(std::to_string(a), 5); }

// The wide text is converted, while narrow text is returned by reference, so the record column
// code is the same for both line types.
std::string Narrow(const std::wstring& s) { return WStrToStr(s); }
const std::string& Narrow(const std::string& s) { return s; }

// The source column of the record pipelines: a line's label, operation word and operands, or
// the literal that the line uses. A line is shown once, on the first row it owns.
template <class Line>
class RecordSourceColumn {
 public:
  explicit RecordSourceColumn(const std::vector<Line>& lines) : lines_(lines) {}

  // n is a line index. An index out of range, a line with no operation word, or the line shown
  // just before gives a blank column; only a shown line becomes lastShown_, so a line covering
  // several words shows on its first row alone.
  std::string At(int32_t n, uint32_t a) {
    if (n < 0 || static_cast<size_t>(n) >= lines_.size() || n == lastShown_) return "";
    const Line& line = lines_[n];
    if (line.OpStr.empty()) return "";
    lastShown_ = n;
    const std::string label = Narrow(line.LabelStr);
    const std::string text = Narrow(line.OpStr) + " " + Narrow(line.OprndComStr);
    // The instruction row is a line with no literal, or a row at or before the line's address. A
    // row after it belongs to the line's literal: with L1 at 100 using =1 and the literal at 150,
    // row 150 shows "Literal:(L1 ADDA GR1,=1)".
    if (line.vecLiteConst.empty() || a <= line.AbsAdr) return LeftAligned(label, 2) + " " + text;
    return "Literal:(" + (label.empty() ? std::string() : label + " ") + text + ")";
  }

 private:
  const std::vector<Line>& lines_;
  int32_t lastShown_ = -1;
};

// Wide pipelines.
class LayoutNW {
 public:
  // The label width is the longest label at any address below the reserved end, at least 5, plus
  // 1: labels of 8 characters give 9, and short ones give 6.
  LayoutNW() : labels_(pBasicData->vecSrcW), source_(pBasicData->vecSrcW) {
    end_ = GetReservedEnd();
    size_t longest = 0;
    for (int64_t a = 0; a < std::min<int64_t>(end_, kMemoryWords); ++a) {
      longest = std::max(longest, labels_.At(static_cast<uint32_t>(a)).size());
    }
    width_ = std::max<size_t>(longest, 5) + 1;
  }
  static constexpr bool kCountColumn = true;
  static constexpr const char* kSrcTitle = "Src. File: ";
  static constexpr const char* kRuleAfterSp = "//----------------------------------------" "--------------------------------------------";
  // The rows run through end_ + 9, so ten rows follow the last word of the image.
  int64_t LastRow() const { return end_ + 9; }
  // The dashed rule follows the last image word only when that word is also the last program's
  // LastAdr.
  bool RuleAfter(int64_t a) const {
    const auto& prgs = pBasicData->vecPrgW;
    return a == end_ - 1 && !prgs.empty() && a == prgs.back().LastAdr;
  }
  // Splits "Label" around half the width: for width 6, half is 3, giving "  Lab" and then "el"
  // (too long to pad), so "  Label".
  std::string LabelHeader() const {
    const size_t half = width_ / 2;
    return RightAligned("Lab", half + 2) + LeftAligned("el", half >= 2 ? half - 2 : 0);
  }
  std::string Labels(uint32_t a) const { return Narrow(labels_.At(a)); }
  std::string AddressColumns(uint32_t a, const std::string& labels) const {
    return Dec5(a) + ":" + RightAligned(labels, width_) + ":";
  }
  std::string StackColumns(uint32_t a) const { return AddressColumns(a, ""); }
  // Addresses at or past kLineMapEnd have no entry in the map and get a blank source column.
  std::string Source(const Tcomet2& m, uint32_t a) {
    return source_.At(a < static_cast<uint32_t>(kLineMapEnd) ? m.AdrLineMap[a] : -1, a);
  }

 private:
  LabelsAtAdr<SrcDataW> labels_;
  RecordSourceColumn<SrcDataW> source_;
  int64_t end_ = 0;
  size_t width_ = 6;
};

// The address and label columns of the narrow layouts: labels in place of the decimal address.
class NarrowColumns {
 public:
  std::string StackColumns(uint32_t a) const { return Columns(a, "", true); }

 protected:
  static constexpr const char* kRule = "//------------------------------------------------------------";
  std::string LabelHeaderOf() const { return width_ < 12 ? "Label" : RightAligned("Label  ", width_ - 5); }
  // An unlabeled row: the decimal address, then ":" in 6, or in L - 4 where the field widens
  // with a wide label column (not in the memory rows of the std::string pipelines).
  std::string Columns(uint32_t a, const std::string& labels, bool widens) const {
    // A labelled row puts its labels where the address would go. Both forms come to the same
    // width: for width_ 8, the labels take 11 plus ":" against "   42:" plus "     :", and from
    // width_ 12 on, both take width_ + 2.
    if (!labels.empty()) return RightAligned(labels, width_ < 12 ? 11 : width_ + 1) + ":";
    return Dec5(a) + ":" + RightAligned(":", (widens && width_ >= 12) ? width_ - 4 : 6);
  }
  size_t width_ = 8;
};

// std::string pipelines.
class LayoutNA : public NarrowColumns {
 public:
  LayoutNA()
      : labels_(pBasicData->vecSrcA), lineAt_(pBasicData->vecSrcA, pBasicData->vecPrgA), source_(pBasicData->vecSrcA) {
    // The widest label is sought below the last program's LastAdr, and the search stops after the
    // address of the last source line; the width is at least 8, with nothing added.
    end_ = pBasicData->ReservedEnd;
    const auto& prgs = pBasicData->vecPrgA;
    const auto& lines = pBasicData->vecSrcA;
    size_t longest = 0;
    const int64_t lastAdr = prgs.empty() ? 0 : prgs.back().LastAdr;
    for (int64_t a = 0; a < std::min<int64_t>(lastAdr, kMemoryWords); ++a) {
      longest = std::max(longest, labels_.At(static_cast<uint32_t>(a)).size());
      if (!lines.empty() && a == lines.back().AbsAdr) break;
    }
    width_ = std::max<size_t>(longest, 8);
  }
  static constexpr bool kCountColumn = true;
  static constexpr const char* kSrcTitle = "Src. File: ";
  static constexpr const char* kRuleAfterSp = kRule;
  int64_t LastRow() const { return end_ + 9; }
  bool RuleAfter(int64_t a) const {
    const auto& prgs = pBasicData->vecPrgA;
    return a == end_ - 1 && !prgs.empty() && a == prgs.back().LastAdr;
  }
  std::string LabelHeader() const { return LabelHeaderOf(); }
  std::string Labels(uint32_t a) const { return labels_.At(a); }
  std::string AddressColumns(uint32_t a, const std::string& labels) const { return Columns(a, labels, false); }
  // The line for each address comes from the LineAtAdrA table built once in the constructor.
  std::string Source(const Tcomet2&, uint32_t a) { return source_.At(lineAt_.At(a), a); }

 private:
  LabelsAtAdr<SrcDataA> labels_;
  LineAtAdrA lineAt_;
  RecordSourceColumn<SrcDataA> source_;
  int64_t end_ = 0;
};

// Char-array pipeline: labels from the label table, lines from the address-to-line table.
class LayoutNH : public NarrowColumns {
 public:
  explicit LayoutNH(const Tcomet2& m) : end_(m.ReservedEnd) {
    size_t longest = 0;
    // Labels are measured up to end_ + 4 and below kMaxMemoryN, and the width is at least 8.
    for (int64_t a = 0; a <= end_ + 4 && a < kMaxMemoryN; ++a) longest = std::max(longest, Labels(static_cast<uint32_t>(a)).size());
    width_ = std::max<size_t>(longest, 8);
  }
  static constexpr bool kCountColumn = false;
  static constexpr const char* kSrcTitle = "Src File: ";
  static constexpr const char* kRuleAfterSp = kRule;
  // Also clipped to kMaxMemoryN - 1, the size of this pipeline's tables.
  int64_t LastRow() const { return std::min<int64_t>(end_ + 9, kMaxMemoryN - 1); }
  bool RuleAfter(int64_t a) const { return a == end_ - 1; }
  std::string LabelHeader() const { return LabelHeaderOf(); }
  std::string Labels(uint32_t a) const {
    std::string joined;
    // Each name is read only up to kLabelNameField bytes, so a name that fills its field needs no
    // terminator.
    pLabelSpace->ForEachAt(static_cast<int32_t>(a), [&joined](const char* name) {
      if (!joined.empty()) joined += ' ';
      joined.append(name, strnlen(name, kLabelNameField));
    });
    return joined;
  }
  std::string AddressColumns(uint32_t a, const std::string& labels) const { return Columns(a, labels, true); }
  std::string Source(const Tcomet2&, uint32_t a) const {
    if (a >= static_cast<uint32_t>(kMaxMemoryN)) return "";
    const int32_t n = pBasicData->AdrLineN[a];
    // A negative index or one past kMaxLineN gives a blank column; the text is bounded by
    // kLineTextN bytes.
    if (n < 0 || n >= kMaxLineN) return "";
    const char* row = pBasicData->SrcLineChH[n];
    std::string text(row, strnlen(row, kLineTextN));
    if (!text.empty() && text[0] == ' ') text.insert(0, "  ");
    return text;
  }

 private:
  int64_t end_ = 0;
};

void AppendRegister(std::string& out, const char* name, int32_t value) {
  out += name;
  DspMryWord(out, value);
  out += '\n';
}

// The layout is taken as non-const because the record layouts' Source remembers the line shown
// last. Rows must therefore go in ascending address order, or a line could be shown twice. A file
// that does not open returns at once with opened false and the reason, and nothing is written.
template <class Layout>
DumpResult WriteRegMry(Tcomet2& m, const char* fileName, Layout& layout) {
  const std::string name = fileName ? fileName : "";
  files::TextWriter file;
  DumpResult result;
  result.opened = file.Open(name);
  if (!result.opened) {
    result.reason = file.Failure();
    return result;
  }
  // On a failed time lookup the created text is empty and the header line still gets written.
  char created[kCreatedTimeSize];
  MakeCreatedTimeStr(m, created);

  std::string out;
  out += "Please open this file with a monospaced font such as MS Gothic.\n";
  out += "//--" + Repeat("--", 43) + "\n";
  out += std::string(Layout::kSrcTitle) + pBasicData->SrcFileName + "    " + created + "\n";
  out += "VM COMET2: " + name + "\n";
  out += "//-------------------------------------------------\n";
  out += "      Char  Hex    UD     SD       Binary Code\n";
  AppendRegister(out, "   PR:", m.PR);
  for (int r = 0; r < 8; ++r) AppendRegister(out, ("  GR" + std::to_string(r) + ":").c_str(), m.GR[r]);
  out += "Flags:    Fovf=" + std::to_string(m.Fovf) + ", Fsign=" + std::to_string(m.Fsign) + "(" +
         (m.Fsign == 0 ? "plus), " : "minus), ") + "Fzero=" + std::to_string(m.Fzero) + "(" +
         (m.Fzero == 0 ? "non zero)." : "zero).") + "\n";
  AppendRegister(out, "   SP:", m.SP);
  out += "\n";
  out += std::string(Layout::kRuleAfterSp) + "\n";
  out += "  Address   " + layout.LabelHeader() + " " + kWordHeader + "\n";

  // The count column is one wider than the largest count: a MaxExecCount of 4999800 has seven
  // digits, so the width is 8 and every count keeps a leading blank.
  const size_t countWidth = std::to_string(m.MaxExecCount).size() + 1;
  const int64_t lastRow = std::min(layout.LastRow(), kLastAddress);
  for (int64_t a = 0; a <= lastRow; ++a) {
    const uint32_t adr = static_cast<uint32_t>(a);
    out += "#" + Hex4(adr, true) + ":" + layout.AddressColumns(adr, layout.Labels(adr));
    DspMryWord(out, m.Memory[adr]);
    if (Layout::kCountColumn) out += RightAligned(std::to_string(m.ExecCount[adr]), countWidth) + ":";
    out += layout.Source(m, adr) + "\n";
    if (layout.RuleAfter(a)) out += "//--" + Repeat("--", 35) + "\n";
    // Writes the buffer whenever it passes 64 KiB, so a dump of the full image never holds all of
    // its text at once.
    if (out.size() > 65536) {
      file.Write(out);
      out.clear();
    }
  }

  out += "The dashed line shows a boundary between \"Reserved Area\" and non-Reserved one.\n"
         "It is called Reserved Area that your program has reserved in Main Memory.\n\n";
  out += "           Stack Area in Main Memory\n";
  out += "The Stack Pointer(SP) has pointed at #" + Hex4(static_cast<uint32_t>(m.SP), true) + " at present. \n";
  // Down to the fourth zero word in a row, at most to position 499.
  int32_t scanned = 0;
  // scanned counts every position read, up to and including the fourth zero in a row: if Stack[0]
  // is non-zero and Stack[1..4] are zero, scanned is 5.
  for (int32_t pos = 0, zeros = 0; pos < kStackWords; ++pos) {
    ++scanned;
    zeros = m.Stack[pos] == 0 ? zeros + 1 : 0;
    if (zeros == 4) break;
  }
  // Stack[pos] is shown at address kLastAddress - pos, so the rows run from Stack[scanned] up to
  // Stack[0] at the top address.
  for (int64_t a = kLastAddress - scanned; a <= kLastAddress; ++a) {
    const uint32_t adr = static_cast<uint32_t>(a);
    out += "#" + Hex4(adr, true) + ":" + layout.StackColumns(adr);
    DspMryWord(out, m.Stack[kLastAddress - a]);
    out += "\n";
  }
  out += "//--" + Repeat("--", 55) + "\n";
  file.Write(out);
  // saved is the result of Close, and reason comes from the writer's Failure after the last write.
  result.saved = file.Close();
  result.reason = file.Failure();
  return result;
}

}  // namespace

// Each writer builds its layout from the current global line data; LayoutNH alone reads the
// machine's reserved end.
DumpResult DspRegMry70NW(Tcomet2& m, const char* fileName) {
  LayoutNW layout;
  return WriteRegMry(m, fileName, layout);
}

DumpResult DspRegMry68NA(Tcomet2& m, const char* fileName) {
  LayoutNA layout;
  return WriteRegMry(m, fileName, layout);
}

DumpResult DspRegMry68NH(Tcomet2& m, const char* fileName) {
  LayoutNH layout(m);
  return WriteRegMry(m, fileName, layout);
}
