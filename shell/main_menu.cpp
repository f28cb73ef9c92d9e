/*
 * Runs two kinds of main menu through one loop. RunMenu shows and reads the Enter prompt, then
 * shows the layout and reads answers until one is a known choice, which CarryOut performs. A
 * MenuKind decides what differs: whether English Enter prompts are counted, which flag picks the
 * short layout, what follows once a file name is known, and whether leaving writes the settings.
 * englishPrompts persists across calls, and only ResetEnterPromptCount zeroes it. FollowMenuResult
 * turns the integer results into a driver's next step.
 */
#include "shell/main_menu.h"

#include <cstring>

#include "common/TimeVcl/time_vcl.h"
#include "common/basic_data.h"
#include "common/globals.h"
#include "common/msg_list.h"
#include "common/session_data.h"
#include "common/text_utils.h"
#include "platform/console.h"
#include "platform/numbers.h"
#include "platform/system.h"
#include "shell/file_name_input.h"
#include "shell/ini_path_info.h"
#include "shell/main_menu_input.h"
#include "shell/main_menu_texts.h"
#include "shell/settings.h"
#include "source/readers.h"

namespace {

// Bytes of an answer to the menu and to its Enter prompt.
constexpr size_t kAnswerBytes = 40;
// An Enter line longer than this is cut, and its rest is read as the menu answer.
constexpr size_t kEnterBytes = 44;
// Used when no editor is configured, and also when the configured path trims to empty.
constexpr char kSystemEditor[] = "notepad.exe";

// Zero means the next English Enter prompt of the record menu uses kEnterFirst.
int englishPrompts = 0;

// How the two menus differ.
struct MenuKind {
  bool countsEnglishPrompt;
  bool (*shortLayout)();
  // Choices 1 and 11 (again): what follows once the name is known; the menu's result.
  int (*takeFile)(TSessionData& data, const std::string& name, bool again);
  // Only the leave choice looks at this, and only the record menu writes the settings there.
  bool writesSettings;
};

// Reads the raw ModeFlags values, so a SimpleTitleIndex of 5 selects the short layout here.
bool ShortForRecords() { return pModeFlags->SilentModeIndex != 0 || pModeFlags->SimpleTitleIndex != 0; }

bool ShortForCharArray() {
  // As a side effect this normalizes the stored value: 7 becomes 0, which selects the long layout.
  if (pBasicData->SimpleTitleIndex != 0 && pBasicData->SimpleTitleIndex != 1) pBasicData->SimpleTitleIndex = 0;
  return pBasicData->SimpleTitleIndex == 1;
}

// The record menu does not read the file; its caller does. For 11, the last path also becomes
// TBasicData's current source file.
int TakeForRecords(TSessionData&, const std::string& name, bool again) {
  if (again) SetFilenameAW(*pBasicData, name);
  pMsgList->ClearMsgLists();
  return kMenuAssemble;
}

int TakeForCharArray(TSessionData& data, const std::string& name, bool) {
  // The start time is taken before the read so that the read is timed.
  SetTimeReadFileStart();
  return ReadFileChH(data, name.c_str()) == 0 ? kMenuAssemble : kMenuReadFailed;
}

const MenuKind kRecordMenu = {true, ShortForRecords, TakeForRecords, true};
const MenuKind kCharArrayMenu = {false, ShortForCharArray, TakeForCharArray, false};

// Lang 0 is Japanese; any other value is English.
bool Japanese(const TSessionData& data) { return data.Lang == 0; }

void Say(const TSessionData& data, const menutext::Row& row) {
  console::out << menutext::In(row, Japanese(data)) << console::endl;
}

// The editor of the settings: the system's (index 0) or a configured one. An empty configured
// path hands the file to the system, which opens it in its editor.
struct Editor {
  bool configured;
  std::string program;
};

Editor ChosenEditor() {
  const bool configured = pBasicData->TextEdIndex != 0;
  // When the index is nonzero but the path trims to empty, configured stays true while the system
  // editor is run. The choice then returns its configured result.
  std::string program = configured ? TrimZenSpaceA(GetTextEdPath(static_cast<uint32_t>(pBasicData->TextEdIndex))) : "";
  if (program.empty()) program = kSystemEditor;
  return {configured, program};
}

// A started program that could not start or ended with a non-zero code gets a line; the menu's
// result stays what the choice gives.
void TellRun(const TSessionData& data, const menutext::RunLines& lines, const plat::RunResult& run) {
  const bool ja = Japanese(data);
  // A clean exit prints nothing. A nonzero code goes between pieces 1 and 2 of the exit line,
  // after the program name.
  if (run.Ended()) {
    if (run.exitCode == 0) return;
    console::out << menutext::In(lines.exitCode, ja, 0) << run.program << menutext::In(lines.exitCode, ja, 1)
                 << run.exitCode << menutext::In(lines.exitCode, ja, 2) << console::endl;
    return;
  }
  const std::string reason =
      run.state == plat::RunState::Refused ? std::string(menutext::In(menutext::kBatchRefused, ja)) : run.Reason(ja);
  console::out << menutext::In(lines.notStarted, ja) << run.program << ": " << reason << console::endl;
}

void Edit(const TSessionData& data, const Editor& editor, const std::string& file) {
  TellRun(data, menutext::kEditorRun, plat::OpenInEditor(editor.program, file));
}

void DspLayout(TSessionData& data, bool shortForm) {
  SetUserLocale();
  for (const menutext::LayoutLine& line : menutext::kLayout) {
    console::out << menutext::In(shortForm ? line.shortForm : line.longForm, Japanese(data));
    // Only the two dump lines get a file name appended, and they get it in both layouts.
    if (line.dump == menutext::DumpName::Assembled) console::out << data.AssembledFileName;
    if (line.dump == menutext::DumpName::Resultant) console::out << data.ResultantFileName;
    console::out << console::endl;
  }
}

// The menu number of an answer, or 0 for one that is not a number alone (empty, other
// characters after it, or 0 itself).
int32_t MenuNumber(const std::string& answer) {
  char buf[50] = {};
  // Answers are at most 40 bytes, so they fit in the 50-byte buffer.
  StrCpyRet(buf, sizeof buf, answer.c_str());
  TrimChBuf(buf, sizeof buf);
  const char* end = buf;
  const int32_t n = numbers::ParseLong(buf, &end, 10);
  // For example, "12a" parses 12 but leaves end on 'a', so the result is 0.
  return *end == '\0' ? n : 0;
}

bool IsChoice(int32_t n) {
  // A number outside this list, such as 6, gets the try-again line instead of the bad-answer line.
  for (int32_t choice : {1, 2, 3, 4, 5, 11, 55, 123}) {
    if (n == choice) return true;
  }
  return false;
}

int CarryOut(TSessionData& data, const MenuKind& kind, int32_t choice, std::string& name) {
  // The editor is chosen on every choice, even for 1 and 11, which do not use it.
  const Editor editor = ChosenEditor();
  switch (choice) {
    case 1:
      console::out << console::endl;
      Say(data, menutext::kAskSrcFile);
      // name is a reference, so MainMenu's caller receives the chosen file.
      name = InputSrcFilename(data);
      return kind.takeFile(data, name, false);
    case 11:
      // Choice 11 asks nothing; it reuses the last assembled path.
      name = data.LastAssembledSrcFilePath;
      return kind.takeFile(data, name, true);
    case 2:
      Edit(data, editor, data.AssembledFileName);
      // The result tells a configured editor (2) apart from the system one (50).
      return editor.configured ? 2 : 50;
    case 3:
      Edit(data, editor, data.ResultantFileName);
      return editor.configured ? 3 : 50;
    case 4: {
      Say(data, menutext::kAskFolder);
      const std::string folder = GetFilenameStrA_TPO();
      // The answer is the last line read, or what an earlier answer left of it.
      TellRun(data, menutext::kListingRun, plat::ListFolder(folder, console::LastLineLostLetters()));
      return 4;
    }
    case 5: {
      Say(data, menutext::kAskTextFile);
      const std::string file = InputSrcFilename(data);
      Edit(data, editor, file);
      return editor.configured ? 52 : 50;
    }
    case 55:
      Edit(data, editor, data.LastAssembledSrcFilePath);
      return editor.configured ? 551 : 550;
    // Only 123 reaches this case, because IsChoice filters every other number first.
    default:
      if (kind.writesSettings) WriteIniSettings(pIniPathInfo->IniPath);
      return kMenuLeave;
  }
}

int RunMenu(TSessionData& data, const MenuKind& kind, std::string& name) {
  SetUserLocale();
  // Only the record menu can show kEnterFirst.
  const bool first = kind.countsEnglishPrompt && englishPrompts == 0;
  console::out << console::endl;
  Say(data, first ? menutext::kEnterFirst : menutext::kEnterLater);
  // A Japanese prompt is not counted, so the next English prompt still counts as the first.
  if (kind.countsEnglishPrompt && !Japanese(data)) ++englishPrompts;
  std::string answer;
  // The Enter line's content is discarded, apart from any overflow that becomes the menu answer.
  if (!dialogue::ReadAnswer(answer, kEnterBytes)) return kMenuInputEnded;
  // There is no retry limit; only a known choice or the end of input leaves the loop.
  for (;;) {
    SetUserLocale();
    console::out << console::endl;
    if (kind.shortLayout()) DspMainMenuShort(data);
    else DspMainMenu(data);
    if (!dialogue::ReadAnswer(answer, kAnswerBytes)) return kMenuInputEnded;
    const int32_t n = MenuNumber(answer);
    // Zero covers both non-numbers and the answer "0".
    if (n == 0) {
      Say(data, menutext::kBadAnswer);
    } else if (!IsChoice(n)) {
      DspTryAgain(data);
    } else {
      return CarryOut(data, kind, n, name);
    }
  }
}

}  // namespace

MenuNext FollowMenuResult(int result) {
  if (result == kMenuAssemble) return MenuNext::Assemble;
  // For example, -1 leaves, while 50 or 1 (a failed read) starts the next cycle.
  if (result == kMenuLeave || result < 0) return MenuNext::Leave;
  return MenuNext::NextCycle;
}

int MainMenu(TSessionData& data, std::string& name) { return RunMenu(data, kRecordMenu, name); }

int MainMenuNH() {
  // The name is local, because this menu reads the file itself.
  std::string name;
  return RunMenu(*pSessionData, kCharArrayMenu, name);
}

void DspMainMenuShort(TSessionData& data) { DspLayout(data, true); }
void DspMainMenu(TSessionData& data) { DspLayout(data, false); }

int DspTryAgain(TSessionData& data) {
  Say(data, menutext::kTryAgain);
  // The return value is always 0, and RunMenu ignores it.
  return 0;
}

void ResetEnterPromptCount() { englishPrompts = 0; }
