// The UTF-16 form of a narrow (CP932) file name; false when it has none.
#pragma once
#include <string>

namespace files {

bool WideName(const std::string& cp932Name, std::wstring& wide);

}  // namespace files
