// The readers into line records: narrow (vecSrcA), narrow widened (vecSrcW of FightNaW), wide
// from Shift-JIS or UTF-8, and wide from UTF-16 (vecSrcW).
#include <algorithm>
#include <cstdint>
#include <new>
#include <string_view>
#include <vector>

#include "common/basic_data.h"
#include "common/globals.h"
#include "common/msg_list.h"
#include "common/session_data.h"
#include "common/text_utils.h"
#include "source/MoziCode/code_convert.h"
#include "source/MoziCode/mozi_code.h"
#include "source/read_lines.h"
#include "source/readers.h"

namespace {

// Replaces the store with one record per line, in order, each built in place from its decoded
// text in room made for every line at once, so that no record moves while the file is read. Of
// each record only SrcStr is set. The line count goes to `file` first, for the report of an
// allocation failure.
template <class Line, class Lines, class Decode>
void StoreLines(std::vector<Line>& store, reading::FileLines& file, const Lines& lines, Decode decode) {
  file.Count(lines.Count());
  store.clear();
  store.reserve(file.lines);
  lines.ForEach([&](size_t i, const auto& line) {
    reading::TakeLineBufferFault();
    store.emplace_back(decode(i, line));
  });
}

// A reader's work, read(file), with its allocation failures caught: the store is released and
// the failure reported (reading::CatchOutOfMemory).
template <class Line, class Read>
int Guarded(TSessionData& data, const std::string& fileName, std::vector<Line>& store, Read read) {
  return reading::CatchOutOfMemory(data, fileName, read, [&] { std::vector<Line>().swap(store); });
}

// The report of the wide readers for a file that does not open, printed and collected.
int ReportNotOpenBinary(TSessionData& data, const std::string& fileName, int result) {
  const bool japanese = data.IsJapanese();
  const std::wstring token = QuoteStrW(AnsiToWstr(fileName));
  const std::wstring line1 = reading::Text<wchar_t>(reading::Msg::NotOpenBinary1, japanese, {token});
  const std::wstring line2 = reading::Text<wchar_t>(reading::Msg::NotOpenBinary2, japanese);
  console::wout << console::endl << line1 << line2 << console::endl;
  CollectMsgW(kKindError, 0, japanese ? 0 : 1, token, {line1, line2});
  return result;
}

// A file for the narrow reader, detected, announced and loaded: the bytes its lines are read from
// and how a line becomes CP932.
struct NarrowFile {
  std::string bytes;
  std::string_view body;
  bool keepBytes = true;  // Shift-JIS stays as it is; anything else is read as UTF-8

  std::string Line(std::string_view line) const {
    return keepBytes ? std::string(line) : Utf8ToAnsiStr(std::string(line));
  }
};

// 0; -1, after the report, when the file does not open; kRefusedUtf16, after the refusal, for
// a UTF-16 file, which does not decode as UTF-8 from its first byte on.
int OpenNarrowFile(TSessionData& data, const std::string& name, NarrowFile& file) {
  SetUserLocale();
  const std::string mark = DetectAndAnnounce(data, name);
  if (reading::IsUtf16Mark(mark)) {
    reading::RefuseUtf16(data, name);
    return reading::kRefusedUtf16;
  }
  if (!reading::LoadSourceBytes(name, file.bytes)) {
    console::out << console::endl;
    reading::PrintLine<char>(reading::Msg::NotOpen, data.IsJapanese(), {name});
    return -1;
  }
  file.body = file.bytes;
  // A UTF-8 mark is dropped and the file read as UTF-8 without one.
  if (mark == "EFBBBF") file.body.remove_prefix(std::min<size_t>(3, file.body.size()));
  file.keepBytes = pCharCodeInfo->CodePage == 932;
  return 0;
}

// The narrow reader into the store of either record: each line in CP932, then made a record's
// text by convert.
template <class Line, class Convert>
int ReadNarrow(TSessionData& data, const char* fileName, std::vector<Line>& store, Convert convert) {
  const std::string name = fileName ? fileName : "";
  return Guarded(data, name, store, [&](reading::FileLines& counted) {
    NarrowFile file;
    const int opened = OpenNarrowFile(data, name, file);
    if (opened != 0) return opened;
    StoreLines(store, counted, reading::TextLines(file.body),
               [&](size_t, std::string_view line) { return convert(file.Line(line)); });
    return 0;
  });
}

// The lines of a UTF-8 file with its mark: a file of nothing but the mark is one empty line.
struct MarkedLines {
  const reading::TextLines& lines;
  size_t Count() const { return std::max<size_t>(1, lines.Count()); }
  template <class Fn>
  void ForEach(Fn fn) const {
    if (lines.Count() == 0) fn(0, std::string_view());
    else lines.ForEach(fn);
  }
};

// Units [first, end) of a UTF-16 file.
struct UnitRange {
  size_t first;
  size_t end;
};

// Unit k of UTF-16 bytes; an odd final byte forms a unit whose missing byte reads as 0xFF.
wchar_t UnitAt(std::string_view bytes, size_t k, bool bigEndian) {
  const unsigned b0 = static_cast<unsigned char>(bytes[2 * k]);
  const unsigned b1 = 2 * k + 1 < bytes.size() ? static_cast<unsigned char>(bytes[2 * k + 1]) : 0xFFu;
  return static_cast<wchar_t>(bigEndian ? (b0 << 8 | b1) : (b1 << 8 | b0));
}

// Lines of a UTF-16 file: after the mark (unit 0), up to the first unit 0xFFFF. LF ends a line,
// and a CR right before it goes with it, as in every reader (a lone CR stays in the text); the
// text after the last line end is always one more line.
class Utf16Lines {
 public:
  Utf16Lines(std::string_view bytes, bool bigEndian) : bytes_(bytes), bigEndian_(bigEndian) {
    const size_t count = (bytes.size() + 1) / 2;
    first_ = std::min<size_t>(1, count);
    end_ = first_;
    while (end_ < count && Unit(end_) != wchar_t(0xFFFF)) ++end_;
  }
  size_t Count() const {
    size_t n = 1;
    ForEachEnd([&](size_t, size_t) { ++n; });
    return n;
  }
  template <class Fn>
  void ForEach(Fn fn) const {
    size_t i = 0, start = first_;
    ForEachEnd([&](size_t end, size_t next) {
      fn(i++, UnitRange{start, end});
      start = next;
    });
    fn(i, UnitRange{start, end_});
  }
  wchar_t Unit(size_t k) const { return UnitAt(bytes_, k, bigEndian_); }

 private:
  // Calls fn(end, next) for each line end: the line's last unit ends before `end`, the next line
  // starts at `next`.
  template <class Fn>
  void ForEachEnd(Fn fn) const {
    size_t start = first_;
    for (size_t k = first_; k < end_; ++k) {
      if (Unit(k) != L'\n') continue;
      fn(k > start && Unit(k - 1) == L'\r' ? k - 1 : k, k + 1);
      start = k + 1;
    }
  }

  std::string_view bytes_;
  bool bigEndian_;
  size_t first_ = 0;
  size_t end_ = 0;
};

}  // namespace

int OpenFileToVecA(TSessionData& data, const char* fileName) {
  return ReadNarrow(data, fileName, pBasicData->vecSrcA, [](std::string line) { return line; });
}

int OpenFileToVecAtoW(TSessionData& data, const char* fileName) {
  // The narrow line is CP932 whatever the process locale says; a byte that is no CP932
  // character becomes '?', so that no line is lost.
  return ReadNarrow(data, fileName, pBasicData->vecSrcW, [](const std::string& line) { return AnsiToWstr(line); });
}

int OpenFileToVecW(TSessionData& data, std::string fileName) {
  return Guarded(data, fileName, pBasicData->vecSrcW, [&](reading::FileLines&) {
    DetMoziCodeOfSrc(data, fileName);
    const uint32_t page = pCharCodeInfo->CodePage;
    return (page == 1200 || page == 1201) ? OpenFileUTF16toVecW20TPO(data, fileName)
                                          : OpenFileUTF8toVecW20TPO(data, fileName);
  });
}

int OpenFileUTF8toVecW20TPO(TSessionData& data, std::string fileName) {
  return Guarded(data, fileName, pBasicData->vecSrcW, [&](reading::FileLines& counted) {
    SetUserLocale();
    std::string bytes;
    if (!reading::LoadSourceBytes(fileName, bytes)) return ReportNotOpenBinary(data, fileName, -3);
    const reading::TextLines lines(bytes);
    // The first line of a file with a mark loses the mark's three bytes and is UTF-8.
    const bool marked = !pCharCodeInfo->BomText.empty();
    const bool utf8 = pCharCodeInfo->CodePage == 65001;
    auto decode = [&](size_t i, std::string_view line) {
      if (marked && i == 0) return Utf8ToWstr(std::string(line.substr(std::min<size_t>(3, line.size()))));
      return utf8 ? Utf8ToWstr(std::string(line)) : AnsiToWstr(std::string(line));
    };
    if (marked) StoreLines(pBasicData->vecSrcW, counted, MarkedLines{lines}, decode);
    else StoreLines(pBasicData->vecSrcW, counted, lines, decode);
    return 0;
  });
}

int OpenFileUTF16toVecW20TPO(TSessionData& data, std::string fileName) {
  return Guarded(data, fileName, pBasicData->vecSrcW, [&](reading::FileLines& counted) {
    SetUserLocale();
    std::string bytes;
    if (!reading::LoadSourceBytes(fileName, bytes)) return ReportNotOpenBinary(data, fileName, -4);
    const Utf16Lines lines(bytes, pCharCodeInfo->CodePage == 1201);
    StoreLines(pBasicData->vecSrcW, counted, lines, [&](size_t, const UnitRange& range) {
      std::wstring line;
      line.reserve(range.end - range.first);
      for (size_t k = range.first; k < range.end; ++k) line.push_back(lines.Unit(k));
      return line;
    });
    return 0;
  });
}
