/*
 * Converts text to wide or Shift-JIS through lossy codec calls, each cut at its input's first NUL.
 */
#include "source/MoziCode/code_convert.h"

#include "common/text_utils.h"
#include "platform/codec.h"

namespace {

// c_str ends the view at the first NUL.
std::string_view UpToNul(const std::string& text) {
  return std::string_view(text.c_str());
}

}  // namespace

std::wstring AnsiToWstr(std::string text) { return codec::Cp932ToUtf16Lossy(UpToNul(text)); }

std::wstring Utf8ToWstr(std::string text) {
  SetUserLocale();
  return codec::Utf8ToUtf16Lossy(UpToNul(text));
}

std::string Utf8ToAnsiStr(std::string text) {
  SetUserLocale();
  return codec::Utf8ToCp932Lossy(UpToNul(text));
}
