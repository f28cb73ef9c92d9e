/*
 * Checks the records the stages fill: the program records PrgDataA and PrgDataW, operand records,
 * and the line records SrcDataA and SrcDataW. A typed suite runs every line-record test for the
 * narrow and the wide form. A line record has four operand slots whose 25-element heap buffers are
 * made only when first written, fixed operand fields that grow up to kOprndChSize, and a copy that
 * keeps texts and heap buffers but resets inline fields and vectors. HeapText and NewOprndSlot are
 * also tested on their own.
 */
#include "common/records.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "common/line_records.h"
#include "platform/console.h"

namespace {

// GetAbAdrAtStart always returns the stored value. Zero prints nothing, while a negative value
// also prints a line naming it.
TEST(ProgramRecords, StartAddressReportsANegativeValue) {
  console::Capture cap;
  PrgDataA a;
  PrgDataW w;
  EXPECT_EQ(a.GetAbAdrAtStart(), 0);
  EXPECT_EQ(w.GetAbAdrAtStart(), 0);
  EXPECT_EQ(cap.Text(), "");
  a.AbAdrAtStart = -1;
  EXPECT_EQ(a.GetAbAdrAtStart(), -1);
  EXPECT_EQ(cap.Text(), "Prg. Error: -1=AbAdrAtStart < 0\n");
  cap.Clear();
  w.AbAdrAtStart = -7;
  EXPECT_EQ(w.GetAbAdrAtStart(), -7);
  EXPECT_EQ(cap.Text(), "Prg. Error: -7=AbAdrAtStart < 0\n");
  EXPECT_EQ(a.Called + a.WordKazu + a.LastAdr + w.StartLine + w.EndLine, 0);
  EXPECT_TRUE(w.PrgName.empty());
}

// Assignment copies every field, including the character vector. The five counts are 3 + 1 + 2 + 4
// + 9 = 19.
TEST(OperandRecords, CopyAssignmentTakesEveryField) {
  TOprndRec src;
  src.OprndStr = "'ABC'";
  src.OprndWStr = L"'ABC'";
  src.WordKazu = 3;
  src.Value = 1;
  src.RelAdr = 2;
  src.AbsAdr = 4;
  src.Adr = 9;
  src.DataTypeStrFlag = "CharConst";
  for (uint16_t ch : {u'A', u'B', u'C'}) {
    TMoziWord m;
    m.Char = ch;
    m.Value = ch;
    src.vecMoziWord.push_back(m);
  }
  TOprndRec dst;
  dst = src;
  EXPECT_EQ(dst.vecMoziWord.size(), 3u);
  EXPECT_EQ(dst.vecMoziWord[2].Value, static_cast<uint32_t>('C'));
  EXPECT_EQ(dst.DataTypeStrFlag, "CharConst");
  EXPECT_EQ(dst.OprndWStr, L"'ABC'");
  EXPECT_EQ(dst.WordKazu + dst.Value + dst.RelAdr + dst.AbsAdr + dst.Adr, 19u);

  // Default operand, literal and word records start at zero with empty texts.
  TOprndRec empty;
  EXPECT_TRUE(empty.OprndStr.empty() && empty.vecMoziWord.empty());
  EXPECT_EQ(empty.WordKazu + empty.Value + empty.Adr, 0u);
  TLiteConstW lit;
  EXPECT_TRUE(lit.OprndWStr.empty() && lit.vecMoziWord.empty());
  TWordItem item;
  EXPECT_EQ(item.Word + item.RelAdr + item.AbsAdr + item.Line, 0u);
  EXPECT_TRUE(item.Tag.empty());
}

template <class Line>
class LineRecords : public ::testing::Test {};
using LineTypes = ::testing::Types<SrcDataA, SrcDataW>;
TYPED_TEST_SUITE(LineRecords, LineTypes);

// A new record has PrgNo 0 and empty texts. Each of the four slots reports a 25-element buffer
// with AllocKazu 1 and a zero first element, and the comment field's heap pointer is null.
TYPED_TEST(LineRecords, NewRecordIsEmptyWithItsHeapOperandBuffers) {
  TypeParam line;
  EXPECT_EQ(line.PrgNo, 0);
  EXPECT_TRUE(line.LabelStr.empty() && line.OpStr.empty() && line.OprndComStr.empty());
  EXPECT_EQ(OprndComCh(line)[0], 0);
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(line.OprndChH[k][0], 0);
    ASSERT_NE(line.OprndChHP[k].Buf.Get(), nullptr);
    EXPECT_EQ(line.OprndChHP[k].Buf.Size(), 25u);
    EXPECT_EQ(line.OprndChHP[k].AllocKazu, 1);
    EXPECT_EQ(line.OprndChHP[k].Buf.Get()[0], 0);
  }
  EXPECT_EQ(line.OprndComChHP.Get(), nullptr);
  EXPECT_EQ(line.word_kazu, 0);
  EXPECT_EQ(line.first_word + line.second_word + line.RelAdr + line.AbsAdr, 0u);
}

// A reader makes one record per line: a record owns no operand storage until a stage reaches
// it, and reads as one that does meanwhile.
TYPED_TEST(LineRecords, NewRecordMakesItsOperandStorageWhenReached) {
  TypeParam line;
  const TypeParam& seen = line;
  for (int k = 0; k < 4; ++k) {
    // Before any write a slot is not made, yet it reports that it holds a 25-element buffer, and a
    // const read sees zero.
    EXPECT_FALSE(line.OprndChHP[k].Buf.IsMade());
    EXPECT_TRUE(line.OprndChHP[k].Buf.Holds());
    EXPECT_EQ(line.OprndChHP[k].Buf.Size(), 25u);
    EXPECT_EQ(line.OprndChHP[k].AllocKazu, 1);
    EXPECT_EQ(seen.OprndChH[k][0], 0);  // read without being made
  }
  EXPECT_FALSE(line.OprndChH.IsMade());
  // A copy of an unmade record keeps its buffers unmade.
  EXPECT_FALSE(TypeParam(line).OprndChHP[0].Buf.IsMade());  // a copy defers the same buffers

  // An allocator on a slot that was never reached replaces it without making it first.
  EXPECT_EQ(NewOprndSlot(line.OprndChHP[2], 40, typename TypeParam::Text()), 40);
  // NewOprndSlot returns the new size, so 40 gives a 40-element buffer with AllocKazu 1. A size of
  // 0 leaves the slot empty, with a null buffer and AllocKazu 0.
  EXPECT_EQ(line.OprndChHP[2].AllocKazu, 1);
  EXPECT_EQ(line.OprndChHP[2].Buf.Size(), 40u);
  EXPECT_EQ(NewOprndSlot(line.OprndChHP[3], 0, typename TypeParam::Text()), 0);
  EXPECT_FALSE(line.OprndChHP[3].Buf.Holds());
  EXPECT_EQ(line.OprndChHP[3].Buf.Get(), nullptr);
  EXPECT_EQ(line.OprndChHP[3].AllocKazu, 0);

  // The first write through a non-const record makes the fixed fields. Fields other than the one
  // written still read zero.
  line.OprndChH[1][0] = typename TypeParam::Char('x');
  EXPECT_TRUE(line.OprndChH.IsMade());
  EXPECT_EQ(line.OprndChH[0][0], 0);
  EXPECT_EQ(line.OprndChH[3][0], 0);
}

// A fixed field takes the room its longest text needs, never more than its fixed size; widening
// keeps every text it holds.
TYPED_TEST(LineRecords, FixedFieldsTakeTheRoomTheirTextsNeed) {
  using Char = typename TypeParam::Char;
  using Text = typename TypeParam::Text;
  TypeParam line;
  auto& fields = line.OprndChH;
  // Room starts at 1, only the terminator. Assigning five characters needs 6 and grows every field
  // to 6. Assigning two needs 3 and leaves the room at 6.
  EXPECT_EQ(fields.RoomOf(), 1u);
  const Text gr1a = {Char('G'), Char('R'), Char('1'), Char(','), Char('A')};
  EXPECT_EQ(Text(fields.Assign(2, gr1a, 5)), gr1a);
  EXPECT_EQ(fields.RoomOf(), 6u);
  EXPECT_EQ(fields[0][0], 0);
  EXPECT_EQ(Text(fields.Assign(3, gr1a, 2)), gr1a.substr(0, 2));
  EXPECT_EQ(fields.RoomOf(), 6u);  // room enough already

  const Text longText(300, Char('x'));
  // A 300-character text is cut to kOprndChSize - 1 characters. The room stops at kOprndChSize,
  // and the texts already held survive the widening.
  EXPECT_EQ(Text(fields.Assign(1, longText, longText.size())), Text(kOprndChSize - 1, Char('x')));
  EXPECT_EQ(fields.RoomOf(), static_cast<size_t>(kOprndChSize));
  EXPECT_EQ(Text(fields[2]), gr1a);
  EXPECT_EQ(Text(fields[3]), gr1a.substr(0, 2));
  // A request for 1000 is capped at kOprndChSize.
  fields.Room(0, 1000);
  EXPECT_EQ(fields.RoomOf(), static_cast<size_t>(kOprndChSize));

  // The comment field has a room of its own, which grows to 6 for the five characters.
  EXPECT_EQ(Text(OprndComField(line).Assign(gr1a, kOprndComChLimit)), gr1a);
  EXPECT_EQ(OprndComField(line).RoomOf(), 6u);
  EXPECT_EQ(Text(OprndComCh(line)), gr1a);
}

// A copy keeps strings, scalar fields, operand strings and slot buffers, each slot getting its own
// deep copy. Inline fixed fields and the word, DC operand and literal vectors start empty in the
// copy.
TYPED_TEST(LineRecords, CopyKeepsTextsAndHeapBuffersButNotInlineFieldsOrVectors) {
  using Char = typename TypeParam::Char;
  TypeParam line;
  line.SrcStr = {Char('L'), Char('D')};
  line.PrgNo = 2;
  line.word_kazu = 2;
  line.first_word = 0x1010;
  line.OprndChH.Room(0, 2)[0] = Char('G');
  line.OprndChH[0][1] = 0;
  OprndComCh(line)[0] = Char('X');
  line.OprndStr[0] = {Char('G'), Char('R'), Char('1')};
  line.OprndChHP[1].Buf.Get()[0] = Char('Q');
  line.vecWord.resize(2);
  line.vecOprndAtDC.resize(1);
  line.vecLiteConst.resize(1);

  TypeParam copy(line);
  EXPECT_EQ(copy.SrcStr, line.SrcStr);
  EXPECT_EQ(copy.PrgNo, 2);
  EXPECT_EQ(copy.word_kazu, 2);
  EXPECT_EQ(copy.first_word, 0x1010u);
  EXPECT_EQ(copy.OprndStr[0], line.OprndStr[0]);
  EXPECT_EQ(copy.OprndChH[0][0], 0);
  EXPECT_EQ(OprndComCh(copy)[0], 0);
  EXPECT_TRUE(copy.vecWord.empty() && copy.vecOprndAtDC.empty() && copy.vecLiteConst.empty());
  ASSERT_NE(copy.OprndChHP[1].Buf.Get(), line.OprndChHP[1].Buf.Get());  // a buffer of its own
  EXPECT_EQ(copy.OprndChHP[1].Buf.Get()[0], Char('Q'));
  EXPECT_EQ(copy.OprndChHP[1].AllocKazu, 1);

  TypeParam assigned;
  // Assignment follows the same rules as the copy constructor.
  assigned = line;
  EXPECT_EQ(assigned.OprndChHP[1].Buf.Get()[0], Char('Q'));
  EXPECT_TRUE(assigned.vecWord.empty());
}

// Growing the vector to 50 relocates the records. Unlike a copy, a relocation must keep the inline
// fields and vectors that were written.
TYPED_TEST(LineRecords, GrowingTheLineVectorKeepsTheLines) {
  using Char = typename TypeParam::Char;
  std::vector<TypeParam> lines;
  for (int i = 0; i < 50; ++i) {
    lines.emplace_back();
    lines.back().SrcStr.assign(static_cast<size_t>(i), Char('a'));
    lines.back().OprndChHP[0].Buf.Get()[0] = Char('0' + i % 10);
    lines.back().OprndChH[1][0] = Char('x');
    lines.back().vecWord.emplace_back();
    lines.back().vecLiteConst.emplace_back();
    lines.back().vecOprndAtDC.emplace_back();
  }
  for (int i = 0; i < 50; ++i) {
    EXPECT_EQ(lines[i].SrcStr.size(), static_cast<size_t>(i));
    EXPECT_EQ(lines[i].OprndChHP[0].Buf.Get()[0], Char('0' + i % 10));
    // Growth moves the records: nothing a stage wrote is dropped on the way.
    EXPECT_EQ(lines[i].OprndChH[1][0], Char('x'));
    EXPECT_EQ(lines[i].vecWord.size(), 1u);
    EXPECT_EQ(lines[i].vecLiteConst.size(), 1u);
    EXPECT_EQ(lines[i].vecOprndAtDC.size(), 1u);
  }
}

// A default HeapText is null, and so is its copy. A zero-size allocation succeeds with size 0 and
// copies as size 0. Self-assignment keeps the contents, and Free sets the pointer back to null.
TEST(HeapText, EmptyAndZeroSizedBuffers) {
  HeapText<char> none;
  HeapText<char> copy(none);
  EXPECT_EQ(copy.Get(), nullptr);
  HeapText<wchar_t> zero;
  ASSERT_TRUE(zero.Allocate(0));
  EXPECT_EQ(zero.Size(), 0u);
  HeapText<wchar_t> zeroCopy(zero);
  EXPECT_EQ(zeroCopy.Size(), 0u);
  HeapText<char> text;
  ASSERT_TRUE(text.Allocate(4));
  std::strcpy(text.Get(), "abc");
  text = text;
  EXPECT_STREQ(text.Get(), "abc");
  text.Free();
  EXPECT_EQ(text.Get(), nullptr);
}

// NewOprndSlot returns the size it allocated, 30 here, and sets AllocKazu to 1. A size of 0 frees
// the buffer and sets AllocKazu to 0.
TEST(HeapText, OperandSlotAllocator) {
  OprndSlot<char> slot;
  EXPECT_EQ(NewOprndSlot(slot, 30, std::string()), 30);
  EXPECT_EQ(slot.AllocKazu, 1);
  EXPECT_EQ(NewOprndSlot(slot, 0, std::string()), 0);  // frees, makes nothing
  EXPECT_EQ(slot.Buf.Get(), nullptr);
  EXPECT_EQ(slot.AllocKazu, 0);
}

}  // namespace
