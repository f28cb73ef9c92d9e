// What detection and the source readers share: loading a file's bytes, cutting text into lines,
// building a line whose buffer may fail to allocate, and the message rows of reading.
#pragma once
#include <initializer_list>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "common/common_text.h"
#include "common/text_model.h"

namespace reading {

// The whole file as bytes; false when it does not open or cannot be read (also when it is too
// large to hold).
bool LoadSourceBytes(const std::string& fileName, std::string& bytes);

// The lines of a file's bytes as a text-mode read delivers them, without a copy: the bytes end
// at the first 0x1A, an LF ends a line, and a CR right before that LF goes with it (a lone CR
// stays). A last line without LF counts; a final LF gives no empty last line.
class TextLines {
 public:
  explicit TextLines(std::string_view bytes);
  size_t Count() const;
  // Calls fn(i, line) for each line in order.
  template <class Fn>
  void ForEach(Fn fn) const {
    size_t start = 0;
    for (size_t i = 0; start < text_.size(); ++i) {
      size_t lf = text_.find('\n', start);
      if (lf == std::string_view::npos) lf = text_.size();
      std::string_view line = text_.substr(start, lf - start);
      if (lf < text_.size() && !line.empty() && line.back() == '\r') line.remove_suffix(1);
      fn(i, line);
      start = lf + 1;
    }
  }

 private:
  std::string_view text_;
};

// The bytes of a text-mode read one by one, without a copy (as TextLines reads them).
class TextModeBytes {
 public:
  explicit TextModeBytes(std::string_view bytes);
  // The next byte into c; false at the end.
  bool Next(unsigned char& c);

 private:
  std::string_view text_;
  size_t at_ = 0;
};

// The messages of reading, each in both languages; %1 to %9 stand for the arguments.
enum class Msg {
  FnameEmpty,
  BomFailOpen,
  CountFailOpen,
  MoziKazu,
  Announce,
  AnnounceShort,
  NotOpen,
  NotOpenBinary1,
  NotOpenBinary2,
  FailOpenCount,
  FailOpenFill,
  NotOpenTable,
  ReadingTable,
  LongLine,
  TooManyLines,
};

template <class CharT>
std::basic_string<CharT> Text(Msg msg, bool japanese, std::initializer_list<std::basic_string<CharT>> args = {});

// Prints a message and a line end on the console of its character type.
template <class CharT>
void PrintLine(Msg msg, bool japanese, std::initializer_list<std::basic_string<CharT>> args = {}) {
  ConsoleOf<CharT>() << Text<CharT>(msg, japanese, args) << console::endl;
}

// Test hook: the n-th line buffer built from now on (1 = the next) fails to allocate; 0 disarms.
void FailLineBufferAt(int n);
void TakeLineBufferFault();  // throws std::bad_alloc when the armed buffer is reached

// Reports a line buffer that could not be allocated ("Error of new char[]" /
// "Error of new wchar_t[]" and where) and counts an error of obj.
template <class CharT>
void ReportLineBufferFault(TCommonText& obj);

// Runs build, which makes one line's text. A failed allocation on the way is reported and
// counted, and gives false: the caller skips the line.
template <class CharT, class Build>
bool BuildLine(TCommonText& obj, Build&& build) {
  try {
    TakeLineBufferFault();
    build();
    return true;
  } catch (const std::bad_alloc&) {
    ReportLineBufferFault<CharT>(obj);
    return false;
  }
}

}  // namespace reading
