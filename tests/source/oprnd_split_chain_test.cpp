// The operand rows of the wide stage loops on lines that the earlier stages prepared from source.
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

const wchar_t kSource[] =
    L"PRG\tSTART\n"
    L"\tLD\tGR1, A\t;load\n"
    L"\tLD\tGR2,  ='It''s'  ,GR1\n"
    L"\tOUT\tBUF,\tLEN\n"
    L"\tJUMP\tEXIT\n"
    L"A\tDC\t3\n"
    L"\tEND\n";

TEST_F(OprndChain, SourceLinesEndInTheirOperandFields) {
  for (Pipe pipe : {Pipe::WP, Pipe::NW}) {
    SCOPED_TRACE(pipe == Pipe::WP ? "WP" : "NW");
    Reset(stage_test::kEnglish);
    ASSERT_EQ(Prepare(kSource, stage_test::kRowExtract, pipe), 0);
    const wchar_t* expected[][2] = {{L"GR1,", L"A"}, {L"GR2,", L"='It''s',"}, {L"BUF,", L"LEN"}, {L"EXIT", L""}};
    for (int i = 1; i <= 4; ++i) {
      SrcDataW& line = LineW(static_cast<size_t>(i));
      for (int k = 1; k <= 2; ++k) {
        const std::wstring field = pipe == Pipe::WP ? line.OprndChHP[k - 1].Buf.Get() : line.OprndChH[k - 1];
        EXPECT_EQ(field, expected[i - 1][k - 1]) << "line " << i << " operand " << k;
      }
    }
    EXPECT_EQ(pipe == Pipe::WP ? std::wstring(LineW(2).OprndChHP[2].Buf.Get()) : std::wstring(LineW(2).OprndChH[2]),
              L"GR1");
    EXPECT_EQ(LineW(4).word_kazu, 2);
    EXPECT_EQ(LineW(0).word_kazu, 1);
  }
}

}  // namespace
