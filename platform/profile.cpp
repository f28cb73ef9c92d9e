#include "platform/profile.h"

#include <vector>

#include "platform/ascii.h"
#include "platform/codec.h"
#include "platform/files.h"
#include "platform/numbers.h"

namespace profile {
namespace {

// The forms a settings file is met in. kSystem: nothing but ASCII yet, so the file takes the
// form of the text files the program writes.
enum class Form { kSystem, kCp932, kUtf8, kUtf8Mark, kUtf16Le, kUtf16Be };

bool IsUtf16(Form form) { return form == Form::kUtf16Le || form == Form::kUtf16Be; }

// One line as the file's own bytes, and the bytes of the line end after it (none for a last
// line without one). Lines are kept as bytes so that what the writer leaves alone comes back
// exactly, whatever it holds.
struct RawLine {
  std::string text;
  std::string end;
};

struct ProfileFile {
  Form form = Form::kSystem;
  std::string mark;      // the byte-order mark as found
  std::string lineEnd;   // for the lines the writer adds
  std::vector<RawLine> lines;
  std::string oddByte;   // the last byte of a UTF-16 file of odd length, kept at the end
};

template <class String>
String Trim(const String& s) {
  using C = typename String::value_type;
  const C blanks[] = {C(' '), C('\t'), C(0)};
  size_t b = s.find_first_not_of(blanks);
  if (b == String::npos) return String();
  size_t e = s.find_last_not_of(blanks);
  return s.substr(b, e - b + 1);
}

template <class String>
bool IsComment(const String& trimmed) {
  return !trimmed.empty() && (trimmed[0] == ';' || trimmed[0] == '#');
}

// The form of text without a mark: UTF-8 when it is well-formed with a multi-byte character,
// CP932 when it holds any other byte beyond ASCII.
Form FormOfText(const std::string& bytes) {
  if (codec::IsMultiByteUtf8(bytes)) return Form::kUtf8;
  for (char c : bytes) {
    if (static_cast<unsigned char>(c) >= 0x80) return Form::kCp932;
  }
  return Form::kSystem;
}

// The bytes of the lines that are not comments (';' or '#' first), which the program reads.
std::string ReadLinesOf(const std::string& bytes) {
  std::string kept;
  size_t start = 0;
  while (start < bytes.size()) {
    size_t end = bytes.find('\n', start);
    end = end == std::string::npos ? bytes.size() : end + 1;
    if (!IsComment(Trim(bytes.substr(start, end - start)))) kept.append(bytes, start, end - start);
    start = end;
  }
  return kept;
}

Form FormOf(const std::string& bytes, std::string& mark) {
  mark.clear();
  for (const char* m : {"\xFF\xFE", "\xFE\xFF", "\xEF\xBB\xBF"}) {
    if (bytes.rfind(m, 0) == 0) mark = m;
  }
  if (mark.size() == 3) return Form::kUtf8Mark;
  if (!mark.empty()) return mark[0] == '\xFF' ? Form::kUtf16Le : Form::kUtf16Be;
  // The lines the program reads decide; a comment (which an editor in another encoding may have
  // saved) decides only where those lines are plain ASCII.
  const Form read = FormOfText(ReadLinesOf(bytes));
  return read != Form::kSystem ? read : FormOfText(bytes);
}

// The unit at byte offset i: a byte, or the two bytes of a UTF-16 unit.
unsigned UnitAt(const std::string& bytes, size_t i, Form form) {
  const auto byte = [&](size_t k) { return static_cast<unsigned>(static_cast<unsigned char>(bytes[k])); };
  if (form == Form::kUtf16Le) return byte(i) | byte(i + 1) << 8;
  if (form == Form::kUtf16Be) return byte(i) << 8 | byte(i + 1);
  return byte(i);
}

std::wstring Decode(Form form, const std::string& bytes) {
  switch (form) {
    case Form::kUtf16Le: return codec::Utf16BytesToUnits(bytes, false);
    case Form::kUtf16Be: return codec::Utf16BytesToUnits(bytes, true);
    case Form::kCp932: return codec::Cp932ToUtf16Lossy(bytes);
    default: return codec::Utf8ToUtf16Lossy(bytes);  // UTF-8, or ASCII
  }
}

// A text without line ends in the file's form.
std::string Encode(Form form, const std::string& cp932) {
  switch (form) {
    case Form::kUtf16Le: return codec::Utf16UnitsToBytes(codec::Cp932ToUtf16Lossy(cp932), false);
    case Form::kUtf16Be: return codec::Utf16UnitsToBytes(codec::Cp932ToUtf16Lossy(cp932), true);
    case Form::kUtf8:
    case Form::kUtf8Mark: return codec::Cp932ToUtf8Lossy(cp932);
    case Form::kCp932: return cp932;
    default: return files::TextFileBytes(cp932);
  }
}

// The file cut into lines at LF (a CR before it belongs to the line end). False when it cannot
// be read; file then is that of a new file.
bool Load(const std::string& path, ProfileFile& file) {
  file = ProfileFile();
  std::string bytes;
  const bool read = files::ReadAllBytes(path, bytes);
  file.form = FormOf(bytes, file.mark);
  const size_t unit = IsUtf16(file.form) ? 2 : 1;
  size_t end = bytes.size();
  if ((end - file.mark.size()) % unit != 0) file.oddByte = bytes.substr(--end);
  size_t start = file.mark.size();
  for (size_t i = start; i < end; i += unit) {
    if (UnitAt(bytes, i, file.form) != '\n') continue;
    size_t textEnd = i;
    if (textEnd > start && UnitAt(bytes, textEnd - unit, file.form) == '\r') textEnd -= unit;
    file.lines.push_back({bytes.substr(start, textEnd - start), bytes.substr(textEnd, i + unit - textEnd)});
    start = i + unit;
  }
  if (start < end) file.lines.push_back({bytes.substr(start, end - start), std::string()});
  file.lineEnd = file.lines.empty() ? std::string() : file.lines.front().end;
  if (file.lineEnd.empty()) {
    // The system's own line end; ASCII, so the same bytes in CP932 as in UTF-8.
    const std::string own = files::TextFileBytes("\n");
    file.lineEnd = IsUtf16(file.form) ? Encode(file.form, own) : own;
  }
  return read;
}

std::string Save(const ProfileFile& file) {
  std::string bytes = file.mark;
  for (const RawLine& line : file.lines) bytes += line.text + line.end;
  return bytes + file.oddByte;
}


// A name of the file against a name handed in (CP932), ASCII letters without case.
bool SameNoCase(const std::wstring& a, const std::string& cp932) {
  return ascii::EqualNoCase<wchar_t>(a, codec::Cp932ToUtf16Lossy(cp932));
}


// A value as a number: its leading decimal number, saturating at the 32-bit limits.
int32_t NumberOf(const std::string& value) { return numbers::ParseLong(value.c_str(), nullptr, 10); }

// Section name of a "[name]" line, or false.
bool SectionOf(const std::wstring& line, std::wstring& name) {
  std::wstring t = Trim(line);
  if (t.size() < 2 || t.front() != L'[') return false;
  size_t close = t.find(L']');
  if (close == std::wstring::npos) return false;
  name = Trim(t.substr(1, close - 1));
  return true;
}

// Key and value of a "key=value" line (one pair of enclosing quotes taken off), or false.
bool KeyOf(const std::wstring& line, std::wstring& key, std::wstring& value) {
  std::wstring t = Trim(line);
  if (t.empty() || IsComment(t)) return false;
  size_t eq = t.find(L'=');
  if (eq == std::wstring::npos) return false;
  key = Trim(t.substr(0, eq));
  value = Trim(t.substr(eq + 1));
  if (value.size() >= 2 && value.front() == L'"' && value.back() == L'"') value = value.substr(1, value.size() - 2);
  return !key.empty();
}

// Index of the key's line in the section, or the size of lines. sectionEnd: the index after the
// section's last non-blank line, npos when the file has no such section.
size_t FindKey(const ProfileFile& file, const std::string& section, const std::string& key,
               std::wstring& value, size_t& sectionEnd) {
  sectionEnd = std::string::npos;
  bool inSection = false;
  for (size_t i = 0; i < file.lines.size(); ++i) {
    const std::wstring line = Decode(file.form, file.lines[i].text);
    std::wstring name, k;
    if (SectionOf(line, name)) {
      inSection = SameNoCase(name, section);
      if (inSection) sectionEnd = i + 1;
    } else if (inSection) {
      if (KeyOf(line, k, value) && SameNoCase(k, key)) return i;
      if (!Trim(line).empty()) sectionEnd = i + 1;
    }
  }
  return file.lines.size();
}

bool Lookup(const std::string& section, const std::string& key, const std::string& path,
            std::string& value) {
  ProfileFile file;
  if (!Load(path, file)) return false;
  std::wstring wide;
  size_t sectionEnd;
  if (FindKey(file, section, key, wide, sectionEnd) == file.lines.size()) return false;
  value = codec::Utf16ToCp932Lossy(wide);
  return true;
}

// A line the writer adds after the line at index (the end of the file for npos); the line
// before it gets a line end when it had none.
void InsertLine(ProfileFile& file, size_t index, const std::string& cp932) {
  if (index > file.lines.size()) index = file.lines.size();
  if (index > 0 && file.lines[index - 1].end.empty()) file.lines[index - 1].end = file.lineEnd;
  file.lines.insert(file.lines.begin() + static_cast<std::ptrdiff_t>(index),
                    RawLine{Encode(file.form, cp932), file.lineEnd});
}

// Writes key=value unless the key's line reads as what is written already (same(value read)).
template <class Same>
bool WriteUnlessSame(const std::string& section, const std::string& key, const std::string& value,
                     const std::string& path, Same same) {
  // A line end inside a text would cut the file's lines apart (and could forge other keys).
  for (const std::string* t : {&section, &key, &value}) {
    if (t->find_first_of("\r\n") != std::string::npos) return false;
  }
  ProfileFile file;
  Load(path, file);
  const std::string newLine = key + "=" + value;
  std::wstring old;
  size_t sectionEnd;
  const size_t at = FindKey(file, section, key, old, sectionEnd);
  if (at < file.lines.size()) {
    // A value written as it reads keeps its line byte for byte: its blanks, its quotes, and the
    // characters that read as others or as '?' (outside CP932, or in another encoding).
    if (same(codec::Utf16ToCp932Lossy(old))) return true;
    file.lines[at].text = Encode(file.form, newLine);
    if (file.lines[at].end.empty()) file.lines[at].end = file.lineEnd;
  } else if (sectionEnd != std::string::npos) {
    InsertLine(file, sectionEnd, newLine);
  } else {
    InsertLine(file, file.lines.size(), "[" + section + "]");
    InsertLine(file, file.lines.size(), newLine);
  }
  return files::ReplaceFile(path, Save(file));
}

}  // namespace

std::string GetString(const std::string& section, const std::string& key,
                      const std::string& fallback, const std::string& path) {
  std::string value;
  if (!Lookup(section, key, path, value)) value = fallback;
  return value;
}

int32_t GetInt(const std::string& section, const std::string& key, int32_t fallback,
               const std::string& path) {
  std::string value;
  if (!Lookup(section, key, path, value)) return fallback;
  return NumberOf(value);
}

bool WriteString(const std::string& section, const std::string& key, const std::string& value,
                 const std::string& path) {
  return WriteUnlessSame(section, key, value, path, [&value](const std::string& read) { return read == value; });
}

bool WriteInt(const std::string& section, const std::string& key, int32_t value, const std::string& path) {
  return WriteUnlessSame(section, key, std::to_string(value), path, [value](const std::string& read) {
    return NumberOf(read) == value;
  });
}

}  // namespace profile
