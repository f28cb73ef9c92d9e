// The reader of the char-array pipeline: the file's lines into the fixed rows of SrcTextChH, and
// that reader as FightNH's menu calls it, with the checks that every reader makes around it.
// Shift-JIS is kept as it stands and UTF-8 becomes CP932; the reader prints no encoding.
#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>

#include "common/globals.h"
#include "common/session_data.h"
#include "common/text_utils.h"
#include "platform/codec.h"
#include "platform/files.h"
#include "source/MoziCode/mozi_code.h"
#include "source/read_lines.h"
#include "source/readers.h"

namespace {

constexpr size_t kPieceMax = 104;  // bytes of a line that are read
constexpr size_t kRowKeep = 79;    // bytes of a piece that its row keeps
constexpr size_t kLongPiece = 80;  // a longer piece is warned about, once per file
constexpr size_t kMaxLines = 310;

// One piece per line: the line up to and including its LF, or the first 104 bytes of a longer
// line, whose rest is not read, so that piece i is line i of the file.
std::vector<std::string_view> SplitPieces(std::string_view text) {
  std::vector<std::string_view> pieces;
  size_t start = 0;
  while (start < text.size()) {
    size_t lf = text.find('\n', start);
    size_t next = lf == std::string_view::npos ? text.size() : lf + 1;
    pieces.push_back(text.substr(start, std::min(next - start, kPieceMax)));
    start = next;
  }
  return pieces;
}

void WarnFirstLongPiece(TSessionData& data, const std::vector<std::string_view>& pieces) {
  for (size_t i = 0; i < pieces.size(); ++i) {
    if (pieces[i].size() <= kLongPiece) continue;
    console::out << ReportHead<char>(data, Severity::Warning, static_cast<int32_t>(i))
                 << reading::Text<char>(reading::Msg::LongLine, data.IsJapanese(),
                                     {IntToStrA(static_cast<int32_t>(pieces[i].size())), IntToStrA(static_cast<int32_t>(kLongPiece))})
                 << console::endl;
    return;
  }
}

// Drops an LF, a CR, or a CR LF at the end of the row's text and zeroes the rest of its first
// 80 bytes.
void CleanRow(char* row) {
  size_t len = strnlen(row, kLineTextN - 1);
  if (len >= 2 && row[len - 2] == '\r' && row[len - 1] == '\n') len -= 2;
  else if (len >= 1 && (row[len - 1] == '\n' || row[len - 1] == '\r')) len -= 1;
  std::memset(row + len, 0, kLineTextN - 1 - len);
}

// A file for the rows, loaded after the reader's heading and detected silently (CharCodeInfo).
struct TableFile {
  bool opened = false;
  std::string bytes;
  std::string mark;  // the byte-order mark's text, empty for none
  bool utf8 = false;

  // What the rows are cut from: a text-mode read of the bytes. A UTF-8 file, its mark dropped,
  // becomes CP932 as a whole first, so that the limits count the bytes the rows hold; any other
  // file stays as it is.
  std::string Text() const {
    if (!opened) return std::string();
    std::string text = files::TextMode(bytes);
    if (!utf8) return text;
    std::string_view body = text;
    if (!mark.empty()) body.remove_prefix(std::min<size_t>(3, body.size()));
    return codec::Utf8ToCp932Lossy(body);
  }
};

TableFile StartReading(TSessionData& data, const std::string& name) {
  SetUserLocale();
  console::out << console::endl;
  reading::PrintLine<char>(reading::Msg::ReadingTable, data.IsJapanese(), {name});
  TableFile file;
  file.opened = reading::LoadSourceBytes(name, file.bytes);
  if (!file.opened) return file;
  file.mark = DetectSilently(file.bytes);
  file.utf8 = pCharCodeInfo->CodePage == 65001;
  return file;
}

// The rows of a file (none when it did not open): 0, or 1 when it has more lines than the rows
// hold.
int FillRows(TSessionData& data, const std::string& name, const TableFile& file) {
  const bool japanese = data.IsJapanese();
  const bool opened = file.opened;
  const std::string text = file.Text();
  const std::vector<std::string_view> pieces = SplitPieces(text);
  WarnFirstLongPiece(data, pieces);
  const size_t count = pieces.size();
  if (count > kMaxLines) {
    console::out << WordText<char>(data, ReportWord::Memo)
                 << reading::Text<char>(reading::Msg::TooManyLines, japanese,
                                     {IntToStrA(static_cast<int32_t>(kMaxLines)), IntToStrA(static_cast<int32_t>(count))})
                 << console::flush;
    return 1;
  }
  if (!opened) {
    reading::PrintLine<char>(reading::Msg::FailOpenCount, japanese, {name});
    reading::PrintLine<char>(reading::Msg::FailOpenFill, japanese, {name});
    console::out << console::endl;
    reading::PrintLine<char>(reading::Msg::NotOpenTable, japanese, {name});
  }

  for (size_t i = 0; i < count; ++i) {
    const size_t keep = std::min(pieces[i].size(), kRowKeep);
    std::memcpy(data.SrcTextChH[i], pieces[i].data(), keep);
    data.SrcTextChH[i][keep] = '\0';
  }
  data.SrcTextChH[count][0] = '\0';
  data.SrcTextChH[count + 1][0] = static_cast<char>(0xFF);
  for (size_t i = 0; i <= count; ++i) CleanRow(data.SrcTextChH[i]);
  return 0;
}

}  // namespace

int OpenFileChH_TPO(TSessionData& data, const char* fileName) {
  const std::string name = fileName ? fileName : "";
  return FillRows(data, name, StartReading(data, name));
}

int ReadFileChH(TSessionData& data, const char* fileName) {
  const std::string name = fileName ? fileName : "";
  const auto noRows = [&] {
    data.SrcTextChH[0][0] = '\0';
    data.SrcTextChH[1][0] = static_cast<char>(0xFF);
  };
  const int result = reading::CatchOutOfMemory(
      data, name,
      [&](reading::FileLines& counted) {
        const TableFile file = StartReading(data, name);
        if (file.opened) counted.Count(reading::TextLines(file.bytes).Count());
        if (reading::IsUtf16Mark(file.mark)) {
          reading::RefuseUtf16(data, name);
          return 1;
        }
        return FillRows(data, name, file);
      },
      noRows);
  return result == reading::kOutOfMemory ? 1 : result;
}
