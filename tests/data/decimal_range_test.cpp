// A decimal beyond 16 bits, in a DC operand and in a literal, through the whole stage loop: the
// checks let both pass, the DC data stage tells the constant and the second pass the literal,
// each with its severity and its texts in both languages, and the loop goes on.
#include <gtest/gtest.h>

#include <string>

#include "common/correct_scode.h"
#include "common/globals.h"
#include "source/stage_fixture.h"

namespace {

using stage_test::kEnglish;
using stage_test::kJapanese;
using stage_test::Pipe;

const char kProgram[] =
    u8"PRG START\n"
    u8" LD GR1,=70000\n"
    u8" RET\n"
    u8" DC 70000\n"
    u8" END\n";

// The pipelines of this test: the default, one narrow, and the char-array one.
enum class Where { WP, NA, N };

struct RangeCase {
  Where where;
  int lang;
  const char* dc;       // what the DC data stage prints (UTF-8)
  const char* literal;  // what the second pass prints
};

const char kNoteJpn[] =
    u8"注意： 4 行目： 1 番目の定数： 十進定数 70000 が -32768 から 32767 までの範囲にないので、"
    u8"その下位１６ビットが格納される。（仕様2・3（４））  \n";
const char kNoteEnu[] =
    "Note : line 4:  Constant Nr=1: 70000 The decimal number constant is out of range. It should be between -32768 "
    "and 32767. So its lower 16-bits are saved in a memory. (Spec. 2.3 (4)) \n";

const RangeCase kCases[] = {
    {Where::WP, kJapanese,
     u8"注意： 4 行目： 1 番目の定数： \n十進定数 70000 が -32768 から 32767 までの範囲にないので、"
     u8"その下位１６ビットが格納される。（仕様2・3（４））  \n",
     u8"警告： 2 行目： : 1 番目の定数： : \n十進定数 70000 が -32768 から 32767 までの範囲にないので、"
     u8"その下位１６ビットが格納される。（仕様2・3（４））  \n"},
    {Where::WP, kEnglish,
     "Note : line 4:  Constant Nr=1: 70000 \nThe decimal number constant is out of range. \nIt should be between "
     "-32768 and 32767. \nSo its lower 16-bits are saved in a memory. (Spec. 2.3 (4)) \n",
     "Warning : line 2:  Constant Nr=1: 70000 \nThe decimal number constant is out of range. \nIt should be between "
     "-32768 and 32767. \nSo its lower 16-bits are saved in a memory. \n(Spec. 2.3 (4)) \n"},
    {Where::NA, kJapanese, kNoteJpn,
     u8"警告： 2 行目： : 1 番目の定数： : 十進定数 70000 が -32768 から 32767 までの範囲にないので、"
     u8"その下位１６ビットが格納される。（仕様2・3（４））  \n"},
    {Where::NA, kEnglish, kNoteEnu,
     "Warning : line 2:  Constant Nr=1: 70000 The decimal number constant is out of range. It should be between "
     "-32768 and 32767. So its lower 16-bits are saved in a memory. (Spec. 2.3 (4)) \n"},
    {Where::N, kJapanese, kNoteJpn,
     u8"注意： 2 行目： 2 番目の定数： リテラル 十進定数 70000 が -32768 から 32767 までの範囲にないので、"
     u8"その下位１６ビットが格納される。（独自仕様）  \n"},
    {Where::N, kEnglish, kNoteEnu,
     "Note : line 2 Constant Nr=2: The decimal number 70000 is out of range. The decimal number 70000 should be "
     "between -32768 and 32767. The lower 16-bits are saved in a memory. (Specification of velmora). \n"},
};

class DecimalRange : public stage_test::StageFixture {
 protected:
  // The stages up to the DC data row (dc), or up to the second pass; what the console got. The
  // loop must go through.
  static std::string Through(const RangeCase& c, bool secondPass) {
    Reset(c.lang);
    console::Capture cap;
    const int stop =
        c.where == Where::N
            ? PrepareN(kProgram, secondPass ? stage_test::kRowNLoad : stage_test::kRowNDcDsMemory)
            : Prepare(kProgram, secondPass ? stage_test::kRowSecondPass : stage_test::kRowDcDsData,
                      c.where == Where::WP ? Pipe::WP : Pipe::NA);
    EXPECT_EQ(stop, 0);
    return cap.Text();
  }
};

TEST_F(DecimalRange, DcDataTellsTheConstantAndTheSecondPassTheLiteral) {
  for (const RangeCase& c : kCases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.where) << " lang " << c.lang);
    // The rows before the DC data say nothing.
    Reset(c.lang);
    {
      console::Capture cap;
      if (c.where == Where::N) PrepareN(kProgram, stage_test::kRowNDcDsWords);
      else Prepare(kProgram, stage_test::kRowEncoders, c.where == Where::WP ? Pipe::WP : Pipe::NA);
      EXPECT_EQ(cap.Text(), "");
    }
    EXPECT_EQ(Through(c, false), c.dc);
    EXPECT_EQ(Through(c, true), std::string(c.dc) + c.literal);
    EXPECT_EQ(ErrorSum(), 0);
    // The constant is a note everywhere; the literal a warning in the record pipelines, a note in
    // the char-array one.
    const bool literalNote = c.where == Where::N;
    EXPECT_EQ(pCorrectScode->NoteKazu, literalNote ? 2 : 1);
    EXPECT_EQ(pCorrectScode->WarningKazu, literalNote ? 0 : 1);
  }
}

}  // namespace
