// Private-profile settings file: sections in brackets, key=value lines.
// Sections and keys match without regard to case; values are trimmed of blanks and TABs and
// of one pair of enclosing double quotes. Lines starting with ';' or '#' are comments.
// A written key keeps its place; a new key goes to the end of its section, a new section to
// the end of the file. Texts are narrow (CP932); the file is read as UTF-8 when it is valid UTF-8,
// else as CP932, and written as the system writes text files (files::TextFileBytes).
#pragma once
#include <cstdint>
#include <string>

namespace profile {

// The value, cut to size - 1 bytes, or the default when the file, section or key is missing.
std::string GetString(const std::string& section, const std::string& key,
                      const std::string& fallback, const std::string& path, size_t size = 256);

// The value's leading decimal number (saturating at the 32-bit limits), 0 for a value that does
// not start with one, or the default when the file, section or key is missing.
int32_t GetInt(const std::string& section, const std::string& key, int32_t fallback,
               const std::string& path);

// False when the file could not be written, or when a text holds a line end; the file is then
// left as it was.
bool WriteString(const std::string& section, const std::string& key, const std::string& value,
                 const std::string& path);

}  // namespace profile
