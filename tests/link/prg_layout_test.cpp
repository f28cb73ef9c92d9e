// The layout of each program's START and END lines, and the text between programs.
#include "link/prg_layout.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "common/session_data.h"
#include "link/start_end_pairing.h"
#include "link/start_end_presence.h"
#include "source/stage_fixture.h"

namespace {

using stage_test::Pipe;
using stage_test::StageFixture;

class PrgLayout : public StageFixture {
 protected:
  // A source read and split into programs, in a language; the console is left empty.
  static void Split(Pipe pipe, int lang, const std::string& utf8) {
    Reset(lang);
    Load(Utf16(utf8), pipe);
    // The Mute lasts until Split returns, so whatever the file stages and the two START/END passes
    // print never reaches the Capture a test opens afterwards.
    console::Mute mute;
    ASSERT_EQ(RunFileStages(pipe), 0);
    ASSERT_EQ(stage_test::IsNarrow(pipe) ? StartEnd10NA() : StartEnd10NWB(), 0);
    ASSERT_EQ(stage_test::IsNarrow(pipe) ? StartEnd20NA() : StartEnd20NW(), 0);
    // Messages filed while splitting are dropped here, so Collected() in a test holds only what
    // the check under test files.
    pMsgList->ClearMsgLists();
  }
  // SplitN runs the same steps for the char-array pipeline, which loads the UTF-8 text directly
  // instead of through Utf16.
  static void SplitN(int lang, const std::string& utf8) {
    Reset(lang);
    LoadN(utf8);
    console::Mute mute;
    ASSERT_EQ(RunFileStagesN(), 0);
    ASSERT_EQ(StartEnd10N(), 0);
    ASSERT_EQ(StartEnd20N(), 0);
  }
  // PrgNo reads the program number of source line i from the narrow or the wide record, following
  // the pipe.
  static int PrgNo(Pipe pipe, size_t i) { return stage_test::IsNarrow(pipe) ? LineA(i).PrgNo : LineW(i).PrgNo; }
};

const char* const kThreePrograms =
    u8"P0 START\n RET\n END\n"
    u8"P1 START\n RET\nE END\n"
    u8"P2 START\n RET\n END\n";

TEST_F(PrgLayout, EndWithALabelIsReportedAndOtherProgramsGetTheirNumber) {
  struct Member {
    Pipe pipe;
    int (*check)(TCorrectScode&, int);
    const char* console[2];
  };
  const Member members[] = {
      {Pipe::WP, StartEndNWCS,
       {u8"エラー： 6 行目： END アセンブラ命令の左にラベルがある。 \nEND アセンブラ命令の左のラベルは不要です。（CASL2 の仕様） \n",
        u8"Error : line 6: There is a label at the left side of the END assembler instruction. \nIt is of no use. \n"}},
      {Pipe::NA, StartEndNACS,
       {u8"エラー： 6 行目： END アセンブラ命令の左にラベルがある。 \n"
        u8"END アセンブラ命令の左のラベルには、CASL2 仕様上の役目はないので不要である。\n",
        u8"Error : line 6: There is a label at the left side of the END assembler instruction. It is of no use. \n"}},
  };
  for (const Member& m : members) {
    for (int lang : {stage_test::kJapanese, stage_test::kEnglish}) {
      SCOPED_TRACE(testing::Message() << (m.pipe == Pipe::WP ? "WP" : "NA") << " language " << lang);
      Split(m.pipe, lang, kThreePrograms);
      console::Capture cap;
      EXPECT_EQ(m.check(*pCorrectScode, 0), 0);
      EXPECT_EQ(m.check(*pCorrectScode, 1), 1);
      EXPECT_EQ(m.check(*pCorrectScode, 2), 0);
      EXPECT_EQ(cap.Text(), m.console[lang]);
      EXPECT_EQ(pCorrectScode->ErrorKazu, 1);
      // Program 1's check returned 1, and its lines are left at 0. Program 2's START and RET take
      // 2. Program 0's lines hold 0 either way.
      const int numbers[] = {0, 0, 0, 0, 0, 0, 2, 2, 0};  // the END line keeps 0
      for (size_t i = 0; i < std::size(numbers); ++i) EXPECT_EQ(PrgNo(m.pipe, i), numbers[i]) << "line " << i;
      // A program that does not exist: 1, nothing reported.
      EXPECT_EQ(m.check(*pCorrectScode, 3), 1);
      // Indexes 3 and -1 name no program: each returns 1, and ErrorKazu stays at the single error
      // reported for program 1.
      EXPECT_EQ(m.check(*pCorrectScode, -1), 1);
      EXPECT_EQ(pCorrectScode->ErrorKazu, 1);
    }
  }
  Split(Pipe::WP, stage_test::kEnglish, kThreePrograms);
  console::Mute mute;
  StartEndNWCS(*pCorrectScode, 1);
  ExpectOneError(5, L"Error: ", L"",
                 {L"There is a label at the left side of the END assembler instruction. ", L"It is of no use. "});
}

TEST_F(PrgLayout, CharArrayReadsTheProgramTables) {
  const char* const endLabel[2] = {
      u8"エラー： 6 行目： END アセンブラ命令の左にラベルがある。 \n"
      u8"END アセンブラ命令の左のラベルには、CASL2 仕様上の役目はないので不要である。\n",
      u8"Error : line 6: There is a label at the left side of the END assembler instruction. It is of no use. \n"};
  for (int lang : {stage_test::kJapanese, stage_test::kEnglish}) {
    SplitN(lang, kThreePrograms);
    console::Capture cap;
    EXPECT_EQ(StartEndCS(*pCorrectScode, 0), 0);
    EXPECT_EQ(StartEndCS(*pCorrectScode, 1), 1);
    EXPECT_EQ(cap.Text(), endLabel[lang]);
    // An index of kPrgTableN is refused with 1 and reports nothing, since ErrorKazu stays 1.
    EXPECT_EQ(StartEndCS(*pCorrectScode, kPrgTableN), 1);
    EXPECT_EQ(pCorrectScode->ErrorKazu, 1);
  }
}

// Between two programs: empty lines, blanks and TABs pass; a full-width blank is the first stray
// text and is explained; the stray line after it is not looked at.
TEST_F(PrgLayout, FullWidthBlankBetweenPrograms) {
  const std::string src = u8"P1 START\n CALL P2\n RET\n END\n\n \t\n \u3000\nY\nP2 START\n RET\n END\n";
  const char* const strayEnu =
      u8": There are some unknown string between two programs. There are some unknown string between END and START. "
      u8"It should be deleted. Or a comment mark(;) is expected at the left side of the description.";
  const char* const strayJpn =
      u8"プログラムとプログラムの間にソースコードがある。END 命令と次のプログラムの STRAT 命令の間に不明の文字がある。"
      u8"コメント記号(;)を前置する、あるいは、削除する。\n"
      u8"それは「全角の空白」文字である。「全角の空白」文字は、コメントの中を除き、CASL2では使うことができない。 \n";
  // The narrow check prints this index and size trace before its message. The wide check prints no
  // trace.
  const char* const where = u8"\nindexFirst=1\nindexLast=2\n1. [ \u3000]\n2. [\u3000]\n3. size=2\n";
  struct Member {
    Pipe pipe;
    int (*check)(TCorrectScode&);
    std::string console[2];
  };
  const Member members[] = {
      {Pipe::WP, IsAnySrcOutsideSartEndNWCS,
       {std::string(u8"エラー： 7 行目：  \"\u3000\" ") + strayJpn,
        std::string(u8"Error : line 7:  \"\u3000\"  \n") + strayEnu +
            u8"\nIt is not a 1-byte space, but a 2-byte one.  A 2-byte space is not allowed for use in CASL2. \n"}},
      {Pipe::NA, IsAnySrcOutsideSartEndNACS,
       {std::string(where) + u8"エラー： 7 行目：  \"\u3000\" " + strayJpn,
        std::string(where) + u8"Error : line 7:  \"\u3000\"  " + strayEnu +
            u8"\nIt is not a 1-byte space, but a 2-byte one.  \nA 2-byte space is not allowed for use in CASL2. \n"}},
  };
  for (const Member& m : members) {
    for (int lang : {stage_test::kJapanese, stage_test::kEnglish}) {
      SCOPED_TRACE(testing::Message() << (m.pipe == Pipe::WP ? "WP" : "NA") << " language " << lang);
      Split(m.pipe, lang, src);
      console::Capture cap;
      // Stray text makes the check return -1 and count exactly one error, in both languages.
      EXPECT_EQ(m.check(*pCorrectScode), -1);
      EXPECT_EQ(cap.Text(), m.console[lang]);
      EXPECT_EQ(pCorrectScode->ErrorKazu, 1);
    }
  }
  // One record for both reports; its token is the quoted text.
  Split(Pipe::WP, stage_test::kEnglish, src);
  console::Mute mute;
  // The test reads only the record, so the call runs muted and its result is ignored.
  IsAnySrcOutsideSartEndNWCS();
  ASSERT_EQ(Collected().size(), 1u);
  const TMsgRecW& rec = Collected().front();
  EXPECT_EQ(rec.LineIndex, 6);
  EXPECT_EQ(rec.Token, L" \"\x3000\" ");
  // TextLine[3] ends the stray-text explanation, [4] and [5] hold the two full-width-blank
  // sentences, and the empty [6] shows nothing follows them.
  EXPECT_EQ(rec.TextLine[3], L"is expected at the left side of the description.");
  EXPECT_EQ(rec.TextLine[4], L"It is not a 1-byte space, but a 2-byte one.  ");
  EXPECT_EQ(rec.TextLine[5], L"A 2-byte space is not allowed for use in CASL2. ");
  EXPECT_EQ(rec.TextLine[6], L"");
}

TEST_F(PrgLayout, NothingStrayNothingReported) {
  // Two sources are checked: one program alone, and two programs separated by an empty line, two
  // blanks and a TAB line. Neither should draw a report.
  for (const char* src : {u8"P START\n RET\n END\n", u8"P1 START\n RET\n END\n\n  \n\t\nP2 START\n RET\n END\n"}) {
    for (Pipe pipe : {Pipe::WP, Pipe::NA}) {
      Split(pipe, stage_test::kEnglish, src);
      console::Capture cap;
      EXPECT_EQ(stage_test::IsNarrow(pipe) ? IsAnySrcOutsideSartEndNACS() : IsAnySrcOutsideSartEndNWCS(), 0);
      EXPECT_EQ(cap.Text(), "");
    }
    SplitN(stage_test::kEnglish, src);
    // The char-array check reads PrgStartLine and PrgEndLine, so the start and end lines the split
    // left in pBasicData are copied over first.
    pCorrectScode->SetPrgKazuInFile();
    for (int k = 0; k < pBasicData->PrgKazuInFile; ++k) {
      pCorrectScode->PrgStartLine[k] = pBasicData->StartLineN[k];
      SetPrgEndLineN(k, pBasicData->EndLineN[k]);
    }
    console::Capture cap;
    EXPECT_EQ(IsThereAnySrcOutsideSartEndInMultPrgsCS(), 0);
    EXPECT_EQ(cap.Text(), "");
    EXPECT_EQ(ErrorSum(), 0);
  }
}

// The char-array check skips blanks only: a TAB between programs is stray text.
TEST_F(PrgLayout, CharArrayTakesATabForText) {
  // The rows are written straight into SrcLineChH, bypassing the loader, so the only stray row is
  // index 3, a blank followed by a TAB.
  const char* const rows[] = {"P1 START", " RET", " END", " \t", "P2 START", " RET", " END"};
  for (size_t i = 0; i < std::size(rows); ++i) std::strcpy(pBasicData->SrcLineChH[i], rows[i]);
  pBasicData->SrcLineChH[std::size(rows)][0] = static_cast<char>(0xFF);
  pBasicData->PrgKazuInFile = 2;
  pCorrectScode->PrgStartLine[0] = 0;
  pCorrectScode->PrgEndLine[0] = 2;
  pCorrectScode->PrgStartLine[1] = 4;
  pCorrectScode->PrgEndLine[1] = 6;
  console::Capture cap;
  EXPECT_EQ(IsThereAnySrcOutsideSartEndInMultPrgsCS(), -1);
  EXPECT_EQ(cap.Text(),
            "\nindexFirst=1\nindexLast=1\n1. [ \t]\n2. [\t]\n3. size=1\n"
            "Error : line 4;  \"\t\"  : There are some unknown string between programs.\n"
            "There are some unknown string between END and START.\n"
            "It should be deleted. Or a comment mark(;) is expected at the left side.\n");
  EXPECT_EQ(pCorrectScode->ErrorKazu, 1);
}

}  // namespace
