// The words of a command that a variable such as VISUAL holds, read as the POSIX shell reads
// quotes and backslashes, and nothing else: no shell is started, nothing is expanded or run.
#pragma once
#include <string>
#include <vector>

namespace plat::posix {

// Splits text at unquoted blanks, tabs and newlines. Single quotes keep everything up to the
// next one; inside double quotes a backslash escapes only $ ` " \ and newline; outside quotes
// it escapes the next character (a backslash-newline pair goes, a backslash at the very end
// stays). '' and "" make an empty word. False when a quote is not closed.
bool SplitQuotedWords(const std::string& text, std::vector<std::string>& words);

}  // namespace plat::posix
