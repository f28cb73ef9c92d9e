// What differs from one run of the program to the next and is therefore hidden before a
// transcript or a written file is compared: time figures, creation dates, the dates of the
// Windows folder listing, and the path of the temporary folder that the run took place in.
#pragma once
#include <string>

namespace e2e {

// The text (UTF-8) with every time figure, creation date and occurrence of workDir replaced by
// a fixed token. Lines are masked one by one.
std::string Mask(const std::string& text, const std::string& workDir);

// The text with every occurrence of from replaced by to.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to);

}  // namespace e2e
