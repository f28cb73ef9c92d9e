// Conversions of source lines: Shift-JIS (the ANSI page) or UTF-8 to wide text, UTF-8 to
// Shift-JIS. They never fail on content: what cannot be read or held becomes '?'. Each result
// ends where its input's first NUL stood.
#pragma once
#include <string>
#include <string_view>

std::wstring AnsiToWstr(std::string text);
std::wstring Utf8ToWstr(std::string text);
std::string Utf8ToAnsiStr(std::string text);
