// Tests of the settings and the console dialogue run in a fresh folder of their own, with the
// run-wide settings of the state objects saved and put back, a scripted console input and the
// console captured. Japanese expectations are UTF-8 (u8"..."), as the console writes.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "common/basic_data.h"
#include "common/correct_scode.h"
#include "common/globals.h"
#include "common/session_data.h"
#include "platform/codec.h"
#include "platform/console.h"
#include "platform/folder_fixture.h"
#include "platform/system.h"
#include "shell/ini_path_info.h"
#include "shell/main_menu.h"
#include "shell/main_menu_input.h"
#include "support/test_sys.h"

class DialogueTest : public InFolder {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string folder = std::string("dlg_") + info->test_suite_name() + "_" + info->name();
    for (char& c : folder) {
      if (c == '/') c = '_';
    }
    std::filesystem::remove_all(folder);
    Enter(folder);
    saved_.Take();
    dialogue::DropPendingAnswer();
    ResetEnterPromptCount();
    English();
    // The folder as the program names it: the tests' folder may lie under one with a Japanese name.
    ASSERT_TRUE(ReadCurrentDirA(cwd));
    cwdText = codec::Cp932ToUtf8Lossy(cwd);
    pCurDirInfo->CurrentDir = cwd;
    pIniPathInfo->IniPath = cwd + plat::kPathSep + "velmora_Win.ini";
    pBasicData->TextEdIndex = 0;
    pBasicData->SimpleTitleIndex = 0;
    pModeFlags->SimpleTitleIndex = 0;
    pModeFlags->SilentModeIndex = 0;
    pSessionData->TextEditorIndex = 0;
    test_sys::SystemEditorPlays("");
  }
  void TearDown() override {
    dialogue::DropPendingAnswer();
    saved_.Put();
    test_sys::SystemEditorPlays("");
    InFolder::TearDown();
  }

  static void SetLanguage(int32_t lang) {
    pSessionData->Lang = pSessionData->TCommonText::Lang = lang;
    pBasicData->Lang = pBasicData->TCommonText::Lang = lang;
    pModeFlags->Lang = lang;
  }
  static void English() { SetLanguage(1); }
  static void Japanese() { SetLanguage(0); }

  // A configured editor (index 1) or the system's, playing role (touch, rm, true, ...); a blank
  // role is a blank editor setting.
  static void ConfiguredEditor(const std::string& role) {
    pBasicData->TextEdIndex = 1;
    pBasicData->TextEditorPath[1] =
        role.find_first_not_of(' ') == std::string::npos ? role : codec::Utf8ToCp932Lossy(test_sys::StandIn(role));
  }
  static void SystemEditor(const std::string& role) {
    pBasicData->TextEdIndex = 0;
    test_sys::SystemEditorPlays(role);
  }

  static void WriteFile(const std::string& name, const std::string& bytes) {
    std::ofstream(std::filesystem::u8path(name), std::ios::binary) << bytes;
  }
  // The settings file of the test's folder as text (UTF-8, LF), whatever form the system wrote.
  static std::string IniText() { return test_sys::AsUtf8Text(ReadFile("velmora_Win.ini")); }
  static std::string ReadFile(const std::string& name) {
    std::ifstream in(std::filesystem::u8path(name), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  // Runs body with the given console input; returns what the console showed. Whatever the
  // started programs write to the standard output is added to started.
  std::string Run(const std::string& input, const std::function<void()>& body) {
    console::ScriptedInput in(input);
    console::Capture cap;
    console::Flush();
    {
      test_sys::OutputToFile startedOutput("started_output.txt");
      body();
      console::Flush();
    }
    started = ReadFile("started_output.txt");
    return cap.Text();
  }

  std::string started;
  std::string cwd;      // the test's folder as the program holds it (CP932)
  std::string cwdText;  // the same as the console shows it (UTF-8)

 private:
  // The settings that the dialogue reads and writes.
  struct Saved {
    std::string fightFunc, lastPath, paths[5], basicPaths[5], srcFileName, methodName, curDir, iniPath;
    std::wstring lastPathW;
    int32_t lang = 0, baseLang = 0, editorIndex = 0, basicLang = 0, basicBaseLang = 0, textEdIndex = 0,
            simpleTitle = 0, busy = 0, csLang = 0, csBaseLang = 0;
    bool silent = false;
    ModeFlags mode;
    uint32_t methodIndex = 0;

    void Take() { Pass(true); }
    void Put() { Pass(false); }
    template <class T>
    static void Keep(T& saved, T& live, bool take) {
      if (take) saved = live;
      else live = saved;
    }
    void Pass(bool take) {
      TSessionData& s = *pSessionData;
      TBasicData& b = *pBasicData;
      Keep(fightFunc, s.FightFunc, take);
      Keep(lastPath, s.LastAssembledSrcFilePath, take);
      Keep(lastPathW, s.LastAssembledSrcFilePathW, take);
      Keep(lang, s.Lang, take);
      Keep(baseLang, s.TCommonText::Lang, take);
      Keep(editorIndex, s.TextEditorIndex, take);
      Keep(silent, s.SilentModeIndex, take);
      for (int i = 0; i < 5; ++i) {
        Keep(paths[i], s.TextEditorPath[i], take);
        Keep(basicPaths[i], b.TextEditorPath[i], take);
      }
      Keep(basicLang, b.Lang, take);
      Keep(basicBaseLang, b.TCommonText::Lang, take);
      Keep(textEdIndex, b.TextEdIndex, take);
      Keep(simpleTitle, b.SimpleTitleIndex, take);
      Keep(busy, b.BusyModeIndex, take);
      Keep(srcFileName, b.SrcFileName, take);
      Keep(mode, *pModeFlags, take);
      Keep(methodName, pTimerSetting->MethodName, take);
      Keep(methodIndex, pTimerSetting->MethodIndex, take);
      Keep(csLang, pCorrectScode->Lang, take);
      Keep(csBaseLang, pCorrectScode->TCommonText::Lang, take);
      Keep(curDir, pCurDirInfo->CurrentDir, take);
      Keep(iniPath, pIniPathInfo->IniPath, take);
    }
  };
  Saved saved_;
};
