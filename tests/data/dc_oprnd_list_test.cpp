/*
 * Tests how the DC operand list is scanned and split into records in four pipelines, WP, NW, NA
 * and AP. kPresence and kSplit pick each pipeline's function for a Member. Presence runs the
 * presence step, whose chain goes on to make the records, and Texts reads the operand texts back
 * from those records. Each list case loads the DC line, runs the presence step, and compares the
 * result, the records, the error count and the note count. The remaining tests cover the kinds
 * given to the records, keeping earlier records after a fault, report wording in both languages,
 * WP's filed reports, and lines that are not DC.
 */
#include "data/dc_oprnd_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/correct_scode.h"
#include "common/globals.h"
#include "data/dc_test_lines.h"
#include "platform/codec.h"
#include "platform/console.h"

namespace {

using dc_test::Member;
using stage_test::kEnglish;
using stage_test::kJapanese;

// The presence step of each pipeline, which runs the scan and then the split.
const dc_test::Members kPresence = {OprndAtDC_NWPCS, OprndAtDC_NWCS, OprndAtDC_NACS, OprndAtDC_APCS};
// The split step alone, used to see the kinds given to the records before the kind check replaces
// them.
const dc_test::Members kSplit = {TakeOutOprndsAtDC10NWPCS, TakeOutOprndsAtDC10NWCS, TakeOutOprndsAtDC10NACS,
                                 TakeOutOprndsAtDC10APCS};

class DcOprndList : public dc_test::DcLineFixture {
 protected:
  // Runs m's presence step on the fixture's DC line kLine.
  static int Presence(Member m) { return kPresence.Of(m)(*pCorrectScode, kLine); }
  // Keeps only the operand text of each record and drops its kind, so the list cases compare only
  // the texts.
  static std::vector<std::wstring> Texts(Member m) {
    std::vector<std::wstring> out;
    for (const auto& r : Records(m)) out.push_back(r.first);
    return out;
  }
};

// What the chain leaves: the presence step's result, the records, the errors and notes counted.
struct Outcome {
  // What the presence step returns: 0 when the chain passes, 1 when a fault stops it.
  int result;
  std::vector<std::wstring> records;
  int errors;
  int notes;
};

// The list as the scan receives it; a missing outcome is the one before it (WP, NW, NA, AP).
struct ListCase {
  // A null pointer takes the outcome of the pipeline before it in kRecordMembers, starting from
  // wp.
  const wchar_t* in;
  Outcome wp;
  const Outcome* nw;
  const Outcome* na;
  const Outcome* ap;
};

TEST_F(DcOprndList, ScanAndSplitPerPipeline) {
  // none means the chain stopped before any record was made: result 1, no records, one error.
  const Outcome none{1, {}, 1, 0};
  const Outcome emptyFirst5{1, {L"", L"5"}, 1, 0};
  const Outcome spaced{1, {L"1", L"", L"", L"2"}, 1, 0};
  // blankKept shows a fault that is counted without stopping the check: the records are made, the
  // error counter is 1, and the result is still 0.
  const Outcome blankKept{0, {L"1 2"}, 1, 0};  // a decimal fault, which does not stop the check
  const Outcome fiveBlank{0, {L"5 "}, 0, 0};
  const Outcome aEmpty5{1, {L"'A'", L"", L"5"}, 1, 0};
  // A list made of one comma keeps one empty record and counts both a note and an error.
  const Outcome commaOnly{1, {L""}, 1, 1};
  const Outcome oneEmptyTwo{1, {L"1", L"", L"2"}, 1, 0};
  const Outcome charThen2{1, {L"'A' 2"}, 1, 0};
  const ListCase cases[] = {
      {L"1,2", {0, {L"1", L"2"}, 0, 0}, nullptr, nullptr, nullptr},
      {L"1 , 2", {0, {L"1", L"2"}, 0, 0}, nullptr, nullptr, nullptr},
      {L"1,  2", {0, {L"1", L"2"}, 0, 0}, nullptr, nullptr, nullptr},
      {L"1,,2", none, nullptr, nullptr, nullptr},
      // compacted to 1,,2: the wide records pass the empty operand on, the narrow ones refuse it
      {L"1, ,2", {0, {L"1", L"", L"2"}, 0, 0}, nullptr, &oneEmptyTwo, nullptr},
      {L"1 ,, ,2", none, nullptr, &spaced, nullptr},
      {L"5,", {0, {L"5"}, 0, 1}, nullptr, nullptr, nullptr},
      {L"5 ,", {0, {L"5"}, 0, 0}, nullptr, nullptr, nullptr},
      {L"1,- 5", none, nullptr, nullptr, nullptr},
      {L"1,+\t5", none, nullptr, nullptr, nullptr},
      {L"# 12", none, nullptr, nullptr, nullptr},
      {L"1 2", none, nullptr, &blankKept, nullptr},
      {L"5 ", {0, {L"5"}, 0, 0}, nullptr, &fiveBlank, nullptr},
      {L"'A,B',3", {0, {L"'A,B'", L"3"}, 0, 0}, nullptr, nullptr, nullptr},
      {L"'IT''S'", {0, {L"'IT''S'"}, 0, 0}, nullptr, nullptr, nullptr},
      {L"'A , B'", {0, {L"'A , B'"}, 0, 0}, nullptr, nullptr, nullptr},
      // the pointer pipelines copy the list unchecked from its first apostrophe on
      {L"'A',,5", {0, {L"'A'", L"", L"5"}, 0, 0}, &none, &none, &aEmpty5},
      {L"'A' 2", {1, {L"'A' 2"}, 1, 0}, &none, &charThen2, nullptr},
      {L"'AB", {0, {}, 0, 0}, nullptr, nullptr, nullptr},
      // what follows a closed constant stays in its operand, which the kind check refuses
      {L"'AB'C,1", {1, {L"'AB'C", L"1"}, 1, 0}, nullptr, nullptr, nullptr},
      {L",5", {0, {L"", L"5"}, 0, 0}, nullptr, &emptyFirst5, nullptr},
      {L",", {0, {L""}, 0, 1}, nullptr, &commaOnly, nullptr},
      {L"", {1, {}, 1, 0}, nullptr, nullptr, nullptr},
  };
  for (const ListCase& c : cases) {
    // For "1, ,2", NW has no outcome of its own and takes WP's, NA gives oneEmptyTwo, and AP takes
    // NA's.
    const Outcome* last = &c.wp;
    for (Member m : dc_test::kRecordMembers) {
      const Outcome* given = m == Member::NW ? c.nw : m == Member::NA ? c.na : m == Member::AP ? c.ap : &c.wp;
      if (given != nullptr) last = given;
      const Outcome& want = *last;
      SCOPED_TRACE(testing::Message() << dc_test::NameOf(m) << " \"" << codec::Utf16ToUtf8Lossy(c.in) << "\"");
      Reset(kEnglish);
      // Reset before LoadDc means records from the previous pipeline cannot leak into the
      // comparison.
      LoadDc(m, c.in);
      console::Capture cap;
      EXPECT_EQ(Presence(m), want.result);
      EXPECT_EQ(Texts(m), want.records);
      EXPECT_EQ(pCorrectScode->ErrorKazu, want.errors);
      EXPECT_EQ(pCorrectScode->NoteKazu, want.notes);
    }
  }
}

TEST_F(DcOprndList, RecordsTakeTheKindTheCheckFinds) {
  for (Member m : dc_test::kRecordMembers) {
    SCOPED_TRACE(dc_test::NameOf(m));
    Reset(kEnglish);
    // The blanks around "12 ," are dropped: the buffer is compacted to "12,#00FF,'A''B',-3", and
    // each record gets its kind, with the doubled apostrophe kept inside the character constant.
    LoadDc(m, L"12 , #00FF,'A''B',-3");
    console::Capture cap;
    EXPECT_EQ(Presence(m), 0);
    const std::vector<std::pair<std::wstring, std::string>> want = {
        {L"12", "Dec"}, {L"#00FF", "Hex"}, {L"'A''B'", "CharConst"}, {L"-3", "Dec"}};
    EXPECT_EQ(Records(m), want);
    EXPECT_EQ(Buffer(m), L"12,#00FF,'A''B',-3");
  }
  // An empty operand keeps the kind the split gives ("Const" in wide records, "AdrConst" in narrow
  // ones): the wide check passes it over, the narrow one refuses it and stops.
  for (Member m : dc_test::kRecordMembers) {
    Reset(kEnglish);
    LoadDc(m, L",'X'");
    console::Capture cap;
    // The split alone returns 1 in the narrow pipelines for the empty first operand and 0 in the
    // wide ones, and both still make two records.
    EXPECT_EQ(kSplit.Of(m)(*pCorrectScode, kLine), dc_test::IsNarrow(m) ? 1 : 0) << dc_test::NameOf(m);
    const std::string provisional = dc_test::IsNarrow(m) ? "AdrConst" : "Const";
    EXPECT_EQ(Records(m), (std::vector<std::pair<std::wstring, std::string>>{{L"", provisional}, {L"'X'", "CharConst"}}))
        << dc_test::NameOf(m);
  }
}

// A fault stops the chain: no record is made and what the line held stays.
TEST_F(DcOprndList, FaultKeepsTheRecordsOfBefore) {
  // The first run stores records 1 and 2; the second run stops at the duplicated comma of "3,,4",
  // so those two records stay.
  for (Member m : dc_test::kRecordMembers) {
    Reset(kEnglish);
    LoadDc(m, L"1,2");
    console::Capture cap;
    Presence(m);
    LoadDc(m, L"3,,4");
    EXPECT_EQ(Presence(m), 1) << dc_test::NameOf(m);
    EXPECT_EQ(Texts(m), (std::vector<std::wstring>{L"1", L"2"})) << dc_test::NameOf(m);
  }
}

using MsgCase = dc_test::ReportCase;

TEST_F(DcOprndList, ReportsInBothLanguages) {
  // WP quotes the compacted list in its report, so "1 , 2,,3" shows as "1,2,,3", while NW and NA
  // report the duplicated comma without quoting it.
  const MsgCase cases[] = {
      {Member::AP, kJapanese, L"", u8"エラー： 3 行目： DC 命令 の 右に オペランド(定数) の記述がない。\n"},
      {Member::WP, kEnglish, L"",
       "Error : line 3: An constant operand is empty. \nAn constant operand is expected at the right side of DC "
       "instruction. \n"},
      {Member::NA, kJapanese, L"1,,2", u8"エラー： 3 行目： コンマの連続 \n"},
      {Member::NW, kEnglish, L"1,,2", "Error : line 3: Duplication of comma. \n"},
      {Member::WP, kJapanese, L"1,,2", u8"エラー： 3 行目：  \"1,,2\"  コンマの連続 \n"},
      {Member::WP, kEnglish, L"1 , 2,,3", "Error : line 3:  \"1,2,,3\"  Duplication of comma. \n"},
      {Member::WP, kEnglish, L"1 ,, ,2", "Error : line 3: Duplication of comma. \n"},
      {Member::AP, kEnglish, L"- 1",
       "Error : line 3: There is a space after a sign mark(+, -). Remove off the space123. \n"},
      {Member::WP, kJapanese, L"- 1", u8"エラー： 3 行目： \n正負符号の直後に空白がある。空白を取り除くこと。\n"},
      {Member::NW, kJapanese, L"1,# 2",
       u8"エラー： 3 行目： １６進数を表す記号 # の直後に空白がある。# と１６進数数字の間にある空白を取り除くこと。\n"},
      {Member::WP, kEnglish, L"1,# 2",
       "Error : line 3:  \"# 2\" \nHex constants must have at least one hex digit. \nThere is a space just after #. The "
       "# is a prefix of hexadecimal number. \nRemove off the space at the right side of the #. \n"},
      {Member::NA, kEnglish, L"1 , 2,",
       "Note : line 3:  \"1,2,\"  The comma is of no use at the end of the constant. Because there is not any "
       "constant description at the right side of the comma. \n"},
      {Member::NW, kJapanese, L"7,",
       u8"注意： 3 行目：  \"7,\"  コンマの右に 定数 がないのだからコンマは不要です。 \n"},
      {Member::NW, kEnglish, L"7,",
       "Note : line 3:  \"7,\"  The comma is of no use at the end of the constant. Because there is not any more "
       "constant description at the right side of the comma. \n"},
      {Member::NW, kJapanese, L"12 34",
       u8"エラー： 3 行目： : \"34\" が定数ならば、定数の前にコンマが必要です。 定数でないならばセミコロン；を記述して"
       u8"明示的に注釈にすること。（推奨） 定数 DC 命令の複数のオペランドはコンマで区切る。　例： LABEL DC 22, 55, "
       u8"'abc', 88 ; コメント\n"},
      {Member::NW, kEnglish, L"12 34",
       "Error : line 3: : \"34\" : Is this a constant or a comment?  You should clarify your intention. If \"34\" is a "
       "constant, a comma is needed at the left side of the constant.  If this is a comment, a semicolon is needed "
       "there. Multiple operands of DC insturction are separated by a comma.  Example:  LABEL DC 22, 55, 'abc', 88 ; "
       "Comments \n"},
      {Member::WP, kEnglish, L"12 34",
       "Error : line 3:  \"34\" \nIs this a constant or a comment?  You should clarify your intention. \nIf  \"34\"  "
       "is a constant, \na comma is needed at the left side of the constant.  \nIf this is a comment, a semicolon is "
       "needed at the top of the comment. \nEach of the multiple operands of DC insturction is separated by a comma.  "
       "\nExample:  LABEL DC 22, 55, 'abc', 88 ; Comments \n"},
  };
  ExpectReports(cases, [](const MsgCase& c) { LoadDc(c.member, c.in); }, [](const MsgCase& c) { Presence(c.member); });
}

// WP files its scan reports, one text line per console line and an empty line after them; the
// missing operand is not filed.
TEST_F(DcOprndList, PointerWideFilesItsScanReports) {
  // The trailing comma gives one note, filed as a record with KindCode 400 on kLine; its text
  // lines end with an empty one.
  Reset(kJapanese);
  LoadDc(Member::WP, L"7,");
  console::Capture cap;
  Presence(Member::WP);
  ASSERT_EQ(Collected().size(), 1u);
  const TMsgRecW& note = Collected().front();
  EXPECT_EQ(note.KindCode, 400);
  EXPECT_EQ(note.LineIndex, kLine);
  EXPECT_EQ(note.SevWord, L"注意： ");
  EXPECT_EQ(note.TextLine[0], L"注意： 3 行目： ");
  EXPECT_EQ(note.TextLine[1], L" \"7,\"  ");
  EXPECT_EQ(note.TextLine[2], L"コンマの右に 定数 がないのだからコンマは不要です。 ");
  EXPECT_EQ(note.TextLine[3], L"");

  Reset(kEnglish);
  LoadDc(Member::WP, L"1,,2");
  Presence(Member::WP);
  // The duplicated comma is filed as one error whose second text line carries both the quoted list
  // and the message.
  ExpectOneError(kLine, L"Error: ", L"", {L"Error : line 3: ", L" \"1,,2\"  Duplication of comma. "});

  Reset(kEnglish);
  // An empty list counts one error but files nothing.
  LoadDc(Member::WP, L"");
  Presence(Member::WP);
  EXPECT_TRUE(Collected().empty());
  EXPECT_EQ(pCorrectScode->ErrorKazu, 1);
}

TEST_F(DcOprndList, OtherLinesAndMissingBuffers) {
  console::Capture cap;
  // Not a DC line: an internal report, nothing counted.
  LoadDc(Member::NW, L"1", "DS");
  EXPECT_EQ(OprndAtDC_NWCS(*pCorrectScode, kLine), -1);
  EXPECT_EQ(dc45NWCS(*pCorrectScode, kLine), -1);
  EXPECT_EQ(cap.Text(),
            "Prg. Error: A line at DC should have been called. Prg. Error: tOp=DS\nA line at DC shoud have been called. \n");
  LoadDc(Member::NA, L"1", "DS");
  EXPECT_EQ(OprndAtDC_NACS(*pCorrectScode, kLine), -1);
  EXPECT_EQ(dc45NACS(*pCorrectScode, kLine, 0), -1);
  // Index 99 is outside the records, so AP's presence step returns -1.
  EXPECT_EQ(OprndAtDC_APCS(*pCorrectScode, 99), -1);
  EXPECT_EQ(pCorrectScode->ErrorKazu, 0);

  // WP: a DC line without a buffer has no operand; its scan and split report the missing buffer.
  Reset(kEnglish);
  // Only OpStr is set on the DC line, so it has no operand buffer: the presence step counts one
  // error and returns 1, while dc45 and the split return -2 without counting more.
  pBasicData->vecSrcW.resize(3);
  pBasicData->vecSrcW[kLine].OpStr = L"DC";
  console::Capture cap2;
  EXPECT_EQ(OprndAtDC_NWPCS(*pCorrectScode, kLine), 1);
  EXPECT_EQ(pCorrectScode->ErrorKazu, 1);
  EXPECT_EQ(dc45NWPCS(*pCorrectScode, kLine), -2);
  EXPECT_EQ(TakeOutOprndsAtDC10NWPCS(*pCorrectScode, kLine), -2);
  EXPECT_EQ(pCorrectScode->ErrorKazu, 1);
}

}  // namespace
