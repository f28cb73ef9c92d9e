#include "platform/windows/opened_names.h"

#include "platform/ascii.h"
#include "platform/windows/growing_call.h"

namespace plat::win {

namespace {

bool EndsWithNoCase(const std::wstring& text, const wchar_t* tail) { return ascii::EndsWithNoCase<wchar_t>(text, tail); }

bool IsSeparator(wchar_t c) { return c == L'\\' || c == L'/'; }

void DropEndSeparators(std::wstring& name) {
  while (name.size() > 3 && IsSeparator(name.back())) name.pop_back();
}

// A system name without its "\\?\" start, as FullPath writes the same folder.
std::wstring WithoutLongPrefix(const std::wstring& name) {
  if (name.rfind(L"\\\\?\\UNC\\", 0) == 0) return L"\\\\" + name.substr(8);
  if (name.rfind(L"\\\\?\\", 0) == 0) return name.substr(4);
  return name;
}

// Fills in the system's identity of the folder that h opens.
bool ReadIdentity(HANDLE h, FolderIdentity& id) {
  BY_HANDLE_FILE_INFORMATION info;
  if (!GetFileInformationByHandle(h, &info)) return false;
  id.opened = true;
  id.volume = info.dwVolumeSerialNumber;
  id.indexHigh = info.nFileIndexHigh;
  id.indexLow = info.nFileIndexLow;
  return true;
}

}  // namespace

HANDLE OpenForName(const std::wstring& name, DWORD flags) {
  const DWORD share = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
  return CreateFileW(name.c_str(), FILE_READ_ATTRIBUTES, share, nullptr, OPEN_EXISTING, flags, nullptr);
}

bool FinalName(HANDLE h, DWORD volume, std::wstring& name) {
  return GrowingCall(name, [h, volume](DWORD n, wchar_t* b) { return GetFinalPathNameByHandleW(h, b, n, volume); });
}

void CloseKeepingError(HANDLE h) {
  const DWORD error = GetLastError();
  CloseHandle(h);
  SetLastError(error);
}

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

std::wstring ResolvedName(const std::wstring& name) {
  // Each step can uncover work for the other: "ed.bat\.::$DATA" loses its stream, then its "\.".
  std::wstring current = NameAsOpened(name);
  for (int steps = 0; steps < 8; ++steps) {
    std::wstring full;
    if (!FullPath(current, full)) break;
    full = NameAsOpened(full);
    if (full == current) break;
    current = std::move(full);
  }
  return current;
}

bool OpenedFileName(const std::wstring& name, std::wstring& opened) {
  const HANDLE h = OpenForName(name, FILE_ATTRIBUTE_NORMAL);
  if (h == INVALID_HANDLE_VALUE) return false;
  // Only the file's own name is judged, and the form without a volume exists on every volume.
  const bool got = FinalName(h, VOLUME_NAME_NONE, opened);
  CloseKeepingError(h);
  return got;
}

FolderIdentity IdentityOf(const std::wstring& folder) {
  FolderIdentity id;
  if (!FullPath(folder, id.fullName)) id.fullName = folder;
  DropEndSeparators(id.fullName);
  const HANDLE h = OpenForName(folder, FILE_FLAG_BACKUP_SEMANTICS);  // the flag opens a folder
  if (h == INVALID_HANDLE_VALUE) return id;
  ReadIdentity(h, id);
  CloseHandle(h);
  return id;
}

bool FolderOfOpenedFile(const std::wstring& name, bool followLinks, FolderIdentity& folder) {
  const HANDLE h = OpenForName(name, followLinks ? FILE_ATTRIBUTE_NORMAL : FILE_FLAG_OPEN_REPARSE_POINT);
  if (h == INVALID_HANDLE_VALUE) return false;
  // With its volume: the folder is opened by this name.
  std::wstring final;
  const bool named = FinalName(h, VOLUME_NAME_DOS, final);
  CloseHandle(h);
  const size_t slash = final.find_last_of(L'\\');
  if (!named || slash == std::wstring::npos) return false;
  const std::wstring parent = final.substr(0, slash + 1);  // a root keeps its separator
  folder = FolderIdentity();
  folder.fullName = WithoutLongPrefix(parent);
  DropEndSeparators(folder.fullName);
  const HANDLE f = OpenForName(parent, FILE_FLAG_BACKUP_SEMANTICS);
  if (f == INVALID_HANDLE_VALUE) return false;
  const bool identified = ReadIdentity(f, folder);
  CloseHandle(f);
  return identified;
}

bool SameFolder(const FolderIdentity& a, const FolderIdentity& b) {
  if (a.opened && b.opened) return a.volume == b.volume && a.indexHigh == b.indexHigh && a.indexLow == b.indexLow;
  const std::wstring &x = a.fullName, &y = b.fullName;
  return CompareStringOrdinal(x.c_str(), static_cast<int>(x.size()), y.c_str(), static_cast<int>(y.size()), TRUE) ==
         CSTR_EQUAL;
}

}  // namespace plat::win
