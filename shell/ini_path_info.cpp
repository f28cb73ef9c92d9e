/*
 * Builds the settings file's narrow and wide paths from the folder that is current when
 * IniPathInfo is constructed. ReadDir asks a platform reader for the folder, retrying once at the
 * size the reader reports. ReadCurrentDirForNames leaves the narrow folder empty when only the
 * wide one can be read. PathInDir joins a folder and a name with the platform separator, and
 * ToolWin runs these steps once and stores both paths.
 */
#include "shell/ini_path_info.h"

#include <type_traits>
#include <vector>

#include "common/text_utils.h"
#include "platform/console.h"
#include "platform/system.h"

namespace {
template <class CharT, class Reader>
bool ReadDir(std::basic_string<CharT>& dir, Reader read) {
  std::vector<CharT> buffer(250);
  uint32_t n = read(static_cast<uint32_t>(buffer.size()), buffer.data());
  // For example, a reported need of 300 grows the buffer to 300 for the second read. If that read
  // still does not fit, n becomes 0, so dir ends empty and false is returned.
  if (n >= buffer.size()) {  // did not fit: n is the size it needs
    buffer.resize(n);
    n = read(static_cast<uint32_t>(buffer.size()), buffer.data());
    if (n >= buffer.size()) n = 0;
  }
  dir.assign(buffer.data(), n);
  return n != 0;
}
}  // namespace

bool ReadCurrentDirA(std::string& dir) { return ReadDir(dir, plat::CurrentDirectoryA); }
bool ReadCurrentDirW(std::wstring& dir) { return ReadDir(dir, plat::CurrentDirectoryW); }

bool ReadCurrentDirForNames(std::string& dir) {
  // When the narrow read fails, the wide read only decides the result; dir keeps the empty value
  // that ReadDir assigned.
  if (ReadCurrentDirA(dir)) return true;
  std::wstring dirW;
  return ReadCurrentDirW(dirW);
}

template <class CharT>
std::basic_string<CharT> PathInDir(const std::basic_string<CharT>& dir, const std::basic_string<CharT>& name) {
  if (dir.empty()) return name;
  if constexpr (std::is_same_v<CharT, char>) return dir + plat::kPathSep + name;
  else return dir + plat::kPathSepW + name;
}
// Both instantiations are emitted here so that callers in other files can link against the
// template declared in the header.
template std::string PathInDir(const std::string&, const std::string&);
template std::wstring PathInDir(const std::wstring&, const std::wstring&);

void IniPathInfo::ToolWin() {
  std::string dir;
  std::wstring dirW;
  // A failed read still builds both paths; the empty folder just makes them relative.
  if (!ReadCurrentDirForNames(dir)) console::out << "iRt=" << 0 << ": Fail to SetCurrentDirChH()" << console::endl;
  if (!ReadCurrentDirW(dirW)) console::out << "iRt=" << 0 << ": Fail to SetCurrentDirChWH()" << console::endl;
  // Never the root: a folder that cannot be read leaves the name relative to it.
  IniPath = PathInDir(dir, std::string(kIniFileName));
  IniPathW = PathInDir(dirW, StrToWstr(kIniFileName));
}
