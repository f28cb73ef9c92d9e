#include "platform/windows/system_message.h"

#include "platform/codec.h"

namespace plat::win {

std::wstring FillInserts(const std::wstring& message, const std::wstring& name) {
  std::wstring out;
  for (size_t i = 0; i < message.size(); ++i) {
    const wchar_t c = message[i];
    if (c == L'\r' || c == L'\n') {
      out.push_back(L' ');
      continue;
    }
    if (c != L'%' || i + 1 == message.size()) {
      out.push_back(c);
      continue;
    }
    const wchar_t next = message[i + 1];
    if (next >= L'1' && next <= L'9') {
      // "%1" to "%99", with a printf form after it ("%1!s!") where the message has one.
      i += 1;
      if (i + 1 < message.size() && message[i + 1] >= L'0' && message[i + 1] <= L'9') ++i;
      if (i + 1 < message.size() && message[i + 1] == L'!') {
        const size_t close = message.find(L'!', i + 2);
        if (close != std::wstring::npos) i = close;
      }
      out += name;
    } else if (next == L'n' || next == L'r' || next == L't') {
      out.push_back(L' ');
      ++i;
    } else if (next == L'0') {
      break;  // the message ends here, without a line end
    } else if (next == L'%' || next == L'.' || next == L'!') {
      out.push_back(next);  // "%%", "%.", "%!" stand for the character itself
      ++i;
    } else {
      out.push_back(c);
    }
  }
  return out;
}

std::string SystemMessage(DWORD code, WORD language, const std::wstring& name) {
  std::wstring message;
  for (DWORD languageId : {static_cast<DWORD>(MAKELANGID(language, SUBLANG_DEFAULT)), DWORD{0}}) {
    wchar_t* text = nullptr;
    // Inserts are filled here: the system would read what it is given as printf arguments.
    const DWORD n = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                   nullptr, code, languageId, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    if (n > 0 && text != nullptr) message.assign(text, n);
    if (text != nullptr) LocalFree(text);
    if (!message.empty()) break;
  }
  message = FillInserts(message, name);
  while (!message.empty() && message.back() == L' ') message.pop_back();
  if (message.empty()) return "error " + std::to_string(code);
  return codec::Utf16ToCp932Lossy(message);
}

}  // namespace plat::win
