// File names in UTF-8; text files written in UTF-8 with LF.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iterator>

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

namespace {

// Closes fd after a failure, keeping that failure's error to report.
void CloseKeepingError(int fd) {
  const int error = errno;
  close(fd);
  errno = error;
}

// fd as a stream; fd is closed when that fails.
std::FILE* AsStream(int fd, const char* mode) {
  if (fd < 0) return nullptr;
  std::FILE* f = fdopen(fd, mode);
  if (f == nullptr) CloseKeepingError(fd);
  return f;
}

}  // namespace

std::FILE* OpenPlainFile(const std::string& cp932Name) {
  std::string native;
  if (!NativeName(cp932Name, native)) {
    errno = ENOENT;
    return nullptr;
  }
  // Opening a pipe must not wait for a writer, and the file that opened is judged, not the name
  // once more (another file could take it in between).
  const int fd = open(native.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat st;
  const bool known = fstat(fd, &st) == 0;
  if (!known || !S_ISREG(st.st_mode)) {
    // Sources tell "not found"; the settings file tells this reason, as its replacement would.
    const int error = !known ? errno : S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
    close(fd);
    errno = error;
    return nullptr;
  }
  return AsStream(fd, "rb");
}

std::FILE* OpenToWrite(const std::string& cp932Name) {
  std::string native;
  if (!NativeName(cp932Name, native)) {
    errno = ENOENT;
    return nullptr;
  }
  // A pipe without a reader fails at once (ENXIO); on a plain file the flag changes nothing.
  const int flags = O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
  const int fd = open(native.c_str(), flags, 0666);
  // Once open, writes wait for a reader that takes the text more slowly than it comes (a pager,
  // wc on a named pipe): the whole dump reaches it.
  if (fd >= 0 && fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
    CloseKeepingError(fd);
    return nullptr;
  }
  return AsStream(fd, "wb");
}

namespace {

// The signals by which the system ends a program for a write of its: into a pipe that nobody
// reads any more, and beyond the file size limit (RLIMIT_FSIZE). Held back, the write fails with
// EPIPE or EFBIG instead.
constexpr int kWriteSignals[] = {SIGPIPE, SIGXFSZ};

}  // namespace

WriteSignalsHeld::WriteSignalsHeld() {
  sigset_t set, before, pending;
  sigemptyset(&set);
  for (int s : kWriteSignals) sigaddset(&set, s);
  if (pthread_sigmask(SIG_BLOCK, &set, &before) != 0 || sigpending(&pending) != 0) return;
  for (unsigned i = 0; i < std::size(kWriteSignals); ++i) {
    if (!sigismember(&before, kWriteSignals[i])) held_ |= 1u << i;
    if (sigismember(&pending, kWriteSignals[i])) pendingBefore_ |= 1u << i;
  }
}

WriteSignalsHeld::~WriteSignalsHeld() {
  const int error = errno;  // the failure to report is the write's
  sigset_t pending, release;
  sigemptyset(&release);
  if (sigpending(&pending) != 0) sigemptyset(&pending);
  for (unsigned i = 0; i < std::size(kWriteSignals); ++i) {
    const unsigned bit = 1u << i;
    if ((held_ & bit) == 0) continue;
    // A signal that the writes raised is taken here, so that it ends nothing once let through;
    // one that was waiting before (sent by another program) is left to act.
    if (sigismember(&pending, kWriteSignals[i]) && (pendingBefore_ & bit) == 0) {
      sigset_t one;
      sigemptyset(&one);
      sigaddset(&one, kWriteSignals[i]);
      const timespec now = {0, 0};
      while (sigtimedwait(&one, nullptr, &now) < 0 && errno == EINTR) {
      }
    }
    sigaddset(&release, kWriteSignals[i]);
  }
  pthread_sigmask(SIG_UNBLOCK, &release, nullptr);
  errno = error;
}

bool IsReadOnly(const std::string& cp932Name) {
  struct stat st;
  if (!Stat(cp932Name, st) || S_ISDIR(st.st_mode) || !NoWriteBits(st)) return false;
  errno = EACCES;
  return true;
}

void SetInvalidDataError() { errno = EINVAL; }

Reason LastFailure(const std::string&) {
  // The system's words in the locale's language and encoding (UTF-8 or ASCII); it has no other.
  const std::string text = codec::Utf8ToCp932Lossy(std::strerror(errno != 0 ? errno : EIO));
  return {text, text};
}

std::string TextFileBytes(std::string_view cp932) { return codec::Cp932ToUtf8Lossy(cp932); }
std::string TextFileBytesW(std::wstring_view utf16) { return codec::Utf16ToUtf8Lossy(utf16); }

namespace {

// The folder part of a name with its last separator; empty for a name in the current folder.
std::string FolderPart(const std::string& name) {
  const size_t slash = name.rfind('/');
  return slash == std::string::npos ? std::string() : name.substr(0, slash + 1);
}

bool ReadLink(const std::string& name, std::string& link) {
  for (size_t size = 256;; size *= 2) {
    link.resize(size);
    const ssize_t n = readlink(name.c_str(), &link[0], size);
    if (n < 0) return false;
    if (static_cast<size_t>(n) < size) {
      link.resize(static_cast<size_t>(n));
      return true;
    }
  }
}

// The name at the end of name's chain of symbolic links (name itself where it is none), whether
// a file has it yet or not. A relative link counts from the folder that holds it.
bool EndOfLinks(std::string name, std::string& end) {
  for (int hops = 0; hops < 40; ++hops) {  // the system's own limit
    struct stat st;
    std::string link;
    if (lstat(name.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
      end = name;
      return true;
    }
    if (!ReadLink(name, link)) return false;
    name = link[0] == '/' ? link : FolderPart(name) + link;
  }
  errno = ELOOP;
  return false;
}

// A new file beside target for this replacement alone: never one that exists, never through a
// link; another name where one is taken.
int CreateBeside(const std::string& target, mode_t mode, std::string& created) {
  for (int i = 0; i < kReplacementTries; ++i) {
    created = target + ReplacementSuffix();
    const int fd = open(created.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

bool WriteWhole(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n == 0) errno = EIO;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

// The rename is on the disk only once the folder that holds it is; a file system that cannot
// flush a folder has nothing to flush.
void FlushFolder(const std::string& file) {
  const std::string folder = FolderPart(file);
  const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  const int flushed = fsync(fd);
  (void)flushed;
  close(fd);
}

}  // namespace

bool ReplaceFile(const std::string& cp932Name, std::string_view bytes) {
  WriteSignalsHeld held;
  std::string native, target;
  if (!NativeName(cp932Name, native)) {
    errno = EILSEQ;
    return false;
  }
  if (!EndOfLinks(native, target)) return false;
  // The replacement keeps the mode and owner of the file it replaces.
  struct stat old;
  const bool exists = stat(target.c_str(), &old) == 0;
  if (!exists && errno != ENOENT) return false;
  if (exists && !S_ISREG(old.st_mode)) {
    errno = S_ISDIR(old.st_mode) ? EISDIR : EINVAL;
    return false;
  }
  if (exists && NoWriteBits(old)) {
    errno = EACCES;
    return false;
  }
  if (exists && access(target.c_str(), W_OK) != 0) return false;  // also a read-only file system
  std::string created;
  // A new file gets what the user's umask leaves of 0666, as any file the user's tools make (a
  // folder shared through its group wants 0664); a replacement takes the old one's mode below.
  const int fd = CreateBeside(target, exists ? 0600 : 0666, created);
  if (fd < 0) return false;
  bool ok = WriteWhole(fd, bytes);
  if (ok && exists) {
    // The file keeps its owner where the saver may give it (root), and its group where the saver
    // is a member: a settings file shared through its group stays writable for the group. What
    // cannot be kept does not spoil the content.
    if (fchown(fd, old.st_uid, old.st_gid) != 0) {
      const int grouped = fchown(fd, static_cast<uid_t>(-1), old.st_gid);
      (void)grouped;
    }
    ok = fchmod(fd, old.st_mode & 07777) == 0;
  }
  ok = ok && fsync(fd) == 0;
  int error = ok ? 0 : errno;  // the first failure is the one to tell
  if (close(fd) != 0 && ok) {
    ok = false;
    error = errno;
  }
  if (ok && rename(created.c_str(), target.c_str()) != 0) {
    ok = false;
    error = errno;
  }
  if (!ok) {
    unlink(created.c_str());
    errno = error;
    return false;
  }
  FlushFolder(target);
  return true;
}

}  // namespace files
