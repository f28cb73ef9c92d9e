// The words of every instruction form, from the source line through the stages and the encoders,
// in every pipeline: the first word and the word count; in the record pipelines also the address
// word that the second pass takes from the operand.
#include <gtest/gtest.h>

#include "tests/encode/encode_stage_fixture.h"

namespace {

using enc_test::Words;

struct FormCase {
  const char* line;
  Words words;  // second -1: no address word
};

const FormCase kForms[] = {
    {"LD GR1,GR2", {0x1412, 1, -1}},
    {"LD GR3,#0010,GR4", {0x1034, 2, 0x10}},
    {"ST GR1,20", {0x1110, 2, 20}},
    {"ST GR2,1,GR7", {0x1127, 2, 1}},
    {"LAD GR0,0,GR1", {0x1201, 2, 0}},
    {"LAD GR7,65535", {0x1270, 2, 0xFFFF}},
    {"ADDA GR1,GR2", {0x2412, 1, -1}},
    {"ADDA GR3,#0100,GR4", {0x2034, 2, 0x100}},
    {"ADDL GR1,GR2", {0x2612, 1, -1}},
    {"ADDL GR2,1", {0x2220, 2, 1}},
    {"SUBA GR1,GR2", {0x2512, 1, -1}},
    {"SUBA GR1,3", {0x2110, 2, 3}},
    {"SUBL GR1,GR2", {0x2712, 1, -1}},
    {"SUBL GR3,4", {0x2330, 2, 4}},
    {"AND GR1,GR2", {0x3412, 1, -1}},
    {"AND GR1,5,GR2", {0x3012, 2, 5}},
    {"OR GR1,GR2", {0x3512, 1, -1}},
    {"OR GR1,6", {0x3110, 2, 6}},
    {"XOR GR0,GR7", {0x3607, 1, -1}},
    {"XOR GR1,7", {0x3210, 2, 7}},
    {"CPA GR1,GR2", {0x4412, 1, -1}},
    {"CPA GR1,-1", {0x4010, 2, 0xFFFF}},
    {"CPL GR7,GR0", {0x4570, 1, -1}},
    {"CPL GR1,9", {0x4110, 2, 9}},
    {"SLA GR3,5", {0x5030, 2, 5}},
    {"SRA GR1,2,GR2", {0x5112, 2, 2}},
    {"SLL GR1,1", {0x5210, 2, 1}},
    {"SRL GR7,3,GR2", {0x5372, 2, 3}},
    {"JMI 1", {0x6100, 2, 1}},
    {"JNZ 2,GR1", {0x6201, 2, 2}},
    {"JZE 3", {0x6300, 2, 3}},
    {"JUMP 4", {0x6400, 2, 4}},
    {"JPL 5,GR3", {0x6503, 2, 5}},
    {"JOV 6", {0x6600, 2, 6}},
    {"PUSH 0,GR1", {0x7001, 2, 0}},
    {"CALL 7", {0x8000, 2, 7}},
    {"POP GR3", {0x7130, 1, -1}},
    {"SVC 1", {0xF000, 2, 1}},
};

class EncodeWordsTest : public enc_test::EncodeStageFixture {};

TEST_F(EncodeWordsTest, EveryFormInEveryPipeline) {
  for (const enc_test::Column c : enc_test::kAllColumns) {
    for (const FormCase& f : kForms) {
      Reset(stage_test::kEnglish);
      console::Capture cap;  // SVC's warning
      const Words w = Encode(c, f.line);
      const std::string where = std::string(enc_test::NameOf(c)) + ": " + f.line;
      EXPECT_EQ(w.first, f.words.first) << where;
      EXPECT_EQ(w.count, f.words.count) << where;
      if (c != enc_test::kN) {
        EXPECT_EQ(w.second, f.words.second) << where;
      }
      EXPECT_EQ(ErrorSum(), 0) << where;
    }
  }
}

}  // namespace
