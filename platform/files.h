// Files by narrow (CP932) name: opened as named, through the file system's own form of the name
// (UTF-8 on POSIX systems, UTF-16 on Windows). A name that has no such form is not found.
#pragma once
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace files {

// Whole file as bytes; false when it cannot be opened or read. Only a plain file is read: a
// folder, a device (/dev/zero, CON, NUL) and a pipe are not, and never make the call wait.
bool ReadAllBytes(const std::string& cp932Name, std::string& bytes);

// What a text-mode read delivers: CR LF becomes LF and a 0x1A byte ends the input.
std::string TextMode(std::string_view raw);

bool Exists(const std::string& cp932Name);
bool IsFolder(const std::string& cp932Name);
// A plain file (as ReadAllBytes reads) that opens for reading.
bool CanRead(const std::string& cp932Name);

// Opens with fopen's mode ("rb", "wb", ...); nullptr when it does not open.
std::FILE* Open(const std::string& cp932Name, const char* mode);

// Opens a plain file for reading ("rb"); nullptr, at once, for a name that opens anything else,
// with the system's error set.
std::FILE* OpenPlainFile(const std::string& cp932Name);

// Creates or truncates a file for writing ("wb"). A pipe that nobody reads does not open, at
// once; one that is read gets the whole text, as fast as its reader takes it.
std::FILE* OpenToWrite(const std::string& cp932Name);

// A file that the user made read-only: the program never writes over it, also where the system
// would let this user (root on POSIX systems, wine run as root). True sets the system's error
// to "access denied", for LastFailure.
bool IsReadOnly(const std::string& cp932Name);

// Why the last file call failed, in the system's own words (CP932, one line): in Japanese and in
// English where the system has its messages in that language, else in its own. The name is
// the file's, for a message that names it.
struct Reason {
  std::string ja, en;
  const std::string& In(bool japanese) const { return japanese ? ja : en; }
};
Reason LastFailure(const std::string& cp932Name);
// Sets the system's error to "invalid data", for LastFailure: a failure that the program found
// in what it was to write, not the system.
void SetInvalidDataError();

// The bytes of a text file that the program writes: UTF-8 with LF on POSIX systems, CP932 with
// CR LF on Windows. "\n" ends a line in what is given.
std::string TextFileBytes(std::string_view cp932);
std::string TextFileBytesW(std::wstring_view utf16);

// Held around the program's own writes to files: where the system would end the program for a
// write (into a pipe whose reader has left, beyond the size limit set for files), the write fails
// instead, with the system's error set, and is told like any other failure. Console writes are
// never held: output into a closed pipe still ends the program at once.
class WriteSignalsHeld {
 public:
  WriteSignalsHeld();
  ~WriteSignalsHeld();
  WriteSignalsHeld(const WriteSignalsHeld&) = delete;
  WriteSignalsHeld& operator=(const WriteSignalsHeld&) = delete;

 private:
  unsigned held_ = 0;           // the signals this guard holds back, a bit each
  unsigned pendingBefore_ = 0;  // those that were waiting already: not the writes' own
};

// A text file written by the program, in the form TextFileBytes gives.
class TextWriter {
 public:
  TextWriter() = default;
  ~TextWriter();
  TextWriter(const TextWriter&) = delete;
  TextWriter& operator=(const TextWriter&) = delete;

  bool Open(const std::string& cp932Name);  // creates or truncates
  bool IsOpen() const { return file_ != nullptr; }
  void Write(std::string_view cp932);
  void WriteW(std::wstring_view utf16);
  bool Close();  // false when anything failed since Open
  // Why Open or a later call failed (the first failure since Open).
  const Reason& Failure() const { return failure_; }

 private:
  void Put(const std::string& bytes);
  void Fail();
  std::FILE* file_ = nullptr;
  bool failed_ = false;
  std::string name_;
  Reason failure_;
};

// Replaces a file's content in one step: written whole to a new file beside it, which this call
// creates under a name that no file has, flushed to the disk, then moved over it. Where the name
// is a link, the file at its end is replaced and the link stays. The new file has the old one's
// mode, and its group and owner where the system lets the caller give them. A file that exists
// but may not be written (read-only), or that is no plain file (a folder, a device, a pipe), is
// left as it is, and the result is false, with the system's error set for LastFailure. On any
// failure only the file that this call created is removed.
bool ReplaceFile(const std::string& cp932Name, std::string_view bytes);

// For the two sides of ReplaceFile: how many names a replacement tries, and the end of the next
// one's name (".<random>.tmp"), random so that a name planted in advance is met by chance only.
constexpr int kReplacementTries = 8;
std::string ReplacementSuffix();

// Test hook: the suffixes that the next tries take, in order, before random ones.
void TakeReplacementSuffixes(std::vector<std::string> suffixes);

}  // namespace files
