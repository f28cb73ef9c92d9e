#include "platform/files.h"

#include <memory>

namespace files {

std::string TextMode(std::string_view raw) {
  std::string text;
  text.reserve(raw.size());
  for (size_t i = 0; i < raw.size(); ++i) {
    char c = raw[i];
    if (c == '\x1A') break;
    if (c == '\r' && i + 1 < raw.size() && raw[i + 1] == '\n') continue;
    text.push_back(c);
  }
  return text;
}

namespace {

struct CloseFile {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using FileHandle = std::unique_ptr<std::FILE, CloseFile>;

}  // namespace

bool ReadAllBytes(const std::string& cp932Name, std::string& bytes) {
  bytes.clear();
  if (IsFolder(cp932Name)) return false;
  // Closed also when holding the bytes runs out of memory.
  FileHandle f(Open(cp932Name, "rb"));
  if (!f) return false;
  char buffer[65536];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, f.get())) > 0) bytes.append(buffer, n);
  const bool ok = !std::ferror(f.get());
  if (!ok) bytes.clear();
  return ok;
}

bool CanRead(const std::string& cp932Name) {
  if (IsFolder(cp932Name)) return false;
  std::FILE* f = Open(cp932Name, "rb");
  if (!f) return false;
  std::fclose(f);
  return true;
}

TextWriter::~TextWriter() { Close(); }

bool TextWriter::Open(const std::string& cp932Name) {
  Close();
  failed_ = false;
  failure_ = Reason();
  name_ = cp932Name;
  file_ = IsReadOnly(cp932Name) ? nullptr : files::Open(cp932Name, "wb");
  if (!file_) Fail();
  return file_ != nullptr;
}

void TextWriter::Fail() {
  if (!failed_) failure_ = LastFailure(name_);
  failed_ = true;
}

void TextWriter::Put(const std::string& bytes) {
  if (file_ && !failed_ && std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) Fail();
}

void TextWriter::Write(std::string_view cp932) {
  if (file_) Put(TextFileBytes(cp932));
}

void TextWriter::WriteW(std::wstring_view utf16) {
  if (file_) Put(TextFileBytesW(utf16));
}

bool TextWriter::Close() {
  if (!file_) return !failed_;
  // Buffered bytes reach the system here; a full disk shows now.
  if (std::fflush(file_) != 0) Fail();
  if (std::fclose(file_) != 0) Fail();
  file_ = nullptr;
  return !failed_;
}

}  // namespace files
