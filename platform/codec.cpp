/*
 * Converts text among UTF-8, UTF-16 units, UTF-16 bytes and CP932. Private decoders read one code
 * point and report how many units it used, and the append helpers write it in the target form.
 * Strict conversions empty their output at the first unreadable sequence. Lossy ones write '?' for
 * it and go on, and the CP932 ones retry character by character only when a whole strict
 * conversion fails.
 */
#include "platform/codec.h"

#include <cstdint>

namespace codec {
namespace {

// The code point's size picks the byte count; for example U+00E9 gives 0xC0|3 and 0x80|0x29, the
// bytes C3 A9.
void AppendUtf8(std::string& out, uint32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

void AppendUtf16(std::wstring& out, uint32_t cp) {
  if (cp < 0x10000) {
    out.push_back(static_cast<wchar_t>(cp));
  } else {
    // Above U+FFFF the value less 0x10000 is split into two 10-bit halves: U+1F600 becomes 0xF600,
    // giving D83D then DE00.
    cp -= 0x10000;
    out.push_back(static_cast<wchar_t>(0xD800 + (cp >> 10)));
    out.push_back(static_cast<wchar_t>(0xDC00 + (cp & 0x3FF)));
  }
}

// Decodes one UTF-8 sequence at in[i]; returns its length, or 0 when it is malformed.
size_t DecodeUtf8(std::string_view in, size_t i, uint32_t& cp) {
  auto b = [&](size_t k) { return static_cast<unsigned char>(in[k]); };
  unsigned char c = b(i);
  size_t len;
  uint32_t minimum;
  if (c < 0x80) { cp = c; return 1; }
  // C0 and C1 could only start overlong forms, and F4 is the last lead byte that can stay within
  // U+10FFFF.
  if (c >= 0xC2 && c <= 0xDF) { len = 2; cp = c & 0x1F; minimum = 0x80; }
  else if (c >= 0xE0 && c <= 0xEF) { len = 3; cp = c & 0x0F; minimum = 0x800; }
  else if (c >= 0xF0 && c <= 0xF4) { len = 4; cp = c & 0x07; minimum = 0x10000; }
  else return 0;
  if (i + len > in.size()) return 0;
  for (size_t k = 1; k < len; ++k) {
    if ((b(i + k) & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (b(i + k) & 0x3F);
  }
  // Rejects overlong forms (E0 80 80 decodes to 0, below the 0x800 minimum), values past U+10FFFF
  // and encoded surrogates such as ED A0 80.
  if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return len;
}

// Decodes one code point from UTF-16 at in[i]; returns the units used, 0 for a lone surrogate.
size_t DecodeUtf16(std::wstring_view in, size_t i, uint32_t& cp) {
  // Only the low 16 bits of the wchar_t count, so a wider wchar_t still reads as one UTF-16 unit.
  auto u = static_cast<uint32_t>(static_cast<uint16_t>(in[i]));
  if (u >= 0xD800 && u <= 0xDBFF && i + 1 < in.size()) {
    auto v = static_cast<uint32_t>(static_cast<uint16_t>(in[i + 1]));
    if (v >= 0xDC00 && v <= 0xDFFF) {
      cp = 0x10000 + ((u - 0xD800) << 10) + (v - 0xDC00);
      return 2;
    }
  }
  // A high surrogate at the end or before a non-low unit, and any low surrogate on its own, end
  // here as unreadable.
  if (u >= 0xD800 && u <= 0xDFFF) return 0;
  cp = u;
  return 1;
}

}  // namespace

bool Utf8ToUtf16(std::string_view in, std::wstring& out) {
  out.clear();
  for (size_t i = 0; i < in.size();) {
    uint32_t cp;
    size_t n = DecodeUtf8(in, i, cp);
    if (n == 0) { out.clear(); return false; }
    AppendUtf16(out, cp);
    i += n;
  }
  return true;
}

bool Utf16ToUtf8(std::wstring_view in, std::string& out) {
  out.clear();
  for (size_t i = 0; i < in.size();) {
    uint32_t cp;
    size_t n = DecodeUtf16(in, i, cp);
    if (n == 0) { out.clear(); return false; }
    AppendUtf8(out, cp);
    i += n;
  }
  return true;
}

std::wstring Utf16BytesToUnits(std::string_view bytes, bool bigEndian) {
  std::wstring out;
  out.reserve(bytes.size() / 2);
  // Stops before an odd last byte; bytes 30 42 give the unit 0x3042 big-endian and 0x4230
  // little-endian.
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    auto a = static_cast<unsigned char>(bytes[i]);
    auto b = static_cast<unsigned char>(bytes[i + 1]);
    out.push_back(static_cast<wchar_t>(bigEndian ? (a << 8 | b) : (b << 8 | a)));
  }
  return out;
}

std::string Utf16UnitsToBytes(std::wstring_view units, bool bigEndian) {
  std::string bytes;
  bytes.reserve(units.size() * 2);
  for (wchar_t w : units) {
    const auto u = static_cast<uint16_t>(w);
    const char hi = static_cast<char>(u >> 8), lo = static_cast<char>(u & 0xFF);
    bytes += bigEndian ? hi : lo;
    bytes += bigEndian ? lo : hi;
  }
  return bytes;
}

namespace {

// Length of the CP932 character at in[i] as the lossy forms take it.
size_t Cp932CharLength(std::string_view in, size_t i) {
  const auto c = static_cast<unsigned char>(in[i]);
  // A lead byte at the end, or before a byte that cannot follow it, is taken alone.
  return (IsCp932Lead(c) && i + 1 < in.size() && IsCp932Trail(static_cast<unsigned char>(in[i + 1]))) ? 2 : 1;
}

}  // namespace

std::wstring Cp932ToUtf16Lossy(std::string_view in) {
  std::wstring out;
  // The whole text is tried first; only on failure is each character converted separately, so one
  // bad character costs a single '?'.
  if (Cp932ToUtf16(in, out)) return out;
  std::wstring one;
  for (size_t i = 0; i < in.size();) {
    const size_t n = Cp932CharLength(in, i);
    if (Cp932ToUtf16(in.substr(i, n), one)) out += one;
    else out.push_back(L'?');
    i += n;
  }
  return out;
}

std::string Cp932ToUtf8Lossy(std::string_view in) { return Utf16ToUtf8Lossy(Cp932ToUtf16Lossy(in)); }

std::string Utf16ToUtf8Lossy(std::wstring_view in) {
  std::string out;
  for (size_t i = 0; i < in.size();) {
    uint32_t cp;
    size_t n = DecodeUtf16(in, i, cp);
    // An unreadable unit becomes one '?' and only that unit is skipped.
    if (n == 0) { out.push_back('?'); ++i; continue; }
    AppendUtf8(out, cp);
    i += n;
  }
  return out;
}

std::wstring Utf8ToUtf16Lossy(std::string_view in) {
  std::wstring out;
  for (size_t i = 0; i < in.size();) {
    uint32_t cp;
    size_t n = DecodeUtf8(in, i, cp);
    if (n == 0) { out.push_back(L'?'); ++i; continue; }
    AppendUtf16(out, cp);
    i += n;
  }
  return out;
}

std::string Utf16ToCp932Lossy(std::wstring_view in) {
  std::string out, one;
  if (Utf16ToCp932(in, out)) return out;
  out.clear();
  for (size_t i = 0; i < in.size();) {
    uint32_t cp;
    const size_t n = DecodeUtf16(in, i, cp);
    if (n != 0 && Utf16ToCp932(in.substr(i, n), one)) out += one;
    else out.push_back('?');
    // A lone surrogate (n of 0) still advances one unit, so the loop always moves forward.
    i += n ? n : 1;
  }
  return out;
}

std::string Utf8ToCp932Lossy(std::string_view in) { return Utf16ToCp932Lossy(Utf8ToUtf16Lossy(in)); }

bool IsMultiByteUtf8(std::string_view in) {
  bool multi = false;
  for (size_t i = 0; i < in.size();) {
    uint32_t cp;
    const size_t n = DecodeUtf8(in, i, cp);
    if (n == 0) return false;
    multi = multi || n > 1;
    i += n;
  }
  // Empty and all-ASCII input both give false, since no sequence longer than one byte was met.
  return multi;
}

}  // namespace codec
