// CP932 through iconv.
#include <iconv.h>

#include <cerrno>
#include <cstdint>

#include "platform/codec.h"

namespace codec {
namespace {

// One descriptor per direction, opened on first use and kept for the process.
iconv_t Descriptor(bool toUtf16) {
  static iconv_t fromCp932 = iconv_open("UTF-16LE", "CP932");
  static iconv_t toCp932 = iconv_open("CP932", "UTF-16LE");
  return toUtf16 ? fromCp932 : toCp932;
}

// Runs iconv over the whole input; false on any invalid or unconvertible sequence.
bool Convert(iconv_t cd, const char* data, size_t size, std::string& out) {
  out.clear();
  if (cd == reinterpret_cast<iconv_t>(-1)) return false;
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  char* in = const_cast<char*>(data);
  size_t inLeft = size;
  char buffer[1024];
  while (inLeft > 0) {
    char* o = buffer;
    size_t oLeft = sizeof buffer;
    size_t r = iconv(cd, &in, &inLeft, &o, &oLeft);
    out.append(buffer, static_cast<size_t>(o - buffer));
    if (r == static_cast<size_t>(-1) && errno != E2BIG) {
      out.clear();
      return false;
    }
  }
  char* o = buffer;
  size_t oLeft = sizeof buffer;
  if (iconv(cd, nullptr, nullptr, &o, &oLeft) == static_cast<size_t>(-1)) {
    out.clear();
    return false;
  }
  out.append(buffer, static_cast<size_t>(o - buffer));
  return true;
}

}  // namespace

bool Cp932ToUtf16(std::string_view in, std::wstring& out) {
  out.clear();
  std::string bytes;
  if (!Convert(Descriptor(true), in.data(), in.size(), bytes)) return false;
  out = Utf16BytesToUnits(bytes, false);
  return true;
}

bool Utf16ToCp932(std::wstring_view in, std::string& out) {
  std::string bytes = Utf16UnitsToBytes(in, false);
  if (!Convert(Descriptor(false), bytes.data(), bytes.size(), out)) return false;
  // The converter also takes characters that the page holds only as others ("〜" U+301C comes
  // back as "～" U+FF5E, "¥" as "\\"); the page cannot hold them, as on Windows.
  std::wstring back;
  if (Cp932ToUtf16(out, back) && back == in) return true;
  out.clear();
  return false;
}

}  // namespace codec
