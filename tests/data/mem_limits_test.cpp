// The memory-size checks: the sum of the record pipelines' programs against the image area, and a
// char-array program's pools and words against the 3500-word machine.
#include "data/mem_limits.h"

#include <cstring>
#include <string>
#include <vector>

#include "source/stage_fixture.h"

namespace {

using stage_test::kEnglish;
using stage_test::kJapanese;

class MemLimits : public stage_test::StageFixture {
 protected:
  // Only WordKazu is set; the checks sum it over every program of the store.
  template <class Prg>
  static void Programs(std::vector<Prg>& prgs, std::initializer_list<int32_t> sizes) {
    prgs.clear();
    for (int32_t size : sizes) {
      prgs.emplace_back();
      prgs.back().WordKazu = size;
    }
  }
  // Program 0 of the char-array tables: its code lines from 0 with their operation words and word
  // counts, its first DC or DS line right after them.
  static void CodeN(std::initializer_list<std::pair<const char*, int32_t>> lines) {
    // Each pair fills OpcodeChH and word_kazu at the next line index. The data line index is the
    // number of code lines, so data starts right after the code and the end line follows it.
    int i = 0;
    for (const auto& [op, words] : lines) {
      strcpy(pCorrectScode->OpcodeChH[i], op);
      pCorrectScode->word_kazu[i++] = words;
    }
    pCorrectScode->PrgStartLine[0] = 0;
    pCorrectScode->PrgDataLine[0] = i;
    pCorrectScode->PrgEndLine[0] = i + 1;
  }
};

TEST_F(MemLimits, ImageAreaOf65035Words) {
  struct Case {
    std::initializer_list<int32_t> sizes;
    int result;
  };
  // The area is 65536 words less the 500 held for the stack, which is 65035. A sum up to 65035
  // passes, 65036 to 65535 gives -2, and 65536 gives -1. Sizes are summed across programs, so
  // 65000 + 35 fits exactly.
  const Case cases[] = {{{}, 0}, {{65000, 35}, 0}, {{65000, 36}, -2}, {{65535}, -2}, {{65000, 536}, -1}};
  for (const Case& c : cases) {
    Programs(pBasicData->vecPrgW, c.sizes);
    Programs(pBasicData->vecPrgA, c.sizes);
    console::Capture cap;
    EXPECT_EQ(CkMaxMrySizeNW(), c.result);
    EXPECT_EQ(CkMaxMrySizeNA(), c.result);
    // A failing case counts one error from each member, hence 2. ClearCounters keeps those counts
    // out of the next case.
    EXPECT_EQ(pBasicData->ErrorKazu, c.result == 0 ? 0 : 2);
    pBasicData->ClearCounters();
  }
}

TEST_F(MemLimits, ImageAreaReportsAreEnglishAndFiled) {
  const std::string needs = "Error : : Your program needs 65036 words in memory. \n";
  const std::string all = "The comet2 is a 16-bit machine. So it has 65536 words in all. \n";
  const std::string stack =
      "More than 65035 words cannot be reserved, because 500 words has been prereserved for Stack Area in comet2. \n";
  const std::string width = "More than 65535 words cannot be reserved, because the come2 is a 16-bit machine. \n";
  // The reports are English in both languages.
  for (int lang : {kJapanese, kEnglish}) {
    Reset(lang);
    Programs(pBasicData->vecPrgW, {65036});
    Programs(pBasicData->vecPrgA, {65036});
    console::Capture cap;
    CkMaxMrySizeNW();
    CkMaxMrySizeNA();
    EXPECT_EQ(cap.Text(), needs + all + stack + needs + all + stack);
    cap.Clear();
    Programs(pBasicData->vecPrgW, {65536});
    Programs(pBasicData->vecPrgA, {65536});
    CkMaxMrySizeNW();
    CkMaxMrySizeNA();
    const std::string needs2 = "Error : : Your program needs 65536 words in memory. \n";
    // At 65536 the wide member prints the need and the 16-bit limit. The narrow member also prints
    // the 65536-word total between them.
    EXPECT_EQ(cap.Text(), needs2 + width + needs2 + all + width);
    // There is one record for each of the four calls in a round; the first comes from the first
    // call, with its trailing line end removed from each text line.
    ASSERT_EQ(Collected().size(), 4u);
    const TMsgRecW& rec = Collected().front();
    EXPECT_EQ(rec.KindCode, 100);
    EXPECT_EQ(rec.SevWord, L"Error: ");
    EXPECT_EQ(rec.TextLine[0], L"Error : : Your program needs 65036 words in memory. ");
    EXPECT_EQ(rec.TextLine[2], Utf16(stack.substr(0, stack.size() - 1)));
    EXPECT_EQ(rec.TextLine[3], L"");
  }
}

TEST_F(MemLimits, CharArrayPools) {
  CodeN({{"START", 1}, {"LD", 2}, {"RET", 1}});
  // Only the DC/DS pool is over, 3501 against 3500. The result is that pool's size, and the report
  // asks for 1 word less.
  pCorrectScode->max_rl_memory_d = 3501;
  pCorrectScode->max_rl_memory_l = 400;
  console::Capture cap;
  EXPECT_EQ(CkMaxMemory(*pCorrectScode, 0), 3501);
  std::string text = cap.Text();
  EXPECT_EQ(text.rfind("Prg Error: MaxMemoryDCDS < max_rl_memory_d\n"
                       u8"Reduce your reserved DC and DS memory size　by 1. \nmem_limits.cpp line=", 0),
            0u)
      << text;
  EXPECT_EQ(text.back(), ' ');  // the location ends the report without a line end
  cap.Clear();
  pCorrectScode->max_rl_memory_d = 3500;
  pCorrectScode->max_rl_memory_l = 301;
  // With the DC/DS pool at its limit, a literal pool of 301 is 1 over 300 and is returned.
  EXPECT_EQ(CkMaxMemory(*pCorrectScode, 0), 301);
  text = cap.Text();
  EXPECT_EQ(text.rfind("Prg Error: MaxMemoryLiteral < max_rl_memory_l\nReduce Your litereal word size by 1. \n", 0), 0u)
      << text;
  // One error is counted for each failed pool.
  EXPECT_EQ(pCorrectScode->ErrorKazu, 2);
}

TEST_F(MemLimits, CharArrayWholeProgram) {
  // Code of 100 words (IN 12, OUT 12, RPUSH 14, RPOP 7, one- and two-word lines).
  CodeN({{"START", 1}, {"IN", 0}, {"OUT", 0}, {"RPUSH", 0}, {"RPOP", 0}, {"LD", 2}, {"NOP", 1}, {"", 0}});
  // IN and OUT count 12 words, RPUSH 14 and RPOP 7 whatever their word_kazu. With these 25
  // two-word lines the code sums to 1 + 12 + 12 + 14 + 7 + 2 + 1 + 50 + 1 = 100.
  for (int i = 0; i < 25; ++i) {
    strcpy(pCorrectScode->OpcodeChH[8 + i], "ST");
    pCorrectScode->word_kazu[8 + i] = 2;
  }
  strcpy(pCorrectScode->OpcodeChH[33], "RET");
  pCorrectScode->word_kazu[33] = 1;
  pCorrectScode->PrgDataLine[0] = 34;  // the data from line 34 (line number 35) on
  pCorrectScode->max_rl_memory_d = 3000;
  pCorrectScode->max_rl_memory_l = 300;
  console::Capture cap;
  // 100 + 3000 + 300 = 3400, under the 3500-word machine.
  EXPECT_EQ(CkMaxMemory(*pCorrectScode, 0), 0);  // 3400 words
  EXPECT_EQ(cap.Text(), "");
  pCorrectScode->max_rl_memory_l = 201;
  pCorrectScode->max_rl_memory_d = 3200;  // 3501
  EXPECT_EQ(CkMaxMemory(*pCorrectScode, 0), 2);
  EXPECT_EQ(cap.Text(),
            "Error : line 35: Your program needs 3501 words in memory. This simulator has only 3500 words for the sake "
            "of simplicity. So more than 3500 words cannot be assiged to your program. Reduce the memory size reserved "
            "on your source code. \n");
}

TEST_F(MemLimits, CharArrayLineItCannotCount) {
  CodeN({{"START", 1}, {"XX", 3}, {"RET", 1}});
  console::Capture cap;
  // A code line whose operation has no known size is reported without a line end and not counted
  // as an error; the result stays 0.
  EXPECT_EQ(CkMaxMemory(*pCorrectScode, 0), 0);
  EXPECT_EQ(cap.Text(), "Error : line 2: Unknown error in CkMaxMemory(). ");
  EXPECT_EQ(pCorrectScode->ErrorKazu, 0);
}

TEST_F(MemLimits, CharArrayWordsAgainstTheMachine) {
  for (int lang : {kJapanese, kEnglish}) {
    Reset(lang);
    console::Capture cap;
    EXPECT_EQ(CkMaxMemoryWords(*pCorrectScode, 3500, 4), 0);
    EXPECT_EQ(CkMaxMemoryWords(*pCorrectScode, 65536, 4), 2);
    cap.Clear();
    EXPECT_EQ(CkMaxMemoryWords(*pCorrectScode, 65537, 4), 1);
    EXPECT_EQ(cap.Text(), lang == kJapanese
                              ? u8"エラー： 5 行目： 必要な全メモリ数は 65537 個です。 65536 個を超えるメモリ領域は確保できない。 \n"
                              : "Error : line 5: Your program needs 65537 words in memory. The comet2 is a 16-bit "
                                "machine. So it has 65536 words in all. More than 65537 words cannot be reserved. \n");
    // After the two reporting calls the error count is 2.
    EXPECT_EQ(pCorrectScode->ErrorKazu, 2);
  }
}

}  // namespace
