#include "source/read_lines.h"

#include "platform/files.h"

namespace reading {

namespace {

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
    {Msg::TooManyLines,
     DUAL("ソースコードのおおよその制限（一つのファイルにつき） %1行 を超えています。行数を減らす工夫をしてご利用ください。 "),
     DUAL("There is a limitation to the number of the lines in a source code file. The maximum is %1 lines in a file. "
          "There are %2 lines in your source code. You are expected to decrease the lines in your file. ")},
};

const Row& RowOf(Msg msg) {
  for (const Row& row : kRows) {
    if (row.msg == msg) return row;
  }
  return kRows[0];
}

int lineBufferFaultAt = 0;

}  // namespace

bool LoadSourceBytes(const std::string& fileName, std::string& bytes) {
  try {
    return files::ReadAllBytes(fileName, bytes);
  } catch (const std::bad_alloc&) {
    bytes.clear();
    return false;
  }
}

namespace {
std::string_view UpToEofMark(std::string_view bytes) { return bytes.substr(0, bytes.find('\x1A')); }
}  // namespace

TextLines::TextLines(std::string_view bytes) : text_(UpToEofMark(bytes)) {}

size_t TextLines::Count() const {
  if (text_.empty()) return 0;
  size_t lfs = 0;
  for (char c : text_) lfs += c == '\n';
  return text_.back() == '\n' ? lfs : lfs + 1;
}

TextModeBytes::TextModeBytes(std::string_view bytes) : text_(UpToEofMark(bytes)) {}

bool TextModeBytes::Next(unsigned char& c) {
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

template std::string Text<char>(Msg, bool, std::initializer_list<std::string>);
template std::wstring Text<wchar_t>(Msg, bool, std::initializer_list<std::wstring>);

void FailLineBufferAt(int n) { lineBufferFaultAt = n; }

void TakeLineBufferFault() {
  if (lineBufferFaultAt > 0 && --lineBufferFaultAt == 0) throw std::bad_alloc();
}

template <class CharT>
void ReportLineBufferFault(TCommonText& obj) {
  if constexpr (std::is_same_v<CharT, char>) console::out << "Error of new char[]" << console::endl;
  else console::wout << L"Error of new wchar_t[]" << console::endl;
  console::out << SrcPosMsgStrA(__FILE__, __LINE__, "") << console::endl;
  obj.Count(Severity::Error);
}

template void ReportLineBufferFault<char>(TCommonText&);
template void ReportLineBufferFault<wchar_t>(TCommonText&);

}  // namespace reading
