/*
 * Tests the allocators that make a record's operand and operand-and-comment buffers, and the
 * stages that copy each line's operand-and-comment text into fixed or heap buffers and size the
 * heap operand buffers. Wide and narrow records are covered. A replacement nothrow array new lets
 * a test make chosen allocations fail, steered by two counters that the fixture clears after every
 * test. Each test builds programs with the hand helpers and runs one stage for one program index.
 * It then checks buffer sizes, contents, allocation counts, console text and the error and warning
 * counters.
 */
#include "source/oprnd_buffers_alloc.h"
#include "source/oprnd_buffers_copy.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cwchar>
#include <limits>
#include <new>
#include <string>

#include "oprnd_buffers_records.h"

// Allocation failures on demand: the heap buffers are allocated with new(std::nothrow); the
// first passNothrowArrays such allocations succeed, then while failNothrowArrays is above 0 each
// fails and lowers it.
namespace {
// Allocations still let through before failures start; this counter is checked first, so passes
// always come before fails.
int passNothrowArrays = 0;
// Failures still to be forced once the passes are used up; at 0 every request goes to the ordinary
// allocator.
int failNothrowArrays = 0;
}

// Replaces the global nothrow array new for the whole test binary, so every new(std::nothrow) T[n]
// passes these counters. Example: pass 1 and fail 1 make the first call allocate (pass becomes 0),
// the second return nullptr (fail becomes 0) and the third allocate again.
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  if (passNothrowArrays > 0) {
    --passNothrowArrays;
  } else if (failNothrowArrays > 0) {
    --failNothrowArrays;
    return nullptr;
  }
  // The throwing form does the work, and any exception becomes nullptr to keep the noexcept
  // contract, so a request too large to satisfy also yields nullptr without touching the counters.
  try {
    return ::operator new[](size);
  } catch (...) {
    return nullptr;
  }
}

namespace {

class OprndBuffers : public hand::Fixture {
 protected:
  // Clears the counters before the base teardown, so a test that stops early with counts left
  // cannot make allocations fail in later tests.
  void TearDown() override {
    passNothrowArrays = 0;
    failNothrowArrays = 0;
    hand::Fixture::TearDown();
  }
};

// The common signature of the four per-slot allocators: the record, the new size in characters,
// and the text printed after a failure.
template <class Line>
using SlotAllocator = int (*)(Line&, uint64_t, std::basic_string<typename Line::Char>);
// Entry i is the allocator for operand slot i, counted from 0, so the loop below can pair each
// slot with its own function.
const SlotAllocator<SrcDataW> kSlotAllocatorsW[4] = {NewOprndNChHP_WSD, NewOprnd2ChHP_WSD, NewOprnd3ChHP_WSD,
                                                     NewOprnd4ChHP_WSD};
const SlotAllocator<SrcDataA> kSlotAllocatorsA[4] = {NewOprndNChHP_ASD, NewOprnd2ChHP_ASD, NewOprnd3ChHP_ASD,
                                                     NewOprnd4ChHP_ASD};

// For every slot, checks that its allocator resizes only that slot and that reallocating keeps
// AllocKazu at 1. It also checks that the new buffer starts with a terminator, and that size 0
// frees the buffer and sets the count to 0, even when repeated.
template <class Line>
void ExpectSlotAllocatorsReplaceTheirSlot(const SlotAllocator<Line> (&allocators)[4]) {
  using Text = std::basic_string<typename Line::Char>;
  // The location text, converted to the line's character type so one template serves wide and
  // narrow records.
  const Text where = hand::To<RecordModel<Line, true>>(L"here");
  for (int slot = 0; slot < 4; ++slot) {
    SCOPED_TRACE(testing::Message() << "operand " << slot + 1);
    Line line;  // the record starts with four buffers of 25 characters
    ASSERT_EQ(line.OprndChHP[slot].AllocKazu, 1);
    // On success the allocator returns the size it was asked for.
    EXPECT_EQ(allocators[slot](line, 40, where), 40);
    EXPECT_EQ(allocators[slot](line, 60, where), 60);  // twice: one buffer, count 1
    EXPECT_EQ(line.OprndChHP[slot].AllocKazu, 1);
    EXPECT_EQ(line.OprndChHP[slot].Buf.Size(), 60u);
    EXPECT_EQ(line.OprndChHP[slot].Buf.Get()[0], 0);
    for (int other = 0; other < 4; ++other) {
      if (other != slot) {
        EXPECT_EQ(line.OprndChHP[other].Buf.Size(), 25u);
      }
    }
    // Size 0 is not a failure: it returns 0 rather than -1.
    EXPECT_EQ(allocators[slot](line, 0, where), 0);  // size 0 frees and leaves it empty
    EXPECT_EQ(line.OprndChHP[slot].Buf.Get(), nullptr);
    EXPECT_EQ(line.OprndChHP[slot].AllocKazu, 0);
    // Freeing an already empty slot again still returns 0 and leaves the count at 0, not negative.
    EXPECT_EQ(allocators[slot](line, 0, where), 0);
    EXPECT_EQ(line.OprndChHP[slot].AllocKazu, 0);
  }
}

TEST_F(OprndBuffers, SlotAllocatorsReplaceTheBufferOfTheirSlot) {
  ExpectSlotAllocatorsReplaceTheirSlot(kSlotAllocatorsW);
  ExpectSlotAllocatorsReplaceTheirSlot(kSlotAllocatorsA);
}

// A failed allocation returns -1, prints a header naming the character type followed by the
// caller's text, and leaves the slot with a null buffer and a count of 0.
TEST_F(OprndBuffers, SlotAllocatorReportsAFailureAndLeavesTheSlotEmpty) {
  // Only 40 reaches the allocator and meets the forced failure; the two huge sizes fail by
  // themselves with the same report.
  const uint64_t sizes[] = {40, std::numeric_limits<uint64_t>::max(), uint64_t(1) << 62};
  for (uint64_t size : sizes) {
    SCOPED_TRACE(testing::Message() << "size " << size);
    SrcDataW line;
    SrcDataA lineA;
    // Two failures are armed because both calls below allocate when the size is 40.
    failNothrowArrays = 2;  // fails the 40: the others are refused before any allocation
    console::Capture cap;
    EXPECT_EQ(NewOprnd2ChHP_WSD(line, size, L"11z2ED8"), -1);
    EXPECT_EQ(NewOprnd3ChHP_ASD(lineA, size, "33z2ED8"), -1);
    EXPECT_EQ(cap.Text(), "Error of new wchar_t[]\n11z2ED8\nError of new char[]\n33z2ED8\n");
    EXPECT_EQ(line.OprndChHP[1].Buf.Get(), nullptr);
    EXPECT_EQ(line.OprndChHP[1].AllocKazu, 0);
    EXPECT_EQ(lineA.OprndChHP[2].Buf.Get(), nullptr);
    EXPECT_EQ(lineA.OprndChHP[2].AllocKazu, 0);
    // With the huge sizes the armed failures are never used, so they are cleared before the next
    // size.
    failNothrowArrays = 0;
  }
}

// The comment buffer holds OprndComLen + 25 characters: 600 gives 625 and 0 gives 25. Reallocation
// keeps OprndComAllocKazu at 1.
TEST_F(OprndBuffers, OperandAndCommentAllocatorSizesToTheRecordedLength) {
  SrcDataW line;
  line.OprndComLen = 600;
  EXPECT_EQ(NewOprndComChHP_WSD(line, L"there"), 0);
  EXPECT_EQ(line.OprndComChHP.Size(), 625u);
  EXPECT_EQ(line.OprndComChHP.Get()[0], L'\0');
  line.OprndComLen = 0;
  EXPECT_EQ(NewOprndComChHP_WSD(line, L"there"), 0);
  EXPECT_EQ(line.OprndComChHP.Size(), 25u);
  EXPECT_EQ(line.OprndComAllocKazu, 1);

  // The wide comment allocator words its failure report differently from the slot allocators and
  // puts its text after "atStrW=".
  failNothrowArrays = 1;
  console::Capture cap;
  EXPECT_EQ(NewOprndComChHP_WSD(line, L"there"), -1);
  EXPECT_EQ(cap.Text(), "Error of bad_alloc from new wchar_t[]\natStrW=there\n");
  EXPECT_EQ(line.OprndComChHP.Get(), nullptr);
  EXPECT_EQ(line.OprndComAllocKazu, 0);
  // The exact sum, 2^64 + 14, wraps to 14 in uint64_t arithmetic, yet the call must still fail
  // with the same report rather than make a small buffer.
  line.OprndComLen = std::numeric_limits<uint64_t>::max() - 10;  // + 25 passes every limit
  cap.Clear();
  EXPECT_EQ(NewOprndComChHP_WSD(line, L"there"), -1);
  EXPECT_EQ(cap.Text(), "Error of bad_alloc from new wchar_t[]\natStrW=there\n");
  EXPECT_EQ(line.OprndComAllocKazu, 0);
}

// The narrow comment allocator follows the same size rule (10 + 25 = 35), but its report names
// char[] and prints the text without a prefix.
TEST_F(OprndBuffers, NarrowOperandAndCommentAllocatorReportsAFailure) {
  SrcDataA line;
  line.OprndComLen = 10;
  EXPECT_EQ(NewOprndComChHP_ASD(line, "there"), 0);
  EXPECT_EQ(line.OprndComChHP.Size(), 35u);
  EXPECT_EQ(line.OprndComAllocKazu, 1);
  failNothrowArrays = 1;
  console::Capture cap;
  EXPECT_EQ(NewOprndComChHP_ASD(line, "there"), -1);
  EXPECT_EQ(cap.Text(), "Error of new char[]\nthere\n");
  EXPECT_EQ(line.OprndComChHP.Get(), nullptr);
  EXPECT_EQ(line.OprndComAllocKazu, 0);
}

// Builds a text of n copies of 'A' for the length limit cases.
std::wstring Repeat(size_t n) { return std::wstring(n, L'A'); }

// Program 0 holds lines of 225, 226 and 300 characters, and program 1 holds one of 227. Only
// program 0 is copied, so one header and one warning appear, for the 226 line. The 300 line is cut
// silently.
TEST_F(OprndBuffers, FixedCopyTakes225CharactersAndWarnsOncePerProgram) {
  hand::AddStartProgram({{L"DC", Repeat(225)}, {L"DC", Repeat(226)}, {L"LD", L"GR1,A"}, {L"DC", Repeat(300)}});
  hand::AddStartProgram({{L"DC", Repeat(227)}});
  console::Capture cap;
  EXPECT_EQ(CopyOprndComStrToChWH2BD(0), 0);
  // The first line gives the limit and the length found; the warning follows in the current
  // language.
  EXPECT_EQ(cap.Text(),
            u8"（規定の文字の長さ、文字数）＝（225, 226）\n"
            u8"Warning: line 3: There are 226 characters in the line. The Spec. of velmora has a length limit in "
            u8"every line. The assembler reads 225 characters or less a line. This might have caused an error for "
            u8"all your intention. \n");
  EXPECT_EQ(std::wstring(LineW(1).OprndComChWH), Repeat(225));
  EXPECT_EQ(std::wstring(LineW(2).OprndComChWH), Repeat(225));
  EXPECT_EQ(std::wstring(LineW(3).OprndComChWH), L"GR1,A");
  EXPECT_EQ(std::wstring(LineW(4).OprndComChWH), Repeat(225));
  EXPECT_EQ(LineW(2).OprndComStr, Repeat(226));  // the text itself stays whole
  EXPECT_EQ(std::wstring(LineW(5).OprndComChWH), L"");  // END is not copied

  // In Japanese, program 0 (225 characters) copies without a word, and program 1 then warns about
  // its 227 characters.
  Reset(stage_test::kJapanese);
  hand::AddStartProgram({{L"DC", Repeat(225)}});
  hand::AddStartProgram({{L"DC", Repeat(227)}});
  cap.Clear();
  EXPECT_EQ(CopyOprndComStrToChWH2BD(0), 0);
  EXPECT_EQ(cap.Text(), "");
  EXPECT_EQ(CopyOprndComStrToChWH2BD(1), 0);
  EXPECT_EQ(cap.Text(),
            u8"（規定の文字の長さ、文字数）＝（225, 227）\n"
            u8"警告: 5行目：227 文字ある。velmoraの仕様の規定よりも長い行がある。 225 文字まで読取り、"
            u8"それ以降の文字は読み捨てる。\n");
  // The warnings are only printed; no error or warning counter is raised.
  EXPECT_EQ(ErrorSum() + pBasicData->WarningKazu + pCorrectScode->WarningKazu, 0);
}

// The heap copy sizes each buffer from the whole text: 600 characters give OprndComLen 600 and a
// buffer of 625. A line with an empty operand still gets an empty 25-character buffer.
TEST_F(OprndBuffers, HeapCopyTakesTheWholeTextOfLinesWithAWord) {
  hand::AddStartProgram({{L"DC", Repeat(600)}, {L"", L""}, {L"RET", L""}});
  EXPECT_EQ(CopyOprndComStrToChWH_WP3BD(0), 0);
  EXPECT_EQ(LineW(1).OprndComLen, 600u);
  EXPECT_EQ(LineW(1).OprndComChHP.Size(), 625u);
  EXPECT_EQ(std::wstring(LineW(1).OprndComChHP.Get()), Repeat(600));
  EXPECT_EQ(LineW(2).OprndComChHP.Get(), nullptr);  // no word: not touched
  EXPECT_EQ(LineW(3).OprndComChHP.Size(), 25u);
  EXPECT_EQ(std::wstring(LineW(3).OprndComChHP.Get()), L"");
  EXPECT_EQ(LineW(3).OprndComAllocKazu, 1);
  EXPECT_EQ(LineW(4).OprndComChHP.Get(), nullptr);  // END
  // A second run replaces each buffer rather than adding one, so the count stays 1.
  EXPECT_EQ(CopyOprndComStrToChWH_WP3BD(0), 0);  // again: still one buffer per line
  EXPECT_EQ(LineW(1).OprndComAllocKazu, 1);
}

// The failure hits the first buffer the copy asks for, which belongs to the START line. The copy
// reports it with a location tag, counts one error in pBasicData and still fills the later lines
// and returns 0.
TEST_F(OprndBuffers, HeapCopySkipsALineWhoseBufferCannotBeMade) {
  hand::AddStartProgram({{L"LD", L"GR1,A"}, {L"LD", L"GR2,B"}});
  failNothrowArrays = 1;  // the START line's buffer
  console::Capture cap;
  EXPECT_EQ(CopyOprndComStrToChWH_WP3BD(0), 0);
  EXPECT_EQ(cap.Text(), "Error of bad_alloc from new wchar_t[]\natStrW=oprnd_buffers_copy.cpp line=28 443A\n");
  EXPECT_EQ(pBasicData->ErrorKazu, 1);
  EXPECT_EQ(LineW(0).OprndComChHP.Get(), nullptr);
  EXPECT_EQ(std::wstring(LineW(1).OprndComChHP.Get()), L"GR1,A");
  EXPECT_EQ(std::wstring(LineW(2).OprndComChHP.Get()), L"GR2,B");
}

// The failure is forced inside the field split, which makes the same buffers in the staged
// pipeline. rfind with position 0 checks a prefix, because the report ends with the split's own
// location.
TEST_F(OprndBuffers, FieldSplitSkipsALineWhoseBufferCannotBeMadeAndTheLoopStops) {
  ASSERT_EQ(Prepare(L"P START\n LD GR1,A\n RET\n END\n", stage_test::kRowLabels - 1), 0);
  failNothrowArrays = 1;  // the START line's first heap operand-and-comment buffer
  console::Capture cap;
  // The field split's row tests nothing; the sum after the DC/DS placement row stops the loop.
  EXPECT_EQ(RunProgramStages(stage_test::kRowSecondPass), stage_test::kRowDcDsPlace);
  EXPECT_EQ(cap.Text().rfind("Error of bad_alloc from new wchar_t[]\natStrW=fields_split.cpp line=", 0), 0u)
      << cap.Text();
  EXPECT_EQ(pBasicData->ErrorKazu, 1);
  // The error is charged to pBasicData only.
  EXPECT_EQ(pCorrectScode->ErrorKazu + pSessionData->ErrorKazu, 0);
  EXPECT_EQ(LineW(0).OprndComChHP.Get(), nullptr);
  EXPECT_EQ(LineW(0).OprndComAllocKazu, 0);
  EXPECT_EQ(std::wstring(LineW(1).OprndComChHP.Get()), L"GR1,A");  // the next line goes on
}

// Each operand buffer of a line holds the length of AfterLabelStr plus 25: "LD      GR1,A" is 13
// characters, giving 38 in all four slots.
TEST_F(OprndBuffers, OperandBuffersAreSizedFromTheTextAfterTheLabel) {
  hand::AddStartProgram({{L"LD", L"GR1,A"}, {L"DC", L"12"}, {L"RET", L""}, {L"", L""}});
  SrcDataW& ld = LineW(1);
  ld.AfterLabelStr = L"LD      GR1,A";
  EXPECT_EQ(CopyOprndComStrToChWH_WP3BD(0), 0);
  // Sizing runs after the copy.
  EXPECT_EQ(NewOprndNChHP_AllLinesW(0), 0);
  for (int slot = 0; slot < 4; ++slot) {
    EXPECT_EQ(ld.OprndChHP[slot].Buf.Size(), 13u + 25u);
    EXPECT_EQ(ld.OprndChHP[slot].AllocKazu, 1);
    EXPECT_EQ(LineW(2).OprndChHP[slot].Buf.Size(), 25u);  // DC keeps its buffers
    EXPECT_EQ(LineW(3).OprndChHP[slot].Buf.Size(), 25u);  // no operand text
  }
}

// The buffers a new record stands for are made where a stage first reaches them: lines that never
// get there own none, and a buffer that cannot be made then is reported as the record's
// constructor reported it.
TEST_F(OprndBuffers, OperandBuffersOfTheRecordAreMadeWhenAStageReachesThem) {
  // Lines the sizing stage skips, here DC and RET, never have their operand buffers made.
  hand::AddStartProgram({{L"LD", L"GR1,A"}, {L"DC", L"12"}, {L"RET", L""}});
  LineW(1).AfterLabelStr = L"LD GR1,A";
  EXPECT_EQ(CopyOprndComStrToChWH_WP3BD(0), 0);
  EXPECT_EQ(NewOprndNChHP_AllLinesW(0), 0);
  for (int slot = 0; slot < 4; ++slot) {
    EXPECT_TRUE(LineW(1).OprndChHP[slot].Buf.IsMade());
    EXPECT_FALSE(LineW(2).OprndChHP[slot].Buf.IsMade());
    EXPECT_FALSE(LineW(3).OprndChHP[slot].Buf.IsMade());
  }
  // Get on a buffer not yet made tries to make it. The forced failure makes it print a report with
  // an empty text, return null and leave size 0.
  failNothrowArrays = 1;
  console::Capture cap;
  EXPECT_EQ(LineW(3).OprndChHP[0].Buf.Get(), nullptr);
  EXPECT_EQ(cap.Text(), "Error of new wchar_t[]\n\n");
  EXPECT_EQ(LineW(3).OprndChHP[0].Buf.Size(), 0u);
  // The armed failure was used by slot 0, so slot 1 is made on demand and reads as an empty text.
  EXPECT_EQ(std::wstring(LineW(3).OprndChHP[1].Buf.Get()), L"");
}

// One forced failure on operand 1 of the LD line stops that line: slot 1 keeps its 25 characters.
// The ST line is still sized from "ST GR1,B", 8 + 25 = 33.
TEST_F(OprndBuffers, OperandSizingStopsALineAtAFailedBuffer) {
  hand::AddStartProgram({{L"LD", L"GR1,A"}, {L"ST", L"GR1,B"}});
  EXPECT_EQ(CopyOprndComStrToChWH_WP3BD(0), 0);
  failNothrowArrays = 1;  // operand 1 of the LD line; the rest of that line is not asked for
  console::Capture cap;
  EXPECT_EQ(NewOprndNChHP_AllLinesW(0), 0);
  EXPECT_EQ(cap.Text(), "Error of new wchar_t[]\n11z2ED8\n");
  EXPECT_EQ(pBasicData->ErrorKazu, 1);
  EXPECT_EQ(LineW(1).OprndChHP[0].Buf.Get(), nullptr);
  EXPECT_EQ(LineW(1).OprndChHP[1].Buf.Size(), 25u);
  for (int slot = 0; slot < 4; ++slot) EXPECT_EQ(LineW(2).OprndChHP[slot].Buf.Size(), 8u + 25u);
}

// CP932: 223 'A' plus a two-byte character is 225 bytes and fits, while 224 plus it would be 226,
// so it is dropped. UTF-16: 224 + 2 units would be 226, so the whole pair is dropped.
TEST_F(OprndBuffers, FixedCopyCutsAtTheLastWholeCharacter) {
  // CP932: a double-byte character that would end past the limit is not parted.
  hand::AddStartProgramOf<ModelNA>({{L"DC", Repeat(223) + L"\u6f22"}, {L"DC", Repeat(224) + L"\u6f22"}});
  // UTF-16: nor is a surrogate pair.
  hand::AddStartProgramOf<ModelNW>({{L"DC", Repeat(224) + L"\xD842\xDFB7"}});
  console::Capture cap;
  EXPECT_EQ(CopyOprndComStrToChH2BD(0), 0);
  EXPECT_EQ(CopyOprndComStrToChWH2BD(0), 0);
  EXPECT_EQ(std::string(pBasicData->vecSrcA[1].OprndComChH), WStrToStr(Repeat(223) + L"\u6f22"));
  EXPECT_EQ(std::string(pBasicData->vecSrcA[2].OprndComChH), WStrToStr(Repeat(224)));
  EXPECT_EQ(std::wstring(LineW(1).OprndComChWH), Repeat(224));
  // 224 one-byte characters plus one two-byte character make 226 bytes.
  EXPECT_EQ(pBasicData->vecSrcA[2].OprndComStr.size(), 226u);  // the text itself stays whole
}

// The expected texts are indexed by language, so kJapanese is 0 and kEnglish is 1. Unlike the wide
// copy, the narrow one prints no header line.
TEST_F(OprndBuffers, NarrowFixedCopyWarnsInBothLanguages) {
  const char* expected[2] = {
      u8"警告: 3行目：仕様の規定よりも長い行がある。 226 文字ある。225 文字まで読取り、それ以降の文字は読み捨てる。\n",
      "Warning: line 3: There are 226 characters in the line. The Spec. of velmora has a length limit in a line. "
      "The assembler reads 225 characters or less in a line. This might have caused an error for all your "
      "intention. \n"};
  for (int lang : {stage_test::kJapanese, stage_test::kEnglish}) {
    Reset(lang);
    hand::AddStartProgramOf<ModelNA>({{L"DC", Repeat(225)}, {L"DC", Repeat(226)}, {L"DC", Repeat(300)}});
    console::Capture cap;
    EXPECT_EQ(CopyOprndComStrToChH2BD(0), 0);
    EXPECT_EQ(cap.Text(), expected[lang]);
    // Only the 226 line warns; the 300 line is cut to 225 like the 226 one.
    EXPECT_EQ(std::string(pBasicData->vecSrcA[1].OprndComChH), WStrToStr(Repeat(225)));
    EXPECT_EQ(std::string(pBasicData->vecSrcA[3].OprndComChH), WStrToStr(Repeat(225)));
    EXPECT_EQ(ErrorSum() + pBasicData->WarningKazu, 0);
  }
}

// The narrow heap copy gives even a line with no word an empty 25-character buffer. A DC text is
// sized by its CP932 bytes: quote, two-byte character and quote are 4 bytes, giving 29.
TEST_F(OprndBuffers, NarrowHeapCopyTakesEveryLineAndSkipsOneWithoutBuffer) {
  hand::AddStartProgramOf<ModelAP>({{L"LD", L"GR1,A"}, {L"", L""}, {L"DC", L"'\u6f22'"}});
  auto& lines = pBasicData->vecSrcA;
  passNothrowArrays = 1;  // the START line's buffer
  failNothrowArrays = 1;  // the LD line's
  console::Capture cap;
  EXPECT_EQ(CopyOprndComStrToChH_AP3BD(0), 0);
  EXPECT_EQ(cap.Text(), "Error of new char[]\noprnd_buffers_copy.cpp line=24 899A\n");
  EXPECT_EQ(pBasicData->ErrorKazu, 1);
  EXPECT_EQ(lines[0].OprndComChHP.Size(), 25u);
  EXPECT_EQ(lines[1].OprndComChHP.Get(), nullptr);
  EXPECT_EQ(lines[1].OprndComAllocKazu, 0);
  EXPECT_EQ(lines[2].OprndComChHP.Size(), 25u);  // no word: an empty text all the same
  EXPECT_EQ(std::string(lines[2].OprndComChHP.Get()), "");
  EXPECT_EQ(lines[3].OprndComChHP.Size(), 4u + 25u);
  EXPECT_EQ(std::string(lines[3].OprndComChHP.Get()), WStrToStr(L"'\u6f22'"));
  EXPECT_EQ(lines[4].OprndComChHP.Get(), nullptr);  // END

  // The line without a buffer is not sized, nor are DC and the line without a word.
  EXPECT_EQ(NewOprndNChHP_AllLinesA(0), 0);
  for (int slot = 0; slot < 4; ++slot) {
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(lines[i].OprndChHP[slot].Buf.Size(), 25u) << "line " << i;
  }
}

// The pass lets operand 1 of the LD line be sized (13 + 25). The fail stops the line at operand 2,
// so slots 3 and 4 keep 25, and the report's tag names operand 2. The ST line is sized afterwards
// as usual.
TEST_F(OprndBuffers, NarrowOperandSizingNamesTheFailedBuffer) {
  hand::AddStartProgramOf<ModelAP>({{L"LD", L"GR1,A"}, {L"ST", L"GR1,B"}});
  pBasicData->vecSrcA[1].AfterLabelStr = "LD      GR1,A";
  EXPECT_EQ(CopyOprndComStrToChH_AP3BD(0), 0);
  passNothrowArrays = 1;  // operand 1 of the LD line
  failNothrowArrays = 1;  // operand 2; the rest of that line is not asked for
  console::Capture cap;
  EXPECT_EQ(NewOprndNChHP_AllLinesA(0), 0);
  EXPECT_EQ(cap.Text(), "Error of new char[]\n22z2ED8\n");
  EXPECT_EQ(pBasicData->ErrorKazu, 1);
  const auto& ld = pBasicData->vecSrcA[1];
  EXPECT_EQ(ld.OprndChHP[0].Buf.Size(), 13u + 25u);
  EXPECT_EQ(ld.OprndChHP[1].Buf.Get(), nullptr);
  EXPECT_EQ(ld.OprndChHP[2].Buf.Size(), 25u);
  for (int slot = 0; slot < 4; ++slot) EXPECT_EQ(pBasicData->vecSrcA[2].OprndChHP[slot].Buf.Size(), 8u + 25u);
}

}  // namespace
