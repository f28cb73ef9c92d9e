// File names in UTF-8; text files written in UTF-8 with LF.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/codec.h"
#include "platform/files.h"
#include "platform/posix/native_name.h"

namespace files {

bool NativeName(const std::string& cp932Name, std::string& native) {
  std::wstring wide;
  if (!codec::Cp932ToUtf16(cp932Name, wide)) return false;
  return codec::Utf16ToUtf8(wide, native) && native.find('\0') == std::string::npos;
}

namespace {

bool Stat(const std::string& cp932Name, struct stat& st) {
  std::string native;
  return NativeName(cp932Name, native) && stat(native.c_str(), &st) == 0;
}

// A file without any write permission stays as the user left it.
bool NoWriteBits(const struct stat& st) { return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0; }

}  // namespace

bool Exists(const std::string& cp932Name) {
  struct stat st;
  return Stat(cp932Name, st);
}

bool IsFolder(const std::string& cp932Name) {
  struct stat st;
  return Stat(cp932Name, st) && S_ISDIR(st.st_mode);
}

std::FILE* Open(const std::string& cp932Name, const char* mode) {
  std::string native;
  if (!NativeName(cp932Name, native)) {
    errno = ENOENT;
    return nullptr;
  }
  return std::fopen(native.c_str(), mode);
}

bool IsReadOnly(const std::string& cp932Name) {
  struct stat st;
  if (!Stat(cp932Name, st) || S_ISDIR(st.st_mode) || !NoWriteBits(st)) return false;
  errno = EACCES;
  return true;
}

Reason LastFailure(const std::string&) {
  // The system's words in the locale's language and encoding (UTF-8 or ASCII); it has no other.
  const std::string text = codec::Utf8ToCp932Lossy(std::strerror(errno != 0 ? errno : EIO));
  return {text, text};
}

std::string TextFileBytes(std::string_view cp932) { return codec::Cp932ToUtf8Lossy(cp932); }
std::string TextFileBytesW(std::wstring_view utf16) { return codec::Utf16ToUtf8Lossy(utf16); }

bool ReplaceFile(const std::string& cp932Name, std::string_view bytes) {
  std::string native;
  if (!NativeName(cp932Name, native)) return false;
  // The replacement keeps the mode and owner of the file it replaces.
  struct stat old;
  const bool exists = stat(native.c_str(), &old) == 0;
  if (exists && (S_ISDIR(old.st_mode) || NoWriteBits(old) || access(native.c_str(), W_OK) != 0)) return false;
  const std::string temp = native + ".tmp";
  const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return false;
  bool ok = true;
  size_t done = 0;
  while (ok && done < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n <= 0) ok = false;
    else done += static_cast<size_t>(n);
  }
  if (ok && exists) {
    ok = fchmod(fd, old.st_mode & 07777) == 0;
    // A plain user may not hand the file back to another owner; that does not spoil the content.
    const int owned = fchown(fd, old.st_uid, old.st_gid);
    (void)owned;
  }
  ok = (close(fd) == 0) && ok;
  if (ok) ok = std::rename(temp.c_str(), native.c_str()) == 0;
  if (!ok) unlink(temp.c_str());
  return ok;
}

}  // namespace files
