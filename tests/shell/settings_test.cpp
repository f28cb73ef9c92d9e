#include "shell/settings.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "dialogue_fixture.h"
#include "platform/codec.h"
#include "platform/system.h"
#include "shell/ini_path_info.h"
#include "support/test_sys.h"

namespace {

class Settings : public DialogueTest {
 protected:
  const std::string ini = "velmora_Win.ini";
  // A run that reads the file and leaves from the menu: the dispatcher turns the silent mode
  // of TSessionData off before the menu runs.
  std::string ReadThenWrite() {
    return Run("", [&] {
      ReadIniSettings(ini);
      pSessionData->SilentModeIndex = false;
      WriteIniSettings(ini);
    });
  }
};

TEST_F(Settings, NoFileGivesTheDefaultsAndLeavingCreatesIt) {
  EXPECT_EQ(Run("", [&] { EXPECT_EQ(ReadIniSettings(ini), 0); }), "");
  EXPECT_EQ(pSessionData->Lang, 1);
  EXPECT_EQ(pModeFlags->Lang, 1);
  EXPECT_EQ(pCorrectScode->Lang, 1);
  EXPECT_EQ(pSessionData->FightFunc, "WP");
  EXPECT_EQ(pTimerSetting->MethodName, "QPC");
  EXPECT_EQ(pTimerSetting->MethodIndex, 0u);
  const std::string src = cwd + plat::kPathSep + "src" + plat::kPathSep + "pn3300.txt";
  const std::string srcText = codec::Cp932ToUtf8Lossy(src);  // as the file holds it
  EXPECT_EQ(pSessionData->LastAssembledSrcFilePath, src);
  EXPECT_EQ(pSessionData->LastAssembledSrcFilePathW, codec::Cp932ToUtf16Lossy(src));
  EXPECT_EQ(pBasicData->SrcFileName, src);
  EXPECT_STREQ(pBasicData->SrcFilePathChH, src.c_str());
  EXPECT_EQ(pModeFlags->SilentModeIndex, 0);
  EXPECT_FALSE(pSessionData->SilentModeIndex);
  EXPECT_EQ(pBasicData->BusyModeIndex, 1);
  EXPECT_EQ(pBasicData->SimpleTitleIndex, 0);
  EXPECT_EQ(pBasicData->TextEdIndex, 0);
  EXPECT_EQ(pBasicData->TextEditorPath[0], "notepad.exe");
  EXPECT_EQ(pBasicData->TextEditorPath[1], "");

  EXPECT_EQ(Run("", [&] { EXPECT_EQ(WriteIniSettings(ini), 0); }), "");
  EXPECT_EQ(IniText(),
            "[Mode]\nLang=ENU\nFightFunc=WP\nTimeFunction=QPC\nTimeFuncIntFlag=0\nSimpleTitleIndex=0\n"
            "BusyModeIndex=1\nSilentModeIndex=0\n[Assembler]\nLastAssembledSrcFilePath=" + srcText +
                "\n[Editor]\nTextEditorIndex=0\nTextEditorPath1=\nTextEditorPath2=\n");
}

// Every key away from its default is read into its objects, and a run that changes nothing
// writes the file back as it was, the silent mode included.
TEST_F(Settings, ValuesAreReadAndKeptAcrossARun) {
  const std::string file =
      u8"[Mode]\nLang=JPN\nFightFunc=NA\nTimeFunction=clock()\nTimeFuncIntFlag=2\nSimpleTitleIndex=1\n"
      u8"BusyModeIndex=0\nSilentModeIndex=1\n[Assembler]\nLastAssembledSrcFilePath=src/日本 語.txt\n"
      u8"[Editor]\nTextEditorIndex=2\nTextEditorPath1=/usr/bin/ed\nTextEditorPath2=my editor\n";
  WriteFile(ini, file);
  EXPECT_EQ(ReadThenWrite(), "");
  EXPECT_EQ(pSessionData->Lang, 0);
  EXPECT_EQ(pSessionData->TCommonText::Lang, 0);
  EXPECT_EQ(pBasicData->Lang, 0);
  EXPECT_EQ(pCorrectScode->TCommonText::Lang, 0);
  EXPECT_EQ(pModeFlags->Lang, 0);
  EXPECT_EQ(pSessionData->FightFunc, "NA");
  EXPECT_EQ(pTimerSetting->MethodName, "clock()");
  EXPECT_EQ(pTimerSetting->MethodIndex, 2u);
  EXPECT_EQ(pSessionData->LastAssembledSrcFilePath, "src/日本 語.txt");  // CP932
  EXPECT_EQ(pSessionData->LastAssembledSrcFilePathW, L"src/日本 語.txt");
  EXPECT_EQ(pModeFlags->SilentModeIndex, 1);
  EXPECT_EQ(pBasicData->BusyModeIndex, 0);
  EXPECT_EQ(pBasicData->SimpleTitleIndex, 1);
  EXPECT_EQ(pModeFlags->SimpleTitleIndex, 1);
  EXPECT_EQ(pBasicData->TextEdIndex, 2);
  EXPECT_EQ(pSessionData->TextEditorIndex, 2);
  EXPECT_EQ(pBasicData->TextEditorPath[1], "/usr/bin/ed");
  EXPECT_EQ(pBasicData->TextEditorPath[2], "my editor");
  EXPECT_EQ(pSessionData->TextEditorPath[2], "my editor");
  EXPECT_EQ(IniText(), file);
}

// Values that are corrected on reading, and what the file gets back.
TEST_F(Settings, OddValuesAndWhatIsWrittenBack) {
  WriteFile(ini,
            "[Mode]\nLang=jpn\nFightFunc=XYZ\nTimeFunction=clock()\nSimpleTitleIndex=5\nBusyModeIndex=7\n"
            "SilentModeIndex=3\n[Assembler]\nLastAssembledSrcFilePath=\n[Editor]\nTextEditorIndex=7\n");
  EXPECT_EQ(ReadThenWrite(),
            "PrgError: index < 0 || 2 < index\nThe index was corrected to be zero.\nTBasicData::SetTextEdIndex(int)\n");
  EXPECT_EQ(pSessionData->Lang, 1);
  EXPECT_EQ(pSessionData->FightFunc, "XYZ");  // the dispatcher decides what it runs
  EXPECT_EQ(pTimerSetting->MethodName, "QPC");
  EXPECT_EQ(pModeFlags->SimpleTitleIndex, 5);
  EXPECT_EQ(pBasicData->SimpleTitleIndex, 0);
  EXPECT_EQ(pBasicData->TextEdIndex, 0);
  EXPECT_EQ(pSessionData->TextEditorIndex, 7);
  const std::string src = cwd + plat::kPathSep + "src" + plat::kPathSep + "pn3300.txt";
  const std::string srcText = codec::Cp932ToUtf8Lossy(src);  // as the file holds it
  EXPECT_EQ(pSessionData->LastAssembledSrcFilePath, src);
  // An empty last path is written with the default it is read with; the silent mode as read.
  EXPECT_EQ(IniText(),
            "[Mode]\nLang=ENU\nFightFunc=XYZ\nTimeFunction=QPC\nSimpleTitleIndex=0\nBusyModeIndex=0\n"
            "SilentModeIndex=3\nTimeFuncIntFlag=0\n[Assembler]\nLastAssembledSrcFilePath=" + srcText +
                "\n[Editor]\nTextEditorIndex=7\nTextEditorPath1=\nTextEditorPath2=\n");

  pSessionData->LastAssembledSrcFilePath.clear();
  Run("", [&] { WriteIniSettings(ini); });
  EXPECT_NE(IniText().find("LastAssembledSrcFilePath=" + srcText + "\n"), std::string::npos);
}

// Where the current folder's name has no CP932 form, the default source file is named relative
// to it, on reading and on writing.
TEST_F(Settings, DefaultSourceIsRelativeWhereTheFolderHasNoNarrowName) {
  pCurDirInfo->CurrentDir.clear();
  const std::string src = std::string("src") + plat::kPathSep + "pn3300.txt";
  EXPECT_EQ(DefaultSrcFilePath(), src);
  WriteFile(ini, "[Assembler]\nLastAssembledSrcFilePath=\n");
  Run("", [&] { ReadIniSettings(ini); });
  EXPECT_EQ(pSessionData->LastAssembledSrcFilePath, src);
  EXPECT_EQ(pBasicData->SrcFileName, src);
  pSessionData->LastAssembledSrcFilePath.clear();
  Run("", [&] { WriteIniSettings(ini); });
  EXPECT_NE(IniText().find("\nLastAssembledSrcFilePath=" + src + "\n"), std::string::npos) << IniText();
}

// A source in a folder of Japanese names (130 kanji: 265 bytes in CP932, 395 in UTF-8) and an
// editor path of 305 bytes come whole from the file, reach the objects whole and go back whole.
TEST_F(Settings, LongPathsAreReadAndWrittenBackWhole) {
  std::string folder;
  for (int i = 0; i < 130; ++i) folder += u8"漢";
  const std::string src = folder + u8"/a.txt";
  const std::string editor = std::string(300, 'e') + ".exe";
  const std::string file = u8"[Mode]\nLang=ENU\nFightFunc=WP\nTimeFunction=QPC\nTimeFuncIntFlag=0\n"
                           u8"SimpleTitleIndex=0\nBusyModeIndex=1\nSilentModeIndex=0\n[Assembler]\n"
                           u8"LastAssembledSrcFilePath=" + src + u8"\n[Editor]\nTextEditorIndex=1\n"
                           u8"TextEditorPath1=" + editor + u8"\nTextEditorPath2=\n";
  WriteFile(ini, file);
  EXPECT_EQ(ReadThenWrite(), "");
  EXPECT_EQ(pSessionData->LastAssembledSrcFilePath.size(), 266u);
  EXPECT_EQ(pSessionData->LastAssembledSrcFilePathW.size(), 136u);
  EXPECT_EQ(pBasicData->SrcFileName, pSessionData->LastAssembledSrcFilePath);
  EXPECT_EQ(pBasicData->TextEditorPath[1], editor);
  EXPECT_EQ(pSessionData->TextEditorPath[1], editor);
  EXPECT_EQ(IniText(), file);
}

// A settings file that could not be written is named, and the next line gives the system's
// reason, in the session's language.
TEST_F(Settings, FileThatCannotBeWrittenIsToldWithTheReason) {
  std::filesystem::create_directories("folder.ini");
  WriteFile("read_only.ini", "[Mode]\nLang=JPN\n");
  ASSERT_TRUE(test_sys::MakeReadOnly("read_only.ini"));
  std::vector<std::string> reasons;
  for (const std::string path : {"no folder/velmora_Win.ini", "folder.ini", "read_only.ini"}) {
    for (const bool japanese : {false, true}) {
      pSessionData->Lang = japanese ? 0 : 1;
      const std::string out = Run("", [&] { EXPECT_EQ(WriteIniSettings(path), 0); });
      const std::string first = (japanese ? u8"設定ファイルを書き込めなかった: " : "The settings file could not be written: ") + path + "\n";
      const std::string heading = japanese ? u8"理由: " : "Msg:: ";
      ASSERT_EQ(out.substr(0, first.size() + heading.size()), first + heading) << out;
      const std::string reason = out.substr(first.size() + heading.size());
      EXPECT_GT(reason.size(), 1u) << out;
      EXPECT_EQ(reason.find('\n'), reason.size() - 1) << out;  // one line
      if (!japanese) reasons.push_back(reason);
    }
  }
  // A folder and a read-only file may both be "access denied".
  EXPECT_NE(reasons[0], reasons[1]);
  EXPECT_NE(reasons[0], reasons[2]);
  EXPECT_FALSE(std::filesystem::exists("no folder"));
  EXPECT_EQ(ReadFile("read_only.ini"), "[Mode]\nLang=JPN\n");
  std::filesystem::permissions("read_only.ini", std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
}

TEST_F(Settings, Accessors) {
  SetSessionTextEdPath(5, "five");
  EXPECT_EQ(pSessionData->TextEditorPath[0], "five");
  SetSessionTextEdPath(2, "two");
  EXPECT_EQ(pSessionData->TextEditorPath[2], "two");
  SetTextEdPath("past", 9);  // no such entry
  EXPECT_EQ(GetTextEdPath(9), "");
  SetTextEdPath("ed", 1);
  EXPECT_EQ(GetTextEdPath(1), "ed");
  SetFilenameAW(*pBasicData, std::string(250, 'f'));
  EXPECT_EQ(pBasicData->SrcFileName.size(), 250u);
  EXPECT_EQ(std::string(pBasicData->SrcFilePathChH), std::string(199, 'f'));
  SetLang(0);
  EXPECT_EQ(pCorrectScode->Lang, 0);
  EXPECT_EQ(pBasicData->TCommonText::Lang, 0);
  EXPECT_EQ(pModeFlags->Lang, 0);
  EXPECT_EQ(SetLastAssembledSrcFilePath(*pSessionData, "a.txt"), 0);
  EXPECT_EQ(GetLastAssembledSrcFilePath(*pSessionData), "a.txt");
  EXPECT_EQ(GetLastAssembledSrcFilePathW(), L"a.txt");
}

}  // namespace
