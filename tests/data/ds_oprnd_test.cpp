#include "data/ds_oprnd.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "common/basic_data.h"
#include "common/correct_scode.h"
#include "common/globals.h"
#include "common/msg_list.h"
#include "data/ds_reserve.h"
#include "platform/console.h"
#include "source/stage_fixture.h"

namespace {

using stage_test::Pipe;

const Pipe kPipes[] = {Pipe::WP, Pipe::NW, Pipe::AP, Pipe::NA};
const char* NameOf(Pipe p) {
  return p == Pipe::WP ? "WP" : p == Pipe::NW ? "NW" : p == Pipe::AP ? "AP" : "NA";
}

// The DS members of a pipeline, as the encoder dispatch runs them on a DS line.
struct DsMembers {
  int (*check)(TCorrectScode&, int);
  int (*count)(TCorrectScode&, int);
};
DsMembers MembersOf(Pipe p) {
  if (p == Pipe::WP) return {OprndAtDS_NWPCS, SetWordKazuAtDS_NWPCS};
  if (p == Pipe::NW) return {OprndAtDS_NWCS, SetWordKazuAtDS_NWCS};
  if (p == Pipe::AP) return {OprndAtDS_APCS, SetWordKazuAtDS_APCS};
  return {OprndAtDS_NACS, SetWordKazuAtDS_NACS};
}

class DsOprnd : public stage_test::StageFixture {
 protected:
  static constexpr int kDsLine = 2;

  // "A DS <operand>" as line 3 of a program, through the stages before the encoders; then the
  // operand check and the word count of that line. The console of the two (UTF-8).
  static std::string Run(int lang, Pipe pipe, const std::wstring& operand, int* checkResult = nullptr) {
    Reset(lang);
    {
      console::Capture quiet;
      EXPECT_EQ(Prepare(L"P START\n RET\nA DS" + operand + L"\n END\n", stage_test::kRowExtract, pipe), 0);
    }
    pMsgList->ClearMsgLists();  // only what the DS stages file is looked at
    console::Capture cap;
    const DsMembers m = MembersOf(pipe);
    const int r = m.check(*pCorrectScode, kDsLine);
    if (checkResult != nullptr) *checkResult = r;
    m.count(*pCorrectScode, kDsLine);
    return cap.Text();
  }

  // Operand k of the DS line; empty where its buffer is absent.
  static std::wstring Oprnd(Pipe pipe, int k) {
    const bool heap = pipe == Pipe::WP || pipe == Pipe::AP;
    return FieldOf(pipe, kDsLine, [&](auto& line) {
      using Char = std::remove_reference_t<decltype(line.OprndChH[0][0])>;
      static const Char kNone[1] = {};
      const Char* p = heap ? line.OprndChHP[k - 1].Buf.Get() : line.OprndChH[k - 1];
      return p != nullptr ? p : kNone;
    });
  }
  static size_t WordCount(Pipe pipe) {
    return stage_test::IsNarrow(pipe) ? LineA(kDsLine).vecWord.size() : LineW(kDsLine).vecWord.size();
  }
  static int32_t WordKazu(Pipe pipe) {
    return stage_test::IsNarrow(pipe) ? LineA(kDsLine).word_kazu : LineW(kDsLine).word_kazu;
  }
};

const char* const kNonNumeralJpn =
    u8": DS 命令のオペランドに正の十進数以外の文字がある。 DS アセンブラ命令のオペランドは、ゼロまたはゼロ以上の正の"
    u8"十進数で指定する。 CASL2の仕様：２．３　アセンブラ命令（３）\n";
const char* const kNonNumeralEnu =
    ": Non numerical character is detected. An operand of DS must be specified in decimal number. And it must be "
    "positive or zero. It cannot be specified in hexadecimal. Spec. of casl2  2.3 (3) \n";

// A count is digits, one '+' first and before a digit at most; anything else is refused, naming
// the first character refused. The word count that follows adds no word for a count below 1, and
// says when characters follow the number it read.
TEST_F(DsOprnd, LearnerMistakes) {
  struct Case {
    const wchar_t* operand;
    const char* ch;      // the character named
    const char* number;  // as quoted
    int leftover;        // the count read when characters follow it; -1 when none follow
    size_t words;
  };
  const Case cases[] = {
      {L" -1", "-", "-1", -1, 0},   {L" 1+2", "+", "1+2", 1, 1}, {L" +", "+", "+", 0, 0},
      {L" ++5", "+", "++5", 0, 0},  {L" #0010", "#", "#0010", 0, 0}, {L" 1A", "A", "1A", 1, 1},
      {L" 5+", "+", "5+", 5, 5},    {L" 1２", u8"２", u8"1２", 1, 1},
  };
  for (Pipe pipe : kPipes) {
    for (int lang : {stage_test::kJapanese, stage_test::kEnglish}) {
      for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << NameOf(pipe) << " lang " << lang << " case " << static_cast<int>(&c - cases));
        int result = 0;
        const std::string console = Run(lang, pipe, c.operand, &result);
        const std::string quoted = std::string(" \"") + c.number + "\" ";
        std::string expected = lang == stage_test::kJapanese
                                   ? u8"エラー： 3 行目： : " + std::string(c.ch) + ": " + quoted + kNonNumeralJpn
                                   : "Error : line 3: " + std::string(c.ch) + ": " + quoted + kNonNumeralEnu;
        if (c.leftover >= 0) {
          expected += std::string("Prg. Error: Fail to ") + (stage_test::IsNarrow(pipe) ? "strtol" : "wcstol") +
                      "(); buf=" + std::to_string(c.leftover) + "\n";
        }
        EXPECT_EQ(console, expected);
        EXPECT_EQ(result, -1);
        EXPECT_EQ(pCorrectScode->ErrorKazu, 1);
        EXPECT_EQ(WordCount(pipe), c.words);
        EXPECT_TRUE(Collected().empty());
      }
    }
  }
}

TEST_F(DsOprnd, MissingOperand) {
  const char* const expected[] = {
      u8"エラー： 3 行目： DS 命令 の 右に オペランド（10 進定数）の記述がない。 \n",
      "Error : line 3: The operand is empty. A constant in decimal number is expected at the right side of DS "
      "assembler instruction. \n"};
  for (Pipe pipe : kPipes) {
    for (int lang : {stage_test::kJapanese, stage_test::kEnglish}) {
      SCOPED_TRACE(testing::Message() << NameOf(pipe) << " lang " << lang);
      int result = 0;
      EXPECT_EQ(Run(lang, pipe, L"", &result), expected[lang]);
      EXPECT_EQ(result, -1);
      EXPECT_EQ(WordCount(pipe), 0u);
      // The result is minus the errors of the whole cycle so far.
      pCorrectScode->ErrorKazu = 4;
      console::Capture quiet;
      EXPECT_EQ(MembersOf(pipe).check(*pCorrectScode, kDsLine), -5);
    }
  }
}

TEST_F(DsOprnd, CountsThroughTheStages) {
  struct Case {
    const wchar_t* operand;
    const wchar_t* oprnd1;
    const wchar_t* oprnd2;
    int32_t words;
  };
  const Case cases[] = {
      {L" 0", L"0", L"", 0},
      {L" 10", L"10", L"", 10},
      {L" +5", L"+5", L"", 5},
      {L" 10 reserve", L"10", L"reserve", 10},
  };
  for (Pipe pipe : kPipes) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << NameOf(pipe) << " case " << static_cast<int>(&c - cases));
      int result = -9;
      EXPECT_EQ(Run(stage_test::kEnglish, pipe, c.operand, &result), "");
      EXPECT_EQ(result, 0);
      EXPECT_EQ(ErrorSum() + pCorrectScode->WarningKazu, 0);
      EXPECT_EQ(Oprnd(pipe, 1), c.oprnd1);
      EXPECT_EQ(Oprnd(pipe, 2), c.oprnd2);
      EXPECT_EQ(WordKazu(pipe), c.words);
      EXPECT_EQ(WordCount(pipe), static_cast<size_t>(c.words));
    }
  }
}

// Operand 1 of a DS line, set by hand: a heap buffer just large enough, or the inline field.
template <class Line>
void SetDsOperand1(Line& line, bool heap, const typename Line::Text& text) {
  line.OpStr = {'D', 'S'};
  typename Line::Char* p = heap ? nullptr : line.OprndChH.Room(0, text.size() + 1);
  if (heap) {
    ASSERT_TRUE(line.OprndChHP[0].Buf.Allocate(text.size() + 1));
    p = line.OprndChHP[0].Buf.Get();
  }
  p[text.copy(p, text.size())] = 0;
}

// A text after a blank in operand 1 becomes operand 2 and the comment; the count stays alone.
TEST_F(DsOprnd, CommentAfterTheCount) {
  struct Case {
    int lang;
    const wchar_t* oprnd1;
    const wchar_t* comment;
    const char* console;
  };
  const Case cases[] = {
      {stage_test::kEnglish, L" 10 reserve ", L"reserve", ""},
      {stage_test::kEnglish, L"3   two  words", L"two  words", ""},
      {stage_test::kJapanese, L"10 ,x", L",x",
       u8"警告： 3 行目： DS 命令のオペランドの場合、数字の右に( ,) は不要。 空白でよい。\n"},
      {stage_test::kEnglish, L"10 ,x", L",x",
       "Warning : line 3: A comma is of no use at the end of the operand of DS assembler instruction. It could be "
       "deleted. \n"},
  };
  for (Pipe pipe : kPipes) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << NameOf(pipe) << " case " << static_cast<int>(&c - cases));
      Reset(c.lang);
      pBasicData->vecSrcW.resize(3);
      pBasicData->vecSrcA.resize(3);
      const bool heap = pipe == Pipe::WP || pipe == Pipe::AP;
      if (stage_test::IsNarrow(pipe)) SetDsOperand1(LineA(kDsLine), heap, Cp932(c.oprnd1));
      else SetDsOperand1(LineW(kDsLine), heap, std::wstring(c.oprnd1));
      console::Capture cap;
      EXPECT_EQ(MembersOf(pipe).check(*pCorrectScode, kDsLine), 0);
      EXPECT_EQ(cap.Text(), c.console);
      EXPECT_EQ(pCorrectScode->WarningKazu, c.console[0] == '\0' ? 0 : 1);
      EXPECT_EQ(ErrorSum(), 0);
      const std::wstring trimmed = std::wstring(c.oprnd1).substr(std::wstring(c.oprnd1).find_first_not_of(L' '));
      const std::wstring number = trimmed.substr(0, trimmed.find(L' '));
      EXPECT_EQ(Oprnd(pipe, 1), number);
      EXPECT_EQ(Oprnd(pipe, 2), c.comment);
      EXPECT_EQ(FieldOf(pipe, kDsLine, [](auto& line) { return line.CommentStr.c_str(); }), c.comment);
      EXPECT_EQ(FieldOf(pipe, kDsLine, [&](auto& line) { return (heap ? line.OprndStrP : line.OprndStr)[0].c_str(); }),
                number);
      EXPECT_EQ(FieldOf(pipe, kDsLine, [&](auto& line) { return (heap ? line.OprndStrP : line.OprndStr)[1].c_str(); }),
                c.comment);
    }
  }
}

// An inline field takes fewer than 225 characters; a longer text leaves it empty, and says so.
TEST_F(DsOprnd, InlineFieldTakesNoOverlongText) {
  for (Pipe pipe : {Pipe::NW, Pipe::NA}) {
    for (size_t length : {224u, 225u}) {
      SCOPED_TRACE(testing::Message() << NameOf(pipe) << " " << length);
      Reset(stage_test::kEnglish);
      pBasicData->vecSrcW.resize(3);
      pBasicData->vecSrcA.resize(3);
      const std::wstring comment(length, L'c');
      if (pipe == Pipe::NA) SetDsOperand1(LineA(kDsLine), false, Cp932(L"1 " + comment));
      else SetDsOperand1(LineW(kDsLine), false, L"1 " + comment);
      console::Capture cap;
      EXPECT_EQ(MembersOf(pipe).check(*pCorrectScode, kDsLine), 0);
      EXPECT_EQ(cap.Text(), length < 225 ? "" : "Error: wcscpy_s() in WCsCpy().  \n");
      EXPECT_EQ(Oprnd(pipe, 2), length < 225 ? comment : L"");
      EXPECT_EQ(Oprnd(pipe, 1), L"1");
    }
  }
}

// The new operand buffers of the pointer pipelines hold their whole texts and end marks, however
// small the buffers they replace.
TEST_F(DsOprnd, ReplacedBuffersHoldTheirTexts) {
  const std::wstring comment(300, L'c');
  for (Pipe pipe : {Pipe::WP, Pipe::AP}) {
    SCOPED_TRACE(NameOf(pipe));
    Reset(stage_test::kEnglish);
    pBasicData->vecSrcW.resize(3);
    pBasicData->vecSrcA.resize(3);
    if (pipe == Pipe::WP) SetDsOperand1(LineW(kDsLine), true, L"65035 " + comment);
    else SetDsOperand1(LineA(kDsLine), true, Cp932(L"65035 " + comment));
    EXPECT_EQ(MembersOf(pipe).check(*pCorrectScode, kDsLine), 0);
    EXPECT_EQ(Oprnd(pipe, 1), L"65035");
    EXPECT_EQ(Oprnd(pipe, 2), comment);
    auto bufSize = [&](int k) {
      return pipe == Pipe::WP ? LineW(kDsLine).OprndChHP[k].Buf.Size() : LineA(kDsLine).OprndChHP[k].Buf.Size();
    };
    EXPECT_GT(bufSize(0), 5u);
    EXPECT_GT(bufSize(1), comment.size());
  }
}

TEST_F(DsOprnd, OnlyDsLines) {
  for (Pipe pipe : kPipes) {
    SCOPED_TRACE(NameOf(pipe));
    Reset(stage_test::kJapanese);
    {
      console::Capture quiet;
      Prepare(L"P START\n LD GR1,A\nA DS 1\n END\n", stage_test::kRowExtract, pipe);
    }
    console::Capture cap;
    EXPECT_EQ(MembersOf(pipe).check(*pCorrectScode, 1), -1);
    EXPECT_EQ(MembersOf(pipe).count(*pCorrectScode, 1), 0);
    EXPECT_EQ(cap.Text(), "Prg. Error: LD should have been DS.\nPrg. Error: ");
    EXPECT_EQ(MembersOf(pipe).check(*pCorrectScode, 9), -1);
    EXPECT_EQ(ErrorSum(), 0);
  }
}

}  // namespace
