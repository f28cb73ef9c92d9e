// START and END presence and pairing: which lines count, the program records and tables they
// make, the RET warning, and the explanations of a keyword that was not recognised.
#include "link/start_end_pairing.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "common/session_data.h"
#include "link/start_end_presence.h"
#include "link/start_end_scan.h"
#include "link/start_end_why.h"
#include "source/stage_fixture.h"

namespace {

using stage_test::Pipe;
using stage_test::StageFixture;

// Helpers that run the file stages first and then capture only what the START/END stages print.
class StartEnd : public StageFixture {
 protected:
  // Presence and pairing of a source in the wide or narrow records; what the console got.
  static std::string Pair(Pipe pipe, int lang, const std::string& utf8, int& result) {
    // The pairing result is handed back through result, because the return value is the console
    // text.
    Reset(lang);
    Load(Utf16(utf8), pipe);
    EXPECT_EQ(RunFileStages(pipe), 0);
    console::Capture cap;
    const bool narrow = stage_test::IsNarrow(pipe);
    // The presence stage must pass before pairing; the wide pipeline uses its NWB form.
    EXPECT_EQ(narrow ? StartEnd10NA() : StartEnd10NWB(), 0);
    result = narrow ? StartEnd20NA() : StartEnd20NW();
    return cap.Text();
  }
  // The same in the char array.
  static std::string PairN(int lang, const std::string& utf8, int& result) {
    Reset(lang);
    LoadN(utf8);
    EXPECT_EQ(RunFileStagesN(), 0);
    console::Capture cap;
    EXPECT_EQ(StartEnd10N(), 0);
    result = StartEnd20N();
    return cap.Text();
  }
  // (START line, END line) of the programs found.
  static std::vector<std::pair<int, int>> Programs(Pipe pipe) {
    std::vector<std::pair<int, int>> prgs;
    if (stage_test::IsNarrow(pipe)) {
      for (const PrgDataA& p : pBasicData->vecPrgA) prgs.emplace_back(p.StartLine, p.EndLine);
    } else {
      for (const PrgDataW& p : pBasicData->vecPrgW) prgs.emplace_back(p.StartLine, p.EndLine);
    }
    return prgs;
  }
  // Walks the parallel tables until a negative start line or kPrgTableN entries; -1 is the end
  // mark written after the last program.
  static std::vector<std::pair<int, int>> ProgramsN() {
    std::vector<std::pair<int, int>> prgs;
    for (int k = 0; k < kPrgTableN && pBasicData->StartLineN[k] >= 0; ++k) {
      prgs.emplace_back(pBasicData->StartLineN[k], pBasicData->EndLineN[k]);
    }
    return prgs;
  }
};

using Lines = std::vector<std::pair<int, int>>;

// One rule for every keyword: it counts only as the operation word, after a label or a blank and
// before an allowed follower.
TEST_F(StartEnd, KeywordCountsOnlyAsTheOperationWord) {
  struct Case {
    const wchar_t* text;
    const wchar_t* word;
    bool records;  // blank, TAB, ';' or the end may follow
    bool cells;    // blank, TAB or the end may follow
  };
  // "START" alone fails because nothing stands before it, the full-width blank after PRG is no
  // separator, and "PRG START;x" passes only where ';' may follow.
  const Case cases[] = {
      {L"PRG START", L"START", true, true},
      {L" START", L"START", true, true},
      {L"PRG\tSTART\t;x", L"START", true, true},
      {L"PRG  START 1", L"START", true, true},
      {L"PRG START;x", L"START", true, false},
      {L"START", L"START", false, false},
      {L"PRG STARTX", L"START", false, false},
      {L"PRG RESTART", L"START", false, false},
      {L"A DC ' START'", L"START", false, false},
      {L"; START here", L"START", false, false},
      {L"PRG　START", L"START", false, false},
      {L" JUMP ENDLP", L"END", false, false},
      {L" RET ; END of the loop", L"END", false, false},
      {L" END", L"END", true, true},
      {L"LBL END", L"END", true, true},
      {L" END　", L"END", false, false},
      {L" RET", L"RET", true, true},
      {L"L RET ;back", L"RET", true, true},
      {L" RETURN", L"RET", false, false},
      {L" JUMP RETRY", L"RET", false, false},
      {L"", L"END", false, false},
  };
  using startend::After;
  // The trace gives the case's index within cases.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << &c - cases);
    const std::wstring text = c.text;
    const std::wstring word = c.word;
    EXPECT_EQ(startend::IsOpWordLine<wchar_t>(text, word, After::BlankSemicolonOrEnd), c.records);
    EXPECT_EQ(startend::IsOpWordLine<wchar_t>(text, word, After::BlankOrEnd), c.cells);
    // The narrow form is the wide text converted to CP932; it is checked only under the records
    // rule.
    const std::string narrow = Cp932(text);
    const std::string narrowWord = Cp932(word);
    EXPECT_EQ(startend::IsOpWordLine<char>(narrow, narrowWord, After::BlankSemicolonOrEnd), c.records);
  }
  // A second byte 0x81 before '@' is never taken for a full-width blank.
  EXPECT_EQ(startend::FindText<char>("\x82\x81@END", "\x81@END"), std::string::npos);
  // 'A' is one byte, so the 0x81 after it begins a character, and the full-width blank is found at
  // offset 1.
  EXPECT_EQ(startend::FindText<char>("A\x81@END", "\x81@END"), 1u);
}

// Comments, constants and operands that mention the keywords do not split a sound program.
TEST_F(StartEnd, KeywordsInCommentsConstantsAndOperandsDoNotCount) {
  const std::string src =
      u8"MAIN START ; START here, END there\n"
      u8"LOOP JUMP ENDLP\n"
      u8"ENDLP RET ; not the END yet\n"
      u8"TXT DC ' START END '\n"
      u8" END\n";
  for (Pipe pipe : {Pipe::WP, Pipe::NA}) {
    int result = -99;
    // In English the wide and narrow pipelines print the same count line for one program.
    EXPECT_EQ(Pair(pipe, stage_test::kEnglish, src, result), "There is one program found in it.\n\n");
    EXPECT_EQ(result, 0);
    EXPECT_EQ(Programs(pipe), (Lines{{0, 4}}));
    EXPECT_EQ(ErrorSum(), 0);
  }
  int result = -99;
  // The char array words its count line differently and also sets PrgKazuInFile.
  EXPECT_EQ(PairN(stage_test::kEnglish, src, result), "There is 1 program in it. (Assembler)\n\n");
  EXPECT_EQ(result, 0);
  EXPECT_EQ(ProgramsN(), (Lines{{0, 4}}));
  EXPECT_EQ(pBasicData->PrgKazuInFile, 1);
  EXPECT_EQ(ErrorSum(), 0);
}

// A RET that stands only in a comment or inside another word is no RET; the first program
// without one is warned about, with its END line.
TEST_F(StartEnd, FirstProgramWithoutRetIsWarnedAbout) {
  // P1's RET carries a comment, P2 has RET only inside RETRY and in a comment, and P3 has none;
  // only P2, the first without one, is warned about.
  const std::string src =
      u8"P1 START\n CALL P2\n RET ;back\n END\n"
      u8"P2 START\n JUMP RETRY\nRETRY NOP ; RET\n END\n"
      u8"P3 START\n NOP\n END\n";
  // The warning text is the same for every pipeline; only the sentence after it differs.
  const char* const noRet[2] = {
      u8"警告： 8 行目： 2 番目のプログラム： RET 命令が一つもない。 暴走の可能性が大きい。 "
      u8"あるいは、無限ループに入り、実行が終了しない。",
      u8"Warning : line 8: The 2nd program: There is not any RET opcode at all there. It may run out of control. "
      u8"It may go into an infinite loop. "};
  for (int lang : {stage_test::kJapanese, stage_test::kEnglish}) {
    int result = -99;
    const std::string wide = Pair(Pipe::WP, lang, src, result);
    EXPECT_EQ(result, 0);
    // The wide output is the count line, the warning and the wide closing note.
    EXPECT_EQ(wide, std::string(lang == 0 ? u8"3 個のプログラムがある。 \n\n" : u8"There are 3 programs found in it.\n\n") +
                        noRet[lang] +
                        (lang == 0 ? u8"\n意図的でなければ修正が必要です。 NOTE: RET の 右 又は 左 に空白が必要です。 \n"
                                   : u8"\nIs this your intention? If not, you should add the code. \n"
                                     u8"Note: A space is expected at the both sides of RET. \n"));
    EXPECT_EQ(pSessionData->WarningKazu, 1);
    EXPECT_EQ(ErrorSum(), 0);
    ASSERT_EQ(Collected().size(), 2u);
    EXPECT_EQ(Collected().back().KindCode, 200);
    EXPECT_EQ(Collected().back().LineIndex, 7);
    EXPECT_EQ(Collected().back().SevWord, lang == 0 ? L"警告： " : L"Warning: ");

    const std::string narrowTail = lang == 0 ? u8"意図的でなければ修正が必要です。 あるいは、RET の 右 又は 左 に空白が必要です。 \n"
                                             : u8"Is this your intention? If not, you should add the code. "
                                               u8"A space is expected at the both sides of RET. \n";
    // The narrow and char outputs are compared only after the first blank line, which skips the
    // differently worded count.
    const std::string narrow = Pair(Pipe::NA, lang, src, result);
    EXPECT_EQ(narrow.substr(narrow.find("\n\n") + 2), noRet[lang] + narrowTail);
    EXPECT_EQ(pSessionData->WarningKazu, 1);
    const std::string cells = PairN(lang, src, result);
    EXPECT_EQ(cells.substr(cells.find("\n\n") + 2), noRet[lang] + narrowTail);
    EXPECT_EQ(pSessionData->WarningKazu, 1);
  }
}

// The file's program count is filed by the wide member with kind 0 and no severity word.
TEST_F(StartEnd, WideProgramCountIsFiled) {
  // One program in Japanese files only the count record.
  int result = -99;
  Pair(Pipe::WP, stage_test::kJapanese, u8"P START\n RET\n END\n", result);
  ASSERT_EQ(Collected().size(), 1u);
  EXPECT_EQ(Collected().front().KindCode, 0);
  EXPECT_EQ(Collected().front().SevWord, L"");
  EXPECT_EQ(Collected().front().TextLine[0], L"1 個のプログラムがある。 ");
}

std::string NPrograms(int n) {
  std::string src;
  for (int k = 1; k <= n; ++k) src += "P" + std::to_string(k) + " START\n RET\n END\n";
  return src;
}

// The START and END line tables keep six programs and the end mark; the record pipelines go on
// with every program, the char array reports the excess without writing past its tables.
TEST_F(StartEnd, TablesKeepSixProgramsAndTheEndMark) {
  // The record pipelines keep all eight programs, while the line tables hold only kMaxPrgN of
  // them.
  for (Pipe pipe : {Pipe::WP, Pipe::NA}) {
    int result = -99;
    Reset(stage_test::kEnglish);
    // A marker in the table that follows the END line table; it still reads 77 afterwards only if
    // no write went past the end mark.
    pBasicData->PrgSizeN[0] = 77;  // the table after the END line table
    Load(Utf16(NPrograms(8)), pipe);
    // Only the pairing stage runs here; the presence stage is left out.
    RunFileStages(pipe);
    console::Capture cap;
    result = stage_test::IsNarrow(pipe) ? StartEnd20NA() : StartEnd20NW();
    EXPECT_EQ(result, 0);
    EXPECT_EQ(Programs(pipe).size(), 8u);
    EXPECT_EQ(pBasicData->PrgKazuInFile, 8);
    // Even the record pipelines fill the line tables: for k = 2 the lines are 6 and 8.
    for (int k = 0; k < kMaxPrgN; ++k) {
      EXPECT_EQ(pBasicData->StartLineN[k], 3 * k);
      EXPECT_EQ(pBasicData->EndLineN[k], 3 * k + 2);
    }
    // The slot after the last kept program holds the end mark -1.
    EXPECT_EQ(pBasicData->StartLineN[kMaxPrgN], -1);
    EXPECT_EQ(pBasicData->EndLineN[kMaxPrgN], -1);
    EXPECT_EQ(pBasicData->PrgSizeN[0], 77);
  }

  // The excess yields one error for START and one for END, so ErrorKazu becomes 2.
  const char* const excess[2] = {
      u8"エラー： START アセンブラ命令の数を減らす必要がある。 \nこのアセンブラでは、一つのファイルの中のプログラムの数は \n"
      u8"6 個に制限されています。\n"
      u8"エラー： END アセンブラ命令の数を減らす必要がある。\n このアセンブラでは、一つのファイルの中のプログラムの数は \n"
      u8"6 個以下に制限されています。\n",
      u8"Error : The number of START assembler instructions should be reduced. \n"
      u8"The number of the programs in a src fileis limited to 6.\n"
      u8"Error : The number of END assembler instructions should be reduced. \n"
      u8"The number of the programs is limited to 6 in a source code file. \n"};
  for (int lang : {stage_test::kJapanese, stage_test::kEnglish}) {
    int result = -99;
    // Seven programs: pairing still returns 0, but the count is 0, the first six programs stay in
    // the tables, and the marker table keeps its 0 from Reset.
    EXPECT_EQ(PairN(lang, NPrograms(7), result), excess[lang]);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(pSessionData->ErrorKazu, 2);
    EXPECT_EQ(pBasicData->PrgKazuInFile, 0);
    EXPECT_EQ(ProgramsN(), (Lines{{0, 2}, {3, 5}, {6, 8}, {9, 11}, {12, 14}, {15, 17}}));
    EXPECT_EQ(pBasicData->EndLineN[kMaxPrgN], -1);
    EXPECT_EQ(pBasicData->PrgSizeN[0], 0);
  }
  int result = -99;
  // Six programs, exactly the limit, are accepted and counted.
  EXPECT_EQ(PairN(stage_test::kEnglish, NPrograms(6), result), "There are 6 programs in it. (Assembler)\n\n");
  EXPECT_EQ(result, 0);
  EXPECT_EQ(pBasicData->PrgKazuInFile, 6);
}

// The char-array tables keep labels and marks across files; the pairing of a new file clears them.
TEST_F(StartEnd, CharTablesForgetAnEarlierFile) {
  // Stale values are planted at index 200 and at index 5, above the entries one small program
  // fills, so the clearing must cover whole tables.
  std::strcpy(pCorrectScode->LabelChH[200], "OLD");
  pCorrectScode->LabelValue[200] = 12;
  pCorrectScode->LabelUsedN[200] = 1;
  std::strcpy(pBasicData->PrgNameN[5], "OLDP");
  pBasicData->PrgCalledN[5] = 1;
  pCorrectScode->PrgStartLine[5] = 40;
  LoadN(u8"P START\n RET\n END\n");
  ASSERT_EQ(RunFileStagesN(), 0);
  console::Capture cap;
  // Only pairing runs, which clears the tables; a cleared label value reads -99, and every other
  // cleared field reads 0 or an empty string.
  EXPECT_EQ(StartEnd20N(), 0);
  EXPECT_EQ(pCorrectScode->LabelChH[200][0], '\0');
  EXPECT_EQ(pCorrectScode->LabelValue[200], -99);
  EXPECT_EQ(pCorrectScode->LabelUsedN[200], 0);
  EXPECT_EQ(pBasicData->PrgNameN[5][0], '\0');
  EXPECT_EQ(pBasicData->PrgCalledN[5], 0);
  EXPECT_EQ(pCorrectScode->PrgStartLine[5], 0);
  EXPECT_EQ(pBasicData->PrgKazuInFile, 1);
}

// Why START or END was not recognised, each with everything printed and the errors counted.
TEST_F(StartEnd, CharArrayExplainsAGluedOrFullWidthStart) {
  // The glued ';' gives 2 errors and the full-width blank gives 3; in both cases presence fails
  // with -1.
  struct Case {
    const char* src;
    int errors;
    const char* console[2];
  };
  const Case cases[] = {
      {u8"P START;x\n RET\n END\n",
       2,
       {u8"エラー： START アセンブラ命令 が どこにもない。\n"
        u8"エラー： 1 行目： START の文字はある。けれども、  START の右に１個以上の空白が必要です。 "
        u8"（４．２　言語の仕様（４）オペランドなしの命令の場合） ",
        u8"Error : START is not found anywhere. \nSTART assembler instruction is expected. \n"
        u8" A space is expected at the right side of START instruction. (Spec. 4.2 (4) in a case of Without operand.)  "}},
      {u8"P START\u3000;x\n RET\n END\n",
       3,
       {u8"エラー： START アセンブラ命令 が どこにもない。\n"
        u8"エラー： 1 行目：  \"START\u3000;x\"  START の右（直後）に全角の空白がある。　 CASL2では全角の空白は使えない。　"
        u8" CASL2では半角の空白を使う。"
        u8"エラー： 1 行目： START の文字はある。けれども、  START の右に全角の空白がある。 全角の空白文字は使えない。　",
        u8"Error : START is not found anywhere. \nSTART assembler instruction is expected. \n"
        u8"Error : line 1:  \"START\u3000;x\"  There is a 2-byte space at the end of START. A 2-byte space is not allowed "
        u8"to be used in casl2. A 1-byte space is allowed to be used in casl2. Remove off the 2-byte space at the end of "
        u8"the START.  There is a 2-byte space at the right side of START instruction. The 2-byte space is not allowed "
        u8"for use in CASL2. It should be replaced with a 1-byte space, or deleted. "}},
  };
  for (const Case& c : cases) {
    for (int lang : {stage_test::kJapanese, stage_test::kEnglish}) {
      SCOPED_TRACE(testing::Message() << "case " << &c - cases << " language " << lang);
      Reset(lang);
      LoadN(c.src);
      ASSERT_EQ(RunFileStagesN(), 0);
      console::Capture cap;
      // Presence returns -1 when no START is recognised, and the explanation follows its not-found
      // error.
      EXPECT_EQ(StartEnd10N(), -1);
      EXPECT_EQ(cap.Text(), c.console[lang]);
      EXPECT_EQ(pSessionData->ErrorKazu, c.errors);
    }
  }
}

// The wide pairing finds no END where a full-width blank stands before it and explains that.
TEST_F(StartEnd, WideEndAfterAFullWidthBlank) {
  // A full-width blank before END leaves the wide pairing with no END: it returns -3, counts 2
  // errors and makes no program records.
  int result = -99;
  const std::string console = Pair(Pipe::WP, stage_test::kEnglish, u8"P START\n RET\n\u3000END\n", result);
  EXPECT_EQ(result, -3);
  EXPECT_EQ(console,
            u8"Error : END is not found anywhere. \nThe END instruction defines the end of a program.\n"
            u8"A space is expected at the left side of the END. \n"
            u8" There is a 2-byte space at the left side of END instruction. The 2-byte space is not allowed for use "
            u8"in CASL2. It should be replaced with a 1-byte space, or deleted. ");
  EXPECT_EQ(pSessionData->ErrorKazu, 2);
  EXPECT_TRUE(pBasicData->vecPrgW.empty());
}

// The full-width-blank check of END: the wide member files its find; the narrow member shows the
// rest of the line in apostrophes.
TEST_F(StartEnd, FullWidthBlankNextToEnd) {
  // The check is run without the file stages, so the line's WorkStr is filled from SrcStr by hand
  // before it.
  LoadW(L"P START\n END\x3000;x\n");
  pBasicData->vecSrcW[1].WorkStr = pBasicData->vecSrcW[1].SrcStr;
  console::Capture cap;
  // Returns 1 for the line it finds, and the wide member also files a record.
  EXPECT_EQ(DetENDatZenKakuSpaceW(*pSessionData), 1);
  EXPECT_EQ(cap.Text(), u8"Error : line 2:  \"END\u3000\"  There is a 2-byte space at the end of END. Not a 2-byte space but a "
                        u8"1-byte space is allowed to be used in casl2.  Remove off the 2-byte space at the end of the END. ");
  // The second line has index 1; the record splits the console text into three lines.
  ExpectOneError(1, L"Error: ", L"",
                 {L" \"END\x3000\"  There is a 2-byte space at the end of END. ",
                  L"Not a 2-byte space but a 1-byte space is allowed to be used in casl2.  ",
                  L"Remove off the 2-byte space at the end of the END. "});

  // The narrow member counts the error and prints the rest of the line in apostrophes, but files
  // no record.
  Reset(stage_test::kJapanese);
  LoadA(u8"P START\nL\u3000END ;x\n");
  pBasicData->vecSrcA[1].WorkStr = pBasicData->vecSrcA[1].SrcStr;
  // Clears the earlier wide output, so only the narrow check's text is compared.
  cap.Clear();
  EXPECT_EQ(DetENDatZenKakuSpaceA(*pSessionData), 1);
  EXPECT_EQ(cap.Text(), u8"エラー： 2 行目： '\u3000END ;x' END の左（直前）に全角の空白がある。　 CASL2では全角の空白は使えない。　"
                        u8" CASL2では半角の空白を使う。");
  EXPECT_EQ(pSessionData->ErrorKazu, 1);
  EXPECT_TRUE(Collected().empty());
}

}  // namespace
