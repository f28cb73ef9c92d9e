// The texts of the main menu and its dialogue, in both languages, exactly as the program shows
// them. A row is picked by what happened; code never branches on wording.
#pragma once
#include "source/edit_common.h"

namespace menutext {

using Row = TextRow<1>;

template <int N>
inline const char* In(const TextRow<N>& row, bool japanese, int piece = 0) {
  return (japanese ? row.jpn : row.enu)[piece].narrow;
}

// The prompt to press Enter; the first English one of a run says "your".
inline const Row kEnterFirst = {{DUAL("\n入力（Enter）キィを押すと次へ進む。")}, {DUAL("\nPress your Enter key to go next. ")}};
inline const Row kEnterLater = {{DUAL("\n入力（Enter）キィを押すと次へ進む。")}, {DUAL("\nPress the Enter key to go next. ")}};

inline const Row kBadAnswer = {{DUAL("メニュー番号以外の入力がありましたのでもう一度！")},
                               {DUAL("You are expected to input a good menu number.")}};
inline const Row kTryAgain = {{DUAL("もう一度")}, {DUAL("Try it again!")}};

// What each choice asks for.
inline const Row kAskSrcFile = {{DUAL("ファイル名(拡張子省略可) を入力してください。 ")},
                                {DUAL("Input a filename (with no extension). ")}};
inline const Row kAskFolder = {{DUAL("フォルダ名を入力してください。　例１： src  例２：　src/example")},
                               {DUAL("Input a folder name.  eg1:  src     eg2:  src/example")}};
inline const Row kAskTextFile = {{DUAL("テキスト名を入力してください。　例１： src\\pn3035  　例２: src/list792j")},
                                 {DUAL("Input a text filename to edit. ")}};
inline const Row kNotFound = {{DUAL("ファイルが見つかりませんでした。")}, {DUAL("The file is not found there. *")}};
// The settings file could not be written (its path follows).
inline const Row kIniNotWritten = {{DUAL("設定ファイルを書き込めなかった: ")},
                                   {DUAL("The settings file could not be written: ")}};

// A program the menu started, or could not: the editor or the folder listing. The first line
// is followed by the program, ": " and the system's reason; the second has the program between
// its first two pieces and the exit code between the last two.
struct RunLines {
  Row notStarted;
  TextRow<3> exitCode;
};
inline const RunLines kEditorRun = {
    {{DUAL("エディタを起動できませんでした: ")}, {DUAL("The editor could not be started: ")}},
    {{DUAL("エディタ "), DUAL(" は終了コード "), DUAL(" で終了しました。")},
     {DUAL("The editor "), DUAL(" ended with exit code "), DUAL(".")}}};
inline const RunLines kListingRun = {
    {{DUAL("フォルダの一覧を表示できませんでした: ")}, {DUAL("The folder could not be listed: ")}},
    {{DUAL("フォルダ一覧の "), DUAL(" は終了コード "), DUAL(" で終了しました。")},
     {DUAL("The folder listing "), DUAL(" ended with exit code "), DUAL(".")}}};
// Why a batch file named as the editor is not started (it would run through the command
// processor, which reads the file name as commands).
inline const Row kBatchRefused = {
    {DUAL("バッチファイル（.bat、.cmd）はエディタとして起動しません。.exe のプログラムを指定してください。")},
    {DUAL("a batch file (.bat, .cmd) is not started as an editor; name an .exe program.")}};

// Which dump name follows a layout line.
enum class DumpName { None, Assembled, Resultant };

struct LayoutLine {
  Row shortForm;
  Row longForm;
  DumpName dump;
};

// The two layouts of the menu, a line each.
inline const LayoutLine kLayout[] = {
    {{{DUAL("メニュー：")}, {DUAL("Menu:")}}, {{DUAL("メニュー：")}, {DUAL("Menu:")}}, DumpName::None},
    {{{DUAL(" 1.  ファイル名（プログラム名）を指定する。")}, {DUAL(" 1.  Input a filename to assemble.")}},
     {{DUAL(" 1.  ファイル名（プログラム名）を指定する。例 : src/pn100.txt")},
      {DUAL(" 1.  Input a filename to assemble.   e.g. src/pn100.txt")}},
     DumpName::None},
    {{{DUAL("11.  前回のファイルを再アセンブルする。")}, {DUAL("11.  assembles the previous file once again. ")}},
     {{DUAL("11.  前回アセンブルまたは開いたファイルを再アセンブルする。")},
      {DUAL("11.  assembles the previously assembled or opened file once again. ")}},
     DumpName::None},
    {{{DUAL(" 2.  ")}, {DUAL(" 2.  ")}},
     {{DUAL(" 2.  アセンブル結果 を表示する。")}, {DUAL(" 2.  shows an assembled result of ")}},
     DumpName::Assembled},
    {{{DUAL(" 3.  ")}, {DUAL(" 3.  ")}},
     {{DUAL(" 3.  実行結果       を表示する。")}, {DUAL(" 3.  shows an execution result of ")}},
     DumpName::Resultant},
    {{{DUAL(" 4.  指定フォルダの中のファイルリストを表示 ")}, {DUAL(" 4.  shows a list of files in a specified folder.")}},
     {{DUAL(" 4.  指定フォルダの中のファイルリストを表示する。 ")},
      {DUAL(" 4.  shows a list of files in a specified folder.   e.g.  src")}},
     DumpName::None},
    {{{DUAL(" 5.  指定のファイルを表示する。")}, {DUAL(" 5.  displays a specified text file.")}},
     {{DUAL(" 5.  指定のテキストファイルを表示する。")},
      {DUAL(" 5.  displays a specified text file.   e.g.  src/list792j.txt")}},
     DumpName::None},
    {{{DUAL("55.  前回のファイルを再度開く。 ")}, {DUAL("55.  displays the previous file. ")}},
     {{DUAL("55.  前回開いたまたはアセンブルしたファイルを再度開く。 ")},
      {DUAL("55.  displays the previously opened or assembled text file. ")}},
     DumpName::None},
    {{{DUAL("123 プログラムを終了する。")}, {DUAL("123. Exit")}},
     {{DUAL("123 プログラムを終了する。")}, {DUAL("123. Exit ")}},
     DumpName::None},
    {{{DUAL("")}, {DUAL("")}}, {{DUAL("")}, {DUAL("")}}, DumpName::None},
    {{{DUAL("メニュー番号を入力してください。")}, {DUAL("Input a menu number.")}},
     {{DUAL("メニュー番号を入力してください。")}, {DUAL("Input a menu number.")}},
     DumpName::None},
};

}  // namespace menutext
