/*
 * Implements the shared reading helpers: message rows looked up by Msg and filled in with their %1
 * to %9 arguments, loading a file's bytes, line counting and byte-by-byte text-mode reading that
 * both stop at the first 0x1A, the reports of a refused UTF-16 file and of an allocation failure,
 * and a countdown that makes a chosen line allocation throw. Both reports print a severity word
 * before the message and count one error on data. TextLines and TextModeBytes share UpToEofMark,
 * so they agree on where the input ends.
 */
#include "source/read_lines.h"

#include "platform/files.h"

namespace reading {

namespace {

// One message in both languages; Text picks jpn or enu by the language flag.
struct Row {
  Msg msg;
  DualText jpn;
  DualText enu;
};

// Texts of detection and of the four readers.
const Row kRows[] = {
    {Msg::FnameEmpty, DUAL("fname is empty."), DUAL("fname is empty.")},
    {Msg::BomFailOpen, DUAL("Error: Fail to open %1."), DUAL("Error: Fail to open %1.")},
    {Msg::CountFailOpen, DUAL("Fail to open %1."), DUAL("Fail to open %1.")},
    {Msg::MoziKazu, DUAL("MoziKazu(ascii, sjis, non)=(%1, %2, %3)"), DUAL("MoziKazu(ascii, sjis, non)=(%1, %2, %3)")},
    {Msg::Announce, DUAL("'%1'    %2"), DUAL("Reading %1   %2")},
    {Msg::AnnounceShort, DUAL("'%1'     を読み込みます。 "), DUAL("Reading %1")},
    {Msg::NotOpen, DUAL("'%1' を開くことができません。 ミススペル あるいは ファイルが存在しない。 *"),
     DUAL("The file %1 does not open. Misspellings?  Or the file does not exist there. *")},
    {Msg::NotOpenBinary1, DUAL("%1 (binary mode)を開くことができません。 "), DUAL("The file %1 does not open on binary mode. ")},
    {Msg::NotOpenBinary2, DUAL("ミススペル あるいは ファイルが存在しない。 *"), DUAL("Misspellings?  Or the file does not exist there. *")},
    {Msg::FailOpenCount, DUAL("5BD36104: Fail to open %1"), DUAL("5BD36104: Fail to open %1")},
    {Msg::FailOpenFill, DUAL("5BD32222: Fail to open %1"), DUAL("5BD32222: Fail to open %1")},
    {Msg::NotOpenTable, DUAL("'%1' を開くことができません。 ミススペル あるいは ファイルが存在しない。"),
     DUAL("The file %1 does not open. Misspellings?  Or the file does not exist there.")},
    {Msg::ReadingTable, DUAL("'%1' を読み込みます。"), DUAL("Reading %1.")},
    {Msg::LongLine,
     DUAL("一行の中に %1 文字ある。 ソースコード一行の制限文字数 %2 文字（独自仕様）を超えている。 "
          "エラーにはなりませんが、制限文字数以上は読み込みません。 "),
     DUAL("There are %1 characters in the line. The assembler does not read more than %2 characters in a line. "
          "(Spec. of velmora): This could cause an error to assemble the line. ")},
    {Msg::Utf16Refused,
     DUAL("%1 は UTF-16 のファイルです。このパイプラインが読むのは Shift-JIS と UTF-8 のファイルです。"
          "UTF-16 のファイルは FightFunc を WP か NWW にすると読めます。"),
     DUAL("%1 is a UTF-16 file. This pipeline reads Shift-JIS and UTF-8 files; "
          "set FightFunc to WP or NWW to read a UTF-16 file.")},
    {Msg::OutOfMemory, DUAL("メモリが足りないため %1（%2 行）を読み込めません。読み込んだ行はすべて捨てました。"),
     DUAL("There is not enough memory to read %1 (%2 lines); nothing of it is kept.")},
    {Msg::OutOfMemoryUncounted, DUAL("メモリが足りないため %1 を読み込めません。"),
     DUAL("There is not enough memory to read %1; nothing of it is kept.")},
    {Msg::TooManyLines,
     DUAL("ソースコードのおおよその制限（一つのファイルにつき） %1行 を超えています。行数を減らす工夫をしてご利用ください。 "),
     DUAL("There is a limitation to the number of the lines in a source code file. The maximum is %1 lines in a file. "
          "There are %2 lines in your source code. You are expected to decrease the lines in your file. ")},
};

// A linear search over kRows; a Msg with no row gets the first row.
const Row& RowOf(Msg msg) {
  for (const Row& row : kRows) {
    if (row.msg == msg) return row;
  }
  return kRows[0];
}

// Countdown of line allocations left before the armed fault; 0 means disarmed.
int lineBufferFaultAt = 0;

}  // namespace

bool LoadSourceBytes(const std::string& fileName, std::string& bytes) { return files::ReadAllBytes(fileName, bytes); }

namespace {
// With no 0x1A, find gives npos and substr(0, npos) keeps every byte.
std::string_view UpToEofMark(std::string_view bytes) { return bytes.substr(0, bytes.find('\x1A')); }
}  // namespace

TextLines::TextLines(std::string_view bytes) : text_(UpToEofMark(bytes)) {}

// Counts LFs and adds one for a last line without LF: "a\nb" gives 2, "a\nb\n" gives 2, and an
// empty text gives 0.
size_t TextLines::Count() const {
  if (text_.empty()) return 0;
  size_t lfs = 0;
  for (char c : text_) lfs += c == '\n';
  return text_.back() == '\n' ? lfs : lfs + 1;
}

TextModeBytes::TextModeBytes(std::string_view bytes) : text_(UpToEofMark(bytes)) {}

bool TextModeBytes::Next(unsigned char& c) {
  // The CR of a CR LF is skipped so only the LF is delivered; a lone CR, or a CR as the last byte,
  // is delivered as it is. For "a\r\n" the bytes are 'a', '\n'.
  if (at_ < text_.size() && text_[at_] == '\r' && at_ + 1 < text_.size() && text_[at_ + 1] == '\n') ++at_;
  if (at_ >= text_.size()) return false;
  c = static_cast<unsigned char>(text_[at_++]);
  return true;
}

// '%' (0x25) is neither a lead nor a second byte in CP932, so the scan is safe on narrow text.
template <class CharT>
std::basic_string<CharT> Text(Msg msg, bool japanese, std::initializer_list<std::basic_string<CharT>> args) {
  const Row& row = RowOf(msg);
  const CharT* p = (japanese ? row.jpn : row.enu).template Get<CharT>();
  std::basic_string<CharT> out;
  for (; *p != CharT(0); ++p) {
    // Reading p[1] stays in bounds, because when p[0] is '%' the next character is at worst the
    // terminator. With args {"x"}, "%1!" becomes "x!"; "%2" with one argument is dropped; a '%'
    // not followed by a digit is copied.
    if (p[0] == CharT('%') && p[1] >= CharT('1') && p[1] <= CharT('9')) {
      size_t k = static_cast<size_t>(p[1] - CharT('1'));
      if (k < args.size()) out += args.begin()[k];
      ++p;
      continue;
    }
    out += *p;
  }
  return out;
}

// The template is defined only here, so the char and wchar_t versions the readers use are
// instantiated explicitly.
template std::string Text<char>(Msg, bool, std::initializer_list<std::string>);
template std::wstring Text<wchar_t>(Msg, bool, std::initializer_list<std::wstring>);

void RefuseUtf16(TCommonText& data, const std::string& fileName) {
  console::out << SeverityWord<char>(data, Severity::Error) << Text<char>(Msg::Utf16Refused, data.IsJapanese(), {fileName})
               << console::endl;
  data.Count(Severity::Error);
}

void ReportOutOfMemory(TCommonText& data, const FileLines& file) {
  const bool japanese = data.IsJapanese();
  // The line count is shown only once the reader has counted the lines (FileLines::Count); before
  // that, the name alone is shown.
  const std::string text = file.counted ? Text<char>(Msg::OutOfMemory, japanese, {file.name, std::to_string(file.lines)})
                                        : Text<char>(Msg::OutOfMemoryUncounted, japanese, {file.name});
  console::out << SeverityWord<char>(data, Severity::Error) << text << console::endl;
  data.Count(Severity::Error);
}

void FailLineBufferAt(int n) { lineBufferFaultAt = n; }

void TakeLineBufferFault() {
  // After FailLineBufferAt(2), the first call takes the count to 1 and the second takes it to 0
  // and throws. The count then stays at 0, so the fault fires once.
  if (lineBufferFaultAt > 0 && --lineBufferFaultAt == 0) throw std::bad_alloc();
}

}  // namespace reading
