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

void IniPathInfo::ToolWin() {
  std::string dir;
  std::wstring dirW;
  if (!ReadCurrentDirA(dir)) console::out << "iRt=" << 0 << ": Fail to SetCurrentDirChH()" << console::endl;
  if (!ReadCurrentDirW(dirW)) console::out << "iRt=" << 0 << ": Fail to SetCurrentDirChWH()" << console::endl;
  IniPath = dir + plat::kPathSep + kIniFileName;
  IniPathW = dirW + plat::kPathSepW + StrToWstr(kIniFileName);
}
