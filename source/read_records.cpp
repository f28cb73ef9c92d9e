// The three readers into line records: narrow (vecSrcA), wide from Shift-JIS or UTF-8, and wide
// from UTF-16 (vecSrcW).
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
#include "platform/files.h"
#include "source/MoziCode/code_convert.h"
#include "source/MoziCode/mozi_code.h"
#include "source/read_lines.h"
#include "source/readers.h"

namespace {

// Replaces the store with one record per raw line, in order; of each record only SrcStr is set.
// A line whose buffer cannot be allocated is reported, counted and skipped.
template <class Line, class Raw, class Decode>
void StoreLines(TSessionData& data, std::vector<Line>& store, const std::vector<Raw>& raw, Decode decode) {
  store.clear();
  // Room for every line at once: the records are large, and growing the store step by step
  // moves all of them again each time. Without the room it grows as it goes.
  try {
    store.reserve(raw.size());
  } catch (const std::bad_alloc&) {
  }
  for (size_t i = 0; i < raw.size(); ++i) {
    reading::BuildLine<typename Line::Char>(data, [&] {
      typename Line::Text text = decode(i, raw[i]);
      store.emplace_back();
      store.back().SrcStr = std::move(text);
    });
  }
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

// Lines of a UTF-16 file: after the mark (unit 0), up to the first unit 0xFFFF; only CR LF ends
// a line, and the text after the last CR LF is always one more line.
std::vector<UnitRange> SplitUtf16Lines(std::string_view bytes, bool bigEndian) {
  const size_t count = (bytes.size() + 1) / 2;
  const size_t first = std::min<size_t>(1, count);
  size_t end = first;
  while (end < count && UnitAt(bytes, end, bigEndian) != wchar_t(0xFFFF)) ++end;
  std::vector<UnitRange> lines;
  size_t start = first;
  for (size_t k = first; k + 1 < end; ++k) {
    if (UnitAt(bytes, k, bigEndian) == L'\r' && UnitAt(bytes, k + 1, bigEndian) == L'\n') {
      lines.push_back({start, k});
      start = k + 2;
      ++k;
    }
  }
  lines.push_back({start, end});
  return lines;
}

}  // namespace

int OpenFileToVecA(TSessionData& data, const char* fileName) {
  SetUserLocale();
  const std::string name = fileName ? fileName : "";
  const std::string mark = DetectAndAnnounce(data, name);
  std::string bytes;
  if (!reading::LoadSourceBytes(name, bytes)) {
    console::out << console::endl;
    reading::PrintLine<char>(reading::Msg::NotOpen, data.IsJapanese(), {name});
    return -1;
  }
  const std::string text = files::TextMode(bytes);
  std::string_view body(text);
  // A UTF-8 mark is dropped and the file read as UTF-8 without one; UTF-16 does not decode as
  // UTF-8 from its first byte on, so no line of it is read.
  if (mark == "EFBBBF") body.remove_prefix(std::min<size_t>(3, body.size()));
  else if (!mark.empty()) body = std::string_view();
  const bool keepBytes = pCharCodeInfo->CodePage == 932;
  StoreLines(data, pBasicData->vecSrcA, reading::SplitLfLines(body), [&](size_t, std::string_view line) {
    return keepBytes ? std::string(line) : Utf8ToAnsiStr(std::string(line));
  });
  return 0;
}

int OpenFileUTF8toVecW20TPO(TSessionData& data, std::string fileName) {
  SetUserLocale();
  std::string bytes;
  if (!reading::LoadSourceBytes(fileName, bytes)) return ReportNotOpenBinary(data, fileName, -3);
  const std::string text = files::TextMode(bytes);
  std::vector<std::string_view> raw = reading::SplitLfLines(text);
  // The first line of a file with a mark loses the mark's three bytes and is UTF-8; a file of
  // only the mark is one empty line.
  const bool marked = !pCharCodeInfo->BomText.empty();
  if (marked) {
    if (raw.empty()) raw.emplace_back();
    raw[0].remove_prefix(std::min<size_t>(3, raw[0].size()));
  }
  const bool utf8 = pCharCodeInfo->CodePage == 65001;
  StoreLines(data, pBasicData->vecSrcW, raw, [&](size_t i, std::string_view line) {
    return (utf8 || (marked && i == 0)) ? Utf8ToWstr(std::string(line)) : AnsiToWstr(std::string(line));
  });
  return 0;
}

int OpenFileUTF16toVecW20TPO(TSessionData& data, std::string fileName) {
  SetUserLocale();
  std::string bytes;
  if (!reading::LoadSourceBytes(fileName, bytes)) return ReportNotOpenBinary(data, fileName, -4);
  const bool bigEndian = pCharCodeInfo->CodePage == 1201;
  StoreLines(data, pBasicData->vecSrcW, SplitUtf16Lines(bytes, bigEndian), [&](size_t, const UnitRange& range) {
    std::wstring line;
    line.reserve(range.end - range.first);
    for (size_t k = range.first; k < range.end; ++k) line.push_back(UnitAt(bytes, k, bigEndian));
    return line;
  });
  return 0;
}
