// The system's message for an error code, as the program shows it: one line of CP932.
#pragma once
#include <windows.h>

#include <string>

namespace plat::win {

// In the language asked for where the system has it, else in the system's own. An insert of the
// message ("%1 is not a valid Win32 application.") becomes name; it is never shown bare.
std::string SystemMessage(DWORD code, WORD language, const std::wstring& name);

// The message's text with its inserts ("%1", "%2!s!") replaced by name, "%%" by "%" and the
// line breaks ("%n", CR, LF) by blanks.
std::wstring FillInserts(const std::wstring& message, const std::wstring& name);

}  // namespace plat::win
