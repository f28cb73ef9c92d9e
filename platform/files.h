// Files by narrow (CP932) name: opened as named, converted to the file system's encoding.
#pragma once
#include <string>
#include <string_view>

namespace files {

// The name as the file system takes it; false when the name has no form there.
bool NativeName(const std::string& cp932Name, std::string& native);

// Whole file as bytes; false when it cannot be opened or read.
bool ReadAllBytes(const std::string& cp932Name, std::string& bytes);

// What a text-mode read delivers: CR LF becomes LF and a 0x1A byte ends the input.
std::string TextMode(std::string_view raw);

bool Exists(const std::string& cp932Name);

// A text file written by the program: UTF-8 with LF line ends on this platform.
// Narrow text is CP932, wide text UTF-16 units; "\n" ends a line.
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

 private:
  void* file_ = nullptr;
  bool failed_ = false;
};

// Replaces a file's content in one step (written beside it, then renamed over it).
bool ReplaceFile(const std::string& cp932Name, std::string_view bytes);

}  // namespace files
