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
#include "data/dc_test_lines.h"

namespace {

using dc_test::Member;
using dc_test::NameOf;
using stage_test::kEnglish;
using stage_test::kJapanese;

const dc_test::Members kCheck = {OprndAtDCtoChH_NWPCS, OprndAtDCtoChH_NWCS, OprndAtDCtoChH_NACS, OprndAtDCtoChH_APCS};

class DcCharConst : public dc_test::DcLineFixture {
 protected:
  static void Load(Member m, const std::wstring& text) { LoadDc(m, text); }
  static SrcDataW& Line() { return LineW(kLine); }
  static int Run(Member m, int line = kLine) { return kCheck.Of(m)(*pCorrectScode, line); }
};

// What one member leaves: the buffer, the result, the errors counted.
struct Outcome {
  const wchar_t* text;
  int result;
  int errors;
};

// The pointer members (WP, AP) stop at an empty constant; the inline ones (NW, NA) go on.
struct RewriteCase {
  const wchar_t* in;
  Outcome pointer;
  Outcome inlineField;  // text null: as the pointer members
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
  for (Member m : dc_test::kRecordMembers) {
    for (const RewriteCase& c : cases) {
      SCOPED_TRACE(testing::Message() << NameOf(m) << " case " << (&c - cases));
      const bool inlineField = !dc_test::IsHeap(m);
      const Outcome& want = (inlineField && c.inlineField.text != nullptr) ? c.inlineField : c.pointer;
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

// The other members print one line per report and file nothing.
using PrintedCase = dc_test::ReportCase;

TEST_F(DcCharConst, OtherMembersPrintTheirReports) {
  const char* const kNotClosedJpn =
      u8"エラー： 3 行目：  \"X , 'AB\" : 文字定数が正しく閉じていない。アポストロフィに着目。 "
      u8"アポストロフィ(')は２個続けて('')書く。 仕様 2.3 (4) 文字定数\n";
  const char* const kNotClosedEnu =
      "Error : line 3:  \"X , 'AB\" : The character constant is not correctly closed. Note! Apostrophe.  If you "
      "want an apostrophe to appear within a character constant, you must type two apostrophes such as ('') in a "
      "row. (Spec. 2.3 (4) Character Constant) \n";
  const char* const kEmptyInlineJpn =
      u8"エラー： 3 行目：  \"1 , '' \" : 文字定数の文字数は１個以上必要。０個は不可。 仕様 2.3 (4) 文字定数\n";
  const PrintedCase cases[] = {
      {Member::NW, kJapanese, kUnclosed, kNotClosedJpn},
      {Member::NA, kJapanese, kUnclosed, kNotClosedJpn},
      {Member::AP, kJapanese, kUnclosed, kNotClosedJpn},
      {Member::NW, kEnglish, kUnclosed, kNotClosedEnu},
      {Member::NA, kEnglish, kUnclosed, kNotClosedEnu},
      {Member::AP, kEnglish, kUnclosed, kNotClosedEnu},
      {Member::NW, kJapanese, kEmpty, kEmptyInlineJpn},
      {Member::NA, kJapanese, kEmpty, kEmptyInlineJpn},
      {Member::NW, kEnglish, kEmpty,
       "Error : line 3:  \"1 , '' \" : The length of a literal character constant must be more than zero. It is not "
       "allowed to be zero. (Spec. of CASL2 2.3 (4) Character Constant) \n"},
      {Member::NA, kEnglish, kEmpty,
       "Error : line 3:  \"1 , '' \" : The length of a literal character constant must be more than zero. It is not "
       "allowed to be zero. (Spec. 2.3 (4) Character Constant) \n"},
      {Member::AP, kJapanese, kEmpty,
       u8"エラー： 3 行目：  \"1 , '' \" : 文字を1個も含まない文字定数がある。 文字定数の文字数は１個以上必要です。 "
       u8"０個は不可。 （仕様 2.3 (4) 文字定数）\n"},
      {Member::AP, kEnglish, kEmpty,
       "Error : line 3:  \"1 , '' \" : There is an empty character constant. The size of a character constant must "
       "be greater than zero. It is not allowed to be zero. (Spec. 2.3 (4) Character Constant) \n"},
  };
  ExpectReports(cases, [](const PrintedCase& c) { Load(c.member, c.in); },
                [](const PrintedCase& c) {
                  Run(c.member);
                  EXPECT_EQ(pCorrectScode->ErrorKazu, 1);
                  EXPECT_TRUE(Collected().empty());
                });
}

// A CP932 character whose second byte is '@' or '\\' is one character to the check.
TEST_F(DcCharConst, NarrowTextIsWalkedAsCp932) {
  for (Member m : {Member::NA, Member::AP}) {
    Reset(kEnglish);
    Load(m, L"'ソ表' ,\x3000X ; 能");
    console::Capture cap;
    EXPECT_EQ(Run(m), 0) << NameOf(m);
    EXPECT_EQ(Buffer(m), L"'ソ表',\x3000X ") << NameOf(m);
  }
}

TEST_F(DcCharConst, ErrorsAreCountedOnTheCheckerGiven) {
  auto other = std::make_unique<TCorrectScode>();
  other->ClearCounters();
  for (Member m : dc_test::kRecordMembers) {
    Reset(kEnglish);
    Load(m, L"''");
    console::Capture cap;
    EXPECT_EQ(kCheck.Of(m)(*other, kLine), dc_test::IsHeap(m) ? 1 : 0) << NameOf(m);
    EXPECT_EQ(pCorrectScode->ErrorKazu, 0) << NameOf(m);
  }
  EXPECT_EQ(other->ErrorKazu, 4);
}

TEST_F(DcCharConst, NoBufferOrNoLineIsNothingToDo) {
  pBasicData->vecSrcW.resize(3);  // no heap buffers; empty inline buffers
  pBasicData->vecSrcA.resize(3);
  console::Capture cap;
  for (Member m : dc_test::kRecordMembers) {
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

  wchar_t* fixed = line.OprndComChWH.Room(kOprndComChSize);
  std::fill(fixed, fixed + kOprndComChSize, L'A');
  line.OprndComChWH[0] = L'\'';
  console::Capture cap;
  EXPECT_EQ(Run(Member::NW), 1);  // the constant runs to the end: unclosed
  EXPECT_EQ(Buffer(Member::NW).size(), static_cast<size_t>(kOprndComChSize) - 1);
  EXPECT_EQ(pCorrectScode->ErrorKazu, 1);
}

}  // namespace
