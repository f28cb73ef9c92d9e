/*
 * Tests the DS word-count and memory-reservation stages in all four pipelines. Each test loads a
 * small program through the stages before the encoders, then calls one pipeline's word-count or
 * reservation member directly. It checks the line's word_kazu, its vecWord entries, the console
 * text and the error counts. CountWords and Reserve pick the member for the pipeline. Load must
 * follow Reset, and it clears the message lists so that only what the DS stages file is examined.
 */
#include "data/ds_reserve.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "common/basic_data.h"
#include "common/correct_scode.h"
#include "common/globals.h"
#include "common/msg_list.h"
#include "platform/console.h"
#include "source/stage_fixture.h"

namespace {

using stage_test::Pipe;

// Every test walks these four pipelines; NameOf gives the label that SCOPED_TRACE prints.
const Pipe kPipes[] = {Pipe::WP, Pipe::NW, Pipe::AP, Pipe::NA};
const char* NameOf(Pipe p) {
  return p == Pipe::WP ? "WP" : p == Pipe::NW ? "NW" : p == Pipe::AP ? "AP" : "NA";
}

// Counts the words of one DS line in pipeline p and returns the stage's result; in the cases below
// that is 0, -1 (over 65535) or -2 (over 65035).
int CountWords(Pipe p, int line) {
  TCorrectScode& cs = *pCorrectScode;
  if (p == Pipe::WP) return SetWordKazuAtDS_NWPCS(cs, line);
  if (p == Pipe::NW) return SetWordKazuAtDS_NWCS(cs, line);
  if (p == Pipe::AP) return SetWordKazuAtDS_APCS(cs, line);
  return SetWordKazuAtDS_NACS(cs, line);
}

// k is the program index: Reserve(pipe, 1) reserves the second START..END block. The WP and AP
// members take no TCorrectScode.
int Reserve(Pipe p, int k) {
  if (p == Pipe::WP) return SetMryInAtDS_NWPCS(k);
  if (p == Pipe::NW) return SetMryInAtDS_NWCS(*pCorrectScode, k);
  if (p == Pipe::AP) return SetMryInAtDS_APCS(k);
  return SetMryInAtDS_NACS(*pCorrectScode, k);
}

class DsWords : public stage_test::StageFixture {
 protected:
  // The program's lines through the stages before the encoders.
  static void Load(Pipe pipe, const std::wstring& src) {
    // Swallows the console of the earlier stages so that the test's own capture holds only the DS
    // output.
    console::Capture quiet;
    EXPECT_EQ(Prepare(src, stage_test::kRowExtract, pipe), 0);
    pMsgList->ClearMsgLists();  // only what the DS stages file is looked at
  }
  static const std::vector<TWordItem>& Words(Pipe pipe, size_t i) {
    return stage_test::IsNarrow(pipe) ? LineA(i).vecWord : LineW(i).vecWord;
  }
  static int32_t WordKazu(Pipe pipe, size_t i) {
    return stage_test::IsNarrow(pipe) ? LineA(i).word_kazu : LineW(i).word_kazu;
  }
  // A reserved word must be zero, tagged "DS", and carry no address or line; an empty vector
  // passes.
  static bool AllZeroDs(const std::vector<TWordItem>& words) {
    for (const TWordItem& w : words) {
      if (w.Word != 0 || w.Tag != "DS" || w.AbsAdr != 0 || w.RelAdr != 0 || w.Line != 0) return false;
    }
    return true;
  }
};

const char kOver16Bit[] =
    "Error : line 3: More than 65535 words cannot be reserved, because the come2 is a 16-bit machine. \n";
const char kOverStack[] =
    "Error : line 3: More than 65035 words cannot be reserved, because 500 words has been prereserved for Stack "
    "Area in comet2. \n";

// The count is read with 32-bit saturation and checked on that value, so no count out of range
// slips under the limits; a count of 0 or less makes no word.
TEST_F(DsWords, WordCountAndLimits) {
  struct Case {
    const wchar_t* operand;
    int result;
    int32_t wordKazu;
    size_t words;
    // A null console stands for the leftover report built in the loop, whose buf is the expected
    // wordKazu.
    const char* console;  // null: the internal report of characters after the number, buf=wordKazu
  };
  // Worked limits: 65036 is above 65035 and gives -2 with the stack text, while 65536 is above
  // 65535 and gives -1. 2147483648 saturates to 2147483647, and -4294967296 saturates to
  // INT32_MIN, making no words and no error. 12X reads 12 and reports the leftover, yet still
  // makes 12 words.
  const Case cases[] = {
      {L"0", 0, 0, 0, ""},
      {L"10", 0, 10, 10, ""},
      {L"+5", 0, 5, 5, ""},
      {L"65035", 0, 65035, 65035, ""},
      {L"65036", -2, 65036, 0, kOverStack},
      {L"65535", -2, 65535, 0, kOverStack},
      {L"65536", -1, 65536, 0, kOver16Bit},
      {L"2147483648", -1, 2147483647, 0, kOver16Bit},
      {L"4294967296", -1, 2147483647, 0, kOver16Bit},
      {L"4294967306", -1, 2147483647, 0, kOver16Bit},
      {L"-1", 0, -1, 0, ""},
      {L"-4294967296", 0, INT32_MIN, 0, ""},
      {L"12X", 0, 12, 12, nullptr},
  };
  for (Pipe pipe : kPipes) {
    for (int lang : {stage_test::kJapanese, stage_test::kEnglish}) {
      for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << NameOf(pipe) << " lang " << lang << " " << Utf8(Cp932(c.operand)));
        Reset(lang);
        Load(pipe, L"P START\n RET\nA DS " + std::wstring(c.operand) + L"\n END\n");
        console::Capture cap;
        EXPECT_EQ(CountWords(pipe, 2), c.result);
        EXPECT_EQ(WordKazu(pipe, 2), c.wordKazu);
        EXPECT_EQ(Words(pipe, 2).size(), c.words);
        EXPECT_TRUE(AllZeroDs(Words(pipe, 2)));
        // Narrow pipelines name strtol and wide ones wcstol; buf is the value that was read.
        const std::string leftover = std::string("Prg. Error: Fail to ") +
                                     (stage_test::IsNarrow(pipe) ? "strtol" : "wcstol") + "(); buf=" +
                                     std::to_string(c.wordKazu) + "\n";
        EXPECT_EQ(cap.Text(), c.console != nullptr ? c.console : leftover);
        // One error is filed exactly when the count is refused.
        EXPECT_EQ(pCorrectScode->ErrorKazu, c.result < 0 ? 1 : 0);
        EXPECT_TRUE(Collected().empty());
      }
    }
  }
}

// Each run of the reservation makes every DS line's words anew: the counts stay those of the
// operands however often it runs.
TEST_F(DsWords, ReservationOfAProgram) {
  for (Pipe pipe : kPipes) {
    SCOPED_TRACE(NameOf(pipe));
    Reset(stage_test::kEnglish);
    Load(pipe, L"P START\n RET\nA DS 3\nB DS 0\nC DS 2\n END\nQ START\n RET\nD DS 4\n END\n");
    console::Capture cap;
    for (int run = 0; run < 2; ++run) {
      EXPECT_EQ(Reserve(pipe, 0), 0);
      const size_t expected[] = {3, 0, 2};
      for (size_t i = 2; i <= 4; ++i) {
        EXPECT_EQ(Words(pipe, i).size(), expected[i - 2]);
        EXPECT_EQ(WordKazu(pipe, i), static_cast<int32_t>(expected[i - 2]));
        EXPECT_TRUE(AllZeroDs(Words(pipe, i)));
      }
    }
    EXPECT_TRUE(Words(pipe, 8).empty());  // program 2 is not reserved yet
    EXPECT_EQ(Reserve(pipe, 1), 0);
    EXPECT_EQ(Words(pipe, 8).size(), 4u);
    EXPECT_EQ(cap.Text(), "");
    if (pipe == Pipe::WP) {
      EXPECT_EQ(LineW(2).OprndStrP[0], L"3");
    }
  }
}

// The stage loops reserve the DS words once a program is clean.
TEST_F(DsWords, StageLoopsReserve) {
  for (Pipe pipe : kPipes) {
    SCOPED_TRACE(NameOf(pipe));
    Reset(stage_test::kEnglish);
    console::Capture quiet;
    // Stops after the DC/DS data row, by which point the loop has already reserved the words.
    EXPECT_EQ(Prepare(L"P START\n RET\nA DS 3\n END\n", stage_test::kRowDcDsData, pipe), 0);
    EXPECT_EQ(Words(pipe, 2).size(), 3u);
  }
}

// A count that cannot be reserved never reaches the reservation through the stage loop; met all
// the same, it makes no word and its internal reports count nothing.
TEST_F(DsWords, ReservationReports) {
  const char* const kNarrow =  // AP and NA
      "Prg. Error: Fail to strtol(); buf=5\nPrg Error: b->vecSrcA[line].word_kazu\n != "
      "b->vecSrcA[line].vecWord.size()\nline=3\nPrg Error: b->vecSrcA[line].word_kazu\n != "
      "b->vecSrcA[line].vecWord.size()\nline=4\n";
  struct Case {
    Pipe pipe;
    const char* console;
  };
  const Case cases[] = {
      {Pipe::AP, kNarrow},
      {Pipe::NA, kNarrow},
      {Pipe::NW,
       "Prg. Error: Fail to strtoL(); buf=5\nPrg Error: b->vecSrcW[line].word_kazu\n != "
       "b->vecSrcW[line].vecWord.size()\nline=3\nPrg Error: b->vecSrcW[line].word_kazu\n != "
       "b->vecSrcW[line].vecWord.size()\nline=4\n"},
      {Pipe::WP,
       "Prg. Error: Fail to strtoL(); buf=5\nPrg Error : b->vecSrcW[line].word_kazu\n != "
       "b->vecSrcW[line].vecWord.size() \nline=3\nPrg Error : b->vecSrcW[line].word_kazu\n != "
       "b->vecSrcW[line].vecWord.size() \nline=4\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(NameOf(c.pipe));
    Reset(stage_test::kJapanese);
    // Load skips the operand checks, so these bad counts reach the reservation.
    Load(c.pipe, L"P START\n RET\nA DS 5X\nB DS 70000\nC DS -1\n END\n");
    console::Capture cap;
    // The reservation still returns 0 and counts no error or warning.
    EXPECT_EQ(Reserve(c.pipe, 0), 0);
    EXPECT_EQ(cap.Text(), c.console);
    EXPECT_EQ(Words(c.pipe, 2).size(), 5u);
    EXPECT_EQ(WordKazu(c.pipe, 3), 70000);
    EXPECT_TRUE(Words(c.pipe, 3).empty());
    EXPECT_TRUE(Words(c.pipe, 4).empty());
    EXPECT_EQ(ErrorSum() + pCorrectScode->WarningKazu, 0);
    // Only WP files these reports in the message list; the other pipelines only print them.
    if (c.pipe != Pipe::WP) {
      EXPECT_TRUE(Collected().empty());
      continue;
    }
    // Three records: the leftover on line index 2, then a mismatch for each of 3 and 4. A mismatch
    // is split across TextLine entries as printed.
    ASSERT_EQ(Collected().size(), 3u);
    auto rec = Collected().begin();
    EXPECT_EQ(rec->KindCode, 100);
    EXPECT_EQ(rec->LineIndex, 2);
    EXPECT_EQ(rec->TextLine[0], L"Prg. Error: Fail to strtoL(); buf=5");
    ++rec;
    EXPECT_EQ(rec->KindCode, 100);
    EXPECT_EQ(rec->LineIndex, 3);
    EXPECT_EQ(rec->TextLine[1], L" != b->vecSrcW[line].vecWord.size() ");
    EXPECT_EQ(rec->TextLine[2], L"line=3");
  }
}

}  // namespace
