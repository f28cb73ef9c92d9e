// Where the settings file lives: the directory that is current at start, built before main.
#pragma once
#include <string>

inline constexpr char kIniFileName[] = "velmora_Win.ini";

class IniPathInfo {
 public:
  IniPathInfo() { ToolWin(); }
  void ToolWin();

  std::string IniPath;    // narrow (CP932)
  std::wstring IniPathW;  // wide
};

// The current directory: 250 characters are read first; a longer one is read whole.
bool ReadCurrentDirA(std::string& dir);
bool ReadCurrentDirW(std::wstring& dir);
// The current directory as the start of the names formed from it: empty where its name has no
// CP932 form, and the names are then relative to it. False only when it cannot be read at all
// (dir is then empty as well).
bool ReadCurrentDirForNames(std::string& dir);
// name in the folder dir; name alone (relative to the current folder) where dir is empty.
template <class CharT>
std::basic_string<CharT> PathInDir(const std::basic_string<CharT>& dir, const std::basic_string<CharT>& name);
