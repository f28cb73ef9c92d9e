// Where the link steps stop: a file too large for memory, a load that fails, the char-array
// base addresses and a pool that does not fit at its base.
#include <string>

#include "data/loader.h"
#include "link_fixture.h"

namespace link_test {
namespace {

// One program of 130072 words: two reservations of the whole image area.
const char* kTooLarge =
    u8"PRG   START\n"
    u8"      LAD   GR1,A\n"
    u8"      LAD   GR1,B\n"
    u8"      RET\n"
    u8"A     DS    65035\n"
    u8"B     DS    65035\n"
    u8"      END\n";

TEST_F(LinkFixture, TooLargeStopsBeforeLoadingInEveryRecordPipeline) {
  const std::string needs = "Error : : Your program needs 130076 words in memory. \n";
  const std::string width = "More than 65535 words cannot be reserved, because the come2 is a 16-bit machine. \n";
  const std::string all = "The comet2 is a 16-bit machine. So it has 65536 words in all. \n";
  for (int lang : {stage_test::kJapanese, stage_test::kEnglish}) {
    for (Link l : {Link::WP, Link::NW, Link::AP, Link::NA}) {
      Restart(lang);
      console::Capture cap;
      const Outcome o = Assemble(kTooLarge, l);
      ASSERT_EQ(o.stop, 0) << NameOf(l);
      EXPECT_EQ(o.link, -2) << NameOf(l);
      const bool narrow = l == Link::AP || l == Link::NA;
      EXPECT_EQ(o.linkText, needs + (narrow ? all : std::string()) + width) << NameOf(l) << lang;
      EXPECT_EQ(pBasicData->ErrorKazu, 1);
      EXPECT_EQ(game_.ErrorKazu, 1);  // the link step's own count; the check counted on TBasicData
      EXPECT_EQ(Image(8), std::vector<uint32_t>(8, 0)) << NameOf(l);
      ASSERT_EQ(Collected().size(), 1u);
      const TMsgRecW& rec = Collected().back();
      EXPECT_EQ(rec.KindCode, 100);
      EXPECT_EQ(rec.SevWord, L"Error: ");
      EXPECT_EQ(rec.TextLine[0], L"Error : : Your program needs 130076 words in memory. ");
      pMsgList->ClearMsgLists();
    }
  }
}

// The char-array stage loop stops at the DS sizes, each reported against the 3500-word machine.
TEST_F(LinkFixture, TooLargeStopsTheCharArrayStageLoop) {
  const char* kJpn = u8"必要なメモリ数は、少なくても 65035 個です。 "
                     u8"しかし、このシミレータで用意されている全メモリ数は 3500 個（パソコンのメモリの節約のため ）なので"
                     u8"制限をこえています。 必要なメモリ数が少なくなるように" u8"プログラムを修正してご利用ください。\n";
  const char* kEnu = "Your program needs 65035 words in memory. This simulator has only 3500 words "
                     "for the sake of simplicity. So more than 3500 words cannot be assiged to your program. "
                     "Reduce the memory size reserved on your source code. \n";
  for (int lang : {stage_test::kJapanese, stage_test::kEnglish}) {
    Restart(lang);
    console::Capture cap;
    const Outcome o = Assemble(kTooLarge, Link::N);
    EXPECT_EQ(o.stop, stage_test::kRowNDcDsWords);
    const std::string head5 = lang == stage_test::kJapanese ? u8"エラー： 5 行目： " : "Error : line 5: ";
    const std::string head6 = lang == stage_test::kJapanese ? u8"エラー： 6 行目： " : "Error : line 6: ";
    const std::string text = lang == stage_test::kJapanese ? kJpn : kEnu;
    EXPECT_EQ(cap.Text(), head5 + text + head6 + text);
    EXPECT_EQ(pCorrectScode->ErrorKazu, 2);
  }
}

// A DC value fault found only in the link step: WP stops after that program's DC values, the
// others after the second pass of the first program; nothing is laid.
TEST_F(LinkFixture, DcValueFaultStopsTheLinkWhereEachMemberLooks) {
  const char* source =
      u8"A     START\n      CALL  B\n      CALL  C\n      RET\n      END\n"
      u8"B     START\n      LD    GR1,X\n      RET\nX     DC    1\n      END\n"
      u8"C     START\n      RET\n      END\n";
  for (Link l : {Link::WP, Link::NW}) {
    Restart(stage_test::kEnglish);
    console::Capture cap;
    ASSERT_EQ(Assemble(source, l).link, 0) << cap.Text();
    LineW(8).vecOprndAtDC.at(0).OprndWStr.clear();
    ResetMemoryImage(*pComet2);
    EXPECT_EQ(l == Link::WP ? Link31NWPGM(game_) : Link31NWGM(game_), l == Link::WP ? -2 : -1) << NameOf(l);
    EXPECT_GT(game_.ErrorKazu, 0);
    EXPECT_EQ(Image(12), std::vector<uint32_t>(12, 0)) << NameOf(l);
  }
}

// A cell that already holds another word refuses it: the narrow load fails and the link stops.
TEST_F(LinkFixture, NarrowLinkStopsAtARefusedCell) {
  const char* source = u8"PRG   START\n      LD    GR1,A\n      RET\nA     DC    5\n      END\n";
  for (Link l : {Link::AP, Link::NA}) {
    Restart(stage_test::kEnglish);
    ASSERT_EQ(Assemble(source, l).link, 0);
    pComet2->Memory[2] = 0x1234;  // left over where the LD's address goes
    console::Capture cap;
    EXPECT_EQ(l == Link::AP ? Link31APGM(game_) : Link31NAGM(game_), -1) << NameOf(l);
    EXPECT_EQ(cap.Text(), "(adr, Mry[adr], iVal)=(2, 0X1234, 00X4) 2BAC3F64 at SetMemoryNA();\n");
    EXPECT_EQ(WordAt(2), 0x1234u);
    EXPECT_EQ(WordAt(3), 0x8100u);  // the rest is laid all the same
  }
}

TEST_F(LinkFixture, CharArrayBaseAddressesFitUpTo3500Words) {
  for (int lang : {stage_test::kJapanese, stage_test::kEnglish}) {
    Restart(lang);
    pBasicData->PrgKazuInFile = 3;
    const int32_t sizes[] = {1000, 2000, 500};
    std::copy(std::begin(sizes), std::end(sizes), pBasicData->PrgSizeN);
    console::Capture cap;
    EXPECT_EQ(SetPrgBaseAdrN(), 0);
    EXPECT_EQ(pBasicData->PrgBaseN[1], 1000);
    EXPECT_EQ(pBasicData->PrgBaseN[2], 3000);
    pBasicData->PrgSizeN[2] = 501;
    EXPECT_EQ(SetPrgBaseAdrN(), 1);
    EXPECT_EQ(pBasicData->ErrorKazu, 1);
    EXPECT_EQ(cap.Text(),
              lang == stage_test::kJapanese
                  ? u8"エラー： 必要な全メモリ数は 3501 個です。 しかし、このシミレータで用意されている全メモリ数は 3500 "
                    u8"個（パソコンのメモリの節約のため*）なので制限をこえています。 工夫をしてご利用ください。"
                  : "Error : Your program needs all the 3501 words in memory. This simulator has only 3500 words in "
                    "it. You should reduce the reserved memories by your program. ");
  }
}

// A program that fills the char-array machine records its true size: alone it links, with a
// program after it the file is refused instead of being laid over it.
TEST_F(LinkFixture, CharArrayProgramOfExactly3500Words) {
  console::Capture cap;
  Outcome o = Assemble(u8"ONE   START\n      LAD   GR1,A\n      RET\nA     DS    3496\n      END\n", Link::N);
  ASSERT_EQ(o.stop, 0) << cap.Text();
  EXPECT_EQ(pBasicData->PrgSizeN[0], 3500);
  EXPECT_EQ(o.link, 0);
  EXPECT_EQ(pComet2->ReservedEnd, 3500);
  EXPECT_EQ(o.linkText, "Prg. Error: MaxMemory < maxAdr\n\n");

  Restart(stage_test::kEnglish);
  cap.Clear();
  o = Assemble(u8"ONE   START\n      CALL  TWO\n      RET\nA     DS    3496\n      END\n"
               u8"TWO   START\n      RET\n      END\n",
               Link::N);
  EXPECT_EQ(o.stop, kStopBases);
  EXPECT_NE(cap.Text().find("Error : Your program needs all the 3502 words in memory. "), std::string::npos)
      << cap.Text();
}

TEST_F(LinkFixture, CharArrayLabelsTakeTheirProgramsBase) {
  const char* source =
      u8"MAIN  START\n      CALL  SUB\n      RET\n      END\n"
      u8"SUB   START\n      LD    GR1,X\n      RET\nX     DC    3\n      END\n";
  ASSERT_EQ(Assemble(source, Link::N).link, 0);
  EXPECT_EQ(pCorrectScode->LabelValue[4], 4);  // SUB, on its START line
  EXPECT_EQ(pCorrectScode->LabelValue[7], 8);
  EXPECT_EQ(WordAt(6), 8u);
}

// A pool that does not fit at the program's base: the loader's and the link step's reports, and
// the negative room left.
TEST_F(LinkFixture, CharArrayPoolPastTheMachineStopsTheLink) {
  const char* source =
      u8"MAIN  START\n      CALL  SUB\n      RET\n      END\n"
      u8"SUB   START\n      LD    GR1,X\n      RET\nX     DC    1,2,3\n      END\n";
  ASSERT_EQ(Assemble(source, Link::N).link, 0);
  pBasicData->PrgBaseN[1] = 3495;  // code at 3495..3498: the three words of X do not fit
  console::Capture cap;
  EXPECT_EQ(Link2(game_), 3500 - 3502);
  const std::string text = cap.Text();
  EXPECT_EQ(text.rfind("Linker Error: Error : line 8: Your program needs 3502 words in memory. ", 0), 0u) << text;
  EXPECT_NE(text.find("\n785E3A85\nloader_n.cpp line="), std::string::npos) << text;
  const std::string tail = " u+cs->Get_max_rl_memory_d()\n"
                           "Linker Error: Your reserved memory sizehas exceeded MaxMemory(=3500).\n"
                           "Rewrite your casl2 program a little and reduce the reserved memory size. \n";
  EXPECT_EQ(text.substr(text.size() - tail.size()), tail) << text;
  EXPECT_EQ(game_.ErrorKazu, 2);
  EXPECT_EQ(WordAt(3498), 0x8100u);
  EXPECT_EQ(WordAt(3499), 0u);
}

}  // namespace
}  // namespace link_test
