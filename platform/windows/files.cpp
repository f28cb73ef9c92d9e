// File names in UTF-16 through the W functions; text files written in CP932 with CR LF.
#include <windows.h>
// Our own ReplaceFile, not the system's macro of that name.
#undef ReplaceFile

#include <fcntl.h>
#include <io.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

#include "platform/codec.h"
#include "platform/files.h"
#include "platform/windows/opened_names.h"
#include "platform/windows/system_message.h"
#include "platform/windows/wide_name.h"

namespace files {

bool WideName(const std::string& cp932Name, std::wstring& wide) {
  return codec::Cp932ToUtf16(cp932Name, wide) && wide.find(L'\0') == std::wstring::npos;
}

namespace {

bool Attributes(const std::string& cp932Name, DWORD& attributes) {
  std::wstring wide;
  if (!WideName(cp932Name, wide) || wide.empty()) return false;
  attributes = GetFileAttributesW(wide.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES;
}

bool IsReadOnlyFile(DWORD attributes) {
  if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 || (attributes & FILE_ATTRIBUTE_READONLY) == 0) return false;
  SetLastError(ERROR_ACCESS_DENIED);
  return true;
}

// A file on a disk; not a folder, a device (CON, NUL, COM1, ...) or a pipe.
bool IsPlainFile(HANDLE h) {
  BY_HANDLE_FILE_INFORMATION info;
  return GetFileType(h) == FILE_TYPE_DISK && GetFileInformationByHandle(h, &info) &&
         (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

std::string WithCrLf(const std::string& text) {
  std::string out;
  out.reserve(text.size() + text.size() / 16);
  for (char c : text) {
    if (c == '\n') out.push_back('\r');
    out.push_back(c);
  }
  return out;
}

}  // namespace

// Windows ends no program for a write: a failed one fails.
WriteSignalsHeld::WriteSignalsHeld() {}
WriteSignalsHeld::~WriteSignalsHeld() {}

bool Exists(const std::string& cp932Name) {
  DWORD attributes;
  return Attributes(cp932Name, attributes);
}

bool IsFolder(const std::string& cp932Name) {
  DWORD attributes;
  return Attributes(cp932Name, attributes) && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

std::FILE* Open(const std::string& cp932Name, const char* mode) {
  std::wstring wide;
  if (!WideName(cp932Name, wide) || wide.empty()) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return nullptr;
  }
  std::wstring wideMode;
  for (const char* m = mode; *m; ++m) wideMode.push_back(static_cast<wchar_t>(*m));
  return _wfopen(wide.c_str(), wideMode.c_str());
}

std::FILE* OpenPlainFile(const std::string& cp932Name) {
  std::wstring wide;
  if (!WideName(cp932Name, wide) || wide.empty()) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return nullptr;
  }
  // Shared as the C runtime's fopen shares a file; the file that opened is judged.
  const HANDLE h = CreateFileW(wide.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return nullptr;
  if (!IsPlainFile(h)) {
    CloseHandle(h);
    SetLastError(ERROR_FILE_NOT_FOUND);
    return nullptr;
  }
  const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(h), _O_RDONLY | _O_BINARY);
  if (fd < 0) {
    plat::win::CloseKeepingError(h);
    return nullptr;
  }
  std::FILE* f = _fdopen(fd, "rb");
  if (f == nullptr) _close(fd);
  return f;
}

// The program's own files have fixed names, which no device or pipe has.
std::FILE* OpenToWrite(const std::string& cp932Name) { return Open(cp932Name, "wb"); }

bool IsReadOnly(const std::string& cp932Name) {
  DWORD attributes;
  return Attributes(cp932Name, attributes) && IsReadOnlyFile(attributes);
}

void SetInvalidDataError() { SetLastError(ERROR_INVALID_DATA); }

Reason LastFailure(const std::string& cp932Name) {
  const DWORD code = GetLastError();
  if (code == ERROR_SUCCESS) {
    // A failure of the C runtime's own, which the system never saw.
    const std::string text = std::strerror(errno != 0 ? errno : EIO);
    return {text, text};
  }
  const std::wstring name = codec::Cp932ToUtf16Lossy(cp932Name);
  return {plat::win::SystemMessage(code, LANG_JAPANESE, name), plat::win::SystemMessage(code, LANG_ENGLISH, name)};
}

std::string TextFileBytes(std::string_view cp932) { return WithCrLf(std::string(cp932)); }

std::string TextFileBytesW(std::wstring_view utf16) {
  return WithCrLf(codec::Utf8ToCp932Lossy(codec::Utf16ToUtf8Lossy(utf16)));
}

namespace {

// The file that name opens (links followed), as the system names it: the one to replace, so that
// a link stays a link. A name that nothing has is a new file of that name. False for a name that
// is there but does not open as a plain file (a folder, a device, a link to nothing).
bool FileToReplace(const std::wstring& name, std::wstring& target) {
  const HANDLE h = plat::win::OpenForName(name, 0);
  if (h == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    if (error != ERROR_FILE_NOT_FOUND || GetFileAttributesW(name.c_str()) != INVALID_FILE_ATTRIBUTES) {
      SetLastError(error);
      return false;
    }
    target = name;
    return true;
  }
  const bool plain = IsPlainFile(h);
  // Where the system has no such name for it (a volume without a drive letter), the name as given
  // serves.
  if (plain && !plat::win::FinalName(h, VOLUME_NAME_DOS, target)) target = name;
  CloseHandle(h);
  if (!plain) SetLastError(ERROR_ACCESS_DENIED);
  return plain;
}

// A new file beside target for this replacement alone: never one that exists, another name
// where one is taken.
HANDLE CreateBeside(const std::wstring& target, std::wstring& created) {
  for (int i = 0; i < kReplacementTries; ++i) {
    created = target;
    for (char c : ReplacementSuffix()) created.push_back(static_cast<wchar_t>(c));  // ASCII
    const HANDLE h =
        CreateFileW(created.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    const DWORD error = GetLastError();
    if (h != INVALID_HANDLE_VALUE || (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS)) return h;
  }
  return INVALID_HANDLE_VALUE;
}

bool WriteWhole(HANDLE h, std::string_view bytes) {
  while (!bytes.empty()) {
    const DWORD piece = bytes.size() > (1u << 30) ? (1u << 30) : static_cast<DWORD>(bytes.size());
    DWORD written = 0;
    if (!WriteFile(h, bytes.data(), piece, &written, nullptr)) return false;
    if (written == 0) {
      SetLastError(ERROR_WRITE_FAULT);
      return false;
    }
    bytes.remove_prefix(written);
  }
  return true;
}

}  // namespace

bool ReplaceFile(const std::string& cp932Name, std::string_view bytes) {
  std::wstring wide, target, created;
  if (!WideName(cp932Name, wide) || wide.empty()) {
    SetLastError(ERROR_INVALID_NAME);
    return false;
  }
  if (!FileToReplace(wide, target)) return false;
  const DWORD attributes = GetFileAttributesW(target.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && IsReadOnlyFile(attributes)) return false;
  const HANDLE h = CreateBeside(target, created);
  if (h == INVALID_HANDLE_VALUE) return false;
  bool ok = WriteWhole(h, bytes) && FlushFileBuffers(h);
  DWORD error = ok ? ERROR_SUCCESS : GetLastError();  // the first failure is the one to tell
  if (!CloseHandle(h) && ok) {
    ok = false;
    error = GetLastError();
  }
  if (ok && !MoveFileExW(created.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    ok = false;
    error = GetLastError();
  }
  if (!ok) {
    DeleteFileW(created.c_str());
    SetLastError(error);
  }
  return ok;
}

}  // namespace files
