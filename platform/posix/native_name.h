// The UTF-8 form of a narrow (CP932) file name; false when it has none.
#pragma once
#include <string>

namespace files {

bool NativeName(const std::string& cp932Name, std::string& native);

}  // namespace files
