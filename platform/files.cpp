/*
 * Reads whole files, gives the text-mode view of their bytes, draws names for replacement files
 * and writes text files. TextWriter opens a file, turns each piece of text into file bytes and
 * keeps the first failure's reason, so Close reports whether anything went wrong since Open.
 */
#include "platform/files.h"

#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <random>

namespace files {

std::string TextMode(std::string_view raw) {
  std::string text;
  text.reserve(raw.size());
  for (size_t i = 0; i < raw.size(); ++i) {
    char c = raw[i];
    // Everything from a 0x1A byte on is ignored: a\r\nb\x1Ac gives a\nb, and a CR not followed by
    // LF stays.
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
  // Closed also when holding the bytes runs out of memory.
  FileHandle f(OpenPlainFile(cp932Name));
  if (!f) return false;
  char buffer[65536];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, f.get())) > 0) bytes.append(buffer, n);
  // ferror tells a read error from the end of the file; on error no partial content is returned.
  const bool ok = !std::ferror(f.get());
  if (!ok) bytes.clear();
  return ok;
}

bool CanRead(const std::string& cp932Name) {
  std::FILE* f = OpenPlainFile(cp932Name);
  if (!f) return false;
  std::fclose(f);
  return true;
}

namespace {

std::deque<std::string> suffixesToTake;

uint64_t RandomSeed() {
  uint64_t seed = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  try {
    std::random_device device;
    seed ^= static_cast<uint64_t>(device()) << 32 | device();
  } catch (...) {
    // No source of the system's: the clock alone still makes the names differ.
  }
  return seed;
}

}  // namespace

std::string ReplacementSuffix() {
  if (!suffixesToTake.empty()) {
    std::string next = std::move(suffixesToTake.front());
    suffixesToTake.pop_front();
    return next;
  }
  // Seeded once, on the first call that needs a random name.
  static std::mt19937_64 random(RandomSeed());
  static const char kHex[] = "0123456789abcdef";
  std::string suffix = ".";
  // Takes the low 32 bits of one draw, four bits per hex digit from the lowest, giving names such
  // as .3fa0c91e.tmp.
  for (uint64_t bits = random(), i = 0; i < 8; ++i, bits >>= 4) suffix += kHex[bits & 15];
  return suffix + ".tmp";
}

void TakeReplacementSuffixes(std::vector<std::string> suffixes) {
  suffixesToTake.assign(suffixes.begin(), suffixes.end());
}

TextWriter::~TextWriter() { Close(); }

bool TextWriter::Open(const std::string& cp932Name) {
  Close();
  failed_ = false;
  failure_ = Reason();
  name_ = cp932Name;
  // A read-only file is not opened at all; IsReadOnly has set the system's error, so Fail records
  // it.
  file_ = IsReadOnly(cp932Name) ? nullptr : OpenToWrite(cp932Name);
  if (!file_) Fail();
  return file_ != nullptr;
}

void TextWriter::Fail() {
  // Only the first failure's reason is kept.
  if (!failed_) failure_ = LastFailure(name_);
  failed_ = true;
}

void TextWriter::Put(const std::string& bytes) {
  if (!file_ || failed_) return;
  WriteSignalsHeld held;
  if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) Fail();
}

void TextWriter::Write(std::string_view cp932) {
  if (file_) Put(TextFileBytes(cp932));
}

void TextWriter::WriteW(std::wstring_view utf16) {
  if (file_) Put(TextFileBytesW(utf16));
}

bool TextWriter::Close() {
  // After a failed Open, this returns false.
  if (!file_) return !failed_;
  WriteSignalsHeld held;
  // Buffered bytes reach the system here; a full disk shows now.
  if (std::fflush(file_) != 0) Fail();
  if (std::fclose(file_) != 0) Fail();
  file_ = nullptr;
  return !failed_;
}

}  // namespace files
