// The application object and the run-wide settings it reaches.
//
// TGame lives on main's stack for the whole run and is handed to every driver, stage loop, link
// step and loader. Its counters hold the sums of the state objects' counters, refreshed by the
// drivers and stage loops after every stage; the link steps also raise its error counter.
//
//   TGame::Start          current directory, settings file, languages, then the dispatcher
//   TGame::SelectFight    runs the driver that FightFunc names (shell/dispatcher.cpp)
//   TGame::SetLangIndex   the one rule by which a language index enters the game
//   TGameCore             what the loaders and link steps reach, with SumErrorCounters
//                         (common/game_core.h)
//   the settings' accessors are in shell/settings.h
#pragma once
#include <cstdint>
#include <string>

#include "common/basic_data.h"
#include "common/common_text.h"
#include "common/correct_scode.h"
#include "common/game_core.h"
#include "common/globals.h"
#include "common/session_data.h"

inline constexpr int kCurrentDirField = 260;

class TGame : public TGameCore {
 public:
  TGame();

  void Start();
  void SelectFight(std::string fightFunc);
  // An index of 2 or more becomes 0; stored here and in the base's language.
  void SetLangIndex(uint32_t index);
  // The current directory into CurrentDirChH and CurrentDir; its length, 0 when it could not be
  // read or its name has no CP932 form (both then empty).
  int SetCurrentDirChH();

  uint32_t LangIndex = 1;  // copy of the language index, always set with the base's
  int32_t TextEditorIndex = 0;
  char CurrentDirChH[kCurrentDirField] = {};
  std::string CurrentDir;
  int32_t SilentFlag = 0;
};

// TextEditorIndex of the game when it lies in 0 to 2; otherwise reported, corrected to 0.
int CkTextEditorIndex(TGame& game);
