// The console on a terminal, pipe or file: UTF-8 bytes both ways.
#include <cstdio>

#include "platform/console.h"
#include "platform/console_io.h"

namespace console {

const char kEndOfInputKey[] = "D";

}  // namespace console

namespace console::io {

void WriteOut(std::string_view utf8) {
  std::fwrite(utf8.data(), 1, utf8.size(), stdout);
  std::fflush(stdout);
}

bool ReadLineIn(std::string& utf8) {
  bool any = false;
  int c;
  while ((c = std::getchar()) != EOF) {
    any = true;
    if (c == '\n') break;
    utf8.push_back(static_cast<char>(c));
  }
  return any;
}

void ClearInputEnd() { std::clearerr(stdin); }

}  // namespace console::io
