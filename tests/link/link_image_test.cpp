// The memory image that the link step lays, word by word, and a linked image run on the machine.
#include <vector>

#include "comet2/reserved_end.h"
#include "link_fixture.h"

namespace link_test {
namespace {

struct ImageCase {
  const char* name;
  const char* source;
  std::vector<uint32_t> words;  // from address 0; the image ends after the last
};

// RPUSH, IN BUF,LEN and RPOP as they expand (SVC 1 for IN, 2 for OUT).
std::vector<uint32_t> Expanded(const char* what, uint32_t buf = 0, uint32_t len = 0) {
  const std::string w = what;
  if (w == "RPUSH") return {0x7001, 0, 0x7002, 0, 0x7003, 0, 0x7004, 0, 0x7005, 0, 0x7006, 0, 0x7007, 0};
  if (w == "RPOP") return {0x7170, 0x7160, 0x7150, 0x7140, 0x7130, 0x7120, 0x7110};
  return {0x7001, 0, 0x7002, 0, 0x1210, buf, 0x1220, len, 0xF000, w == "IN" ? 1u : 2u, 0x7120, 0x7110};
}

std::vector<uint32_t> Joined(std::initializer_list<std::vector<uint32_t>> parts) {
  std::vector<uint32_t> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

const ImageCase kImages[] = {
    {"OneProgram",
     u8"PRG   START\n"
     u8"      LD    GR1,A\n"
     u8"      ADDA  GR1,B\n"
     u8"      ST    GR1,C\n"
     u8"      RET\n"
     u8"A     DC    5\n"
     u8"B     DC    7\n"
     u8"C     DS    1\n"
     u8"      END\n",
     {0x0000, 0x1010, 8, 0x2010, 9, 0x1110, 10, 0x8100, 5, 7, 0}},
    {"FirstCallsSecond",
     u8"MAIN  START\n"
     u8"      CALL  SUB\n"
     u8"      RET\n"
     u8"      END\n"
     u8"SUB   START\n"
     u8"      LAD   GR1,1\n"
     u8"      LD    GR2,X\n"
     u8"      RET\n"
     u8"X     DC    3\n"
     u8"      END\n",
     {0x0000, 0x8000, 4, 0x8100, 0x0000, 0x1210, 1, 0x1020, 10, 0x8100, 3}},
    {"StartOperand",
     u8"PRG   START BEGIN\n"
     u8"      NOP\n"
     u8"BEGIN LD    GR1,DATA\n"
     u8"      RET\n"
     u8"DATA  DC    3\n"
     u8"      END\n",
     {0x6400, 3, 0x0000, 0x1010, 6, 0x8100, 3}},
    {"DcList",
     u8"PRG   START\n"
     u8"      LAD   GR1,TBL\n"
     u8"      RET\n"
     u8"TBL   DC    12,#00FF,'A''B',TBL,-1\n"
     u8"      END\n",
     {0x0000, 0x1210, 4, 0x8100, 12, 0x00FF, 0x41, 0x27, 0x42, 4, 0xFFFF}},
    {"DsZeroAndDsN",
     u8"PRG   START\n"
     u8"      LAD   GR1,BUF\n"
     u8"      LAD   GR2,ZERO\n"
     u8"      LD    GR3,LAST\n"
     u8"      RET\n"
     u8"BUF   DS    3\n"
     u8"ZERO  DS    0\n"
     u8"LAST  DC    9\n"
     u8"      END\n",
     {0x0000, 0x1210, 8, 0x1220, 11, 0x1030, 11, 0x8100, 0, 0, 0, 9}},
    {"LiteralsNotMerged",
     u8"PRG   START\n"
     u8"      LD    GR1,=5\n"
     u8"      LD    GR2,=5\n"
     u8"      LD    GR3,='AB'\n"
     u8"      LD    GR4,=#FFFF\n"
     u8"      RET\n"
     u8"      END\n",
     {0x0000, 0x1010, 10, 0x1020, 11, 0x1030, 12, 0x1040, 14, 0x8100, 5, 5, 0x41, 0x42, 0xFFFF}},
    {"Macros",
     u8"PRG   START\n"
     u8"      RPUSH\n"
     u8"      IN    BUF,LEN\n"
     u8"      OUT   BUF,LEN\n"
     u8"      RPOP\n"
     u8"      RET\n"
     u8"BUF   DS    4\n"
     u8"LEN   DS    1\n"
     u8"      END\n",
     Joined({{0x0000}, Expanded("RPUSH"), Expanded("IN", 47, 51), Expanded("OUT", 47, 51), Expanded("RPOP"),
             {0x8100, 0, 0, 0, 0, 0}})},
};

class LinkImage : public LinkFixture, public ::testing::WithParamInterface<Link> {};

TEST_P(LinkImage, WordsAtTheirAddresses) {
  const Link l = GetParam();
  for (const ImageCase& c : kImages) {
    Restart(stage_test::kEnglish);
    console::Capture cap;
    const Outcome o = Assemble(c.source, l);
    ASSERT_EQ(o.stop, 0) << c.name << "\n" << cap.Text();
    EXPECT_EQ(o.link, 0) << c.name << "\n" << o.linkText;
    const int32_t end = static_cast<int32_t>(c.words.size());
    EXPECT_EQ(Image(end + 3), Joined({c.words, {0, 0, 0}})) << c.name;
    EXPECT_EQ(l == Link::N ? pComet2->ReservedEnd : GetReservedEnd(), end) << c.name;
  }
}

INSTANTIATE_TEST_SUITE_P(Pipelines, LinkImage, ::testing::Values(Link::WP, Link::NW, Link::AP, Link::NA, Link::N),
                         [](const auto& info) { return std::string(NameOf(info.param)); });

// Laying the image twice gives the same image: the link step only rewrites what the stage loop
// left, and the records keep the addresses the loader wrote back.
TEST_F(LinkFixture, RecordsKeepTheLaidAddresses) {
  ASSERT_EQ(Assemble(kImages[3].source, Link::WP).link, 0);  // DcList
  const SrcDataW& dc = LineW(3);
  ASSERT_EQ(dc.vecOprndAtDC.size(), 5u);
  EXPECT_EQ(dc.vecOprndAtDC[1].Adr, 5u);
  EXPECT_EQ(dc.vecOprndAtDC[2].Adr, 6u);
  EXPECT_EQ(dc.vecOprndAtDC[2].vecMoziWord.at(1).Adr, 7u);
  EXPECT_EQ(dc.vecOprndAtDC[4].Adr, 10u);
  EXPECT_EQ(pBasicData->vecPrgW.front().LastAdr, 10);
  EXPECT_EQ(pComet2->AdrLineMap[6], 3);  // the wide link step maps the image for the dump
  EXPECT_EQ(Link31NWPGM(game_), 0);
  EXPECT_EQ(Image(11), kImages[3].words);

  ASSERT_EQ(Assemble(kImages[4].source, Link::NA).link, 0);  // DsZeroAndDsN
  EXPECT_EQ(LineA(5).vecWord.at(2).AbsAdr, 10u);
  EXPECT_EQ(LineA(6).AbsAdr, 11u);  // DS 0 takes the address of the next word

  ASSERT_EQ(Assemble(kImages[5].source, Link::AP).link, 0);  // LiteralsNotMerged
  EXPECT_EQ(LineA(2).vecLiteConst.at(0).AbsAdr, 11u);
  EXPECT_EQ(LineA(3).vecLiteConst.at(0).vecMoziWord.at(1).Adr, 13u);
}

// The char-array link step maps each address to its source line for the dump.
TEST_F(LinkFixture, CharArrayLinkMapsAddressesToLines) {
  ASSERT_EQ(Assemble(kImages[1].source, Link::N).link, 0);  // FirstCallsSecond
  const int32_t want[] = {0, 1, 1, 2, 4, 5, 5, 6, 6, 7, 8};
  for (int32_t a = 0; a < 11; ++a) EXPECT_EQ(pBasicData->AdrLineN[a], want[a]) << a;
  EXPECT_EQ(pBasicData->PrgBaseN[1], 4);
}

// A correct program, laid by the link step, runs on the machine to its registers and output.
struct RunCase {
  Link link;
  void (Tcomet2::*run)();
};

TEST_F(LinkFixture, LinkedImageRuns) {
  const char* source =
      u8"MAIN  START\n"
      u8"      LD    GR1,=10\n"
      u8"      CALL  TWICE\n"
      u8"      ST    GR1,SUM\n"
      u8"      OUT   MSG,LEN\n"
      u8"      LD    GR2,SUM\n"
      u8"      RET\n"
      u8"MSG   DC    'Hi!'\n"
      u8"LEN   DC    3\n"
      u8"SUM   DS    1\n"
      u8"      END\n"
      u8"TWICE START\n"
      u8"      ADDA  GR1,GR1\n"
      u8"      LAD   GR3,#0007\n"
      u8"      RET\n"
      u8"      END\n";
  const RunCase cases[] = {{Link::WP, &Tcomet2::Run3NW}, {Link::NW, &Tcomet2::Run3NW}, {Link::AP, &Tcomet2::Run3NA},
                           {Link::NA, &Tcomet2::Run3NA}, {Link::N, &Tcomet2::Run3}};
  for (const RunCase& c : cases) {
    Restart(stage_test::kEnglish);
    console::Capture cap;
    const Outcome o = Assemble(source, c.link);
    ASSERT_EQ(o.stop, 0) << NameOf(c.link) << "\n" << cap.Text();
    ASSERT_EQ(o.link, 0) << NameOf(c.link) << "\n" << o.linkText;
    cap.Clear();
    (pComet2->*c.run)();
    EXPECT_EQ(pComet2->GR[1], 20) << NameOf(c.link);
    EXPECT_EQ(pComet2->GR[2], 20) << NameOf(c.link);
    EXPECT_EQ(pComet2->GR[3], 7) << NameOf(c.link);
    EXPECT_EQ(pComet2->SP, kEmptyStack) << NameOf(c.link);
    // The same output in every pipeline: the OUT text on a line of its own, then the end of the run.
    EXPECT_NE(cap.Text().find("\nOS: Output by a Macro Instruction of OUT. \nHi!\nand it has come to an end of the "
                              "program\n"),
              std::string::npos)
        << NameOf(c.link) << "\n" << cap.Text();
  }
}

}  // namespace
}  // namespace link_test
