// What detection and the source readers share: loading a file's bytes, cutting them into lines,
// the refusal of a UTF-16 file by a narrow reader, an allocation failure while a file is read,
// and the message rows of reading.
#pragma once
#include <initializer_list>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "common/common_text.h"
#include "common/text_model.h"

namespace reading {

// The whole file as bytes; false when it does not open or cannot be read. A file too large to
// hold throws std::bad_alloc, as any allocation of a reader does (see CatchOutOfMemory).
bool LoadSourceBytes(const std::string& fileName, std::string& bytes);

// Whether the text of a byte-order mark that detection found is a UTF-16 one.
inline bool IsUtf16Mark(const std::string& mark) { return mark == "FFFE" || mark == "FEFF"; }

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
  Utf16Refused,
  OutOfMemory,
  OutOfMemoryUncounted,
};

template <class CharT>
std::basic_string<CharT> Text(Msg msg, bool japanese, std::initializer_list<std::basic_string<CharT>> args = {});

// Prints a message and a line end on the console of its character type.
template <class CharT>
void PrintLine(Msg msg, bool japanese, std::initializer_list<std::basic_string<CharT>> args = {}) {
  ConsoleOf<CharT>() << Text<CharT>(msg, japanese, args) << console::endl;
}

// The results of a reader that ran out of memory, and of a narrow reader given a UTF-16 file.
inline constexpr int kOutOfMemory = -5;
inline constexpr int kRefusedUtf16 = -6;

// A narrow reader does not read UTF-16: reported in the language of data, one error of data.
void RefuseUtf16(TCommonText& data, const std::string& fileName);

// What a reader knows of the file it reads, for the report of an allocation failure: its name
// and, once they are counted, its lines.
struct FileLines {
  std::string name;
  size_t lines = 0;
  bool counted = false;

  void Count(size_t n) {
    lines = n;
    counted = true;
  }
};

// The report of a file that could not be held in memory, in the language of data: its name and,
// when counted, its lines. Counts one error of data.
void ReportOutOfMemory(TCommonText& data, const FileLines& file);

// Runs a reader's work, read(file), and gives its result. When an allocation fails on the way,
// empty() releases what the store holds, the failure is reported (ReportOutOfMemory) and the
// result is kOutOfMemory: the store is empty and the menu comes back.
template <class Read, class Empty>
int CatchOutOfMemory(TCommonText& data, const std::string& fileName, Read read, Empty empty) {
  FileLines file{fileName};
  try {
    return read(file);
  } catch (const std::bad_alloc&) {
    empty();
    ReportOutOfMemory(data, file);
    return kOutOfMemory;
  }
}

// Test hook: the n-th line stored from now on (1 = the next) fails to allocate; 0 disarms.
void FailLineBufferAt(int n);
void TakeLineBufferFault();  // throws std::bad_alloc when the armed line is reached

}  // namespace reading
