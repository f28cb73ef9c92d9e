// The operand rows of the stage loops on lines that the earlier stages prepared from source.
#include <gtest/gtest.h>

#include "source/blanks_pass.h"
#include "source/fields_split.h"
#include "source/oprnd_buffers_copy.h"
#include "source/oprnd_split.h"
#include "source/opword_lookup.h"
#include "stage_fixture.h"

namespace {

using stage_test::Pipe;

using OprndChain = stage_test::StageFixture;

// Covers tab separators, a comment, a literal with a doubled apostrophe and blanks around it, a
// full-width blank, a trailing comma, a DC line and END.
const wchar_t kSource[] =
    L"PRG\tSTART\n"
    L"\tLD\tGR1, A\t;load\n"
    L"\tLD\tGR2,  ='It''s'  ,GR1\n"
    L"\tOUT\tBUF,\tLEN\n"
    L"\tJUMP\tEXIT\n"
    L"\tLD\tGR3,\u3000A\n"  // a full-width blank beside a word
    L"\tST\tGR3,\n"         // a comma without a next operand
    L"A\tDC\t3\n"
    L"\tEND\n";

const wchar_t* const kFields[][3] = {
    {L"GR1,", L"A", L""}, {L"GR2,", L"='It''s',", L"GR1"}, {L"BUF,", L"LEN", L""},
    {L"EXIT", L"", L""},  {L"GR3,", L"\u3000A", L""},      {L"GR3,", L"", L""},
};

// Each pipe is prepared from source up to the extract row. Heap pipes keep operands in OprndChHP
// buffers and fixed ones in OprndChH arrays, so the lambda picks by pipe.
TEST_F(OprndChain, SourceLinesEndInTheirOperandFields) {
  for (Pipe pipe : {Pipe::WP, Pipe::NW, Pipe::AP, Pipe::NA}) {
    SCOPED_TRACE(testing::Message() << "pipe " << static_cast<int>(pipe));
    Reset(stage_test::kEnglish);
    ASSERT_EQ(Prepare(kSource, stage_test::kRowExtract, pipe), 0);
    const bool heap = pipe == Pipe::WP || pipe == Pipe::AP;
    for (size_t i = 1; i <= 6; ++i) {
      for (int k = 1; k <= 3; ++k) {
        const std::wstring field = FieldOf(pipe, i, [&](auto& line) {
          return heap ? line.OprndChHP[k - 1].Buf.Get() : line.OprndChH[k - 1];
        });
        EXPECT_EQ(field, kFields[i - 1][k - 1]) << "line " << i << " operand " << k;
      }
    }
    const int32_t words[2] = {IsNarrow(pipe) ? LineA(0).word_kazu : LineW(0).word_kazu,
                              IsNarrow(pipe) ? LineA(4).word_kazu : LineW(4).word_kazu};
    EXPECT_EQ(words[0], 1);
    EXPECT_EQ(words[1], 2);
  }
}

// The char tables are filled from the source after CP932 and UTF-8 encoding, then compared as wide
// text.
TEST_F(OprndChain, CharTablesEndInTheirOperandFields) {
  ASSERT_EQ(PrepareN(Utf8(Cp932(std::wstring(kSource))), stage_test::kRowNOprndSplit), 0);
  for (size_t i = 1; i <= 6; ++i) {
    if (i == 2) continue;  // the blanks after its literal are the literal checks' to remove
    for (int k = 1; k <= 3; ++k) {
      EXPECT_EQ(Wide(OprndN(i, k)), kFields[i - 1][k - 1]) << "line " << i << " operand " << k;
    }
  }
}

}  // namespace
