// Conversions between the program's two text forms and the encodings it meets.
// Narrow text is CP932 bytes; wide text is UTF-16 units, one unit per wchar_t on every build.
#pragma once
#include <string>
#include <string_view>

namespace codec {

// Each returns false, with out emptied, when the input holds a sequence it cannot read
// or a character the target cannot represent.
bool Cp932ToUtf16(std::string_view in, std::wstring& out);
bool Utf16ToCp932(std::wstring_view in, std::string& out);
bool Utf8ToUtf16(std::string_view in, std::wstring& out);
bool Utf16ToUtf8(std::wstring_view in, std::string& out);

// UTF-16 bytes to units; an odd last byte is dropped. And units to bytes.
std::wstring Utf16BytesToUnits(std::string_view bytes, bool bigEndian);
std::string Utf16UnitsToBytes(std::wstring_view units, bool bigEndian);

// Lossy forms for text content: what cannot be read or held becomes '?' and the rest is kept.
// A CP932 lead byte takes its follower only when that can be a second byte.
std::string Cp932ToUtf8Lossy(std::string_view in);
std::wstring Cp932ToUtf16Lossy(std::string_view in);
std::string Utf16ToUtf8Lossy(std::wstring_view in);
std::string Utf16ToCp932Lossy(std::wstring_view in);  // one '?' per character (a pair counts once)
std::string Utf8ToCp932Lossy(std::string_view in);
std::wstring Utf8ToUtf16Lossy(std::string_view in);

// Well-formed UTF-8 (no overlong form, surrogate or code point above U+10FFFF) that holds at
// least one multi-byte sequence: text that is UTF-8 and could be nothing plainer.
bool IsMultiByteUtf8(std::string_view in);

// Shift-JIS lead byte: 0x81..0x9F or 0xE0..0xFC.
inline bool IsCp932Lead(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }
// Second byte of a Shift-JIS pair: 0x40..0x7E or 0x80..0xFC.
inline bool IsCp932Trail(unsigned char c) { return (c >= 0x40 && c <= 0x7E) || (c >= 0x80 && c <= 0xFC); }

}  // namespace codec
