#include "data/word_count_dc.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/basic_data.h"
#include "common/correct_scode.h"
#include "common/globals.h"
#include "platform/console.h"
#include "source/stage_fixture.h"

namespace {

class DcWordCount : public stage_test::StageFixture {
 protected:
  static constexpr int kLine = 2;
  static constexpr int32_t kUnset = 99;

  // Line 2 of both stores is a DC line with these operand records and word_kazu 99.
  static void SetRecords(const std::vector<std::wstring>& texts, const wchar_t* word = L"DC") {
    pBasicData->vecSrcW.resize(3);
    pBasicData->vecSrcA.resize(3);
    SrcDataW& w = LineW(kLine);
    SrcDataA& a = LineA(kLine);
    w.OpStr = word;
    a.OpStr = Cp932(std::wstring(word));
    w.word_kazu = a.word_kazu = kUnset;
    for (const std::wstring& t : texts) {
      w.vecOprndAtDC.emplace_back();
      w.vecOprndAtDC.back().OprndWStr = t;
      a.vecOprndAtDC.emplace_back();
      a.vecOprndAtDC.back().OprndStr = Cp932(t);
    }
  }
};

TEST_F(DcWordCount, OperandsAddTheirWords) {
  struct Case {
    std::vector<std::wstring> texts;
    int32_t wide;    // word_kazu of the wide member (result 0)
    int32_t narrow;  // word_kazu and result of the narrow member
  };
  const Case cases[] = {
      {{L"5", L"#FFFF", L"'ABC'", L"LABEL"}, 6, 6},
      {{L"'It''s'"}, 4, 4},
      {{L"'あい'", L"'A'"}, 3, 3},  // one word per character
      {{L"-3", L"+7"}, 2, 2},
      {{L"+X", L"1"}, 1, 1},  // a sign before no digit adds nothing
      {{L"'"}, 0, 0},         // an unclosed constant takes no word
      {{}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << static_cast<int>(&c - cases));
    Reset(stage_test::kEnglish);
    SetRecords(c.texts);
    console::Capture cap;
    EXPECT_EQ(SetWordKazuAtDC_NWCS(*pCorrectScode, kLine), 0);
    EXPECT_EQ(LineW(kLine).word_kazu, c.wide);
    EXPECT_EQ(SetWordKazuAtDC_NA(*pCorrectScode, kLine), c.narrow);
    EXPECT_EQ(LineA(kLine).word_kazu, c.narrow);
    EXPECT_EQ(cap.Text(), "");
  }
}

// The wide member stops at an operand that holds no constant and says so, in English whatever the
// language, counting nothing; the narrow member counts such an operand as 0 words, silently.
TEST_F(DcWordCount, OperandsWithoutConstant) {
  struct Case {
    std::vector<std::wstring> texts;
    int wideResult;
    int32_t wide;  // word_kazu; kUnset where it is not written
    const char* wideConsole;
    int32_t narrow;
  };
  const Case cases[] = {
      {{L"5", L"", L"7"}, 0, 1, "Error : line 3: \"\": The 2nd operand at DC is empty in description.\n", 2},
      {{L"#"}, 0, 0, "Error : line 3: \"#\": The 1st operand at DC is empty in description.\n", 1},
      {{L"1", L"2", L"3", L"-", L"5"}, 0, 3, "Error : line 3: \"-\": The 4th operand at DC is empty in description.\n", 4},
      {{L"1", L"abc"}, 1, kUnset, "Error : line 3: \"abc\": Unknown error of else. \n", 1},
      {{L"@", L"1"}, 1, kUnset, "Error : line 3: \"@\": Unknown error of else. \n", 1},
  };
  for (int lang : {stage_test::kJapanese, stage_test::kEnglish}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "lang " << lang << " case " << static_cast<int>(&c - cases));
      Reset(lang);
      SetRecords(c.texts);
      console::Capture cap;
      EXPECT_EQ(SetWordKazuAtDC_NWCS(*pCorrectScode, kLine), c.wideResult);
      EXPECT_EQ(LineW(kLine).word_kazu, c.wide);
      EXPECT_EQ(cap.Text(), c.wideConsole);
      EXPECT_EQ(SetWordKazuAtDC_NA(*pCorrectScode, kLine), c.narrow);
      EXPECT_EQ(LineA(kLine).word_kazu, c.narrow);
      EXPECT_EQ(cap.Text(), c.wideConsole);  // nothing more
      EXPECT_EQ(ErrorSum() + pCorrectScode->WarningKazu, 0);
      EXPECT_TRUE(Collected().empty());
    }
  }
}

TEST_F(DcWordCount, OnlyDcLines) {
  for (const wchar_t* word : {L"DS", L"dc", L"DC "}) {
    Reset(stage_test::kEnglish);
    SetRecords({L"5"}, word);
    EXPECT_EQ(SetWordKazuAtDC_NWCS(*pCorrectScode, kLine), -1);
    EXPECT_EQ(SetWordKazuAtDC_NA(*pCorrectScode, kLine), -1);
    EXPECT_EQ(LineW(kLine).word_kazu, kUnset);
    EXPECT_EQ(LineA(kLine).word_kazu, kUnset);
  }
  EXPECT_EQ(SetWordKazuAtDC_NWCS(*pCorrectScode, 3), -1);
  EXPECT_EQ(SetWordKazuAtDC_NA(*pCorrectScode, -1), -1);
}

}  // namespace
