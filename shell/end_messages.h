// The fixed texts of the driver cycle: the start banner, the error report at the top of a cycle
// after a failed assembly, the warning summary after a clean one, the success line and the
// go-on question when the assembly left warnings. All go to the narrow console, in the game's
// language (the success line in the language of ModeFlags).
#pragma once
#include <string>

class TGame;

// The Japanese tail of the error report that the drivers hand to DspErrorKazu.
inline constexpr char kErrorReportJpn[] = " 個の エラー があるので修正が必要です。 ";

// The banner (title, build, pipeline, product line) for the first three calls of the run, a
// line end for every later one; returns 0.
int PrintBanner();
// mode 'h': the error report when there are errors, returning their count; mode 'f': the
// English warning summary when there are no errors, returning 0. Otherwise nothing and 0.
int DspErrorKazu(TGame& game, std::string text, char mode);
// The Japanese warning summary (text first) when there are no errors; returns 0.
int DspWarningKazu(TGame& game, std::string text);
// Takes the language of ModeFlags into the game and prints the success text, line left open.
void DspAssembleSuccess(TGame& game);
// With warnings, asks whether to run: 0 when the answer's leading number is 1, else the
// warning count (end of input included). Without warnings 0 at once.
int AskGoOnWithWarnings(TGame& game);

// Test hook: the banner counts its calls from 0 again.
void ResetBannerCount();
