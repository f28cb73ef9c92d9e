// A command line that the C runtime of the started program splits back into exactly these
// arguments: blanks, quotes and backslashes survive, and nothing in it is a command.
#pragma once
#include <string>
#include <vector>

namespace plat::win {

std::wstring QuoteArgument(const std::wstring& arg);

// argv[0] is a program path (it never holds a double quote); the rest are quoted as arguments.
std::wstring CommandLine(const std::vector<std::wstring>& argv);

}  // namespace plat::win
