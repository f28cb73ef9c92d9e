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
