// CP932 through the system's code page 932 tables.
#include <windows.h>

#include <climits>

#include "platform/codec.h"

namespace codec {
namespace {

constexpr UINT kCp932 = 932;

// The system tables take a few bytes that no Shift-JIS text holds (0x80, 0xA0, 0xFD to 0xFF
// alone), and write them for U+0080 and U+F8F0 to U+F8F3; they are refused both ways, so that
// every text converted to CP932 reads back.
bool OnlyShiftJisBytes(std::string_view in) {
  for (size_t i = 0; i < in.size(); ++i) {
    const auto c = static_cast<unsigned char>(in[i]);
    if (c < 0x80 || (c >= 0xA1 && c <= 0xDF)) continue;
    if (!IsCp932Lead(c) || i + 1 >= in.size() || !IsCp932Trail(static_cast<unsigned char>(in[i + 1]))) return false;
    ++i;
  }
  return true;
}

}  // namespace

bool Cp932ToUtf16(std::string_view in, std::wstring& out) {
  out.clear();
  if (in.empty()) return true;
  if (in.size() > INT_MAX || !OnlyShiftJisBytes(in)) return false;
  const int inSize = static_cast<int>(in.size());
  const int n = MultiByteToWideChar(kCp932, MB_ERR_INVALID_CHARS, in.data(), inSize, nullptr, 0);
  if (n <= 0) return false;
  std::wstring units(static_cast<size_t>(n), L'\0');
  if (MultiByteToWideChar(kCp932, MB_ERR_INVALID_CHARS, in.data(), inSize, units.data(), n) != n) return false;
  out = std::move(units);
  return true;
}

bool Utf16ToCp932(std::wstring_view in, std::string& out) {
  out.clear();
  if (in.empty()) return true;
  if (in.size() > INT_MAX) return false;
  const int inSize = static_cast<int>(in.size());
  BOOL usedDefault = FALSE;
  const int n = WideCharToMultiByte(kCp932, WC_NO_BEST_FIT_CHARS, in.data(), inSize, nullptr, 0, nullptr, &usedDefault);
  if (n <= 0 || usedDefault) return false;
  std::string bytes(static_cast<size_t>(n), '\0');
  if (WideCharToMultiByte(kCp932, WC_NO_BEST_FIT_CHARS, in.data(), inSize, bytes.data(), n, nullptr, &usedDefault) != n ||
      usedDefault || !OnlyShiftJisBytes(bytes)) {
    return false;
  }
  out = std::move(bytes);
  return true;
}

}  // namespace codec
