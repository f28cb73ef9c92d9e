/*
 * Prints the cycle's fixed texts to the console. A language index of 0 picks the Japanese texts
 * and any other index the English ones: through Piece for the two-language rows, and directly for
 * the count messages. The banner counts its calls in file-scope state that lasts for the whole
 * run, and ResetBannerCount sets that count back to 0.
 */
#include "shell/end_messages.h"

#include "common/basic_data.h"
#include "common/globals.h"
#include "common/session_data.h"
#include "common/text_utils.h"
#include "platform/console.h"
#include "platform/numbers.h"
#include "shell/game.h"
#include "shell/main_menu_input.h"
#include "source/edit_common.h"

namespace {

constexpr char kTitle[] = "velmora  Ver. 4.4.4  ";
// Chosen at compile time by pointer size: 8-byte pointers mean a 64-bit build.
constexpr const char* kBuildTag = sizeof(void*) == 8 ? "x64  " : "Win32  ";
constexpr char kProductFull[] = "Assembler, Linker, and Simulator\n";
constexpr char kProductSimple[] = "Assembler & Simulator\n";
constexpr int kBannerShows = 3;

// The English report and summary pieces; the counts stand between them.
constexpr char kOneError[] = "There is 1 error to be corrected. ";
constexpr char kErrorsHead[] = "There are ";
constexpr char kErrorsTail[] = " errors to be corrected. ";
constexpr char kCorrectAgain[] = "\nCorrect the codes and assemble them again.\n";
constexpr char kOneWarning[] = " warning: ";
constexpr char kWarnings[] = " warnings: ";
constexpr char kWarningsJpn[] = " 個の 警告 がある。 ";

const TextRow<1> kSuccess = {{DUAL("アセンブル成功 ")}, {DUAL("Successfully Assembled! ")}};
const TextRow<4> kGoOnMenu = {
    {DUAL("メニュー:"), DUAL("１ このまま実行する。 "), DUAL("２ メイン メニューにもどる。 "),
     DUAL("メニュウ番号を入力してください。 ")},
    {DUAL("Menu:"), DUAL("1.  Go on this execution. "), DUAL("2.  Go back to Main Menu. "),
     DUAL("Input a menu number. ")}};

// The answer to the go-on question holds 23 characters.
constexpr size_t kGoOnAnswerBytes = 23;

int bannerCount = 0;

template <int N>
const char* Piece(const TextRow<N>& row, bool japanese, size_t i) {
  return (japanese ? row.jpn : row.enu)[i].narrow;
}

}  // namespace

int PrintBanner() {
  // From the fourth call on, only a line end is printed, but the count still rises.
  if (bannerCount >= kBannerShows) {
    console::out << console::endl;
    ++bannerCount;
    return 0;
  }
  ++bannerCount;
  // An out-of-range title index is written back as 0, so the full product line is shown.
  if (pBasicData->SimpleTitleIndex < 0 || pBasicData->SimpleTitleIndex > 1) pBasicData->SimpleTitleIndex = 0;
  console::out << "\n" << kTitle << kBuildTag << "R_" << pSessionData->FightFunc << "\n\n";
  console::out << (pBasicData->SimpleTitleIndex == 1 ? kProductSimple : kProductFull) << console::endl;
  return 0;
}

int DspErrorKazu(TGame& game, std::string text, char mode) {
  SetUserLocale();
  const int32_t errors = game.ErrorKazu;
  if (errors == 0 && mode == 'f') {
    const int32_t warnings = game.WarningKazu;
    if (warnings > 0) console::out << warnings << (warnings == 1 ? kOneWarning : kWarnings) << console::endl;
    return 0;
  }
  // With LangIndex 0, the count is followed by the caller's text. Otherwise 1 error gives the
  // singular line, and 3 errors give the head, then 3, then the tail.
  if (errors >= 1 && mode == 'h') {
    console::out << "\n\n";
    if (game.LangIndex == 0) {
      console::out << " " << errors << text << console::endl;
    } else {
      if (errors == 1) console::out << kOneError;
      else console::out << kErrorsHead << errors << kErrorsTail;
      console::out << console::endl << kCorrectAgain << console::flush;
    }
    return errors;
  }
  return 0;
}

int DspWarningKazu(TGame& game, std::string text) {
  SetUserLocale();
  if (game.ErrorKazu != 0) return 0;
  console::out << text;
  // Notes and memos print only one blank line each, never their counts.
  if (game.WarningKazu > 0) console::out << game.WarningKazu << kWarningsJpn << console::endl;
  if (game.NoteKazu > 0) console::out << console::endl;
  if (game.MemoKazu > 0) console::out << console::endl;
  console::out << console::flush;
  return 0;
}

void DspAssembleSuccess(TGame& game) {
  game.SetLangIndex(static_cast<uint32_t>(pModeFlags->Lang));
  console::out << Piece(kSuccess, game.LangIndex == 0, 0) << console::flush;
}

int AskGoOnWithWarnings(TGame& game) {
  SetUserLocale();
  if (game.WarningKazu == 0) return 0;
  const bool japanese = game.LangIndex == 0;
  console::out << console::endl << "\n" << console::endl;
  for (size_t i = 0; i < 4; ++i) console::out << Piece(kGoOnMenu, japanese, i) << console::endl;
  std::string word;
  dialogue::ReadWord(word, kGoOnAnswerBytes);
  // An answer of 1 returns 0 and lets the run go on. Any other answer, or an empty word, gives the
  // warning count, which is nonzero here because a zero count returned above.
  return numbers::ParseLong(word.c_str(), nullptr, 10) == 1 ? 0 : game.WarningKazu;
}

void ResetBannerCount() { bannerCount = 0; }
