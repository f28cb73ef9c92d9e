#include "platform/files.h"

#include <cstdio>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/codec.h"

namespace files {

bool NativeName(const std::string& cp932Name, std::string& native) {
  std::wstring wide;
  if (!codec::Cp932ToUtf16(cp932Name, wide)) return false;
  return codec::Utf16ToUtf8(wide, native) && native.find('\0') == std::string::npos;
}

bool ReadAllBytes(const std::string& cp932Name, std::string& bytes) {
  bytes.clear();
  std::string native;
  if (!NativeName(cp932Name, native)) return false;
  struct stat st;
  if (stat(native.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return false;
  std::FILE* f = std::fopen(native.c_str(), "rb");
  if (!f) return false;
  char buffer[65536];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) bytes.append(buffer, n);
  bool ok = !std::ferror(f);
  std::fclose(f);
  if (!ok) bytes.clear();
  return ok;
}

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

bool Exists(const std::string& cp932Name) {
  std::string native;
  struct stat st;
  return NativeName(cp932Name, native) && stat(native.c_str(), &st) == 0;
}

TextWriter::~TextWriter() { Close(); }

bool TextWriter::Open(const std::string& cp932Name) {
  Close();
  failed_ = false;
  std::string native;
  if (!NativeName(cp932Name, native)) return false;
  file_ = std::fopen(native.c_str(), "wb");
  return file_ != nullptr;
}

void TextWriter::Write(std::string_view cp932) {
  if (!file_) return;
  std::string utf8 = codec::Cp932ToUtf8Lossy(cp932);
  if (std::fwrite(utf8.data(), 1, utf8.size(), static_cast<std::FILE*>(file_)) != utf8.size()) failed_ = true;
}

void TextWriter::WriteW(std::wstring_view utf16) {
  if (!file_) return;
  std::string utf8 = codec::Utf16ToUtf8Lossy(utf16);
  if (std::fwrite(utf8.data(), 1, utf8.size(), static_cast<std::FILE*>(file_)) != utf8.size()) failed_ = true;
}

bool TextWriter::Close() {
  if (!file_) return !failed_;
  if (std::fclose(static_cast<std::FILE*>(file_)) != 0) failed_ = true;
  file_ = nullptr;
  return !failed_;
}

bool ReplaceFile(const std::string& cp932Name, std::string_view bytes) {
  std::string native;
  if (!NativeName(cp932Name, native)) return false;
  std::string temp = native + ".tmp";
  std::FILE* f = std::fopen(temp.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  ok = (std::fclose(f) == 0) && ok;
  if (ok) ok = std::rename(temp.c_str(), native.c_str()) == 0;
  if (!ok) unlink(temp.c_str());
  return ok;
}

}  // namespace files
