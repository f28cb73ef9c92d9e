// Private-profile settings file: sections in brackets, key=value lines.
// Sections and keys match without regard to case; values are trimmed of blanks and TABs and
// of one pair of enclosing double quotes. Lines starting with ';' or '#' are comments.
// A written key keeps its place; a new key goes to the end of its section, a new section to
// the end of the file.
//
// The file is read in the form it has and written back in it: UTF-16 little or big endian with
// its mark, UTF-8 with its mark, UTF-8 without one (well-formed, with multi-byte characters), or
// CP932 (any other non-ASCII content). Without a mark the lines that are not comments decide;
// comments only where those are ASCII. Its lines end as its first line does (CR LF or LF; lines
// of a UTF-16 file end at LF or CR LF). A new, empty or ASCII-only file takes the form in which
// the system writes text files (files::TextFileBytes), and its line end where it has none. Lines
// the writer leaves alone keep their bytes, characters outside CP932 included.
//
// Texts handed in and out are narrow (CP932); a character of a value that CP932 cannot hold
// reads as '?'.
#pragma once
#include <cstdint>
#include <string>

namespace profile {

// The whole value, to the end of its line, or the default when the file, section or key is
// missing. Values are never cut: a path cut on reading would be written back cut.
std::string GetString(const std::string& section, const std::string& key,
                      const std::string& fallback, const std::string& path);

// The value's leading decimal number (saturating at the 32-bit limits), 0 for a value that does
// not start with one, or the default when the file, section or key is missing.
int32_t GetInt(const std::string& section, const std::string& key, int32_t fallback,
               const std::string& path);

// False when the file could not be written, or when a text holds a line end; the file is then
// left as it was. A key whose value reads as what is written (GetString's text, GetInt's
// number) keeps its line byte for byte; the file is then not written at all.
bool WriteString(const std::string& section, const std::string& key, const std::string& value,
                 const std::string& path);
bool WriteInt(const std::string& section, const std::string& key, int32_t value, const std::string& path);

}  // namespace profile
