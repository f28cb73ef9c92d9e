// What a name opens: the name as the system takes it, so that a rule judges the file and not
// the spelling.
#pragma once
#include <windows.h>

#include <string>

namespace plat::win {

// The full name of a file or folder; false, with the system's error to ask for, when it has none.
bool FullPath(const std::wstring& name, std::wstring& full);

// The name without what the system drops on opening: the data-stream suffix ("ed.bat::$DATA")
// and the dots and blanks that end the last part ("ed.bat. .").
std::wstring NameAsOpened(std::wstring name);

}  // namespace plat::win
