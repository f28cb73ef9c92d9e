// What a name opens: the name as the system resolves it and the name of the file behind it.
// Judging the spelling alone lets "ed.bat\." slip past a rule.
#pragma once
#include <windows.h>

#include <string>

namespace plat::win {

// The full name of a file or folder; false, with the system's error to ask for, when it has none.
bool FullPath(const std::wstring& name, std::wstring& full);

// The name without what the system drops on opening: the data-stream suffix ("ed.bat::$DATA")
// and the dots and blanks that end the last part ("ed.bat. .").
std::wstring NameAsOpened(std::wstring name);

// The full name that name (one with a folder) opens: "." and ".." parts resolved, then the
// suffixes above dropped, until neither changes it.
std::wstring ResolvedName(const std::wstring& name);

// The name of the file that name opens as the system keeps it (links followed), without its
// volume; false, with the system's error to ask for, when it does not open.
bool OpenedFileName(const std::wstring& name, std::wstring& opened);

}  // namespace plat::win
