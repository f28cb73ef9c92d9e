// What a name opens: the name as the system resolves it, the name of the file behind it, and
// which folder a name is however it is written. Judging the spelling alone lets "ed.bat\." or
// "\\?\C:\folder" slip past a rule.
#pragma once
#include <windows.h>

#include <string>

namespace plat::win {

// Opened for its attributes alone, so a file that another program holds still answers.
HANDLE OpenForName(const std::wstring& name, DWORD flags);

// The name the system keeps for the file h opened, with its volume in the given form
// (VOLUME_NAME_DOS, VOLUME_NAME_NONE); false, with the system's error, where it has none.
bool FinalName(HANDLE h, DWORD volume, std::wstring& name);

// Closes h and keeps the system's error that the caller is about to report.
void CloseKeepingError(HANDLE h);

// The full name of a file or folder; false, with the system's error to ask for, when it has none.
bool FullPath(const std::wstring& name, std::wstring& full);

// The name without what the system drops on opening: the data-stream suffix ("ed.bat::$DATA")
// and the dots and blanks that end the last part ("ed.bat. .").
std::wstring NameAsOpened(std::wstring name);

// The full name that name (one with a folder) opens: "." and ".." parts resolved, then the
// suffixes above dropped, until neither changes it.
std::wstring ResolvedName(const std::wstring& name);

// The name of the file that name opens as the system keeps it (links followed), without its
// volume; false, with the system's error to ask for, when it does not open.
bool OpenedFileName(const std::wstring& name, std::wstring& opened);

// Which folder a name is: the system's identity where the folder opens, else its full name.
struct FolderIdentity {
  bool opened = false;
  DWORD volume = 0, indexHigh = 0, indexLow = 0;
  std::wstring fullName;
};

FolderIdentity IdentityOf(const std::wstring& folder);
bool SameFolder(const FolderIdentity& a, const FolderIdentity& b);

// The folder that holds the file name opens, as the system opened it (the folder of its final
// name): the folder of the link itself where followLinks is false. False where the file does
// not open or its folder cannot be identified.
bool FolderOfOpenedFile(const std::wstring& name, bool followLinks, FolderIdentity& folder);

}  // namespace plat::win
