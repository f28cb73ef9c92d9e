#include "support/test_sys.h"

#include "platform/codec.h"
#include "platform/files.h"

namespace test_sys {

std::string AsUtf8Text(const std::string& bytes) {
  const std::string text = files::TextMode(bytes);
  std::wstring unused;
  return codec::Utf8ToUtf16(text, unused) ? text : codec::Cp932ToUtf8Lossy(text);
}

std::vector<std::string> ChangedEnvironment(const std::vector<std::string>& current,
                                            const std::vector<std::string>& changes) {
  std::vector<std::string> env = current;
  for (const std::string& change : changes) {
    const size_t eq = change.find('=');
    if (eq == std::string::npos) continue;
    std::string name = change.substr(0, eq);
    const bool prefix = !name.empty() && name.back() == '*';
    if (prefix) name.pop_back();
    for (size_t i = 0; i < env.size();) {
      const std::string entryName = env[i].substr(0, env[i].find('='));
      const bool match = prefix ? entryName.rfind(name, 0) == 0 : entryName == name;
      if (match) env.erase(env.begin() + static_cast<std::ptrdiff_t>(i));
      else ++i;
    }
    if (!prefix && eq + 1 < change.size()) env.push_back(change);
  }
  return env;
}

}  // namespace test_sys
