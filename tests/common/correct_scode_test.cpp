/*
 * Checks TCorrectScode, the table set of labels, operands, DC lines, literals and messages, and
 * its three resets. InitCorrectScode clears the tables but keeps the label count, the language and
 * the error counter. ClearPrgTablesCS clears per-program text and DC bookkeeping but keeps labels
 * and counts. InitMsgAndRegNames restores only message words, limits and register names. The
 * lookups GetDcLine and Get_first_word and the memory tally getters are checked for how they clamp
 * bad input and what they print.
 */
#include "common/correct_scode.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "common/globals.h"
#include "platform/console.h"

namespace {

// Each test gets a fresh object built on the heap, which keeps the large fixed arrays off the
// stack.
class CorrectScode : public ::testing::Test {
 protected:
  std::unique_ptr<TCorrectScode> c = std::make_unique<TCorrectScode>();
};

// A new object comes fully reset: every label value is -99, every DC line is -1, and register
// names GR0 to GR7 exist in three forms. Slots from 8 upward are empty or null, and the literal
// pointers are null.
TEST_F(CorrectScode, FullResetState) {
  for (int i = 0; i < 330; ++i) ASSERT_EQ(c->LabelValue[i], -99) << i;
  for (int d = 0; d < 55; ++d) ASSERT_EQ(c->DcLine[d], -1) << d;
  // On a fresh table an unregistered line gives index 0, whatever line is asked for.
  EXPECT_EQ(c->GetDcLine(0), 0);
  EXPECT_EQ(c->GetDcLine(123), 0);
  EXPECT_EQ(c->MaxLabelLength, 8);
  EXPECT_EQ(c->GRxCommaCheckOn, 1);
  EXPECT_STREQ(c->ShortJpnError, "エラー ");
  EXPECT_STREQ(c->ShortJpnWarning, "警告 ");
  EXPECT_STREQ(c->ShortJpnLine, "行目 ");
  EXPECT_STREQ(c->ShortEnuError, "Error: ");
  EXPECT_STREQ(c->ShortEnuWarning, "Warning: ");
  EXPECT_STREQ(c->ShortEnuLine, "line= ");
  for (int r = 0; r < 8; ++r) {
    const std::string name = "GR" + std::to_string(r);
    EXPECT_STREQ(c->RegNameChH[r], name.c_str());
    EXPECT_EQ(c->RegNameStr[r], name);
    EXPECT_EQ(c->RegNameWStr[r], std::wstring(name.begin(), name.end()));
  }
  EXPECT_EQ(c->RegNameChH[8], nullptr);
  EXPECT_TRUE(c->RegNameStr[8].empty() && c->RegNameStr[9].empty() && c->RegNameWStr[9].empty());
  EXPECT_EQ(c->chLiteH, nullptr);
  EXPECT_EQ(c->wchMoziWH, nullptr);
}

// The values set here stand in for state left by an earlier file. After the reset only the label
// count, the language and the error counter survive, and an overwritten register name comes back
// as GR0.
TEST_F(CorrectScode, FullResetKeepsCountersLanguageAndLabelCount) {
  c->LabelKazuInFile = 4;
  c->Lang = 1;
  c->ErrorKazu = 2;
  c->LabelChH[3][0] = 'A';
  c->LabelValue[3] = 10;
  c->DcOprndKazu[2] = 5;
  c->DcDsPool[3499] = 1;
  c->MacroWords[299] = 1;
  c->PrgEndLine[5] = 7;
  c->RegNameStr[0] = "changed";
  InitCorrectScode(*c);
  EXPECT_EQ(c->LabelKazuInFile, 4);
  EXPECT_EQ(c->GetLang(), 1);
  EXPECT_EQ(c->ErrorKazu, 2);
  EXPECT_EQ(c->LabelChH[3][0], '\0');
  EXPECT_EQ(c->LabelValue[3], -99);
  EXPECT_EQ(c->DcOprndKazu[2], 0);
  EXPECT_EQ(c->DcDsPool[3499] + c->MacroWords[299] + c->PrgEndLine[5], 0);
  EXPECT_EQ(c->RegNameStr[0], "GR0");
}

// ClearPrgTablesCS returns 0 and clears opcode, operand and DC operand text, DC lines, word
// counts, the literal pool and the DC/DS cursor. Labels, their use marks, their count, DC operand
// and line counts and program start lines survive.
TEST_F(CorrectScode, ProgramResetKeepsLabels) {
  c->LabelChH[2][0] = 'L';
  c->LabelValue[2] = 12;
  c->LabelUsedN[2] = 1;
  c->LabelKazuInFile = 1;
  c->DcOprndKazu[0] = 3;
  c->DcLineKazu = 2;
  c->PrgStartLine[1] = 9;
  std::strcpy(c->OpcodeChH[5], "LD");
  std::strcpy(c->OprndChH[5][2], "GR1");
  std::strcpy(c->DcOprndChH[1][19], "'A'");
  c->DcLine[0] = 40;
  c->DcLineUsed = 1;
  c->word_kazu[5] = 2;
  c->LiteralPool[299] = 3;
  c->DcDsCursor = 8;
  EXPECT_EQ(ClearPrgTablesCS(*c), 0);
  EXPECT_EQ(c->LabelChH[2][0], 'L');
  EXPECT_EQ(c->LabelValue[2], 12);
  EXPECT_EQ(c->LabelUsedN[2], 1);
  EXPECT_EQ(c->LabelKazuInFile, 1);
  EXPECT_EQ(c->DcOprndKazu[0], 3);
  EXPECT_EQ(c->DcLineKazu, 2);
  EXPECT_EQ(c->PrgStartLine[1], 9);
  EXPECT_EQ(c->OpcodeChH[5][0], '\0');
  EXPECT_EQ(c->OprndChH[5][2][0], '\0');
  EXPECT_EQ(c->DcOprndChH[1][19][0], '\0');
  EXPECT_EQ(c->DcLine[0], -1);
  EXPECT_EQ(c->DcLineUsed + c->word_kazu[5] + c->LiteralPool[299] + c->DcDsCursor, 0);
}

// Only the message-related settings return to their defaults: MaxLabelLength to 8, GRxCommaCheckOn
// to 1 and unused register names to empty. Labels and pools are untouched.
TEST_F(CorrectScode, MessageResetLeavesTables) {
  c->LabelChH[0][0] = 'X';
  c->DcDsPool[0] = 5;
  c->MaxLabelLength = 3;
  c->GRxCommaCheckOn = 0;
  c->RegNameStr[8] = "x";
  InitMsgAndRegNames(*c);
  EXPECT_EQ(c->LabelChH[0][0], 'X');
  EXPECT_EQ(c->DcDsPool[0], 5);
  EXPECT_EQ(c->MaxLabelLength, 8);
  EXPECT_EQ(c->GRxCommaCheckOn, 1);
  EXPECT_TRUE(c->RegNameStr[8].empty());
}

// A registered line gives its index. An unregistered one gives DcLineUsed, here 2, without
// printing anything.
TEST_F(CorrectScode, DcLineLookup) {
  c->DcLine[0] = 30;
  c->DcLine[1] = 31;
  c->DcLineUsed = 2;
  console::Capture cap;
  EXPECT_EQ(c->GetDcLine(31), 1);
  EXPECT_EQ(c->GetDcLine(99), 2);  // not registered: the number of entries in use
  EXPECT_EQ(cap.Text(), "");
  // A full table holding neither the line nor -1: reported, and the last entry comes back.
  for (int d = 0; d < 55; ++d) c->DcLine[d] = 100 + d;
  EXPECT_EQ(c->GetDcLine(154), 54);
  EXPECT_EQ(c->GetDcLine(7), 54);
  EXPECT_EQ(cap.Text(), u8"エラー： 8 行目： An unknown error has happened in GetDcLine(i,b) \n"
                        u8"between dcdsWordKazu30 and dcdsMemoryIn.  \n");
}

// Lines from 0 to 330 are read as given. Above 330 the line is clamped to 330, and below 0 it is
// clamped to 0. Each clamp prints its own text and returns the clamped entry's value, here 330 and
// 10.
TEST_F(CorrectScode, FirstWordLookupCorrectsTheLine) {
  c->first_word[0] = 10;
  c->first_word[5] = 15;
  c->first_word[330] = 330;
  console::Capture cap;
  EXPECT_EQ(c->Get_first_word(5), 15);
  EXPECT_EQ(c->Get_first_word(330), 330);
  EXPECT_EQ(cap.Text(), "");
  EXPECT_EQ(c->Get_first_word(331), 330);
  EXPECT_EQ(cap.Text(), "Prg Error: MaxLine < line Get_firs_word(int)\nline is Corrected to be Maxline.\n");
  cap.Clear();
  EXPECT_EQ(c->Get_first_word(-1), 10);
  EXPECT_EQ(cap.Text(),
            "PrgError: line < 0  Get_first_word(int)\nline should be positive. It is corrected to be line=0;\n");
}

// The getters always return the tally. At the limit (3500 or 300) nothing happens, but one above
// adds one to ErrorKazu and prints a message followed by the source location.
TEST_F(CorrectScode, MemoryTalliesAboveTheirLimitsAreInternalErrors) {
  console::Capture cap;
  c->max_rl_memory_d = 3500;
  c->max_rl_memory_l = 300;
  EXPECT_EQ(c->Get_max_rl_memory_d(), 3500);
  EXPECT_EQ(c->Get_max_rl_memory_l(), 300);
  EXPECT_EQ(cap.Text(), "");
  EXPECT_EQ(c->ErrorKazu, 0);

  c->max_rl_memory_d = 3501;
  EXPECT_EQ(c->Get_max_rl_memory_d(), 3501);
  EXPECT_EQ(c->ErrorKazu, 1);
  std::string text = cap.Text();
  // Calling rfind at position 0 tests that the output starts with the message, so the location's
  // line number is not pinned.
  EXPECT_EQ(text.rfind("Prg Error: (MaxMemoryDCDS < max_rl_memory_d)\ncorrect_scode.cpp line=", 0), 0u) << text;
  EXPECT_EQ(text.substr(text.size() - 2), " \n");

  cap.Clear();
  c->max_rl_memory_l = 301;
  EXPECT_EQ(c->Get_max_rl_memory_l(), 301);
  EXPECT_EQ(c->ErrorKazu, 2);
  text = cap.Text();
  EXPECT_EQ(text.rfind("Prg Error: (MaxMemoryLiteral < max_rl_memory_l)\ncorrect_scode.cpp line=", 0), 0u) << text;
}

TEST_F(CorrectScode, LabelCountTakesCapitalStartsOfLines0To329) {
  const char* labels[] = {"A1", "Z", "1A", "a", "@", "[", "\x83\x41"};
  for (int i = 0; i < 7; ++i) std::strcpy(c->LabelChH[i], labels[i]);
  std::strcpy(c->LabelChH[330], "B");
  c->CountLabelKazuN();
  EXPECT_EQ(c->LabelKazuInFile, 2);
}

// Uses the shared globals pCorrectScode and pBasicData, so it restores them at the end.
// SetPrgEndLineN writes the end line and data line into both objects for an index in range.
// Indices 7 and -1 write nothing but still return 0.
TEST(CorrectScodeGlobal, ProgramEndLineAndCount) {
  TCorrectScode& c = *pCorrectScode;
  EXPECT_EQ(SetPrgEndLineN(2, 44), 0);
  EXPECT_EQ(c.PrgEndLine[2], 44);
  EXPECT_EQ(c.PrgDataLine[2], 44);
  EXPECT_EQ(pBasicData->EndLineN[2], 44);
  EXPECT_EQ(SetPrgEndLineN(7, 1), 0);   // outside the table: nothing written
  EXPECT_EQ(SetPrgEndLineN(-1, 1), 0);

  console::Capture cap;
  pBasicData->PrgKazuInFile = 3;
  // SetPrgKazuInFile reads the count from pBasicData, prints only when it is negative and returns
  // 0 either way.
  EXPECT_EQ(c.SetPrgKazuInFile(), 0);
  EXPECT_EQ(cap.Text(), "");
  pBasicData->PrgKazuInFile = -2;
  EXPECT_EQ(c.SetPrgKazuInFile(), 0);
  EXPECT_EQ(cap.Text(), "PrgError: kazu is negative. kazu=-2  TCorrectScode::SetPrgKazuInFile(int)\n");
  // Restores the shared objects so that later tests start from reset state.
  pBasicData->PrgKazuInFile = 0;
  InitCorrectScode(c);
  pBasicData->EndLineN[2] = 0;
}

}  // namespace
