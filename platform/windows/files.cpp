// File names in UTF-16 through the W functions; text files written in CP932 with CR LF.
#include <windows.h>
// Our own ReplaceFile, not the system's macro of that name.
#undef ReplaceFile

#include <cerrno>
#include <cstring>

#include "platform/codec.h"
#include "platform/files.h"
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

bool IsReadOnly(const std::string& cp932Name) {
  DWORD attributes;
  if (!Attributes(cp932Name, attributes) || (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ||
      (attributes & FILE_ATTRIBUTE_READONLY) == 0) {
    return false;
  }
  SetLastError(ERROR_ACCESS_DENIED);
  return true;
}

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

bool ReplaceFile(const std::string& cp932Name, std::string_view bytes) {
  std::wstring wide;
  if (!WideName(cp932Name, wide) || wide.empty()) return false;
  if (IsFolder(cp932Name) || IsReadOnly(cp932Name)) return false;
  const std::wstring temp = wide + L".tmp";
  HANDLE h = CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  bool ok = true;
  size_t done = 0;
  while (ok && done < bytes.size()) {
    const size_t left = bytes.size() - done;
    const DWORD piece = left > (1u << 30) ? (1u << 30) : static_cast<DWORD>(left);
    DWORD written = 0;
    if (!WriteFile(h, bytes.data() + done, piece, &written, nullptr) || written == 0) ok = false;
    done += written;
  }
  ok = (CloseHandle(h) != 0) && ok;
  if (ok) ok = MoveFileExW(temp.c_str(), wide.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
  if (!ok) DeleteFileW(temp.c_str());
  return ok;
}

}  // namespace files
