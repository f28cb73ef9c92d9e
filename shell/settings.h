// The run-wide settings: the settings file (velmora_Win.ini in the folder that is current at
// start, path in IniPathInfo), read once before the first driver and written once when the user
// leaves from the main menu, and the accessors through which the settings reach the state
// objects.
//
//   section    key                        default                         read into
//   Mode       Lang                       "ENU"                           "JPN" 0, else 1: every object
//   Mode       FightFunc                  "WP"                            TSessionData
//   Mode       TimeFunction               "QPC"                           TimerSetting (then replaced)
//   Mode       TimeFuncIntFlag            0                               TimerSetting: 1 chrono, 2 clock()
//   Assembler  LastAssembledSrcFilePath   <cwd>/src/pn3300.txt (also      TBasicData, TSessionData
//                                         for an empty value and on writing)
//   Mode       SilentModeIndex            0                               ModeFlags (kept and written back)
//   Mode       BusyModeIndex              1                               TBasicData (0 or 1)
//   Mode       SimpleTitleIndex           0                               TBasicData (0 or 1), ModeFlags raw
//   Editor     TextEditorIndex            0                               TBasicData (0..2), TSessionData raw
//   Editor     TextEditorPath1/2          ""                              TBasicData, TSessionData
#pragma once
#include <cstdint>
#include <string>

class TBasicData;
class TSessionData;

// Reads the eleven keys in the order above and hands them out; returns 0.
int ReadIniSettings(std::string path);
// Writes them back in the order the file keeps them when it is new, all in one replacement of
// the file; returns 0. A file that cannot be written is reported in one line, and is then left
// as it was.
int WriteIniSettings(std::string path);

// One value, whole, or the default when the file or the key is missing.
std::string GetIniString(std::string section, std::string key, std::string fallback, std::string path);
int32_t GetIniInt(std::string section, std::string key, int32_t fallback, std::string path);
// The decimal text of value; false when the file could not be written.
bool WriteIniInt(std::string section, std::string key, int32_t value, std::string path);

// The source file of a new settings file: <current folder>/src/pn3300.txt, or src/pn3300.txt
// where the current folder cannot be read or its name has no CP932 form.
std::string DefaultSrcFilePath();

// Accessors of the settings in the state objects.
void SetLang(uint32_t index);  // ModeFlags, TSessionData, TBasicData, TCorrectScode
int SetLastAssembledSrcFilePath(TSessionData& data, std::string path);  // narrow and wide; 0
std::string GetLastAssembledSrcFilePath(TSessionData& data);
std::wstring GetLastAssembledSrcFilePathW();
// The current source file of b; its character-array copy keeps 199 bytes.
void SetFilenameAW(TBasicData& b, std::string name);
// Editor path of TSessionData's table; an index above 2 writes entry 0.
void SetSessionTextEdPath(uint32_t index, std::string path);
// Editor path of TBasicData's table (entry 0 is the system editor); an index past the table
// is ignored, and reads as the empty path.
void SetTextEdPath(std::string path, uint32_t index);
std::string GetTextEdPath(uint32_t index);
