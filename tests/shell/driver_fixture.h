// Tests of whole driver cycles: a source file in the test's own folder, the console input of a
// session, and the driver that a FightFunc value names, run until the input ends.
#pragma once
#include <string>

#include "comet2/tcomet2.h"
#include "common/msg_list.h"
#include "dialogue_fixture.h"
#include "shell/end_messages.h"
#include "shell/game.h"

class DriverTest : public DialogueTest {
 protected:
  void SetUp() override {
    DialogueTest::SetUp();
    ResetBannerCount();
    pMsgList->ClearMsgLists();
    for (TCommonText* obj : {static_cast<TCommonText*>(pBasicData), static_cast<TCommonText*>(pSessionData),
                             static_cast<TCommonText*>(pCorrectScode)}) {
      obj->ClearCounters();
    }
    pSessionData->LastAssembledSrcFilePath.clear();
    pSessionData->LastAssembledSrcFilePathW.clear();
  }

  void TearDown() override {
    for (TCommonText* obj : {static_cast<TCommonText*>(pBasicData), static_cast<TCommonText*>(pSessionData),
                             static_cast<TCommonText*>(pCorrectScode)}) {
      obj->ClearCounters();
    }
    DialogueTest::TearDown();
  }

  // The dispatcher with fightFunc, until the input ends; what the console showed (UTF-8).
  std::string Drive(const std::string& fightFunc, const std::string& input) {
    return Run(input, [&] {
      TGame game;
      game.SelectFight(fightFunc);
    });
  }

  // Assembles `file` (choice 1) and answers the go-on question with `goOn` when one is asked.
  static std::string Assemble(const std::string& file, const std::string& goOn = "") {
    return "\n1\n" + file + "\n" + goOn;
  }

  static bool Exists(const std::string& name) { return std::filesystem::exists(name); }
};

// Each expected piece must follow the one before it in the text.
inline ::testing::AssertionResult InOrder(const std::string& text, std::initializer_list<std::string> pieces) {
  size_t at = 0;
  for (const std::string& piece : pieces) {
    const size_t found = text.find(piece, at);
    if (found == std::string::npos) {
      return ::testing::AssertionFailure() << "missing after offset " << at << ": \"" << piece << "\" in\n" << text;
    }
    at = found + piece.size();
  }
  return ::testing::AssertionSuccess();
}

inline int Occurrences(const std::string& text, const std::string& piece) {
  int n = 0;
  for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + piece.size())) ++n;
  return n;
}
