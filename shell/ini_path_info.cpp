#include "shell/ini_path_info.h"

#include <vector>

#include "common/text_utils.h"
#include "platform/console.h"
#include "platform/system.h"

namespace {
template <class CharT, class Reader>
bool ReadDir(std::basic_string<CharT>& dir, Reader read) {
  std::vector<CharT> buffer(250);
  uint32_t n = read(static_cast<uint32_t>(buffer.size()), buffer.data());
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
  if (ReadCurrentDirA(dir)) return true;
  std::wstring dirW;
  return ReadCurrentDirW(dirW);
}

std::string PathInDir(const std::string& dir, const std::string& name) {
  return dir.empty() ? name : dir + plat::kPathSep + name;
}

void IniPathInfo::ToolWin() {
  std::string dir;
  std::wstring dirW;
  if (!ReadCurrentDirForNames(dir)) console::out << "iRt=" << 0 << ": Fail to SetCurrentDirChH()" << console::endl;
  if (!ReadCurrentDirW(dirW)) console::out << "iRt=" << 0 << ": Fail to SetCurrentDirChWH()" << console::endl;
  // Never the root: a folder that cannot be read leaves the name relative to it.
  IniPath = PathInDir(dir, kIniFileName);
  IniPathW = StrToWstr(kIniFileName);
  if (!dirW.empty()) IniPathW = dirW + plat::kPathSepW + IniPathW;
}
