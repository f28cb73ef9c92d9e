/*
 * Checks the report wording held in TCommonText. Each Japanese and English word is stored twice,
 * as a narrow and a wide field, and the two must agree. Each severity has its own counter.
 * ReportHead and ConstReportHead build a message head from a language, a severity and a zero-based
 * line. SrcPosStrA and SrcPosMsgStrA turn a source path into its base name followed by the line.
 * Every test builds its own TCommonText, and only the console capture is shared with the code
 * under test.
 */
#include "common/common_text.h"

#include <gtest/gtest.h>

#include "common/text_utils.h"
#include "platform/console.h"

namespace {

// The table pairs each narrow field with its expected bytes and its wide twin. The loop checks all
// three ways, so a change to one form of a word fails unless the other form changes with it.
TEST(CommonText, WordsAndFileNames) {
  TCommonText t;
  EXPECT_EQ(t.Lang, 0);
  EXPECT_STREQ(t.AssembledFileName, "aaAssembledRegMry.txt");
  EXPECT_STREQ(t.ResultantFileName, "aaResultantRegMry.txt");
  // Narrow field, its text (CP932 bytes for the Japanese words), wide field, wide text.
  const struct {
    const char* narrow;
    const char* narrowText;
    const std::wstring* wide;
    const wchar_t* wideText;
  } words[] = {
      {t.JpnError, "\x83\x47\x83\x89\x81\x5B\x81\x46\x20", &t.JpnErrorW, L"エラー： "},
      {t.JpnWarning, "\x8C\x78\x8D\x90\x81\x46\x20", &t.JpnWarningW, L"警告： "},
      {t.JpnNote, "\x92\x8D\x88\xD3\x81\x46\x20", &t.JpnNoteW, L"注意： "},
      {t.JpnMemo, "\x83\x81\x83\x82\x81\x46\x20", &t.JpnMemoW, L"メモ： "},
      {t.JpnLine, "\x20\x8D\x73\x96\xDA\x81\x46\x20", &t.JpnLineW, L" 行目： "},
      {t.JpnConst, "\x20\x94\xD4\x96\xDA\x82\xCC\x92\xE8\x90\x94\x81\x46\x20", &t.JpnConstW, L" 番目の定数： "},
      {t.EnuError, "Error : ", &t.EnuErrorW, L"Error : "},
      {t.EnuWarning, "Warning : ", &t.EnuWarningW, L"Warning : "},
      {t.EnuNote, "Note : ", &t.EnuNoteW, L"Note : "},
      {t.EnuMemo, "Note : ", &t.EnuMemoW, L"Note : "},
      {t.EnuLine, "line ", &t.EnuLineW, L"line "},
      {t.EnuConstNr, " Constant Nr=", &t.EnuConstNrW, L" Constant Nr="},
  };
  for (const auto& w : words) {
    EXPECT_STREQ(w.narrow, w.narrowText);
    EXPECT_EQ(*w.wide, w.wideText);
    // Converting the narrow word with StrToWstr must give exactly the wide field, which ties the
    // stored narrow bytes to the converter's reading of them.
    EXPECT_EQ(StrToWstr(w.narrow), *w.wide);
  }
}

// Count raises only the counter of its severity, and Memo keeps its own counter even though
// English prints a memo with the note word. ClearCounters zeroes all six counters, including a
// reserved one set by hand.
TEST(CommonText, CountersRiseOnlyByTheirSeverity) {
  TCommonText t;
  t.Count(Severity::Error);
  t.Count(Severity::Error);
  t.Count(Severity::Warning);
  t.Count(Severity::Note);
  t.Count(Severity::Memo);
  EXPECT_EQ(t.ErrorKazu, 2);
  EXPECT_EQ(t.WarningKazu, 1);
  EXPECT_EQ(t.NoteKazu, 1);
  EXPECT_EQ(t.MemoKazu, 1);
  // No severity feeds the reserved counters, so they stay at zero after the four Count calls.
  EXPECT_EQ(t.ReservedKazu1 + t.ReservedKazu2, 0);
  t.ReservedKazu1 = 3;
  t.ClearCounters();
  EXPECT_EQ(t.ErrorKazu + t.WarningKazu + t.NoteKazu + t.MemoKazu + t.ReservedKazu1 + t.ReservedKazu2, 0);
}

struct HeadCase {
  int32_t lang;
  Severity severity;
  int32_t line;
  const char* narrow;
  const wchar_t* wide;
};

TEST(CommonText, ReportHeadsInBothLanguages) {
  const HeadCase cases[] = {
      {0, Severity::Error, 4, "エラー： 5 行目： ", L"エラー： 5 行目： "},
      {0, Severity::Error, 0, "エラー： 1 行目： ", L"エラー： 1 行目： "},
      {0, Severity::Warning, 9, "警告： 10 行目： ", L"警告： 10 行目： "},
      {0, Severity::Note, 1, "注意： 2 行目： ", L"注意： 2 行目： "},
      {0, Severity::Memo, 1, "メモ： 2 行目： ", L"メモ： 2 行目： "},
      {1, Severity::Error, 4, "Error : line 5: ", L"Error : line 5: "},
      {1, Severity::Error, 0, "Error : line 1: ", L"Error : line 1: "},
      {1, Severity::Warning, 9, "Warning : line 10: ", L"Warning : line 10: "},
      {1, Severity::Note, 1, "Note : line 2: ", L"Note : line 2: "},
      {1, Severity::Memo, 1, "Note : line 2: ", L"Note : line 2: "},  // same prefix as a note
      {2, Severity::Error, 4, "Error : line 5: ", L"Error : line 5: "},  // any other language is English
      {-1, Severity::Warning, 0, "Warning : line 1: ", L"Warning : line 1: "},
      {1, Severity::Error, 2147483647, "Error : line 2147483648: ", L"Error : line 2147483648: "},
  };
  for (const HeadCase& c : cases) {
    TCommonText t;
    t.Lang = c.lang;
    // The char and wchar_t forms must give the same text, and the streamed language and line
    // identify a failing case.
    EXPECT_EQ(ReportHead<char>(t, c.severity, c.line), c.narrow) << c.lang << " " << c.line;
    EXPECT_EQ(ReportHead<wchar_t>(t, c.severity, c.line), c.wide) << c.lang << " " << c.line;
  }
}

// ConstReportHead appends the constant word and number after the line head and also counts from
// one, so constant 1 prints as 2. In English the head's trailing space and the word's leading
// space leave two spaces before "Constant Nr=".
TEST(CommonText, ConstantReportHeads) {
  TCommonText t;
  EXPECT_EQ(ConstReportHead<char>(t, Severity::Error, 4, 1), "エラー： 5 行目： 2 番目の定数： ");
  EXPECT_EQ(ConstReportHead<wchar_t>(t, Severity::Error, 4, 1), L"エラー： 5 行目： 2 番目の定数： ");
  t.Lang = 1;
  EXPECT_EQ(ConstReportHead<char>(t, Severity::Error, 4, 1), "Error : line 5:  Constant Nr=2: ");
  EXPECT_EQ(ConstReportHead<wchar_t>(t, Severity::Warning, 0, 0), L"Warning : line 1:  Constant Nr=1: ");
}

// SeverityWord and WordText return a single word chosen by language and by severity or ReportWord.
// An English Memo gives the note word.
TEST(CommonText, WordsBySeverityAndMeaning) {
  TCommonText t;
  EXPECT_EQ(SeverityWord<char>(t, Severity::Memo), "メモ： ");
  EXPECT_EQ(WordText<wchar_t>(t, ReportWord::Const), L" 番目の定数： ");
  t.Lang = 1;
  EXPECT_EQ(SeverityWord<wchar_t>(t, Severity::Memo), L"Note : ");
  EXPECT_EQ(WordText<char>(t, ReportWord::Line), "line ");
}

// A head streamed to console::out, followed by more text and console::endl, is captured as UTF-8
// ending in a newline.
TEST(CommonText, AReportOnTheConsole) {
  TCommonText t;
  console::Capture cap;
  console::out << ReportHead<char>(t, Severity::Error, 4) << "ラベル" << console::endl;
  EXPECT_EQ(cap.Text(), u8"エラー： 5 行目： ラベル\n");
}

// Only the part after the last slash or backslash is kept, followed by " line=", the number as
// given (negatives included) and a space. SrcPosMsgStrA appends the message after that space.
TEST(LocationTexts, ShowBaseNameAndLine) {
  EXPECT_EQ(SrcPosStrA("editNA", 24), "editNA line=24 ");
  EXPECT_EQ(SrcPosStrA("editNA", -1), "editNA line=-1 ");
  EXPECT_EQ(SrcPosStrA("/home/build/velmora/common/basic_data.cpp", 7), "basic_data.cpp line=7 ");
  EXPECT_EQ(SrcPosStrA("C:\\src\\velmora\\editNA.cpp", 0), "editNA.cpp line=0 ");
  EXPECT_EQ(SrcPosMsgStrA("x/y.cpp", 3, "5F1A"), "y.cpp line=3 5F1A");
  EXPECT_EQ(SrcPosMsgStrA("y.cpp", 3, ""), "y.cpp line=3 ");
  // __FILE__ may hold a full path, but only the base name is expected.
  EXPECT_EQ(SrcPosMsgStrA(__FILE__, 12, ""), "common_text_test.cpp line=12 ");
  // A null file name or message is treated as empty text.
  EXPECT_EQ(SrcPosMsgStrA(nullptr, 1, nullptr), " line=1 ");
}

// The stub forms take the same arguments as the real ones but return empty text, so a call site
// can use them to print nothing.
TEST(LocationTexts, StubsGiveNothing) {
  SrcPosStub("a.cpp", 10);
  EXPECT_EQ(StrStubA("text"), "");
  EXPECT_EQ(SrcPosMsgStrStub("a.cpp", 10, "CkAdrConst20NWP", "678EDD036E"), "");
}

}  // namespace
