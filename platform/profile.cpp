#include "platform/profile.h"

#include <algorithm>
#include <vector>

#include "platform/ascii.h"
#include "platform/codec.h"
#include "platform/files.h"
#include "platform/numbers.h"

namespace profile {
namespace {

// The forms a settings file is met in. kSystem: nothing but ASCII, which reads the same in
// every form without a mark; written, such a file takes the form of the text files the program
// writes (SystemForm).
enum class Form { kSystem, kCp932, kUtf8, kUtf8Mark, kUtf16Le, kUtf16Be };

bool IsUtf16(Form form) { return form == Form::kUtf16Le || form == Form::kUtf16Be; }

// The form of the text files the program writes: CP932 where the system writes its own.
Form SystemForm() {
  static const Form form = files::TextFileBytes("\x95\x5C") == "\x95\x5C" ? Form::kCp932 : Form::kUtf8;
  return form;
}

// One line as the file's own bytes, and the bytes of the line end after it (none for a last
// line without one). Lines are kept as bytes so that what the writer leaves alone comes back
// exactly, whatever it holds.
struct RawLine {
  std::string text;
  std::string end;
  bool added = false;  // by the writer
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

// The unit at byte offset i: a byte, or the two bytes of a UTF-16 unit.
unsigned UnitAt(const std::string& bytes, size_t i, Form form) {
  const auto byte = [&](size_t k) { return static_cast<unsigned>(static_cast<unsigned char>(bytes[k])); };
  if (form == Form::kUtf16Le) return byte(i) | byte(i + 1) << 8;
  if (form == Form::kUtf16Be) return byte(i) << 8 | byte(i + 1);
  return byte(i);
}

// The bytes from start to end cut into lines. A line's text ends at its first CR or LF. Its end
// is the CRs that an LF follows, with that LF (LF, CR LF, and CR CR LF from a file converted to
// CR LF twice), else one CR alone: in a file of CR line ends an empty line is CR CR. So a CR is
// never part of a value, as with the system's own profile functions. Units of the form: bytes,
// or the two bytes of a UTF-16 unit.
std::vector<RawLine> CutLines(const std::string& bytes, size_t start, size_t end, Form form) {
  const size_t unit = IsUtf16(form) ? 2 : 1;
  const auto at = [&](size_t i, unsigned c) { return i < end && UnitAt(bytes, i, form) == c; };
  std::vector<RawLine> lines;
  while (start < end) {
    size_t textEnd = start;
    while (textEnd < end && !at(textEnd, '\r') && !at(textEnd, '\n')) textEnd += unit;
    size_t lineEnd = textEnd;
    while (at(lineEnd, '\r')) lineEnd += unit;
    if (at(lineEnd, '\n')) lineEnd += unit;
    else if (lineEnd > textEnd) lineEnd = textEnd + unit;
    lines.push_back({bytes.substr(start, textEnd - start), bytes.substr(textEnd, lineEnd - textEnd)});
    start = lineEnd;
  }
  return lines;
}

// The form of the lines that are comments (';' or '#' first), or of those that are not, each
// line checked on its own: joined, the end of one line and the start of the next could make a
// character that neither holds. CP932 where any of them holds a byte beyond ASCII that is not
// well-formed UTF-8, else UTF-8 where any holds a multi-byte character.
Form FormOfLines(const std::vector<RawLine>& lines, bool comments) {
  Form form = Form::kSystem;
  for (const RawLine& line : lines) {
    if (IsComment(Trim(line.text)) != comments) continue;
    const Form own = FormOfText(line.text);
    if (own == Form::kCp932) return own;
    if (own == Form::kUtf8) form = own;
  }
  return form;
}

// Whether every line that is no comment is also CP932 text without a fault.
bool ReadAsCp932(const std::vector<RawLine>& lines) {
  std::wstring unused;
  return std::all_of(lines.begin(), lines.end(), [&unused](const RawLine& line) {
    return IsComment(Trim(line.text)) || codec::Cp932ToUtf16(line.text, unused);
  });
}

// Whether a comment reads only as CP932: CP932 text without a fault that is not UTF-8, as a
// CP932 editor saves it. A comment in a third form (Latin-1) tells nothing.
bool HasCp932OnlyComment(const std::vector<RawLine>& lines) {
  std::wstring unused;
  return std::any_of(lines.begin(), lines.end(), [&unused](const RawLine& line) {
    return IsComment(Trim(line.text)) && FormOfText(line.text) == Form::kCp932 &&
           codec::Cp932ToUtf16(line.text, unused);
  });
}

Form FormOf(const std::string& bytes, std::string& mark) {
  mark.clear();
  for (const char* m : {"\xFF\xFE", "\xFE\xFF", "\xEF\xBB\xBF"}) {
    if (bytes.rfind(m, 0) == 0) mark = m;
  }
  if (mark.size() == 3) return Form::kUtf8Mark;
  if (!mark.empty()) return mark[0] == '\xFF' ? Form::kUtf16Le : Form::kUtf16Be;
  // The lines the program reads decide where they read one way only; a comment may have been
  // saved by an editor in another form. Where those lines are plain ASCII, the comments decide.
  // Where they read both ways (UTF-8 that is also CP932, as some pairs of half-width katakana
  // are), a comment that reads only as CP932 makes the file CP932.
  const std::vector<RawLine> lines = CutLines(bytes, 0, bytes.size(), Form::kCp932);
  Form form = FormOfLines(lines, false);
  if (form == Form::kSystem) {
    form = FormOfLines(lines, true);
  } else if (form == Form::kUtf8 && ReadAsCp932(lines) && HasCp932OnlyComment(lines)) {
    form = Form::kCp932;
  }
  return form == Form::kSystem ? SystemForm() : form;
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
    case Form::kCp932: return cp932;
    default: return codec::Cp932ToUtf8Lossy(cp932);  // UTF-8, with or without its mark
  }
}

// The file's bytes as lines, in the form they are read in.
void Parse(const std::string& bytes, ProfileFile& file) {
  file = ProfileFile();
  file.form = FormOf(bytes, file.mark);
  size_t end = bytes.size();
  if (IsUtf16(file.form) && (end - file.mark.size()) % 2 != 0) file.oddByte = bytes.substr(--end);
  file.lines = CutLines(bytes, file.mark.size(), end, file.form);
  file.lineEnd = file.lines.empty() ? std::string() : file.lines.front().end;
  if (file.lineEnd.empty()) {
    // The system's own line end; ASCII, so the same bytes in CP932 as in UTF-8.
    const std::string own = files::TextFileBytes("\n");
    file.lineEnd = IsUtf16(file.form) ? Encode(file.form, own) : own;
  }
}

// False when the file cannot be read; file then is that of a new file.
bool Load(const std::string& path, ProfileFile& file) {
  std::string bytes;
  const bool read = files::ReadAllBytes(path, bytes);
  Parse(bytes, file);
  return read;
}

std::string BytesOf(const ProfileFile& file) {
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

// Whether a value read (the file's characters) is the one written: for a number the same
// number; else the text GetString gives, or the same characters (CP932 writes a few of them in
// two ways).
bool ReadsAs(const std::wstring& read, const std::string& value, bool number) {
  const std::string narrow = codec::Utf16ToCp932Lossy(read);
  if (number) return NumberOf(narrow) == NumberOf(value);
  return narrow == value || read == codec::Cp932ToUtf16Lossy(value);
}

// Section name of a "[name]" line, or false.
bool SectionOf(const std::wstring& line, std::wstring& name) {
  std::wstring t = Trim(line);
  if (t.size() < 2 || t.front() != L'[') return false;
  size_t close = t.find(L']');
  if (close == std::wstring::npos) return false;
  name = Trim(t.substr(1, close - 1));
  return true;
}

template <class String>
bool InQuotes(const String& value) {
  return value.size() >= 2 && value.front() == '"' && value.back() == '"';
}

// Key and value of a "key=value" line (one pair of enclosing quotes taken off), or false.
bool KeyOf(const std::wstring& line, std::wstring& key, std::wstring& value) {
  std::wstring t = Trim(line);
  if (t.empty() || IsComment(t)) return false;
  size_t eq = t.find(L'=');
  if (eq == std::wstring::npos) return false;
  key = Trim(t.substr(0, eq));
  value = Trim(t.substr(eq + 1));
  if (InQuotes(value)) value = value.substr(1, value.size() - 2);
  return !key.empty();
}

// The text of a key's line. A value that the reader would trim or take out of its quotes is
// written in quotes, which the reader takes off, so that it reads back whole.
std::string KeyLine(const std::string& key, const std::string& value) {
  if (Trim(value) != value || InQuotes(value)) return key + "=\"" + value + "\"";
  return key + "=" + value;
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

// The key's value as its characters, or false.
bool ValueOf(const ProfileFile& file, const std::string& section, const std::string& key, std::wstring& value) {
  size_t sectionEnd;
  return FindKey(file, section, key, value, sectionEnd) < file.lines.size();
}

bool Lookup(const std::string& section, const std::string& key, const std::string& path,
            std::string& value) {
  ProfileFile file;
  std::wstring wide;
  if (!Load(path, file) || !ValueOf(file, section, key, wide)) return false;
  value = codec::Utf16ToCp932Lossy(wide);
  return true;
}

// A line the writer adds after the line at index (the end of the file for npos), ending as the
// file's first line does; the line before it gets a line end when it had none.
void InsertLine(ProfileFile& file, size_t index, const std::string& cp932) {
  if (index > file.lines.size()) index = file.lines.size();
  if (index > 0 && file.lines[index - 1].end.empty()) file.lines[index - 1].end = file.lineEnd;
  file.lines.insert(file.lines.begin() + static_cast<std::ptrdiff_t>(index),
                    RawLine{Encode(file.form, cp932), file.lineEnd, true});
}

// An added line whose end has no LF (a CR alone) before an empty line that ends in an LF would
// join that line's own end (the CRs and the LF read as one line end) and the empty line would be
// lost: such a line ends with an LF too. Before an empty line of a CR alone it stays as it is.
void KeepEmptyLinesApart(ProfileFile& file) {
  const std::string lf = Encode(file.form, "\n");
  const auto endsWithLf = [&lf](const std::string& end) {
    return end.size() >= lf.size() && end.compare(end.size() - lf.size(), lf.size(), lf) == 0;
  };
  for (size_t i = 0; i + 1 < file.lines.size(); ++i) {
    std::string& end = file.lines[i].end;
    const RawLine& next = file.lines[i + 1];
    if (file.lines[i].added && next.text.empty() && !endsWithLf(end) && endsWithLf(next.end)) end += lf;
  }
}

// Sets key=value unless the key's line reads as what is written already; true when the file
// changed.
bool Apply(ProfileFile& file, const std::string& section, const std::string& key, const std::string& value,
           bool number) {
  const std::string newLine = KeyLine(key, value);
  std::wstring old;
  size_t sectionEnd;
  const size_t at = FindKey(file, section, key, old, sectionEnd);
  if (at < file.lines.size()) {
    // A value written as it reads keeps its line byte for byte: its blanks, its quotes, and the
    // characters that read as others or as '?' (outside CP932, or in another encoding).
    if (ReadsAs(old, value, number)) return false;
    file.lines[at].text = Encode(file.form, newLine);
    if (file.lines[at].end.empty()) file.lines[at].end = file.lineEnd;
  } else if (sectionEnd != std::string::npos) {
    InsertLine(file, sectionEnd, newLine);
  } else {
    InsertLine(file, file.lines.size(), "[" + section + "]");
    InsertLine(file, file.lines.size(), newLine);
  }
  return true;
}

// A file without a mark in UTF-8 with its mark, the text of every line and its line end kept: a
// CP932 line converted (a comment that is no CP932 text keeps its bytes, as nothing reads it).
// False for a file that has a mark already.
bool ToUtf8WithMark(ProfileFile& file) {
  if (!file.mark.empty() || IsUtf16(file.form)) return false;
  if (file.form == Form::kCp932) {
    for (RawLine& line : file.lines) {
      std::wstring wide;
      if (codec::Cp932ToUtf16(line.text, wide)) line.text = codec::Utf16ToUtf8Lossy(wide);
      else if (!IsComment(Trim(line.text))) line.text = codec::Cp932ToUtf8Lossy(line.text);
    }
  }
  file.form = Form::kUtf8Mark;
  file.mark = "\xEF\xBB\xBF";
  return true;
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

void Batch::SetString(const std::string& section, const std::string& key, const std::string& value) {
  writes_.push_back({section, key, value, false});
}

void Batch::SetInt(const std::string& section, const std::string& key, int32_t value) {
  writes_.push_back({section, key, std::to_string(value), true});
}

bool Batch::Fail() {
  failure_ = files::LastFailure(path_);
  return false;
}

bool Batch::Refuse() {
  files::SetInvalidDataError();
  return Fail();
}

bool Batch::Save() {
  // A line end inside a text would cut the file's lines apart (and could forge other keys).
  for (const Write& w : writes_) {
    for (const std::string* t : {&w.section, &w.key, &w.value}) {
      if (t->find_first_of("\r\n") != std::string::npos) return Refuse();
    }
  }
  ProfileFile file;
  // A file that is there but cannot be read would lose all it holds.
  if (!Load(path_, file)) {
    Fail();  // why it was not read, before Exists asks the system again
    if (files::Exists(path_)) return false;
  }
  bool changed = false;
  for (const Write& w : writes_) changed = Apply(file, w.section, w.key, w.value, w.number) || changed;
  if (!changed) return true;
  KeepEmptyLinesApart(file);

  // The new bytes as the next start reads them: every line that is read gives the text meant, and
  // every key the value written. Where they are taken for another form, the file gets a mark.
  const auto readsBack = [this, &file](const std::string& bytes) {
    ProfileFile back;
    Parse(bytes, back);
    if (back.lines.size() != file.lines.size()) return false;
    for (size_t i = 0; i < file.lines.size(); ++i) {
      const std::wstring meant = Decode(file.form, file.lines[i].text);
      if (!IsComment(Trim(meant)) && Decode(back.form, back.lines[i].text) != meant) return false;
    }
    for (auto w = writes_.begin(); w != writes_.end(); ++w) {
      const auto sameKey = [&w](const Write& later) {
        return SameNoCase(codec::Cp932ToUtf16Lossy(later.section), w->section) &&
               SameNoCase(codec::Cp932ToUtf16Lossy(later.key), w->key);
      };
      if (std::any_of(w + 1, writes_.end(), sameKey)) continue;  // a later write decides
      std::wstring read;
      if (!ValueOf(back, w->section, w->key, read) || !ReadsAs(read, w->value, w->number)) return false;
    }
    return true;
  };
  std::string bytes = BytesOf(file);
  if (!readsBack(bytes)) {
    ProfileFile marked = file;
    if (!ToUtf8WithMark(marked) || !readsBack(bytes = BytesOf(marked))) return Refuse();
  }
  return files::ReplaceFile(path_, bytes) || Fail();
}

bool WriteString(const std::string& section, const std::string& key, const std::string& value,
                 const std::string& path) {
  Batch batch(path);
  batch.SetString(section, key, value);
  return batch.Save();
}

bool WriteInt(const std::string& section, const std::string& key, int32_t value, const std::string& path) {
  Batch batch(path);
  batch.SetInt(section, key, value);
  return batch.Save();
}

}  // namespace profile
