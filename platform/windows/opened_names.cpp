#include "platform/windows/opened_names.h"

#include "platform/ascii.h"
#include "platform/windows/growing_call.h"

namespace plat::win {

namespace {

bool EndsWithNoCase(const std::wstring& text, const wchar_t* tail) { return ascii::EndsWithNoCase<wchar_t>(text, tail); }

}  // namespace

bool FullPath(const std::wstring& name, std::wstring& full) {
  return GrowingCall(full, [&name](DWORD n, wchar_t* b) { return GetFullPathNameW(name.c_str(), n, b, nullptr); });
}

std::wstring NameAsOpened(std::wstring name) {
  for (;;) {
    const size_t before = name.size();
    if (EndsWithNoCase(name, L"::$DATA")) name.resize(name.size() - 7);
    else if (EndsWithNoCase(name, L":$DATA")) name.resize(name.size() - 6);
    const size_t part = name.find_last_of(L"\\/:") + 1;  // 0 where the name has no folder
    size_t end = name.size();
    while (end > part && (name[end - 1] == L'.' || name[end - 1] == L' ')) --end;
    if (end > part) name.resize(end);  // a part of nothing but dots ("..") is a folder's name
    if (name.size() == before) return name;
  }
}

}  // namespace plat::win
