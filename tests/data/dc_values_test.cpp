#include "data/dc_values.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "common/basic_data.h"
#include "common/correct_scode.h"
#include "common/globals.h"
#include "common/msg_list.h"
#include "platform/console.h"
#include "source/stage_fixture.h"

namespace {

using stage_test::IsNarrow;
using stage_test::kEnglish;
using stage_test::kJapanese;
using stage_test::Pipe;

const char* NameOf(Pipe p) { return p == Pipe::WP ? "WP" : p == Pipe::NW ? "NW" : p == Pipe::AP ? "AP" : "NA"; }

// What a DC operand record holds after the stage, and a word item of the line.
struct Oprnd {
  std::string kind;
  uint32_t words;
  uint32_t value;
  std::vector<uint32_t> chars;
  bool operator==(const Oprnd& o) const {
    return kind == o.kind && words == o.words && value == o.value && chars == o.chars;
  }
};
struct Word {
  uint32_t word, rel, abs;
  std::string tag;
  bool operator==(const Word& o) const { return word == o.word && rel == o.rel && abs == o.abs && tag == o.tag; }
};
void PrintTo(const Oprnd& o, std::ostream* os) { *os << o.kind << " " << o.words << " " << o.value; }
void PrintTo(const Word& w, std::ostream* os) { *os << w.word << " @" << w.rel << "/" << w.abs << " " << w.tag; }

class DcValues : public stage_test::StageFixture {
 protected:
  // The program through the stage loop up to the encoders, whose dispatch runs the DC checks.
  static void Load(Pipe pipe, const std::wstring& src) {
    console::Capture quiet;
    ASSERT_EQ(Prepare(src, stage_test::kRowEncoders, pipe), 0) << quiet.Text();
    ASSERT_EQ(ErrorSum(), 0);
    pMsgList->ClearMsgLists();  // what the earlier stages collected
  }
  // The stage for program k: the stage loop's DC/DS data row, or AP's link-step call.
  static int RunStage(Pipe pipe, int k) {
    if (pipe == Pipe::AP) return SetMryInAtDC_APCS(k);
    return RunRow(stage_test::kRowDcDsData, k, pipe);
  }

  template <class Line>
  static std::vector<Oprnd> OprndsOf(const Line& ln) {
    std::vector<Oprnd> out;
    for (const auto& r : ln.vecOprndAtDC) {
      Oprnd o{"", r.WordKazu, r.Value, {}};
      for (auto c : r.DataTypeStrFlag) o.kind += static_cast<char>(c);
      for (const TMoziWord& m : r.vecMoziWord) o.chars.push_back(m.Value);
      out.push_back(o);
    }
    return out;
  }
  static std::vector<Oprnd> Oprnds(Pipe pipe, size_t i) {
    return IsNarrow(pipe) ? OprndsOf(LineA(i)) : OprndsOf(LineW(i));
  }
  static std::vector<Word> Words(Pipe pipe, size_t i) {
    std::vector<Word> out;
    for (const TWordItem& w : IsNarrow(pipe) ? LineA(i).vecWord : LineW(i).vecWord) {
      out.push_back({w.Word, w.RelAdr, w.AbsAdr, w.Tag});
    }
    return out;
  }
  static int32_t WordKazu(Pipe pipe, size_t i) { return IsNarrow(pipe) ? LineA(i).word_kazu : LineW(i).word_kazu; }
  static int32_t OprndKazu(Pipe pipe, size_t i) { return IsNarrow(pipe) ? LineA(i).OprndKazu : LineW(i).OprndKazu; }
  static void SetAddress(Pipe pipe, size_t i, uint32_t rel, uint32_t abs) {
    if (IsNarrow(pipe)) {
      LineA(i).RelAdr = rel;
      LineA(i).AbsAdr = abs;
    } else {
      LineW(i).RelAdr = rel;
      LineW(i).AbsAdr = abs;
    }
  }
  static uint8_t& LabelUsed(Pipe pipe, size_t i) { return IsNarrow(pipe) ? LineA(i).LabelUsed : LineW(i).LabelUsed; }
  // Operand j of line i gets the text t (as the DC checks would never leave it).
  static void SetOprnd(Pipe pipe, size_t i, size_t j, const std::wstring& t) {
    if (IsNarrow(pipe)) LineA(i).vecOprndAtDC.at(j).OprndStr = Cp932(t);
    else LineW(i).vecOprndAtDC.at(j).OprndWStr = t;
  }
};

// A DC list of every kind, on a line whose address the second pass has set (program at 100): a
// label's value is its line's absolute address in every member, also in AP. The wide member makes
// a word item per word and joins the operands; the narrow ones keep items for characters only.
// A second run makes the same words, not twice as many.
TEST_F(DcValues, ListOfEveryKind) {
  const uint32_t kMinus1 = 0xFFFFFFFFu;
  const std::vector<Oprnd> wide = {{"Dec", 1, 5, {}},
                                   {"Hex", 1, 255, {}},
                                   {"MoziRetuConst", 3, 0, {0x41, 0x27, 0x42}},
                                   {"Label", 1, 103, {}},
                                   {"Dec", 1, kMinus1, {}}};
  std::vector<Oprnd> narrow = wide;
  narrow[2].kind = "CharConst";
  narrow[3].kind = "AdrConst";
  const std::vector<Word> wideWords = {{5, 3, 103, "AdrConst of Dec"},
                                       {255, 4, 104, "AdrConst of Hex"},
                                       {0x41, 5, 105, "AdrConst of MoziRetu "},
                                       {0x27, 6, 106, "AdrConst of MoziRetu "},
                                       {0x42, 7, 107, "AdrConst of MoziRetu "},
                                       {103, 8, 108, "AdrConst of Label"},
                                       {kMinus1, 9, 109, "AdrConst of Dec"}};
  const std::vector<Word> narrowWords = {{0x41, 3, 103, "CharConst"}, {0x27, 4, 104, "CharConst"},
                                         {0x42, 5, 105, "CharConst"}};
  for (Pipe pipe : {Pipe::WP, Pipe::NW, Pipe::NA, Pipe::AP}) {
    SCOPED_TRACE(NameOf(pipe));
    Reset(kEnglish);
    Load(pipe, L"PRG START\n LD GR1,LBL\n RET\nLBL DC 5,#00FF,'A''B',LBL,-1 ; data\n END\n");
    SetAddress(pipe, 3, 3, 103);
    LabelUsed(pipe, 3) = 0;
    console::Capture cap;
    for (int run = 0; run < 2; ++run) {
      EXPECT_EQ(RunStage(pipe, 0), 0);
      EXPECT_EQ(Oprnds(pipe, 3), IsNarrow(pipe) ? narrow : wide);
      EXPECT_EQ(Words(pipe, 3), IsNarrow(pipe) ? narrowWords : wideWords);
      EXPECT_EQ(WordKazu(pipe, 3), 7);
      EXPECT_EQ(OprndKazu(pipe, 3), 5);
      EXPECT_EQ(LabelUsed(pipe, 3), 1);
    }
    if (!IsNarrow(pipe)) {
      EXPECT_EQ(LineW(3).OprndComStr, L"5,#00FF,'A''B',LBL,-1");
    }
    EXPECT_EQ(cap.Text(), "");
    EXPECT_EQ(ErrorSum(), 0);
    EXPECT_TRUE(Collected().empty());
  }
}

// Each fault with its texts in both languages and its counter. `edit` alters the records after the
// checks, for operands that the checks never let through.
struct FaultCase {
  const char* name;
  Pipe pipe;
  const wchar_t* src;
  void (*edit)(Pipe);
  const char* jpn;  // the whole console, UTF-8
  const char* enu;
  int errors;
  int notes;
};

const wchar_t kOneDc[] = L"P START\n RET\nA DC 1,2\n DC 3\n END\n";
const char kE1Second[] = "Error : line 3: \n \"\" : \nThe 2nd operand at DC is empty in description.\n";
const char kE1Sign[] = "Error : line 3: \n \"-\" : \nThe 2nd operand at DC is empty in description.\n";
const char kI1Lower[] = "Prg. Error: line 3: \nUnknown else error at DC: \n\"abc\"\nat the 1st operand \n";
const char kN1Jpn[] =
    u8"注意： 3 行目： 1 番目の定数： \n十進定数 40000 が -32768 から 32767 までの範囲にないので、"
    u8"その下位１６ビットが格納される。（仕様2・3（４））  \n";
const char kN1Enu[] =
    "Note : line 3:  Constant Nr=1: 40000 \nThe decimal number constant is out of range. \nIt should be between -32768 "
    "and 32767. \nSo its lower 16-bits are saved in a memory. (Spec. 2.3 (4)) \n";
const char kE2Jpn[] =
    u8"エラー： 3 行目： \n0 == count_mozi\nエラー： 3 行目： \n1 番目の定数： の文字列定数: サイズがゼロである。\n"
    u8"文字列定数は文字数は1以上でなければならない。\n"
    u8"文字列の文字数（＞０）分の連続した領域を確保する。（CASL2の仕様２．３（４）文字定数） \n";
const char kE2Enu[] =
    u8"Error : line 3: \nCharacter Const: 0 == count_mozi\n Constant Nr=1: The size of the constant is zero, that is, "
    u8"the character constant is empty. \nOne or more characters must be contained in a character constant. \nThis "
    u8"instruction allocates a continuous area for the number of characters(> 0) in the character string.(Spec. of "
    u8"CASL2  2.3 (4) Character Constant）\n";
const wchar_t kOtherPrg[] = L"MAIN START\n RET\nA DC SUB\n END\nSUB START\n RET\n END\n";

TEST_F(DcValues, FaultsInBothLanguages) {
  const FaultCase cases[] = {
      {"wide decimal out of range", Pipe::WP, L"P START\n RET\nA DC 40000\n END\n", nullptr, kN1Jpn, kN1Enu, 0, 1},
      {"narrow decimal beyond 32 bits", Pipe::AP, L"P START\n RET\nA DC 99999999999\n END\n", nullptr,
       u8"注意： 3 行目： 1 番目の定数： 十進定数 2147483647 が -32768 から 32767 までの範囲にないので、"
       u8"その下位１６ビットが格納される。（仕様2・3（４））  \n",
       "Note : line 3:  Constant Nr=1: 2147483647 The decimal number constant is out of range. It should be between "
       "-32768 and 32767. So its lower 16-bits are saved in a memory. (Spec. 2.3 (4)) \n",
       0, 1},
      // The check takes another program's name; the value wants a label of the program.
      {"wide name of another program", Pipe::WP, kOtherPrg, nullptr,
       u8"エラー： 3 行目： : \nアドレス定数 SUB と一致する ラベル が存在しない。\n",
       "Error : line 3: SUB is not an address constant. \nThere does not exist any label which is identical with SUB. \n",
       1, 0},
      {"narrow name of another program", Pipe::NA, kOtherPrg, nullptr,
       u8"エラー： 3 行目： : アドレス定数 SUB と一致する ラベル が存在しない。\n",
       "Error : line 3: SUB is not an address constant. There does not exist any label which is identical with the "
       "address constant. \n",
       1, 0},
      {"wide empty operand", Pipe::WP, L"P START\n RET\nA DC 'A',,5\n DC 3\n END\n", nullptr, kE1Second, kE1Second, 1,
       0},
      {"wide empty character constant", Pipe::WP, kOneDc,
       [](Pipe p) {
         SetOprnd(p, 2, 0, L"''");
         SetOprnd(p, 2, 1, L"2");
       },
       kE2Jpn, kE2Enu, 1, 0},
      {"wide unknown first character", Pipe::WP, kOneDc, [](Pipe p) { SetOprnd(p, 2, 0, L"abc"); }, kI1Lower, kI1Lower,
       1, 0},
      // The narrow members report and count what they once passed over in silence.
      {"narrow sign alone", Pipe::NA, kOneDc, [](Pipe p) { SetOprnd(p, 2, 1, L"-"); }, kE1Sign, kE1Sign, 1, 0},
      {"narrow empty operand", Pipe::AP, kOneDc, [](Pipe p) { SetOprnd(p, 2, 1, L""); }, kE1Second, kE1Second, 1, 0},
      {"narrow unknown first character", Pipe::AP, kOneDc, [](Pipe p) { SetOprnd(p, 2, 0, L"abc"); }, kI1Lower,
       kI1Lower, 1, 0},
  };
  for (const FaultCase& c : cases) {
    for (int lang : {kJapanese, kEnglish}) {
      SCOPED_TRACE(testing::Message() << c.name << " lang " << lang);
      Reset(lang);
      Load(c.pipe, c.src);
      if (c.edit != nullptr) c.edit(c.pipe);
      console::Capture cap;
      RunStage(c.pipe, 0);
      EXPECT_EQ(cap.Text(), lang == kJapanese ? c.jpn : c.enu);
      EXPECT_EQ(pCorrectScode->ErrorKazu, c.errors);
      EXPECT_EQ(pCorrectScode->NoteKazu, c.notes);
      EXPECT_EQ(Collected().size(), IsNarrow(c.pipe) ? 0u : 1u);
    }
  }
}

// The filed records of the wide member: kind, operand index, severity word (English for an empty
// operand, none for an internal error) and the printed lines.
TEST_F(DcValues, WideReportsAreFiled) {
  Reset(kJapanese);
  Load(Pipe::WP, L"P START\n RET\nA DC 'A',,5\n DC 40000\n END\n");
  {
    console::Capture quiet;
    RunStage(Pipe::WP, 0);
  }
  ASSERT_EQ(Collected().size(), 2u);
  const TMsgRecW& empty = Collected().front();
  EXPECT_EQ(empty.KindCode, 100);
  EXPECT_EQ(empty.LineIndex, 2);
  EXPECT_EQ(empty.ExtraNum[0], 1);
  EXPECT_EQ(empty.SevWord, L"Error: ");
  EXPECT_EQ(empty.TextLine[0], L"Error : line 3: ");
  EXPECT_EQ(empty.TextLine[1], L" \"\" : ");
  EXPECT_EQ(empty.TextLine[2], L"The 2nd operand at DC is empty in description.");
  const TMsgRecW& note = Collected().back();
  EXPECT_EQ(note.KindCode, 400);
  EXPECT_EQ(note.LineIndex, 3);
  EXPECT_EQ(note.SevWord, L"注意： ");
  EXPECT_EQ(note.TextLine[0], L"注意： 4 行目： 1 番目の定数： ");
  EXPECT_EQ(note.TextLine[2], L"");

  Reset(kEnglish);
  Load(Pipe::WP, kOneDc);
  SetOprnd(Pipe::WP, 2, 1, L"abc");
  console::Capture quiet;
  RunStage(Pipe::WP, 0);
  ASSERT_EQ(Collected().size(), 1u);
  EXPECT_EQ(Collected().front().KindCode, 4444);
  EXPECT_EQ(Collected().front().ExtraNum[0], 1);
  EXPECT_EQ(Collected().front().SevWord, L"");
  EXPECT_EQ(Collected().front().TextLine[3], L"at the 2nd operand ");
}

// After a refused operand the line keeps the words of the operands before it, and the program's
// other DC lines get their values; AP says that it refused one.
TEST_F(DcValues, LinesAfterAFaultGetTheirValues) {
  for (Pipe pipe : {Pipe::WP, Pipe::NA, Pipe::AP}) {
    SCOPED_TRACE(NameOf(pipe));
    Reset(kEnglish);
    Load(pipe, L"P START\n RET\nA DC 1,2,'XY'\n DC 7\n END\n");
    SetOprnd(pipe, 2, 1, L"");
    console::Capture quiet;
    EXPECT_EQ(RunStage(pipe, 0), pipe == Pipe::AP ? -1 : 0);
    EXPECT_EQ(OprndKazu(pipe, 2), 1);
    EXPECT_EQ(WordKazu(pipe, 2), 1);
    EXPECT_EQ(WordKazu(pipe, 3), 1);
    EXPECT_EQ(Oprnds(pipe, 3).at(0).value, 7u);
    EXPECT_EQ(pCorrectScode->ErrorKazu, 1);
  }
}

// The named operations of one kind work on one operand of a line and add to its word count.
TEST_F(DcValues, OneKindAtATime) {
  Reset(kEnglish);
  Load(Pipe::AP, L"P START\nL RET\nA DC #0010,'AB',L,L\n END\n");
  SetOprnd(Pipe::AP, 2, 3, L"NO");
  SetAddress(Pipe::AP, 1, 1, 41);
  LineA(2).word_kazu = 0;
  {
    console::Capture quiet;
    EXPECT_EQ(SetMryInAtDC_HexA("", 2, 0), 0);
    EXPECT_EQ(SetMryInAtDC_CharConstA("", 2, 1), 2);
    EXPECT_EQ(CkAdrConstAtDCandMryInAP(*pCorrectScode, 2, 2), 0);
    EXPECT_EQ(CkAdrConstAtDCandMryInAP(*pCorrectScode, 2, 3), -1);
    EXPECT_EQ(CkAdrConstAtDCandMryInAP(*pCorrectScode, 2, 9), -1);  // no such operand
  }
  EXPECT_EQ(Oprnds(Pipe::AP, 2).at(0), (Oprnd{"Hex", 1, 16, {}}));
  EXPECT_EQ(Oprnds(Pipe::AP, 2).at(2), (Oprnd{"AdrConst", 1, 41, {}}));
  EXPECT_EQ(LineA(2).word_kazu, 4);
  EXPECT_EQ(pCorrectScode->ErrorKazu, 1);

  Reset(kEnglish);
  Load(Pipe::WP, L"P START\n RET\nA DC 'C',-7\n END\n");
  LineW(2).word_kazu = 0;
  LineW(2).vecWord.clear();
  EXPECT_EQ(SetMryInAtDC_CharConstW(*pCorrectScode, 2, 0), 1);
  CkDecAtDCandMryInNW(*pCorrectScode, 2, 1);
  EXPECT_EQ(Words(Pipe::WP, 2), (std::vector<Word>{{0x43, 0, 0, "AdrConst of MoziRetu "},
                                                   {0xFFFFFFF9u, 1, 1, "AdrConst of Dec"}}));
  EXPECT_EQ(LineW(2).word_kazu, 2);
}

}  // namespace
