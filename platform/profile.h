// Private-profile settings file: sections in brackets, key=value lines.
// Sections and keys match without regard to case; values are trimmed of blanks and TABs and
// of one pair of enclosing double quotes. Lines starting with ';' or '#' are comments.
// A written key keeps its place; a new key goes to the end of its section, a new section to
// the end of the file.
//
// The file is read in the form it has and written back in it: UTF-16 little or big endian with
// its mark, UTF-8 with its mark, UTF-8 without one (well-formed, with multi-byte characters), or
// CP932 (any other non-ASCII content). Without a mark each line is checked on its own, and the
// lines that are not comments decide where they read one way only; the comments are heard where
// those are ASCII, or read both ways (a comment that is no UTF-8 then makes the file CP932). A
// line's text ends at its first CR or LF; its line end is the CRs that an LF follows with the LF
// (LF, CR LF, CR CR LF), else one CR alone (in a UTF-16 file the same on units), so no CR is
// ever part of a value. Lines the writer adds end as the file's first line does. A new, empty or
// ASCII-only file takes the form in which the system writes text files (files::TextFileBytes),
// and its line end where it has none. Lines the writer leaves alone keep their bytes, characters
// outside CP932 included.
//
// Every write reads back as written: before the file is replaced, its new bytes are read as the
// readers below read them. A file without a mark whose bytes would then be taken for another
// form (CP932 text that is also well-formed UTF-8, such as the half-width katakana C3 BD) is
// written as UTF-8 with its mark instead, the text of every line and its line end kept. A value
// that blanks or a pair of quotes at its ends would lose on reading is written in quotes.
//
// Texts handed in and out are narrow (CP932); a character of a value that CP932 cannot hold
// reads as '?'.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/files.h"

namespace profile {

// The whole value, to the end of its line, or the default when the file, section or key is
// missing. Values are never cut: a path cut on reading would be written back cut.
std::string GetString(const std::string& section, const std::string& key,
                      const std::string& fallback, const std::string& path);

// The value's leading decimal number (saturating at the 32-bit limits), 0 for a value that does
// not start with one, or the default when the file, section or key is missing.
int32_t GetInt(const std::string& section, const std::string& key, int32_t fallback,
               const std::string& path);

// Several writes to one file, made in one replacement of it: every write or none. Writes are
// applied in the order they are set, each as WriteString or WriteInt would.
class Batch {
 public:
  explicit Batch(std::string path) : path_(std::move(path)) {}
  void SetString(const std::string& section, const std::string& key, const std::string& value);
  void SetInt(const std::string& section, const std::string& key, int32_t value);
  // False when the file could not be read or written, when a text holds a line end, or when no
  // form of the file reads back as written; the file is then left as it was, and Failure says
  // why. A key whose value reads as what is written (GetString's text, GetInt's number) keeps
  // its line byte for byte; a batch that changes no value does not write the file at all.
  bool Save();
  // Why the last Save failed, in the system's words.
  const files::Reason& Failure() const { return failure_; }

 private:
  struct Write {
    std::string section, key, value;
    bool number;  // the decimal text of a number: a value that reads as the same number is kept
  };
  bool Fail();    // the system's last failure
  bool Refuse();  // what was to be written cannot be
  std::string path_;
  std::vector<Write> writes_;
  files::Reason failure_;
};

// One write as a batch of its own.
bool WriteString(const std::string& section, const std::string& key, const std::string& value,
                 const std::string& path);
bool WriteInt(const std::string& section, const std::string& key, int32_t value, const std::string& path);

}  // namespace profile
