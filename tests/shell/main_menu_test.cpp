#include "shell/main_menu.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>

#include "common/msg_list.h"
#include "dialogue_fixture.h"
#include "platform/codec.h"

namespace fs = std::filesystem;

namespace {

const std::string kLongEnglish =
    "Menu:\n"
    " 1.  Input a filename to assemble.   e.g. src/pn100.txt\n"
    "11.  assembles the previously assembled or opened file once again. \n"
    " 2.  shows an assembled result of aaAssembledRegMry.txt\n"
    " 3.  shows an execution result of aaResultantRegMry.txt\n"
    " 4.  shows a list of files in a specified folder.   e.g.  src\n"
    " 5.  displays a specified text file.   e.g.  src/list792j.txt\n"
    "55.  displays the previously opened or assembled text file. \n"
    "123. Exit \n"
    "\n"
    "Input a menu number.\n";
const std::string kShortEnglish =
    "Menu:\n"
    " 1.  Input a filename to assemble.\n"
    "11.  assembles the previous file once again. \n"
    " 2.  aaAssembledRegMry.txt\n"
    " 3.  aaResultantRegMry.txt\n"
    " 4.  shows a list of files in a specified folder.\n"
    " 5.  displays a specified text file.\n"
    "55.  displays the previous file. \n"
    "123. Exit\n"
    "\n"
    "Input a menu number.\n";
const std::string kLongJapanese =
    u8"メニュー：\n"
    u8" 1.  ファイル名（プログラム名）を指定する。例 : src/pn100.txt\n"
    u8"11.  前回アセンブルまたは開いたファイルを再アセンブルする。\n"
    u8" 2.  アセンブル結果 を表示する。aaAssembledRegMry.txt\n"
    u8" 3.  実行結果       を表示する。aaResultantRegMry.txt\n"
    u8" 4.  指定フォルダの中のファイルリストを表示する。 \n"
    u8" 5.  指定のテキストファイルを表示する。\n"
    u8"55.  前回開いたまたはアセンブルしたファイルを再度開く。 \n"
    u8"123 プログラムを終了する。\n"
    u8"\n"
    u8"メニュー番号を入力してください。\n";
const std::string kShortJapanese =
    u8"メニュー：\n"
    u8" 1.  ファイル名（プログラム名）を指定する。\n"
    u8"11.  前回のファイルを再アセンブルする。\n"
    u8" 2.  aaAssembledRegMry.txt\n"
    u8" 3.  aaResultantRegMry.txt\n"
    u8" 4.  指定フォルダの中のファイルリストを表示 \n"
    u8" 5.  指定のファイルを表示する。\n"
    u8"55.  前回のファイルを再度開く。 \n"
    u8"123 プログラムを終了する。\n"
    u8"\n"
    u8"メニュー番号を入力してください。\n";

const std::string kYourEnter = "\n\nPress your Enter key to go next. \n";
const std::string kTheEnter = "\n\nPress the Enter key to go next. \n";
const std::string kJapaneseEnter = u8"\n\n入力（Enter）キィを押すと次へ進む。\n";
const std::string kBad = "You are expected to input a good menu number.\n";
const std::string kTryAgain = "Try it again!\n";

// Whether text ends with the line (and its line end).
::testing::AssertionResult EndsWithLine(const std::string& text, const std::string& line) {
  const std::string tail = "\n" + line + "\n";
  if (text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "does not end with [" << line << "]:\n" << text;
}

class Menu : public DialogueTest {
 protected:
  int result = 0;
  std::string name = "untouched";

  std::string Main(const std::string& input) {
    return Run(input, [&] { result = MainMenu(*pSessionData, name); });
  }
  // The English prompt of MainMenu: "your" the first time in the run, then "the".
  std::string Prompt() { return prompts++ == 0 ? kYourEnter : kTheEnter; }
  int prompts = 0;
  std::string NH(const std::string& input) {
    return Run(input, [&] { result = MainMenuNH(); });
  }
};

TEST_F(Menu, LayoutsAndEnterPrompts) {
  EXPECT_EQ(Main("\n123\n"), kYourEnter + "\n" + kLongEnglish);
  EXPECT_EQ(Main("\n123\n"), kTheEnter + "\n" + kLongEnglish);
  pModeFlags->SilentModeIndex = 1;
  EXPECT_EQ(Main("\n123\n"), kTheEnter + "\n" + kShortEnglish);
  Japanese();
  EXPECT_EQ(Main("\n123\n"), kJapaneseEnter + "\n" + kShortJapanese);
  pModeFlags->SilentModeIndex = 0;
  EXPECT_EQ(Main("\n123\n"), kJapaneseEnter + "\n" + kLongJapanese);
  pModeFlags->SimpleTitleIndex = 2;
  EXPECT_EQ(Main("\n123\n"), kJapaneseEnter + "\n" + kShortJapanese);
}

TEST_F(Menu, CharArrayMenuLayoutAndPrompt) {
  pModeFlags->SilentModeIndex = 1;  // not looked at here
  EXPECT_EQ(NH("\n123\n"), kTheEnter + "\n" + kLongEnglish);
  pBasicData->SimpleTitleIndex = 1;
  EXPECT_EQ(NH("\n123\n"), kTheEnter + "\n" + kShortEnglish);
  pBasicData->SimpleTitleIndex = 7;
  EXPECT_EQ(NH("\n123\n"), kTheEnter + "\n" + kLongEnglish);
  EXPECT_EQ(pBasicData->SimpleTitleIndex, 0);
  pModeFlags->SilentModeIndex = 0;
  EXPECT_EQ(Main("\n123\n"), kYourEnter + "\n" + kLongEnglish);  // the first counted prompt
}

TEST_F(Menu, AnswersThatChooseNothing) {
  pModeFlags->SilentModeIndex = 1;
  struct Case {
    std::string answer;
    std::string line;
  } cases[] = {{"5x", kBad},         {"x", kBad},         {"0", kBad},        {"", kBad},
               {"5\t", kBad},        {"6", kTryAgain},    {"12", kTryAgain},  {"-3", kTryAgain},
               {"124", kTryAgain},   {"123123", kTryAgain}, {"99999999999", kTryAgain}};
  for (const Case& c : cases) {
    EXPECT_EQ(Main("\n" + c.answer + "\n123\n"), Prompt() + "\n" + kShortEnglish + c.line + "\n" + kShortEnglish)
        << c.answer;
    EXPECT_EQ(result, kMenuLeave);
  }
  Japanese();
  EXPECT_EQ(Main("\nx\n7\n123\n"), kJapaneseEnter + "\n" + kShortJapanese +
                                       u8"メニュー番号以外の入力がありましたのでもう一度！\n" + "\n" + kShortJapanese +
                                       u8"もう一度\n" + "\n" + kShortJapanese);
}

// Only 40 characters are one answer; the rest of the line is the next one.
TEST_F(Menu, LongAnswerLine) {
  pModeFlags->SilentModeIndex = 1;
  pSessionData->LastAssembledSrcFilePath = "last.txt";
  EXPECT_EQ(Main("\n" + std::string(40, 'x') + "        11\n"), kYourEnter + "\n" + kShortEnglish + kBad + "\n" + kShortEnglish);
  EXPECT_EQ(result, kMenuAssemble);
  EXPECT_EQ(name, "last.txt");
}

TEST_F(Menu, ChooseASourceFile) {
  fs::create_directories("src");
  WriteFile("src/pn100.txt", "x");
  const std::string ask = "\nInput a filename (with no extension). \n";
  for (const char* typed : {"src/pn100", " src/pn100.txt "}) {
    pMsgList->MsgListW.emplace_back();
    const std::string shown = Main(std::string("\n 1 \n") + typed + "\n");
    EXPECT_EQ(shown, Prompt() + "\n" + kLongEnglish + ask);
    EXPECT_EQ(result, kMenuAssemble);
    EXPECT_EQ(name, "src/pn100.txt");
    EXPECT_EQ(pSessionData->LastAssembledSrcFilePath, "src/pn100.txt");
    EXPECT_TRUE(pMsgList->MsgListW.empty());
  }
  EXPECT_EQ(Main("\n1\nsrc/pn1000\n"), Prompt() + "\n" + kLongEnglish + ask + "The file is not found there. *\n");
  EXPECT_EQ(result, kMenuAssemble);
  EXPECT_EQ(name, "");
  EXPECT_EQ(pSessionData->LastAssembledSrcFilePath, "src/pn100.txt");
}

TEST_F(Menu, AssembleTheLastFileAgain) {
  pSessionData->LastAssembledSrcFilePath = "src/last one.txt";
  pMsgList->MsgList.emplace_back();
  Main("\n11\n");
  EXPECT_EQ(result, kMenuAssemble);
  EXPECT_EQ(name, "src/last one.txt");
  EXPECT_EQ(pBasicData->SrcFileName, "src/last one.txt");
  EXPECT_TRUE(pMsgList->MsgList.empty());
}

// The dumps open in the system's editor or in the one the settings name; touch
// shows which file it got.
TEST_F(Menu, DumpsOpenInTheEditor) {
  struct Case {
    std::string answer;
    const char* file;
    int systemResult;
    int configuredResult;
  } cases[] = {{"2", "aaAssembledRegMry.txt", 50, 2}, {"3", "aaResultantRegMry.txt", 50, 3}};
  for (const Case& c : cases) {
    auto opens = [&](int expected) {
      Main("\n" + c.answer + "\n");
      EXPECT_EQ(result, expected);
      EXPECT_TRUE(fs::exists(c.file)) << c.answer;
      fs::remove(c.file);
    };
    SystemEditor("touch");
    opens(c.systemResult);
    SystemEditor("");
    ConfiguredEditor("touch");
    opens(c.configuredResult);
    // An editor setting without a path hands the file to the system's editor.
    ConfiguredEditor(" ");
    test_sys::SystemEditorPlays("touch");
    opens(c.configuredResult);
  }
}

TEST_F(Menu, TextFileOpensInTheEditor) {
  const std::string file = "a b;c$(touch pwned)'q'.txt";
  for (const char* decoy : {"a", "b;c$(touch pwned)'q'.txt", "b"}) WriteFile(decoy, "keep");
  const std::string ask = "Input a text filename to edit. \n";
  WriteFile(file, "x");
  ConfiguredEditor("rm");
  EXPECT_EQ(Main("\n5\na b;c$(touch pwned)'q'\n"), kYourEnter + "\n" + kLongEnglish + ask);
  EXPECT_EQ(result, 52);
  EXPECT_FALSE(fs::exists(file));
  EXPECT_EQ(pSessionData->LastAssembledSrcFilePath, file);
  WriteFile(file, "x");
  ConfiguredEditor("");
  pBasicData->TextEdIndex = 0;
  SystemEditor("rm");
  Main("\n5\n" + file + "\n");
  EXPECT_EQ(result, 50);
  EXPECT_FALSE(fs::exists(file));
  for (const char* decoy : {"a", "b;c$(touch pwned)'q'.txt", "b"}) EXPECT_EQ(ReadFile(decoy), "keep");
  EXPECT_FALSE(fs::exists("pwned"));
}

TEST_F(Menu, PreviousFileOpensInTheEditor) {
  const std::string file = "last file;x.txt";
  pSessionData->LastAssembledSrcFilePath = file;
  WriteFile(file, "x");
  ConfiguredEditor("rm");
  Main("\n55\n");
  EXPECT_EQ(result, 551);
  EXPECT_FALSE(fs::exists(file));
  WriteFile(file, "x");
  pBasicData->TextEdIndex = 0;
  SystemEditor("rm");
  Main("\n55\n");
  EXPECT_EQ(result, 550);
  EXPECT_FALSE(fs::exists(file));
}

TEST_F(Menu, FolderListing) {
  const std::string folder = "my dir;$(touch pwned) 'q'";
  fs::create_directories(folder);
  WriteFile(folder + "/inside.txt", "");
  const std::string ask = "Input a folder name.  eg1:  src     eg2:  src/example\n";
  // The listing comes from a started program or from the program itself, as the system has it.
  auto lists = [&](const std::string& input, const std::string& before, const std::string& entry) {
    const std::string out = Main(input);
    EXPECT_EQ(out.substr(0, before.size()), before);
    EXPECT_NE((started + out.substr(before.size())).find(entry), std::string::npos) << started << out;
  };
  lists("\n4\n " + folder + "\n", kYourEnter + "\n" + kLongEnglish + ask, "inside.txt");
  EXPECT_EQ(result, 4);
  EXPECT_FALSE(fs::exists("pwned"));
  // An empty answer lists the current folder; so does the end of the input, after its line.
  lists("\n4\n\n", kTheEnter + "\n" + kLongEnglish + ask, "my dir");
  lists("\n4\n", kTheEnter + "\n" + kLongEnglish + ask + "No Input Error!\n", "my dir");
  EXPECT_EQ(result, 4);
  Japanese();
  lists("\n4\n\n", kJapaneseEnter + "\n" + kLongJapanese + u8"フォルダ名を入力してください。　例１： src  例２：　src/example\n",
        "my dir");
  // A long name is taken whole, here two folders of 70 kanji (280 bytes in Shift-JIS); the line
  // after it is the next answer.
  std::string first, second;
  for (int i = 0; i < 70; ++i) {
    first += u8"字";
    second += u8"漢";
  }
  const std::string deep = first + "/" + second;
  fs::create_directories(fs::u8path(deep));
  WriteFile(deep + "/deep_inside.txt", "");
  English();
  lists("\n4\n" + deep + "\nnext\n", kTheEnter + "\n" + kLongEnglish + ask, "deep_inside.txt");
  EXPECT_EQ(result, 4);
  std::string next;
  Run("after\n", [&] { dialogue::ReadAnswer(next, 40); });
  EXPECT_EQ(next, "after");
}

// An editor that cannot be started gets a line naming it as configured and the system's reason;
// the menu's results stay as they are and the menu comes back.
TEST_F(Menu, EditorThatCannotBeStarted) {
  const std::string editor = cwd + plat::kPathSep + "no such editor";
  const plat::RunResult direct = plat::RunProgram({editor});
  ASSERT_FALSE(direct.reasonEn.empty());
  WriteFile("prog.txt", "x");
  pSessionData->LastAssembledSrcFilePath = "prog.txt";
  pModeFlags->SilentModeIndex = 1;
  struct Case {
    std::string input;
    int result;
  } cases[] = {{"2\n", 2}, {"3\n", 3}, {"5\nprog\n", 52}, {"55\n", 551}};
  for (const Case& c : cases) {
    ConfiguredEditor("");
    pBasicData->TextEditorPath[1] = " " + editor + " ";
    English();
    const std::string english =
        "The editor could not be started: " + codec::Cp932ToUtf8Lossy(editor) + ": " + codec::Cp932ToUtf8Lossy(direct.reasonEn);
    EXPECT_TRUE(EndsWithLine(Main("\n" + c.input), english));
    EXPECT_EQ(result, c.result) << c.input;
    Japanese();
    const std::string japanese =
        u8"エディタを起動できませんでした: " + codec::Cp932ToUtf8Lossy(editor) + ": " + codec::Cp932ToUtf8Lossy(direct.reasonJa);
    EXPECT_TRUE(EndsWithLine(Main("\n" + c.input), japanese));
    EXPECT_EQ(result, c.result) << c.input;
  }
}

// An editor that ends with a code other than 0 gets a line with that code; one that ends with 0
// gets none.
TEST_F(Menu, EditorThatEndsWithAnExitCode) {
  ConfiguredEditor("rm");
  const std::string editor = pBasicData->TextEditorPath[1];
  WriteFile("aaAssembledRegMry.txt", "x");
  std::string out = Main("\n2\n");
  EXPECT_EQ(result, 2);
  EXPECT_EQ(out.find("The editor"), std::string::npos) << out;
  out = Main("\n2\n");  // nothing left to remove
  EXPECT_EQ(result, 2);
  EXPECT_TRUE(EndsWithLine(out, "The editor " + codec::Cp932ToUtf8Lossy(editor) + " ended with exit code 1."));
  Japanese();
  SystemEditor("rm");
  out = Main("\n3\n");
  EXPECT_EQ(result, 50);
  // The system's editor is named as the system has it (rm here through $VISUAL, or notepad.exe).
  const std::string tail = u8" は終了コード 1 で終了しました。\n";
  ASSERT_GT(out.size(), tail.size());
  EXPECT_EQ(out.substr(out.size() - tail.size()), tail) << out;
  const size_t line = out.rfind(u8"\nエディタ ");
  ASSERT_NE(line, std::string::npos) << out;
  EXPECT_EQ(out.find('\n', line + 1), out.size() - 1) << out;
}

// A folder listing that fails gets a line: the lister's exit code, or why it could not list.
TEST_F(Menu, FolderListingThatFails) {
  plat::RunResult direct;
  {
    console::Mute mute;
    test_sys::OutputToFile quiet("direct_listing.txt");
    direct = plat::ListFolder("no such folder", false);
  }
  ASSERT_FALSE(direct.Ended() && direct.exitCode == 0);
  // ls says why itself and ends with a code; the program's own listing says why it could not.
  const std::string code = std::to_string(direct.exitCode);
  const std::string english =
      direct.Ended() ? "The folder listing " + direct.program + " ended with exit code " + code + "."
                     : "The folder could not be listed: " + direct.program + ": " + codec::Cp932ToUtf8Lossy(direct.reasonEn);
  const std::string japanese =
      direct.Ended() ? u8"フォルダ一覧の " + direct.program + u8" は終了コード " + code + u8" で終了しました。"
                     : u8"フォルダの一覧を表示できませんでした: " + direct.program + ": " +
                           codec::Cp932ToUtf8Lossy(direct.reasonJa);
  EXPECT_TRUE(EndsWithLine(Main("\n4\nno such folder\n"), english));
  EXPECT_EQ(result, 4);
  Japanese();
  EXPECT_TRUE(EndsWithLine(Main("\n4\n no such folder \n"), japanese));
  EXPECT_EQ(result, 4);
  // A folder that lists gets no line.
  const std::string out = Main("\n4\n\n");
  EXPECT_EQ(out.find(u8"フォルダ一覧の"), std::string::npos) << out;
  EXPECT_EQ(out.find(u8"フォルダの一覧を"), std::string::npos) << out;
}

// A name in double quotes, as Windows gives it when a file is dragged into the console or
// copied as a path, is taken without them, for every choice that asks for a name.
TEST_F(Menu, QuotedNames) {
  fs::create_directories("my src");
  WriteFile("my src/my prog.txt", "x");
  Main("\n1\n\"my src/my prog\"\n");
  EXPECT_EQ(result, kMenuAssemble);
  EXPECT_EQ(name, "my src/my prog.txt");
  ConfiguredEditor("rm");
  Main("\n5\n  \" my src/my prog.txt \"  \n");
  EXPECT_EQ(result, 52);
  EXPECT_FALSE(fs::exists("my src/my prog.txt"));
  WriteFile("my src/inside.txt", "");
  // The listing comes from a started program or from the program itself, as the system has it.
  const std::string out = Main("\n4\n\"my src\"\n");
  const std::string listed = started + out;
  EXPECT_EQ(result, 4);
  EXPECT_EQ(out.find("ended with exit code"), std::string::npos) << out;
  EXPECT_EQ(out.find("could not be listed"), std::string::npos) << out;
  EXPECT_NE(listed.find("inside.txt"), std::string::npos) << listed;
}

TEST_F(Menu, LeavingWritesTheSettingsOnlyFromTheRecordMenu) {
  NH("\n123\n");
  EXPECT_EQ(result, kMenuLeave);
  EXPECT_FALSE(fs::exists("velmora_Win.ini"));
  pSessionData->FightFunc = "AP";
  Main("\n123\n");
  EXPECT_EQ(result, kMenuLeave);
  EXPECT_NE(IniText().find("FightFunc=AP\n"), std::string::npos);
}

// A settings file the user made read-only stays as it is, and the user is told; the program
// still leaves normally.
TEST_F(Menu, ReadOnlySettingsFileIsLeftAsItIs) {
  const std::string mine = "[Mode]\nLang=ENU\nFightFunc=NA\n";
  WriteFile("velmora_Win.ini", mine);
  ASSERT_TRUE(test_sys::MakeReadOnly("velmora_Win.ini"));
  const std::string out = Main("\n123\n");
  EXPECT_EQ(result, kMenuLeave);
  EXPECT_NE(out.find("The settings file could not be written: " + codec::Cp932ToUtf8Lossy(pIniPathInfo->IniPath) + "\n"),
            std::string::npos)
      << out;
  EXPECT_EQ(ReadFile("velmora_Win.ini"), mine);
  fs::permissions("velmora_Win.ini", fs::perms::owner_write, fs::perm_options::add);
}

// The end of the input at the menu or its Enter prompt leaves without writing the settings; at
// the other prompts it is an empty answer.
TEST_F(Menu, EndOfInput) {
  EXPECT_EQ(Main(""), kYourEnter);
  EXPECT_EQ(result, kMenuInputEnded);
  EXPECT_EQ(Main("\n   "), kTheEnter + "\n" + kLongEnglish + kBad + "\n" + kLongEnglish);
  EXPECT_EQ(result, kMenuInputEnded);
  EXPECT_EQ(NH(""), kTheEnter);
  EXPECT_EQ(result, kMenuInputEnded);
  EXPECT_EQ(NH("\n"), kTheEnter + "\n" + kLongEnglish);
  EXPECT_EQ(result, kMenuInputEnded);
  EXPECT_FALSE(fs::exists("velmora_Win.ini"));

  Main("\n1\n");
  EXPECT_EQ(result, kMenuAssemble);
  EXPECT_EQ(name, "");
  ConfiguredEditor("true");
  EXPECT_EQ(Main("\n5\n"), kTheEnter + "\n" + kLongEnglish + "Input a text filename to edit. \n" +
                               "The file is not found there. *\n");
  EXPECT_EQ(result, 52);
}

TEST(MenuResult, OneRuleForEveryDriver) {
  for (int r : {0}) EXPECT_EQ(FollowMenuResult(r), MenuNext::Assemble);
  for (int r : {1, 2, 3, 4, 50, 52, 550, 551, 7000, 8888, 9000, 123122, 123124, INT_MAX}) {
    EXPECT_EQ(FollowMenuResult(r), MenuNext::NextCycle) << r;
  }
  for (int r : {kMenuLeave, kMenuInputEnded, -2, INT_MIN}) EXPECT_EQ(FollowMenuResult(r), MenuNext::Leave) << r;
}

}  // namespace
