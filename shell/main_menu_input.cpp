#include "shell/main_menu_input.h"

#include "platform/console.h"

namespace dialogue {
namespace {

bool pending = false;
std::string pendingRest;

// White space as the C library's stream skip takes it.
bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

bool NextLine(std::string& line) {
  if (pending) {
    line.swap(pendingRest);
    pendingRest.clear();
    pending = false;
    return true;
  }
  console::ClearInputError();
  const bool read = console::ReadLine(line);
  console::ClearInputError();
  if (!read) line.clear();
  return read;
}

// Cuts line to limit bytes, as a bounded read of the line does; the rest waits for the next
// answer.
void KeepWithin(std::string& line, size_t limit) {
  if (line.size() > limit) {
    pendingRest = line.substr(limit);
    pending = true;
    line.resize(limit);
  }
}

}  // namespace

bool ReadAnswer(std::string& line, size_t limit) {
  if (!NextLine(line)) return false;
  KeepWithin(line, limit);
  return true;
}

bool ReadAnswerSkippingBlankLines(std::string& line, size_t limit) {
  while (NextLine(line)) {
    size_t first = 0;
    while (first < line.size() && IsWhite(line[first])) ++first;
    if (first == line.size()) continue;
    line.erase(0, first);
    KeepWithin(line, limit);
    return true;
  }
  return false;
}

bool ReadWord(std::string& word, size_t limit) {
  std::string line;
  if (!ReadAnswerSkippingBlankLines(line, std::string::npos)) {
    word.clear();
    return false;
  }
  size_t end = 0;
  while (end < line.size() && !IsWhite(line[end])) ++end;
  word = line.substr(0, end < limit ? end : limit);
  return true;
}

void DropPendingAnswer() {
  pending = false;
  pendingRest.clear();
}

}  // namespace dialogue
