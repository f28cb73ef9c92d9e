/*
 * Reads the settings file into the global state objects and writes it back. ReadIniSettings
 * fetches each key through profile and hands the value on, normalizing some values and keeping
 * others raw. WriteIniSettings gathers the values into one profile::Batch and saves it in a single
 * step. Several settings are held twice (narrow and wide, or string and char array), and the
 * setters here fill both copies together.
 */
#include "shell/settings.h"

#include "common/TimeVcl/time_vcl.h"
#include "common/basic_data.h"
#include "common/correct_scode.h"
#include "common/globals.h"
#include "common/session_data.h"
#include "common/system_reason.h"
#include "common/text_utils.h"
#include "platform/console.h"
#include "platform/profile.h"
#include "platform/system.h"
#include "shell/ini_path_info.h"
#include "shell/main_menu_texts.h"

namespace {

// Indexes 0 to 4 are accepted by the TBasicData accessors, although the file supplies only 1 and
// 2.
constexpr int kEditorTableN = 5;

// A 0-or-1 index; any other value is 0.
int32_t ZeroOrOne(int32_t value) { return (value == 0 || value == 1) ? value : 0; }

// Sets both the given field and obj.Lang to lang.
void SetObjectLang(TCommonText& obj, int32_t& ownLang, int32_t lang) {
  ownLang = lang;
  obj.Lang = lang;
}

}  // namespace

std::string DefaultSrcFilePath() {
  // When the narrow folder is empty, PathInDir returns the relative src path.
  return PathInDir(GetCurrentDirA(), std::string("src") + plat::kPathSep + "pn3300.txt");
}

std::string GetIniString(std::string section, std::string key, std::string fallback, std::string path) {
  return profile::GetString(section, key, fallback, path);
}

int32_t GetIniInt(std::string section, std::string key, int32_t fallback, std::string path) {
  return profile::GetInt(section, key, fallback, path);
}

bool WriteIniInt(std::string section, std::string key, int32_t value, std::string path) {
  return profile::WriteInt(section, key, value, path);
}

int ReadIniSettings(std::string path) {
  // Anything except exactly "JPN", such as "jpn" or a missing key, gives 1 (English).
  const int32_t lang = GetIniString("Mode", "Lang", "ENU", path) == "JPN" ? 0 : 1;
  SetLang(static_cast<uint32_t>(lang));
  SetObjectLang(*pSessionData, pSessionData->Lang, lang);

  SetFightFunc(GetIniString("Mode", "FightFunc", "WP", path));

  // The text names the method first; the number then decides it.
  pTimerSetting->MethodName = GetIniString("Mode", "TimeFunction", "QPC", path);
  pTimerSetting->MethodIndex = TimeFuncIndex(pTimerSetting->MethodName);
  // The flag overrides the named method: 1 selects chrono, 2 selects clock(), and any other value,
  // 3 included, selects QPC.
  switch (GetIniInt("Mode", "TimeFuncIntFlag", 0, path)) {
    case 1: pTimerSetting->SetTimeFunction(L"std::chrono"); break;
    case 2: pTimerSetting->SetTimeFunction(L"clock()"); break;
    default: pTimerSetting->SetTimeFunction(L"QPC"); break;
  }

  std::string srcPath = GetIniString("Assembler", "LastAssembledSrcFilePath", DefaultSrcFilePath(), path);
  // The fallback covers a missing key, and this check covers a key that is present but empty.
  if (srcPath.empty()) srcPath = DefaultSrcFilePath();
  SetFilenameAW(*pBasicData, srcPath);
  SetLastAssembledSrcFilePath(*pSessionData, srcPath);

  const int32_t silent = GetIniInt("Mode", "SilentModeIndex", 0, path);
  pModeFlags->SilentModeIndex = silent;
  // A raw value of 2 is kept as 2 in ModeFlags and becomes true in the session data.
  pSessionData->SilentModeIndex = silent != 0;

  // Defaults to 1; a stored 5 becomes 0.
  pBasicData->BusyModeIndex = ZeroOrOne(GetIniInt("Mode", "BusyModeIndex", 1, path));

  const int32_t simpleTitle = GetIniInt("Mode", "SimpleTitleIndex", 0, path);
  pBasicData->SimpleTitleIndex = ZeroOrOne(simpleTitle);
  // ModeFlags keeps the raw value, so 5 stays 5 there while TBasicData holds 0.
  pModeFlags->SimpleTitleIndex = simpleTitle;

  const int32_t editorIndex = GetIniInt("Editor", "TextEditorIndex", 0, path);
  pBasicData->SetTextEdIndex(editorIndex);
  // The session data keeps the raw index, and that raw index is what gets written back.
  pSessionData->TextEditorIndex = editorIndex;

  const char* const editorKeys[] = {"TextEditorPath1", "TextEditorPath2"};
  // Starting at 1 leaves entry 0, the system editor, unchanged.
  for (uint32_t i = 1; i <= 2; ++i) {
    const std::string editor = GetIniString("Editor", editorKeys[i - 1], "", path);
    SetTextEdPath(editor, i);
    pSessionData->TextEditorPath[i] = editor;
  }
  return 0;
}

int WriteIniSettings(std::string path) {
  TSessionData& s = *pSessionData;
  TBasicData& b = *pBasicData;
  // One replacement of the file: every key is written or none, never a file half changed.
  profile::Batch ini(path);
  // Mirrors the read: Lang 0 is written as "JPN" and anything else as "ENU".
  ini.SetString("Mode", "Lang", s.Lang == 0 ? "JPN" : "ENU");
  ini.SetString("Mode", "FightFunc", s.FightFunc);
  ini.SetString("Mode", "TimeFunction", pTimerSetting->MethodName);
  // The next read takes this index as TimeFuncIntFlag.
  ini.SetInt("Mode", "TimeFuncIntFlag", static_cast<int32_t>(pTimerSetting->MethodIndex));
  // An empty path gets the default it is read with.
  ini.SetString("Assembler", "LastAssembledSrcFilePath",
                s.LastAssembledSrcFilePath.empty() ? DefaultSrcFilePath() : s.LastAssembledSrcFilePath);
  // The value is normalized before writing and also stored back, so the state matches the file.
  b.SimpleTitleIndex = ZeroOrOne(b.SimpleTitleIndex);
  ini.SetInt("Mode", "SimpleTitleIndex", b.SimpleTitleIndex);
  b.BusyModeIndex = ZeroOrOne(b.BusyModeIndex);
  ini.SetInt("Mode", "BusyModeIndex", b.BusyModeIndex);
  // The silent mode as it was read: nothing in a run changes it.
  ini.SetInt("Mode", "SilentModeIndex", pModeFlags->SilentModeIndex);
  ini.SetInt("Editor", "TextEditorIndex", s.TextEditorIndex);
  ini.SetString("Editor", "TextEditorPath1", s.TextEditorPath[1]);
  ini.SetString("Editor", "TextEditorPath2", s.TextEditorPath[2]);

  // A failure prints the path and the system's reason, but the result is still 0.
  if (!ini.Save()) {
    const bool ja = s.Lang == 0;
    console::out << menutext::In(menutext::kIniNotWritten, ja) << path << console::endl;
    console::out << menutext::In(kSystemReason, ja) << ini.Failure().In(ja) << console::endl;
  }
  return 0;
}

void SetLang(uint32_t index) {
  const auto lang = static_cast<int32_t>(index);
  pModeFlags->Lang = lang;
  SetObjectLang(*pSessionData, pSessionData->Lang, lang);
  SetObjectLang(*pBasicData, pBasicData->Lang, lang);
  SetObjectLang(*pCorrectScode, pCorrectScode->Lang, lang);
}

int SetLastAssembledSrcFilePath(TSessionData& data, std::string path) {
  data.LastAssembledSrcFilePathW = StrToWstr(path);
  // The wide copy is built first, because path is moved into the narrow field afterward.
  data.LastAssembledSrcFilePath = std::move(path);
  return 0;
}

std::string GetLastAssembledSrcFilePath(TSessionData& data) { return data.LastAssembledSrcFilePath; }

std::wstring GetLastAssembledSrcFilePathW() { return pSessionData->LastAssembledSrcFilePathW; }

void SetFilenameAW(TBasicData& b, std::string name) {
  // The character-array copy receives at most sizeof minus one bytes, while SrcFileName keeps the
  // whole name.
  StrCpyRet(b.SrcFilePathChH, sizeof b.SrcFilePathChH, name.substr(0, sizeof b.SrcFilePathChH - 1).c_str());
  b.SrcFileName = std::move(name);
}

void SetSessionTextEdPath(uint32_t index, std::string path) {
  // Any index above 2 writes entry 0.
  pSessionData->TextEditorPath[index > 2 ? 0 : index] = std::move(path);
}

void SetTextEdPath(std::string path, uint32_t index) {
  if (index < kEditorTableN) pBasicData->TextEditorPath[index] = std::move(path);
}

std::string GetTextEdPath(uint32_t index) {
  // An index outside the table reads as the empty path.
  return index < kEditorTableN ? pBasicData->TextEditorPath[index] : std::string();
}
