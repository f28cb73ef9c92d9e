// Pairs of equal labels and of equal program names: which pairs are reported, in which order.
#include <gtest/gtest.h>

#include <string>

#include "names_fixture.h"

namespace {

using names_test::Line;

class NamePairs : public names_test::NamesFixture {
 protected:
  static int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
  }
};

// The record pipelines report the first label that comes again, with its next line; the
// char-array one reports every label that comes again, each with its next line.
TEST_F(NamePairs, LabelsThatComeAgain) {
  const std::string source = "MAIN START\nB NOP\nA NOP\nB NOP\nA NOP\nA RET\n END\n";
  for (Line line : {Line::WP, Line::NA, Line::N}) {
    SCOPED_TRACE(NameOf(line));
    const std::string out = ConsoleOfAssembly(stage_test::kJapanese, source, line);
    EXPECT_EQ(Count(out, u8"2 行目 と 4 行目： 同じラベル B"), 1) << out;
    const int others = line == Line::N ? 1 : 0;
    EXPECT_EQ(Count(out, u8"3 行目 と 5 行目： 同じラベル A"), others) << out;
    EXPECT_EQ(Count(out, u8"5 行目 と 6 行目： 同じラベル A"), others) << out;
    EXPECT_EQ(Count(out, u8"同じラベル"), 1 + 2 * others) << out;
  }
}

TEST_F(NamePairs, FirstProgramNameThatComesAgain) {
  const std::string source = "A START\n RET\n END\nB START\n RET\n END\nB START\n RET\n END\nA START\n RET\n END\n";
  for (Line line : {Line::WP, Line::NA}) {
    SCOPED_TRACE(NameOf(line));
    const std::string out = ConsoleOfAssembly(stage_test::kEnglish, source, line);
    EXPECT_EQ(Count(out, "Program 1, line 1 and Program 4, line 10."), 1) << out;
    EXPECT_EQ(Count(out, "Duplication of the program name"), 1) << out;
  }
  const std::string out = ConsoleOfAssembly(stage_test::kEnglish, source, Line::N);
  EXPECT_EQ(Count(out, "both Program 1 and Program 4"), 1) << out;
}

}  // namespace
