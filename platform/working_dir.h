// The working directory as the system gives it, in UTF-16; false when it cannot be read.
#pragma once
#include <string>

namespace plat {

bool WorkingDir(std::wstring& dir);

}  // namespace plat
