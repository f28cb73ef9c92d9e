// A system call that fills a buffer and answers the size it needs when the buffer is too small.
#pragma once
#include <windows.h>

#include <string>

namespace plat::win {

template <class Call>
bool GrowingCall(std::wstring& text, Call call) {
  std::wstring buffer(MAX_PATH, L'\0');
  for (int tries = 0; tries < 8; ++tries) {
    const DWORD n = call(static_cast<DWORD>(buffer.size()), buffer.data());
    if (n == 0) return false;
    if (n < buffer.size()) {
      buffer.resize(n);
      text = std::move(buffer);
      return true;
    }
    buffer.assign(static_cast<size_t>(n) + 1, L'\0');
  }
  return false;
}

}  // namespace plat::win
