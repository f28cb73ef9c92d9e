// The main menu: each driver's cycle starts here. The user picks a source file to assemble
// (1, or 11 for the last one), opens the dumps or any text file in the editor (2, 3, 5, 55),
// lists a folder (4) or leaves (123). MainMenu serves the record pipelines and hands the
// chosen name back; MainMenuNH serves the char-array pipeline and reads the file itself; the
// MenuOpenFile functions put MainMenu and a pipeline's reader together.
//
// Results: 0 a file was chosen (and read); 1 reading failed; 2, 3, 52, 551 an editor setting
// opened a file; 50, 550 the system editor did; 4 a folder was listed; 123123 leave, the
// settings written (MainMenu only); kMenuInputEnded the input ended at the menu or its Enter
// prompt: leave, nothing written.
#pragma once
#include <string>

class TSessionData;

inline constexpr int kMenuAssemble = 0;
inline constexpr int kMenuReadFailed = 1;
inline constexpr int kMenuLeave = 123123;
inline constexpr int kMenuInputEnded = -1;

// What a driver does with a menu result: 0 assembles, 123123 or a negative value leaves,
// anything else starts the next cycle.
enum class MenuNext { Assemble, NextCycle, Leave };
MenuNext FollowMenuResult(int result);

int MainMenu(TSessionData& data, std::string& name);
int MainMenuNH();

void DspMainMenuShort(TSessionData& data);
void DspMainMenu(TSessionData& data);
int DspTryAgain(TSessionData& data);

// MainMenu, then for a chosen file the pipeline's reader: 0 read, 1 failed; any other menu
// result unchanged.
int MenuOpenFileNA();   // vecSrcA (Fight12AP, Fight12NA)
int MenuOpenFileNW();   // vecSrcW from a file of any encoding (FightNWW, FightWP)
int MenuOpenFileNaW();  // vecSrcW from the narrow reading (FightNaW)

// Test hook: the next English Enter prompt is again the first of the run.
void ResetEnterPromptCount();
