#include "data/dc_charconst.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "common/basic_data.h"
#include "common/correct_scode.h"
#include "common/globals.h"
#include "platform/codec.h"
#include "platform/console.h"
#include "source/stage_fixture.h"

namespace {

using stage_test::kEnglish;
using stage_test::kJapanese;

// WP: heap buffer; NW: inline buffer.
enum class Member { WP, NW };
const Member kMembers[] = {Member::WP, Member::NW};
const char* NameOf(Member m) { return m == Member::WP ? "WP" : "NW"; }

class DcCharConst : public stage_test::StageFixture {
 protected:
  // Lines 0 to 2 of the store; line 2 holds the text in the member's buffer.
  static void Load(Member m, const std::wstring& text) {
    pBasicData->vecSrcW.resize(3);
    SrcDataW& line = Line();
    line.OpStr = L"DC";
    if (m == Member::WP) {
      ASSERT_TRUE(line.OprndComChHP.Allocate(text.size() + 25));
      text.copy(line.OprndComChHP.Get(), text.size());
      line.OprndComChHP.Get()[text.size()] = L'\0';
    } else {
      ASSERT_LT(text.size(), std::size(line.OprndComChWH));
      text.copy(line.OprndComChWH, text.size());
      line.OprndComChWH[text.size()] = L'\0';
    }
  }

  static SrcDataW& Line() { return LineW(2); }
  static std::wstring Buffer(Member m) {
    return m == Member::WP ? std::wstring(Line().OprndComChHP.Get()) : std::wstring(Line().OprndComChWH);
  }
  static int Run(Member m, int line = 2) {
    return m == Member::WP ? OprndAtDCtoChH_NWPCS(*pCorrectScode, line) : OprndAtDCtoChH_NWCS(*pCorrectScode, line);
  }
};

// What one member leaves: the buffer, the result, the errors counted.
struct Outcome {
  const wchar_t* text;
  int result;
  int errors;
};

struct RewriteCase {
  const wchar_t* in;
  Outcome wp;
  Outcome nw;  // text null: as WP
};

TEST_F(DcCharConst, RewritesTheOperandText) {
  const RewriteCase cases[] = {
      {L"'ABC'", {L"'ABC'", 0, 0}, {}},
      {L"'IT''S'", {L"'IT''S'", 0, 0}, {}},
      {L"''''", {L"''''", 0, 0}, {}},  // one apostrophe
      {L"'A  B'", {L"'A  B'", 0, 0}, {}},
      {L"'A , B' , 3", {L"'A , B',3", 0, 0}, {}},
      {L"1 , 2", {L"1,2", 0, 0}, {}},
      {L"1,  2", {L"1,2", 0, 0}, {}},
      {L"\t1\t,\t\t2 ", {L" 1,2 ", 0, 0}, {}},
      {L"1 ,, 2", {L"1,,2", 0, 0}, {}},
      {L"X ,\x3000Y", {L"X,\x3000Y", 0, 0}, {}},  // the full-width blank is no blank
      {L"5 ; comment", {L"5 ", 0, 0}, {}},        // the blank before ';' stays
      {L"';'", {L"';'", 0, 0}, {}},
      {L"'a;b' , 'c' ;x 'y", {L"'a;b','c' ", 0, 0}, {}},
      {L"12 , 'A''B' ;comment", {L"12,'A''B' ", 0, 0}, {}},
      {L"10 ; area", {L"10 ", 0, 0}, {}},  // a DS operand
      {L"'A'B", {L"'A'B", 0, 0}, {}},      // what follows a constant is the kind check's business
      {L"", {L"", 0, 0}, {}},
      // unclosed constants: the text stays as prepared
      {L"'ABC", {L"'ABC", 1, 1}, {}},
      {L"'AB''", {L"'AB''", 1, 1}, {}},  // a doubled apostrophe does not close
      {L"'''", {L"'''", 1, 1}, {}},
      {L"1  ,  'A ; B", {L"1 , 'A ; B", 1, 1}, {}},
      // empty constants: WP stops there; NW reports each one and cuts after the first
      {L"''", {L"''", 1, 1}, {L"''", 0, 1}},
      {L"'A','',5", {L"'A',''", 1, 1}, {L"'A',''", 0, 1}},
      {L"1 , '' , 5", {L"1 , ''", 1, 1}, {L"1,''", 0, 1}},
      {L"'A','',''", {L"'A',''", 1, 1}, {L"'A',''", 0, 2}},
      {L"'','AB", {L"''", 1, 1}, {L"'','AB", 1, 2}},
  };
  for (Member m : kMembers) {
    for (const RewriteCase& c : cases) {
      SCOPED_TRACE(testing::Message() << NameOf(m) << " case " << (&c - cases));
      const Outcome& want = (m == Member::NW && c.nw.text != nullptr) ? c.nw : c.wp;
      Reset(kEnglish);
      Load(m, c.in);
      console::Capture cap;
      EXPECT_EQ(Run(m), want.result);
      EXPECT_EQ(Buffer(m), want.text);
      EXPECT_EQ(pCorrectScode->ErrorKazu, want.errors);
      EXPECT_EQ(Collected().size(), m == Member::WP ? static_cast<size_t>(want.errors) : 0u);
      // A second run leaves the text as it is.
      Run(m);
      EXPECT_EQ(Buffer(m), want.text);
    }
  }
}

// The reports quote the operand text as prepared: blank runs collapsed, comment cut, the blanks
// next to commas still there.
const wchar_t kUnclosed[] = L"X  ,  'AB";
const wchar_t kEmpty[] = L"1  ,\t'' ; note";

// WP prints a report and files it with the printed pieces as its text lines.
struct FiledCase {
  int lang;
  const wchar_t* in;
  std::vector<std::wstring> textLines;
  size_t secondLineFrom;  // the text line that begins a second console line; 0: one line
};

TEST_F(DcCharConst, PointerMemberPrintsAndFilesItsReports) {
  const std::wstring jpnHead = L"エラー： 3 行目： ";
  const std::wstring enuHead = L"Error : line 3: ";
  const std::wstring qUnclosed = L" \"X , 'AB\" ";
  const std::wstring qEmpty = L" \"1 , '' \" ";
  const FiledCase cases[] = {
      {kJapanese, kUnclosed,
       {jpnHead, qUnclosed, L": ", L"アポストロフィに着目: アポストロフィ(')は２個続けて('')書く。 （仕様 2.3 (4) 文字定数）"},
       0},
      {kEnglish, kUnclosed,
       {enuHead, qUnclosed, L": The character constant is not correctly closed. ",
        L"Note! Apostrophe.  If you want an apostrophe to appear within a character constant, you must type two "
        L"apostrophes such as ('') in a row. ",
        L"(Spec. 2.3 (4) Character Constant) "},
       0},
      {kJapanese, kEmpty,
       {jpnHead, qEmpty, L": ", L"文字定数の文字数は１個以上必要です。 ０個は不可。 （仕様 2.3 (4) 文字定数）"}, 0},
      {kEnglish, kEmpty,
       {enuHead, qEmpty, L": The size of a character constant must be greater than zero. ",
        L"* It is not allowed to be zero. ",
        L"This instruction allocates a continuous area for the number of characters(> 0) in the character "
        L"string.(Spec. 2.3 (4) Character Constant) "},
       4},
  };
  for (const FiledCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
    Reset(c.lang);
    Load(Member::WP, c.in);
    console::Capture cap;
    EXPECT_EQ(Run(Member::WP), 1);
    std::wstring printed;
    for (size_t i = 0; i < c.textLines.size(); ++i) {
      if (i > 0 && i == c.secondLineFrom) printed += L'\n';
      printed += c.textLines[i];
    }
    EXPECT_EQ(cap.Text(), codec::Utf16ToUtf8Lossy(printed + L"\n"));
    EXPECT_EQ(pCorrectScode->ErrorKazu, 1);
    ExpectOneError(2, c.lang == kJapanese ? L"エラー： " : L"Error: ", L"", c.textLines);
  }
}

struct PrintedCase {
  int lang;
  const wchar_t* in;
  const char* console;  // UTF-8
};

TEST_F(DcCharConst, InlineMemberPrintsItsReports) {
  const PrintedCase cases[] = {
      {kJapanese, kUnclosed,
       u8"エラー： 3 行目：  \"X , 'AB\" : 文字定数が正しく閉じていない。アポストロフィに着目。 "
       u8"アポストロフィ(')は２個続けて('')書く。 仕様 2.3 (4) 文字定数\n"},
      {kEnglish, kUnclosed,
       "Error : line 3:  \"X , 'AB\" : The character constant is not correctly closed. Note! Apostrophe.  If you "
       "want an apostrophe to appear within a character constant, you must type two apostrophes such as ('') in a "
       "row. (Spec. 2.3 (4) Character Constant) \n"},
      {kJapanese, kEmpty,
       u8"エラー： 3 行目：  \"1 , '' \" : 文字定数の文字数は１個以上必要。０個は不可。 仕様 2.3 (4) 文字定数\n"},
      {kEnglish, kEmpty,
       "Error : line 3:  \"1 , '' \" : The length of a literal character constant must be more than zero. It is not "
       "allowed to be zero. (Spec. of CASL2 2.3 (4) Character Constant) \n"},
  };
  for (const PrintedCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
    Reset(c.lang);
    Load(Member::NW, c.in);
    console::Capture cap;
    Run(Member::NW);
    EXPECT_EQ(cap.Text(), c.console);
    EXPECT_EQ(pCorrectScode->ErrorKazu, 1);
    EXPECT_TRUE(Collected().empty());
  }
}

TEST_F(DcCharConst, ErrorsAreCountedOnTheCheckerGiven) {
  auto other = std::make_unique<TCorrectScode>();
  other->ClearCounters();
  for (Member m : kMembers) {
    Reset(kEnglish);
    Load(m, L"''");
    console::Capture cap;
    const int result = m == Member::WP ? OprndAtDCtoChH_NWPCS(*other, 2) : OprndAtDCtoChH_NWCS(*other, 2);
    EXPECT_EQ(result, m == Member::WP ? 1 : 0) << NameOf(m);
    EXPECT_EQ(pCorrectScode->ErrorKazu, 0) << NameOf(m);
  }
  EXPECT_EQ(other->ErrorKazu, 2);
}

TEST_F(DcCharConst, NoBufferOrNoLineIsNothingToDo) {
  pBasicData->vecSrcW.resize(3);  // no heap buffers; empty inline buffers
  console::Capture cap;
  for (Member m : kMembers) {
    for (int line : {2, -1, 3, 1000}) EXPECT_EQ(Run(m, line), 0) << NameOf(m) << " line " << line;
  }
  EXPECT_EQ(Line().OprndComChHP.Get(), nullptr);
  ASSERT_TRUE(Line().OprndComChHP.Allocate(0));  // a buffer of no place at all
  EXPECT_EQ(Run(Member::WP), 0);
  EXPECT_EQ(cap.Text(), "");
  EXPECT_EQ(pCorrectScode->ErrorKazu, 0);
}

// A buffer whose text runs to its last place without an end mark: the check stays inside it and
// ends the text at that place.
TEST_F(DcCharConst, TextWithoutEndMarkStaysInsideItsBuffer) {
  pBasicData->vecSrcW.resize(3);
  SrcDataW& line = Line();
  ASSERT_TRUE(line.OprndComChHP.Allocate(6));
  const std::wstring heapText = L"1 , 2X";
  heapText.copy(line.OprndComChHP.Get(), 6);
  EXPECT_EQ(Run(Member::WP), 0);
  EXPECT_EQ(Buffer(Member::WP), L"1,2");

  std::fill(std::begin(line.OprndComChWH), std::end(line.OprndComChWH), L'A');
  line.OprndComChWH[0] = L'\'';
  console::Capture cap;
  EXPECT_EQ(Run(Member::NW), 1);  // the constant runs to the end: unclosed
  EXPECT_EQ(Buffer(Member::NW).size(), std::size(line.OprndComChWH) - 1);
  EXPECT_EQ(pCorrectScode->ErrorKazu, 1);
}

}  // namespace
