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

// Lines ended by LF, without their LF. A last line without LF counts; a final LF gives no
// empty last line.
std::vector<std::string_view> SplitLfLines(std::string_view text);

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
