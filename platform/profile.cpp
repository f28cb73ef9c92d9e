#include "platform/profile.h"

#include <vector>

#include "platform/codec.h"
#include "platform/files.h"
#include "platform/numbers.h"

namespace profile {
namespace {

std::string Trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return std::string();
  size_t e = s.find_last_not_of(" \t");
  return s.substr(b, e - b + 1);
}

bool SameNoCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    auto x = static_cast<unsigned char>(a[i]);
    auto y = static_cast<unsigned char>(b[i]);
    if (x >= 'a' && x <= 'z') x = static_cast<unsigned char>(x - 'a' + 'A');
    if (y >= 'a' && y <= 'z') y = static_cast<unsigned char>(y - 'a' + 'A');
    if (x != y) return false;
  }
  return true;
}

// The file as CP932 lines. A file that is not valid UTF-8 is taken as CP932 already.
bool LoadLines(const std::string& path, std::vector<std::string>& lines) {
  lines.clear();
  std::string bytes;
  if (!files::ReadAllBytes(path, bytes)) return false;
  if (bytes.size() >= 3 && bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) bytes.erase(0, 3);
  std::wstring wide;
  std::string text = codec::Utf8ToUtf16(bytes, wide) ? codec::Utf8ToCp932Lossy(bytes) : bytes;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    start = end + 1;
  }
  return true;
}

bool IsComment(const std::string& trimmed) {
  return !trimmed.empty() && (trimmed[0] == ';' || trimmed[0] == '#');
}

// Section name of a "[name]" line, or false.
bool SectionOf(const std::string& line, std::string& name) {
  std::string t = Trim(line);
  if (t.size() < 2 || t.front() != '[') return false;
  size_t close = t.find(']');
  if (close == std::string::npos) return false;
  name = Trim(t.substr(1, close - 1));
  return true;
}

// Key and raw value of a "key=value" line, or false.
bool KeyOf(const std::string& line, std::string& key, std::string& value) {
  std::string t = Trim(line);
  if (t.empty() || IsComment(t)) return false;
  size_t eq = t.find('=');
  if (eq == std::string::npos) return false;
  key = Trim(t.substr(0, eq));
  value = Trim(t.substr(eq + 1));
  return !key.empty();
}

bool Lookup(const std::string& section, const std::string& key, const std::string& path,
            std::string& value) {
  std::vector<std::string> lines;
  if (!LoadLines(path, lines)) return false;
  bool inSection = false;
  for (const std::string& line : lines) {
    std::string name, k, v;
    if (SectionOf(line, name)) {
      inSection = SameNoCase(name, section);
    } else if (inSection && KeyOf(line, k, v) && SameNoCase(k, key)) {
      if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
      value = v;
      return true;
    }
  }
  return false;
}

// Cuts to at most max bytes without splitting a double-byte character.
std::string CutCp932(const std::string& s, size_t max) {
  size_t i = 0;
  while (i < s.size()) {
    size_t n = (codec::IsCp932Lead(static_cast<unsigned char>(s[i])) && i + 1 < s.size()) ? 2 : 1;
    if (i + n > max) break;
    i += n;
  }
  return s.substr(0, i);
}

}  // namespace

std::string GetString(const std::string& section, const std::string& key,
                      const std::string& fallback, const std::string& path, size_t size) {
  std::string value;
  if (!Lookup(section, key, path, value)) value = fallback;
  return size == 0 ? std::string() : CutCp932(value, size - 1);
}

int32_t GetInt(const std::string& section, const std::string& key, int32_t fallback,
               const std::string& path) {
  std::string value;
  if (!Lookup(section, key, path, value)) return fallback;
  return numbers::ParseLong(value.c_str(), nullptr, 10);
}

bool WriteString(const std::string& section, const std::string& key, const std::string& value,
                 const std::string& path) {
  // A line end inside a text would cut the file's lines apart (and could forge other keys).
  for (const std::string* t : {&section, &key, &value}) {
    if (t->find_first_of("\r\n") != std::string::npos) return false;
  }
  std::vector<std::string> lines;
  LoadLines(path, lines);
  std::string newLine = key + "=" + value;
  bool inSection = false;
  bool done = false;
  size_t sectionEnd = std::string::npos;  // index after the last line of the matching section
  for (size_t i = 0; i < lines.size() && !done; ++i) {
    std::string name, k, v;
    if (SectionOf(lines[i], name)) {
      inSection = SameNoCase(name, section);
      if (inSection) sectionEnd = i + 1;
    } else if (inSection) {
      if (KeyOf(lines[i], k, v) && SameNoCase(k, key)) {
        lines[i] = newLine;
        done = true;
      } else if (!Trim(lines[i]).empty()) {
        sectionEnd = i + 1;
      }
    }
  }
  if (!done) {
    if (sectionEnd != std::string::npos) {
      lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(sectionEnd), newLine);
    } else {
      lines.push_back("[" + section + "]");
      lines.push_back(newLine);
    }
  }
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return files::ReplaceFile(path, files::TextFileBytes(text));
}

}  // namespace profile
