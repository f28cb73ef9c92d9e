#include "source/MoziCode/code_convert.h"

#include "common/text_utils.h"
#include "platform/codec.h"

namespace {

std::string_view UpToNul(const std::string& text) {
  return std::string_view(text.c_str());
}

}  // namespace

std::wstring Cp932ToUtf16Lossy(std::string_view in) {
  std::wstring out;
  if (codec::Cp932ToUtf16(in, out)) return out;
  std::wstring one;
  for (size_t i = 0; i < in.size();) {
    auto c = static_cast<unsigned char>(in[i]);
    // A lead byte takes its second byte only when that byte can be one; otherwise the lead
    // byte alone is replaced and the next byte is read as a character of its own.
    size_t n = (codec::IsCp932Lead(c) && i + 1 < in.size() &&
                codec::IsCp932Trail(static_cast<unsigned char>(in[i + 1]))) ? 2 : 1;
    if (codec::Cp932ToUtf16(in.substr(i, n), one)) out += one;
    else out.push_back(L'?');
    i += n;
  }
  return out;
}

std::wstring AnsiToWstr(std::string text) { return Cp932ToUtf16Lossy(UpToNul(text)); }

std::wstring Utf8ToWstr(std::string text) {
  SetUserLocale();
  return codec::Utf8ToUtf16Lossy(UpToNul(text));
}

std::string Utf8ToAnsiStr(std::string text) {
  SetUserLocale();
  return codec::Utf8ToCp932Lossy(UpToNul(text));
}
