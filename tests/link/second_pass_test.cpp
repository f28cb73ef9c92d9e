// The second pass of the record pipelines: small programs through every stage, the pass run
// again as the link step runs it, and the words it leaves at their addresses.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "comet2/reserved_end.h"
#include "data/dc_values.h"
#include "link/second_pass.h"
#include "tests/source/stage_fixture.h"

namespace {

using stage_test::Pipe;

constexpr Pipe kPipes[] = {Pipe::WP, Pipe::NW, Pipe::NA, Pipe::AP};
const char* NameOf(Pipe p) {
  static const char* const names[] = {"WP", "NW", "AP", "NA"};
  return names[static_cast<int>(p)];
}

// The words the loader lays from what the pass leaves in the records, by address: a line of
// one or two words its first and second word, a macro or DS line its word items, a DC line its
// operand values, then each line's literal.
template <class Line>
void LayLines(const std::vector<Line>& lines, size_t first, size_t end, std::map<uint32_t, uint32_t>& image) {
  for (size_t i = first; i < end; ++i) {
    const Line& line = lines[i];
    if (line.OpStr.empty()) continue;
    uint32_t a = line.AbsAdr;
    if (edit::IsWord(line.OpStr, "DC")) {
      for (const auto& rec : line.vecOprndAtDC) {
        if (rec.vecMoziWord.empty()) image[a++] = rec.Value;
        for (const TMoziWord& m : rec.vecMoziWord) image[a++] = m.Value;
      }
    } else if (line.word_kazu == 1 || line.word_kazu == 2) {
      image[a] = line.first_word;
      if (line.word_kazu == 2) image[a + 1] = line.second_word;
    } else {
      for (const TWordItem& item : line.vecWord) image[item.AbsAdr] = item.Word;
    }
  }
  for (size_t i = first; i < end; ++i) {
    const Line& line = lines[i];
    if (line.OpStr.empty() || line.word_kazu == 0 || line.vecLiteConst.empty()) continue;
    const auto& lit = line.vecLiteConst.front();
    if (lit.vecMoziWord.empty()) image[lit.AbsAdr] = lit.Value;
    for (const TMoziWord& m : lit.vecMoziWord) image[m.Adr] = m.Value;
  }
}

class SecondPassTest : public stage_test::StageFixture {
 protected:
  // Every stage of every program, then the link step's two runs: DC values, then the pass.
  static void Assemble(const char* source, Pipe pipe) {
    ASSERT_EQ(Prepare(std::string(source), stage_test::kRowSecondPass, pipe), 0) << NameOf(pipe);
    ASSERT_EQ(ErrorSum(), 0) << NameOf(pipe);
    Relink(pipe);
  }

  static void Relink(Pipe pipe) {
    const int n = Programs(pipe);
    for (int k = 0; k < n; ++k) {
      switch (pipe) {
        case Pipe::WP:
        case Pipe::NW: SetMryInAtDC_NWCS(*pCorrectScode, k); break;
        case Pipe::NA: SetMryInAtDC_NACS(0, k); break;
        case Pipe::AP: SetMryInAtDC_APCS(k); break;
      }
    }
    for (int k = 0; k < n; ++k) RunRow(stage_test::kRowSecondPass, k, pipe);
  }

  static int Programs(Pipe pipe) {
    return static_cast<int>(stage_test::IsNarrow(pipe) ? pBasicData->vecPrgA.size() : pBasicData->vecPrgW.size());
  }

  // The image from address 0 to the image end, as 16-bit words; a gap fails.
  static std::vector<uint32_t> Image(Pipe pipe) {
    std::map<uint32_t, uint32_t> image;
    if (stage_test::IsNarrow(pipe)) {
      for (const PrgDataA& prg : pBasicData->vecPrgA) LayLines(pBasicData->vecSrcA, prg.StartLine, prg.EndLine, image);
    } else {
      for (const PrgDataW& prg : pBasicData->vecPrgW) LayLines(pBasicData->vecSrcW, prg.StartLine, prg.EndLine, image);
    }
    std::vector<uint32_t> words;
    for (uint32_t a = 0; a < static_cast<uint32_t>(GetReservedEnd()); ++a) {
      const auto it = image.find(a);
      if (it == image.end()) {
        ADD_FAILURE() << "no word at " << a;
        break;
      }
      words.push_back(it->second & 0xFFFF);
    }
    EXPECT_EQ(image.size(), words.size()) << "words beyond the image end";
    return words;
  }

  template <class Line>
  static const Line& LineIn(const std::vector<Line>& lines, size_t i) {
    return lines.at(i);
  }
  static uint32_t SecondWord(Pipe pipe, size_t i) {
    return stage_test::IsNarrow(pipe) ? LineA(i).second_word : LineW(i).second_word;
  }
  static uint32_t AbsAdr(Pipe pipe, size_t i) {
    return stage_test::IsNarrow(pipe) ? LineA(i).AbsAdr : LineW(i).AbsAdr;
  }
};

struct ImageCase {
  const char* what;
  const char* source;
  std::vector<uint32_t> words;
};

const ImageCase kImages[] = {
    {"one program: one- and two-word instructions, DC of every kind, DS n and DS 0",
     "PRG\tSTART\n"
     "\tLD\tGR1,DATA\n"
     "\tADDA\tGR1,GR2\n"
     "\tST\tGR1,RES\n"
     "\tRET\n"
     "DATA\tDC\t5,'AB',#00FF,RES\n"
     "RES\tDS\t2\n"
     "\tDS\t0\n"
     "\tEND\n",
     {0x0000, 0x1010, 7, 0x2412, 0x1110, 12, 0x8100, 5, 0x41, 0x42, 0x00FF, 12, 0, 0}},
    {"two programs, the first calls the second; START with and without operand; literals",
     "MAIN\tSTART\tBEGIN\n"
     "BEGIN\tLD\tGR1,=3\n"
     "\tCALL\tSUB\n"
     "\tRET\n"
     "\tEND\n"
     "SUB\tSTART\n"
     "\tLD\tGR2,='AB'\n"
     "\tLD\tGR3,=#000A\n"
     "\tLD\tGR4,=#000A\n"
     "\tRET\n"
     "\tEND\n",
     {0x6400, 2, 0x1010, 7, 0x8000, 8, 0x8100, 3,                                     // MAIN, its literal
      0x0000, 0x1020, 16, 0x1030, 18, 0x1040, 19, 0x8100, 0x41, 0x42, 0x000A, 0x000A}},  // SUB, 3 literals
    {"IN, OUT, RPUSH and RPOP, naming labels further down",
     "PRG\tSTART\n"
     "\tIN\tBUF,LEN\n"
     "\tRPUSH\n"
     "\tOUT\tBUF,LEN\n"
     "\tRPOP\n"
     "\tRET\n"
     "BUF\tDS\t4\n"
     "LEN\tDC\t4\n"
     "\tEND\n",
     {0x0000,
      0x7001, 0, 0x7002, 0, 0x1210, 47, 0x1220, 51, 0xF000, 1, 0x7120, 0x7110,
      0x7001, 0, 0x7002, 0, 0x7003, 0, 0x7004, 0, 0x7005, 0, 0x7006, 0, 0x7007, 0,
      0x7001, 0, 0x7002, 0, 0x1210, 47, 0x1220, 51, 0xF000, 2, 0x7120, 0x7110,
      0x7170, 0x7160, 0x7150, 0x7140, 0x7130, 0x7120, 0x7110,
      0x8100, 0, 0, 0, 0, 4}},
    {"a label and a program of the same name: an instruction operand names the program",
     "MAIN\tSTART\n"
     "\tCALL\tSUB\n"
     "SUB\tRET\n"
     "\tEND\n"
     "SUB\tSTART\n"
     "\tRET\n"
     "\tEND\n",
     {0x0000, 0x8000, 4, 0x8100, 0x0000, 0x8100}},
    {"a START operand naming its own program starts after the START words",
     "PRG\tSTART\tPRG\n"
     "\tLD\tGR1,=-1\n"
     "\tRET\n"
     "\tEND\n",
     {0x6400, 2, 0x1010, 5, 0x8100, 0xFFFF}},
};

TEST_F(SecondPassTest, ImageOfSmallProgramsInEveryPipeline) {
  for (const Pipe pipe : kPipes) {
    for (const ImageCase& c : kImages) {
      Reset(stage_test::kEnglish);
      console::Capture cap;
      Assemble(c.source, pipe);
      EXPECT_EQ(Image(pipe), c.words) << NameOf(pipe) << ": " << c.what << "\n" << cap.Text();
      EXPECT_EQ(ErrorSum(), 0) << NameOf(pipe) << ": " << c.what << "\n" << cap.Text();
    }
  }
}

// The stage loop's run takes later names at the addresses they were created with; the link
// step's run makes them final, and the program records agree with the image.
TEST_F(SecondPassTest, SecondRunResolvesLaterNamesAndRecordsThePrograms) {
  for (const Pipe pipe : kPipes) {
    Reset(stage_test::kEnglish);
    console::Capture cap;
    ASSERT_EQ(Prepare(std::string(kImages[1].source), stage_test::kRowSecondPass, pipe), 0) << NameOf(pipe);
    // The narrow START check counts the words before BEGIN; the wide one reads BEGIN's address.
    EXPECT_EQ(SecondWord(pipe, 0), stage_test::IsNarrow(pipe) ? 2u : 0u) << NameOf(pipe) << ": BEGIN";
    EXPECT_EQ(SecondWord(pipe, 2), 0u) << NameOf(pipe) << ": SUB, created at 0";
    Relink(pipe);
    EXPECT_EQ(SecondWord(pipe, 0), 2u) << NameOf(pipe);
    EXPECT_EQ(SecondWord(pipe, 2), 8u) << NameOf(pipe);
    EXPECT_EQ(GetReservedEnd(), 20) << NameOf(pipe);
    auto check = [&](const auto& prgs) {
      ASSERT_EQ(prgs.size(), 2u);
      EXPECT_EQ(prgs[0].AbAdrAtStart, 0);
      EXPECT_EQ(prgs[0].LiteralStart, 7);
      EXPECT_EQ(prgs[0].LastAdr, 7);
      EXPECT_EQ(prgs[0].WordKazu, 8);
      EXPECT_EQ(prgs[1].AbAdrAtStart, 8);
      EXPECT_EQ(prgs[1].LiteralStart, 16);
      EXPECT_EQ(prgs[1].LastAdr, 19);
      EXPECT_EQ(prgs[1].WordKazu, 12);
      EXPECT_EQ(prgs[1].Called, 1);
    };
    if (stage_test::IsNarrow(pipe)) check(pBasicData->vecPrgA);
    else check(pBasicData->vecPrgW);
  }
}

TEST_F(SecondPassTest, WordItemsOfEachKindOfLine) {
  console::Capture cap;
  Assemble("PRG\tSTART\n\tNOP\n\tLD\tGR1,GR2\n\tRET\nX\tDS\t3\n\tDS\t0\nY\tDC\t1\n\tEND\n", Pipe::WP);
  const std::vector<std::vector<std::string>> tags = {{"START"}, {"NOP"}, {""}, {"RET"},
      {"An operand of DS: Nr.0", "An operand of DS: Nr.1", "An operand of DS: Nr.2"}, {}};
  for (size_t i = 0; i < tags.size(); ++i) {
    const SrcDataW& line = LineW(i);
    ASSERT_EQ(line.vecWord.size(), tags[i].size()) << "line " << i;
    for (size_t k = 0; k < tags[i].size(); ++k) {
      EXPECT_EQ(line.vecWord[k].Tag, tags[i][k]) << "line " << i;
      EXPECT_EQ(line.vecWord[k].AbsAdr, line.AbsAdr + k) << "line " << i;
      EXPECT_EQ(line.vecWord[k].RelAdr, line.RelAdr + k) << "line " << i;
      EXPECT_EQ(line.vecWord[k].Line, i) << "line " << i;
    }
  }
  EXPECT_EQ(LineW(4).AbsAdr, 4u);
  EXPECT_EQ(LineW(5).AbsAdr, 7u);  // DS 0: the address of the next word, no word
  EXPECT_EQ(LineW(6).AbsAdr, 7u);
  EXPECT_EQ(LineW(7).AbsAdr, 0u);  // END is not visited
}

// A START line whose operand buffer is missing counts as one without operand: one word 0, and
// the next line follows it.
TEST_F(SecondPassTest, StartWithoutOperandBufferIsOneWord) {
  for (const Pipe pipe : {Pipe::WP, Pipe::AP}) {
    Reset(stage_test::kEnglish);
    console::Capture cap;
    ASSERT_EQ(Prepare(std::string("PRG\tSTART\tBEGIN\nBEGIN\tRET\n\tEND\n"), stage_test::kRowSecondPass, pipe), 0);
    if (stage_test::IsNarrow(pipe)) {
      LineA(0).OprndChHP[0].Buf.Free();
      AdrCk53APCS(*pCorrectScode, 0);
      ASSERT_EQ(LineA(0).vecWord.size(), 1u) << NameOf(pipe);
      EXPECT_EQ(LineA(0).vecWord[0].Tag, "START");
    } else {
      LineW(0).OprndChHP[0].Buf.Free();
      AdrCk53NWPCS(*pCorrectScode, 0);
      ASSERT_EQ(LineW(0).vecWord.size(), 1u) << NameOf(pipe);
      EXPECT_EQ(LineW(0).vecWord[0].Tag, "START");
    }
    EXPECT_EQ(AbsAdr(pipe, 1), 1u) << NameOf(pipe);
    EXPECT_EQ(GetReservedEnd(), 2) << NameOf(pipe);
    EXPECT_EQ(ErrorSum(), 0) << NameOf(pipe) << "\n" << cap.Text();
  }
}

// An operand that its resolver refuses leaves the line without address and words, and the
// lines after it close up.
TEST_F(SecondPassTest, RefusedOperandIsNotPlaced) {
  for (const Pipe pipe : {Pipe::WP, Pipe::NA}) {
    Reset(stage_test::kEnglish);
    console::Capture cap;
    Prepare(std::string("PRG\tSTART\n\tLD\tGR1,NOWHERE\n\tRET\n\tEND\n"), stage_test::kRowSecondPass, pipe);
    EXPECT_EQ(pCorrectScode->ErrorKazu, 1) << NameOf(pipe) << "\n" << cap.Text();
    EXPECT_EQ(AbsAdr(pipe, 2), 1u) << NameOf(pipe);
    if (stage_test::IsNarrow(pipe)) EXPECT_TRUE(LineA(1).vecWord.empty());
    else EXPECT_TRUE(LineW(1).vecWord.empty());
  }
}

// A word (or word count) that no treatment names: message U, -1, and the program's record, its
// literals and the next program's start keep what they held.
TEST_F(SecondPassTest, WordThatCannotBePlaced) {
  struct Case {
    Pipe pipe;
    int lang;
    const char* console;
    std::vector<std::wstring> filed;
  };
  const Case cases[] = {
      {Pipe::WP, stage_test::kJapanese,
       u8"エラー： 3 行目： \n \"LD\"  に該当する命令がない。\nword_kazu[2]=0\n",
       {L"エラー： 3 行目： ", L" \"LD\"  に該当する命令がない。", L"word_kazu[2]=0"}},
      {Pipe::WP, stage_test::kEnglish, "Error : line 3:  \"LD\"  is not an op code defined in casl2. \n",
       {L"Error : line 3:  \"LD\"  is not an op code defined in casl2. "}},
      {Pipe::NA, stage_test::kJapanese, u8"エラー： 3 行目：  \"LD\"  に該当する命令がない。word_kazu[2]=0\n", {}},
      {Pipe::AP, stage_test::kEnglish, "Error : line 3:  \"LD\"  is not an op code defined in casl2. \n", {}},
      {Pipe::NW, stage_test::kJapanese, u8"エラー： 3 行目：  \"LD\"  に該当する命令がない。word_kazu[2]=0\n", {}},
  };
  for (const Case& c : cases) {
    Reset(stage_test::kEnglish);
    {
      console::Capture quiet;
      ASSERT_EQ(Prepare(std::string("PRG\tSTART\n\tLD\tGR1,=1\n\tLD\tGR1,=2\n\tRET\n\tEND\n"), stage_test::kRowSecondPass,
                        c.pipe), 0);
    }
    SetLang(c.lang);
    pMsgList->ClearMsgLists();
    SetReservedEnd(99);
    int r = 0;
    console::Capture cap;
    if (stage_test::IsNarrow(c.pipe)) {
      LineA(2).word_kazu = 0;
      r = c.pipe == Pipe::NA ? AdrCk53NACS(*pCorrectScode, 0) : AdrCk53APCS(*pCorrectScode, 0);
      EXPECT_EQ(pBasicData->vecPrgA[0].WordKazu, 8) << NameOf(c.pipe);
    } else {
      LineW(2).word_kazu = 0;
      r = c.pipe == Pipe::WP ? AdrCk53NWPCS(*pCorrectScode, 0) : AdrCk53NWCS(*pCorrectScode, 0);
      EXPECT_EQ(pBasicData->vecPrgW[0].WordKazu, 8) << NameOf(c.pipe);
    }
    EXPECT_EQ(r, -1) << NameOf(c.pipe);
    EXPECT_EQ(cap.Text(), c.console) << NameOf(c.pipe);
    EXPECT_EQ(pCorrectScode->ErrorKazu, 1) << NameOf(c.pipe);
    EXPECT_EQ(GetReservedEnd(), 99) << NameOf(c.pipe);
    if (c.filed.empty()) {
      EXPECT_TRUE(Collected().empty()) << NameOf(c.pipe);
    } else {
      ExpectOneError(2, c.lang == stage_test::kJapanese ? L"エラー： " : L"Error: ", L" \"LD\" ", c.filed);
    }
  }
}

// A line with two literal records (the RET line here, whose literals no resolver rebuilds): the
// internal report, not counted, and only the first record gets a pool entry.
TEST_F(SecondPassTest, LineWithTwoLiteralRecords) {
  for (const Pipe pipe : {Pipe::WP, Pipe::NA}) {
    Reset(stage_test::kJapanese);
    {
      console::Capture quiet;
      ASSERT_EQ(Prepare(std::string("PRG\tSTART\n\tLD\tGR1,=1\n\tRET\n\tEND\n"), stage_test::kRowSecondPass, pipe), 0);
    }
    pMsgList->ClearMsgLists();
    console::Capture cap;
    if (stage_test::IsNarrow(pipe)) {
      LineA(2).vecLiteConst.resize(2);
      AdrCk53NACS(*pCorrectScode, 0);
      EXPECT_EQ(LineA(2).vecLiteConst[0].AbsAdr, 5u);
      EXPECT_EQ(LineA(2).vecLiteConst[1].AbsAdr, 0u);
      EXPECT_EQ(cap.Text(), "Prg. Error: vecsizeLiteConst=2\nIt is expected to be 1.\n(PrgNr+1, line+1)=(1, 3\n");
    } else {
      LineW(2).vecLiteConst.resize(2);
      AdrCk53NWPCS(*pCorrectScode, 0);
      EXPECT_EQ(LineW(2).vecLiteConst[0].AbsAdr, 5u);
      EXPECT_EQ(LineW(2).vecLiteConst[1].AbsAdr, 0u);
      EXPECT_EQ(cap.Text(), "Prg. Error: vecsizeLiteConst=2\nIt is expected to be 1.(PrgNr+1, line+1)=(1, 3\n");
      ASSERT_EQ(Collected().size(), 1u);
      const TMsgRecW& rec = Collected().front();
      EXPECT_EQ(rec.KindCode, kKindInternal);
      EXPECT_EQ(rec.LineIndex, 2);
      EXPECT_EQ(rec.PrgIndex, 0);
      EXPECT_EQ(rec.SevWord, L"");
      EXPECT_EQ(rec.TextLine[0], L"Prg. Error: vecsizeLiteConst=2");
      EXPECT_EQ(rec.TextLine[1], L"It is expected to be 1.(PrgNr+1, line+1)=(1, 3");
      EXPECT_EQ(rec.TextLine[2], L"");
    }
    EXPECT_EQ(ErrorSum(), 0) << NameOf(pipe);
    EXPECT_EQ(GetReservedEnd(), 6) << NameOf(pipe);
  }
}

}  // namespace
