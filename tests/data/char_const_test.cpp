/*
 * Tests the character-constant routines: the walk that finds where a constant opened by an
 * apostrophe ends, the check of what follows it, the reports each prints and files, and the word
 * count. Run chains the walk and the closure check in either the narrow or the wide form. Each
 * case resets the fixture and captures the console, then compares positions, closure kind, error
 * count, printed text and collected reports.
 */
#include "data/char_const.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/correct_scode.h"
#include "common/globals.h"
#include "common/msg_list.h"
#include "platform/console.h"
#include "source/stage_fixture.h"

namespace {

using stage_test::kEnglish;
using stage_test::kJapanese;

class CharConst : public stage_test::StageFixture {
 protected:
  // Extent from the opening apostrophe at `open`, then closure where it stopped, in the narrow or
  // the wide form; the text is ASCII.
  struct Walk {
    int extentPos;
    int closure;
    int closurePos;
  };
  // The walk moves extentPos from the opening apostrophe to the closing one. The closure check
  // then starts from a copy of that position and may move further, past blanks.
  static Walk Run(const std::string& text, int open, bool wide) {
    Walk w{open, 0, 0};
    // Widening char by char gives the same characters only because the text is ASCII, so both
    // forms walk identical input.
    const std::wstring wtext(text.begin(), text.end());
    if (wide) DetStrConstGL10CS(*pCorrectScode, w.extentPos, wtext.c_str());
    else DetStrConstGL10CS(*pCorrectScode, w.extentPos, text.c_str());
    // Starting closurePos at the extent lets a case show both stops. For example, "'ABC'  ,X" ends
    // the constant at 4 and the blanks at the comma, 7.
    w.closurePos = w.extentPos;
    w.closure = wide ? IsStrConstClosedGL10(*pCorrectScode, 4, w.closurePos, wtext.c_str())
                     : IsStrConstClosedGL10CS(*pCorrectScode, 4, w.closurePos, text.c_str());
    return w;
  }
};

TEST_F(CharConst, ExtentAndClosure) {
  struct Case {
    const char* text;
    int open;
    Walk walk;
  };
  // Positions count from 0. In "'ABC '' 123'" the doubled apostrophe at 5 and 6 is stepped over,
  // and the walk stops at the final apostrophe, 11, which ends the text.
  const Case cases[] = {
      {"'ABC '' 123'", 0, {11, char_const::kEndsText, 11}},
      {"GR1,'ABC',GR2", 4, {8, char_const::kComma, 8}},
      {"'ABC';X", 0, {4, char_const::kSemicolon, 4}},
      {"'ABC'  ,X", 0, {4, char_const::kBlanksComma, 7}},
      {"'ABC' \t;X", 0, {4, char_const::kBlanksSemicolon, 7}},
      {"'ABC'  ", 0, {4, char_const::kBlanksEnd, 7}},
      {"''", 0, {1, char_const::kEndsText, 1}},
      {"''''", 0, {3, char_const::kEndsText, 3}},  // one apostrophe inside
      {"'ABC'X", 0, {4, char_const::kNotClosed, 5}},
      {"'ABC'  X", 0, {4, char_const::kNotClosed, 7}},
      {"'ABC", 0, {4, char_const::kNotClosed, 4}},
      {"'AB''", 0, {5, char_const::kNotClosed, 5}},  // a doubled apostrophe does not close
  };
  // One table serves both forms, so they must agree on every position and closure kind.
  for (bool wide : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << (wide ? "wide " : "narrow ") << c.text);
      // Resetting per case starts the error count and the collected reports from empty.
      Reset(kEnglish);
      console::Capture cap;
      const Walk w = Run(c.text, c.open, wide);
      EXPECT_EQ(w.extentPos, c.walk.extentPos);
      EXPECT_EQ(w.closure, c.walk.closure);
      EXPECT_EQ(w.closurePos, c.walk.closurePos);
      // Only kNotClosed is a fault. It counts one error and prints something, and only the wide
      // form files a report.
      const bool fault = c.walk.closure == char_const::kNotClosed;
      EXPECT_EQ(pCorrectScode->ErrorKazu, fault ? 1 : 0);
      EXPECT_EQ(cap.Text().empty(), !fault);
      EXPECT_EQ(Collected().size(), fault && wide ? 1u : 0u);
    }
  }
}

TEST_F(CharConst, NotClosedInBothLanguages) {
  struct Case {
    int lang;
    bool wide;
    const char* console;
  };
  const Case cases[] = {
      {kEnglish, false,
       "Error : line 5:  \"'AB'X\" : A character constant is not correctly closed. The both ends of the constant "
       "must be enclosed by a pair of apostrophes.\n"
       "Good Example 1.:  'ABC' \n"
       "Good Example 2.:  'ABC '' 123'\n"
       "Note: An apostrophye (') must be written twice consecutively in a character constant. Spec. of CASL2: 2.3 "
       "(4)\n"},
      {kJapanese, false,
       u8"エラー： 5 行目：  \"'AB'X\" : 文字定数が正しく閉じていない。 文字定数は文字列の両側をアポストロフィで囲む。\n"
       u8"例１． :　'ABC'  （正）\n"
       u8"例２． :  'ABC '' 123'  （正）\n"
       u8"文字定数の中のアポストロフィ（'）は、二個続けて書く。CASL2の仕様：２．３　（４）\n"},
      {kEnglish, true,
       "Error : line 5:  \"'AB'X\" : \n"
       "A character constant is not correctly closed. \n"
       "The both ends of the constant must be enclosed by a pair of apostrophes. \n"
       "Good Example 1.:  'ABC' \n"
       "Good Example 2.:  'ABC '' 123'\n"
       "Note: An apostrophye (') must be written twice consecutively in a character constant. \n"
       "Spec. of CASL2: 2.3 (4)\n"
       "\n"},
      {kJapanese, true,
       u8"エラー： 5 行目： \n"
       u8" \"'AB'X\" : 文字定数が正しく閉じていない。 \n"
       u8"文字定数は文字列の両側をアポストロフィで囲む。\n"
       u8"例１． :　'ABC'  （正）\n"
       u8"例２． :  'ABC '' 123'  （正）\n"
       u8"文字定数の中のアポストロフィ（'）は、二個続けて書く。\n"
       u8"CASL2の仕様：２．３　（４）\n"
       u8"\n"},
  };
  for (const Case& c : cases) {
    // The case index is the element's distance from the array start.
    SCOPED_TRACE(testing::Message() << "case " << static_cast<int>(&c - cases));
    Reset(c.lang);
    console::Capture cap;
    EXPECT_EQ(Run("'AB'X", 0, c.wide).closure, char_const::kNotClosed);
    EXPECT_EQ(cap.Text(), c.console);
    // The narrow form files nothing, so only wide cases check the filed report.
    if (!c.wide) continue;
    // Filed whole: the eight console lines, the head and the empty last one included.
    std::vector<std::wstring> lines;
    const std::wstring text = Utf16(c.console);
    // Splitting on each newline drops anything after the last one. The console text's closing
    // "\n\n" therefore yields an empty eighth line.
    for (size_t from = 0, lf; (lf = text.find(L'\n', from)) != std::wstring::npos; from = lf + 1)
      lines.push_back(text.substr(from, lf - from));
    ASSERT_EQ(lines.size(), 8u);
    // The filed head reads "Error: " without the blank the console puts before the colon.
    ExpectOneError(4, c.lang == kJapanese ? L"エラー： " : L"Error: ", L" \"'AB'X\" ", lines);
  }
}

// Internal faults: reported in Japanese on the wide console whatever the language, filed with the
// empty severity word, never counted.
TEST_F(CharConst, InternalReports) {
  Reset(kEnglish);
  console::Capture cap;
  // Position 1 holds 'X', not an apostrophe, so the walk reports an internal fault and still goes
  // on.
  int pos = 1;
  DetStrConstGL10CS(*pCorrectScode, pos, L"XAB'C");
  EXPECT_EQ(pos, 3);  // walked as if inside
  EXPECT_EQ(cap.Text(), u8"Prg Error: 文字列定数開始位置0x27の引き渡しではない。A で引き渡された。\n");
  ASSERT_EQ(Collected().size(), 1u);
  EXPECT_EQ(Collected().back().KindCode, kKindInternal);
  EXPECT_EQ(Collected().back().SevWord, L"");
  EXPECT_EQ(Collected().back().TextLine[0], L"Prg Error: 文字列定数開始位置0x27の引き渡しではない。");
  EXPECT_EQ(Collected().back().TextLine[1], L"0x27 以外の文字で引き渡された。 ");

  cap.Clear();
  pos = 9;  // past the end: stays at the end
  DetStrConstGL10CS(*pCorrectScode, pos, "AB");
  EXPECT_EQ(pos, 2);
  EXPECT_EQ(cap.Text(), u8"Prg Error: 文字列定数：開始位置0x27の引き渡しではない。0x27 以外で引き渡された。\n");

  cap.Clear();
  EXPECT_EQ(CountWordKazuAtCharConst_NAWCS(L"ABC'"), 2);  // counted all the same
  EXPECT_EQ(cap.Text(), u8"Prg. Error: 文字列定数の先頭文字がアポストロフィ（’）で受け取ることになっている。　"
                        u8"別文字で受け渡されている。　その文字は（A）であった。\n");

  // A null text: each form counts its own calls.
  cap.Clear();
  const char* none = nullptr;
  pos = 2;
  // A call on a real text ends at the closing apostrophe without printing, before the null calls
  // are looked at.
  EXPECT_EQ(IsStrConstClosedGL10CS(*pCorrectScode, 0, pos, "'A'"), char_const::kEndsText);
  pos = 0;
  EXPECT_EQ(IsStrConstClosedGL10CS(*pCorrectScode, 0, pos, none), char_const::kNullText);
  const std::string text = cap.Text();
  const std::string head = "Prg. Error: NULL==chH, []\nnr=";
  ASSERT_EQ(text.compare(0, head.size(), head), 0) << text;
  // The number after "nr=" is this form's call count. The next null call must print exactly one
  // more.
  const int calls = std::stoi(text.substr(head.size()));
  cap.Clear();
  EXPECT_EQ(IsStrConstClosedGL10CS(*pCorrectScode, 0, pos, none), char_const::kNullText);
  EXPECT_EQ(cap.Text(), head + std::to_string(calls + 1) + "\n");
  EXPECT_EQ(pos, 0);
  // Internal reports leave the position untouched and add nothing to the error count.
  EXPECT_EQ(pCorrectScode->ErrorKazu, 0);
}

TEST_F(CharConst, WordCount) {
  struct Case {
    const char* utf8;
    int words;
  };
  // Counts are characters between the apostrophes, with a doubled apostrophe counting as one.
  // "'ア''ｱ'" gives 3, an unclosed "'" gives -1, and "''" gives 0.
  const Case cases[] = {
      {"'ABC'", 3}, {"'It''s'", 4}, {"''", 0}, {"''''", 1}, {"'", -1}, {u8"'あい'", 2}, {u8"'ア''ｱ'", 3},
  };
  console::Capture cap;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.utf8);
    // The narrow form gets CP932 bytes, so a double-byte character counts once, as in the UTF-16
    // form.
    EXPECT_EQ(CountWordKazuAtCharConstNA(Cp932(std::string(c.utf8))), c.words);  // CP932 bytes
    EXPECT_EQ(CountWordKazuAtCharConst_NAWCS(Utf16(c.utf8)), c.words);
  }
  // No case, the unclosed one included, prints anything.
  EXPECT_EQ(cap.Text(), "");
}

}  // namespace
