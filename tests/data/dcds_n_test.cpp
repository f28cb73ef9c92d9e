// The words and the DC/DS pool of the char-array DC and DS lines, through the char-array stage
// loop, and a few table states only a broken earlier stage could leave.
#include "data/dcds_n.h"

#include <cstring>
#include <string>
#include <vector>

#include "source/stage_fixture.h"

namespace {

using stage_test::kEnglish;
using stage_test::kJapanese;

class DcDsN : public stage_test::StageFixture {
 protected:
  static std::vector<int32_t> Pool(int32_t n) {
    return std::vector<int32_t>(pCorrectScode->DcDsPool, pCorrectScode->DcDsPool + n);
  }
  // DC line 0 of the table: line i with these operand slots.
  static void DcTable(int i, std::initializer_list<std::string> slots) {
    TCorrectScode& cs = *pCorrectScode;
    cs.DcLine[0] = i;
    cs.DcLine[1] = -1;
    cs.DcLineUsed = 1;
    int k = 0;
    for (const std::string& s : slots) strcpy(cs.DcOprndChH[0][k++], s.c_str());
    if (k < kDcOprndSlots) cs.DcOprndChH[0][k][0] = '\0';
  }
};

TEST_F(DcDsN, WordsAndPoolOfEachConstant) {
  const char* source =
      u8"PRG   START\n"
      u8"LABEL LD    GR1,X\n"
      u8"      LD    GR2,Y\n"
      u8"      LAD   GR3,Z\n"
      u8"      RET\n"
      u8"X     DC    5,#FFFF,'AB',LABEL\n"
      u8"Y     DC    'It''s',-32768\n"
      u8"Z     DS    3\n"
      u8"      DS    0\n"
      u8"      END\n";
  console::Capture cap;
  ASSERT_EQ(PrepareN(source, stage_test::kRowNDcDsMemory), 0) << cap.Text();
  EXPECT_EQ(cap.Text(), "");
  const TCorrectScode& cs = *pCorrectScode;
  EXPECT_EQ(cs.word_kazu[5], 5);
  EXPECT_EQ(cs.word_kazu[6], 5);
  EXPECT_EQ(cs.word_kazu[7], 3);
  EXPECT_EQ(cs.word_kazu[8], 0);
  EXPECT_EQ(cs.max_rl_memory_d, 13);
  EXPECT_EQ(Pool(15), (std::vector<int32_t>{5, 65535, 65, 66, 1, 73, 116, 39, 115, -32768, 0, 0, 0, 0, 0}));
  EXPECT_EQ(cs.DcDsCursor, 14);  // one zero entry after the data, not counted
  EXPECT_EQ(cs.LabelValue[1], 1);
  EXPECT_EQ(cs.LabelUsedN[1], 1);
  EXPECT_EQ(cs.DcLineKazu, 2);
  EXPECT_EQ(cs.DsLineKazu, 2);
}

TEST_F(DcDsN, DecimalOutOfRangeIsANote) {
  const char* source = u8"PRG   START\n      LD    GR1,X\n      RET\nX     DC    1,40000\n      END\n";
  for (int lang : {kJapanese, kEnglish}) {
    Reset(lang);
    console::Capture cap;
    ASSERT_EQ(PrepareN(source, stage_test::kRowNDcDsMemory), 0);
    EXPECT_EQ(cap.Text(), lang == kJapanese
                              ? u8"注意： 4 行目： 2 番目の定数： 十進定数 40000 が -32768 から 32767 までの範囲にないので、"
                                u8"その下位１６ビットが格納される。（仕様2・3（４））  \n"
                              : "Note : line 4:  Constant Nr=2: 40000 The decimal number constant is out of range. It "
                                "should be between -32768 and 32767. So its lower 16-bits are saved in a memory. "
                                "(Spec. 2.3 (4)) \n");
    EXPECT_EQ(pCorrectScode->NoteKazu, 1);
    EXPECT_EQ(Pool(2), (std::vector<int32_t>{1, 40000}));
  }
}

// DS sizes through the whole loop: 0 and 3 reserve that many words of the image; -1 is refused by
// the DS check and the error ends the loop at the word count, before any pool entry.
TEST_F(DcDsN, DsSizesThroughTheLoop) {
  struct SizeCase {
    const char* size;
    int stop;
    int32_t words;  // of the DS line, where it is accepted
    int32_t image;  // words laid: START, LAD, LD, RET, the DS, the DC
    const char* jpn;
    const char* enu;
  };
  const SizeCase cases[] = {
      {"0", 0, 0, 7, "", ""},
      {"3", 0, 3, 10, "", ""},
      {"-1", stage_test::kRowNDcDsWords, 0, 0,
       u8"エラー： 5 行目： 負の符号 は使えない。 DS 命令は 語数を ０ 以上の 10 進定数で指定する。 語数が ０ のとき "
       u8"領域は確保しないが、ラベルは有効。\n",
       "Error : line 5: A minus sign cannot be used. An operand of the DS assembere instructions is specified in a "
       "decimal number including zero. When it is zero, the assembler does not reserve any memory domain.  "
       "Nevertheless, a label of the DS is effective. (Spec. 2 2.3.(3)) \n"},
  };
  for (const SizeCase& c : cases) {
    for (int lang : {kJapanese, kEnglish}) {
      SCOPED_TRACE(testing::Message() << "DS " << c.size << " lang " << lang);
      Reset(lang);
      const std::string source =
          std::string(u8"PRG START\n LAD GR1,A\n LD GR2,B\n RET\nA DS ") + c.size + u8"\nB DC 9\n END\n";
      console::Capture cap;
      EXPECT_EQ(PrepareN(source, stage_test::kRowNLoad), c.stop);
      EXPECT_EQ(cap.Text(), lang == kJapanese ? c.jpn : c.enu);
      EXPECT_EQ(pCorrectScode->ErrorKazu, c.stop == 0 ? 0 : 1);
      EXPECT_EQ(pBasicData->PrgSizeN[0], c.image);
      if (c.stop == 0) EXPECT_EQ(pCorrectScode->word_kazu[4], c.words);
      else EXPECT_EQ(pCorrectScode->max_rl_memory_d, 0);
    }
  }
}

// The DC and DS lines are counted over the file: 30 in one program and 26 in the next are too many.
TEST_F(DcDsN, MoreThan55DcAndDsLinesInTheFile) {
  std::string source = u8"ONE   START\n      LAD   GR1,A\n      RET\nA     DC    1\n";
  for (int k = 1; k < 30; ++k) source += u8"      DC    1\n";
  source += u8"      END\nTWO   START\n      LAD   GR1,B\n      RET\nB     DS    1\n";
  for (int k = 1; k < 26; ++k) source += u8"      DS    1\n";
  source += u8"      END\n";
  for (int lang : {kJapanese, kEnglish}) {
    Reset(lang);
    console::Capture cap;
    EXPECT_EQ(PrepareN(source, stage_test::kRowNDcDsMemory), stage_test::kRowNDcDsWords);
    EXPECT_EQ(cap.Text(), u8"エラー： 仕様：DCとDSの行の数の合計は「最大行数の６分の１」=55 行に制限されています。　\n"
                          u8"DC行が 30 行あります。 \nDS行が 26 行あります。 \nDCとDSの行の数の合計が 56 行あります。 \n"
                          u8"メモリの節約のため削減をお願いします。 \n");
    EXPECT_EQ(pCorrectScode->ErrorKazu, 1);
  }
}

// One program with 56 DC lines: the DC table keeps 55 and nothing past it, the count refuses the
// file.
TEST_F(DcDsN, FiftySixDcLinesInOneProgram) {
  std::string source = u8"PRG   START\n      LAD   GR1,A\n      RET\nA     DC    1\n";
  for (int k = 1; k < 56; ++k) source += u8"      DC    2\n";
  source += u8"      END\n";
  console::Capture cap;
  EXPECT_EQ(PrepareN(source, stage_test::kRowNDcDsMemory), stage_test::kRowNDcDsWords);
  EXPECT_EQ(pCorrectScode->DcLineUsed, kDcLineN);
  EXPECT_EQ(pCorrectScode->word_kazu[58], 0);  // the 56th DC line has no entry, so no words
  EXPECT_NE(cap.Text().find(u8"DC行が 56 行あります。 "), std::string::npos) << cap.Text();
  EXPECT_EQ(pCorrectScode->ErrorKazu, 1);
}

// More DC data than the pool holds: nothing is written past it, and the size check reports the
// words the program asks for.
TEST_F(DcDsN, PoolIsNeverWrittenPastItsEnd) {
  std::string source = u8"PRG   START\n      LAD   GR1,A\n      RET\n";
  const std::string chars(72, 'A');
  source += "A DC '" + chars + "'\n";
  for (int k = 1; k < 49; ++k) source += " DC '" + chars + "'\n";  // 49 x 72 = 3528 words
  source += u8"      END\n";
  console::Capture cap;
  EXPECT_EQ(PrepareN(source, stage_test::kRowNMaxMemory), stage_test::kRowNMaxMemory);
  EXPECT_EQ(pCorrectScode->max_rl_memory_d, 3528);
  EXPECT_EQ(pCorrectScode->DcDsPool[kMaxMemoryDCDS - 1], 'A');
  EXPECT_NE(cap.Text().find(u8"Reduce your reserved DC and DS memory size　by 28. \n"), std::string::npos) << cap.Text();
}

// A DS that fills the pool: its trailing zero entry has no place and is not written.
TEST_F(DcDsN, DsOfTheWholePool) {
  const char* source = u8"PRG   START\n      LAD   GR1,A\n      RET\nA     DS    3500\n      END\n";
  console::Capture cap;
  EXPECT_EQ(PrepareN(source, stage_test::kRowNMaxMemory), stage_test::kRowNMaxMemory);
  EXPECT_EQ(pCorrectScode->max_rl_memory_d, 3500);
  EXPECT_EQ(pCorrectScode->DcDsCursor, 3501);
  EXPECT_EQ(cap.Text(),
            "Error : line 4: Your program needs 3504 words in memory. This simulator has only 3500 words for the sake "
            "of simplicity. So more than 3500 words cannot be assiged to your program. Reduce the memory size reserved "
            "on your source code. \n");
}

// A DS that does not fit ends the pool before any of its entries.
TEST_F(DcDsN, DsPastTheMachineEndsThePool) {
  TCorrectScode& cs = *pCorrectScode;
  strcpy(pBasicData->SrcLineChH[1], " DS 3400");
  strcpy(cs.OpcodeChH[1], "DS");
  strcpy(cs.OprndChH[1][1], "3400");
  strcpy(pBasicData->SrcLineChH[2], " DS 200");
  strcpy(cs.OpcodeChH[2], "DS");
  strcpy(cs.OprndChH[2][1], "200");
  cs.PrgStartLine[0] = 0;
  cs.PrgDataLine[0] = 1;
  cs.PrgEndLine[0] = 3;
  console::Capture cap;
  EXPECT_EQ(dcdsMemoryIn30(cs, 0), 2);
  EXPECT_EQ(cs.max_rl_memory_d, 3400);
  EXPECT_EQ(cs.DcDsCursor, 3400);
  EXPECT_EQ(cap.Text().rfind("Error : line 3: Your program needs 3600 words in memory. ", 0), 0u);
}

TEST_F(DcDsN, MoreThanTwentyConstantsOnALine) {
  for (int lang : {kJapanese, kEnglish}) {
    Reset(lang);
    DcTable(4, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "16", "17", "18",
                "19", "20", "21"});
    console::Capture cap;
    EXPECT_EQ(dc_word_kazu(*pCorrectScode, 4), -1);
    EXPECT_EQ(pCorrectScode->word_kazu[4], 21);
    EXPECT_EQ(cap.Text(), lang == kJapanese
                              ? u8"エラー： 5 行目： DC オペランドの数は、一行につき 20 個に制限されています。（velmora の独自仕様）\n"
                                u8"21 個あります。\nDC オペランドの個数を削減する必要があります。 \n"
                              : "Error : line 5: There are too many operands of DC instruction. The number of the DC "
                                "operands is limited to 20 in a line (Spec. of velmora). There are 21 operands. "
                                "Decrease the number of the operands in the line. \n");
    EXPECT_EQ(pCorrectScode->ErrorKazu, 1);
  }
}

// A long character constant is one constant: the tally counts constants, not words.
TEST_F(DcDsN, LongCharacterConstantsAreOneConstantEach) {
  DcTable(4, {"'" + std::string(30, 'X') + "'", "'YY'", "1"});
  EXPECT_EQ(dc_word_kazu(*pCorrectScode, 4), 0);
  EXPECT_EQ(pCorrectScode->word_kazu[4], 33);
  EXPECT_EQ(pCorrectScode->DcOprndKazu[0], 3);
}

TEST_F(DcDsN, InternalReports) {
  TCorrectScode& cs = *pCorrectScode;
  strcpy(pBasicData->SrcLineChH[1], " LD GR1,A");
  strcpy(cs.OpcodeChH[1], "LD");
  cs.PrgStartLine[0] = 0;
  cs.PrgDataLine[0] = 1;
  cs.PrgEndLine[0] = 2;
  console::Capture cap;
  EXPECT_EQ(dcdsWordKazu40(cs, 0), 1);
  EXPECT_EQ(dcdsMemoryIn30(cs, 0), 1);
  EXPECT_EQ(cap.Text(),
            "Error : line 2: Either DC or DS shoule have been set between ret_line[1] and end_line[1] in "
            "dcds_memory_in();. \n"
            "Error : line 2: Either DC or DS shoule have been set between ret_line[1] and end_line[1] # in "
            "dcds_memory_in();.\n");
  cap.Clear();
  DcTable(1, {"1", "?"});
  EXPECT_EQ(dc_word_kazu(cs, 1), 1);
  dc_memory_in(cs, 1);
  EXPECT_EQ(cap.Text(), u8"エラー： 2 行目： An unknown error in dc_word_kazu(i);."
                        "Error : line 2: An unknown error in dc_memory_in(i);. k=1");
  EXPECT_EQ(cs.ErrorKazu, 0);
}

// Bytes that are not CP932 are counted and laid one by one, each as a signed char.
TEST_F(DcDsN, CharacterConstantThatIsNotCp932) {
  TCorrectScode& cs = *pCorrectScode;
  DcTable(1, {"'\x81'"});
  console::Capture cap;
  EXPECT_EQ(dc_char_word_kazu(cs, 0, 0), 1);
  cs.DcDsCursor = 0;
  dc_char_memory_in(cs, 0, 0);
  EXPECT_EQ(cs.DcDsPool[0], -127);
  EXPECT_EQ(cap.Text(), "mbsrtowcs_s() has returned Error. MbChToWCs(). mbsrtowcs_s() has returned Error. MbChToWCs(). ");
}

}  // namespace
