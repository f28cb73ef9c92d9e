// What the console needs of the system: standard output and standard input. The sink and the
// line reader above it are the same everywhere.
#pragma once
#include <string>
#include <string_view>

namespace console::io {

// Writes complete UTF-8 text to the standard output at once.
void WriteOut(std::string_view utf8);

// Reads one line of the standard input as bytes, without its LF (a line typed into a console
// window comes as UTF-8); true when anything was read (a line end counts), false at end of input.
bool ReadLineIn(std::string& utf8);

// Forgets an earlier end of input, so that a later read tries again.
void ClearInputEnd();

}  // namespace console::io
