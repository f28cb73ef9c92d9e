#include "data/literal_values.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "common/basic_data.h"
#include "common/correct_scode.h"
#include "common/globals.h"
#include "data/adr_const.h"
#include "platform/console.h"
#include "source/stage_fixture.h"

namespace {

using stage_test::kEnglish;
using stage_test::kJapanese;
using stage_test::Pipe;

// The words (UTF-16 units) of a literal record's items, each checked as a literal item of line i.
template <class Rec>
std::vector<uint32_t> ItemsOf(const Rec& rec, uint32_t line) {
  std::vector<uint32_t> out;
  for (const TMoziWord& m : rec.vecMoziWord) {
    EXPECT_EQ(m.Flag, 1);
    EXPECT_EQ(m.Char, m.Value);
    EXPECT_EQ(m.WordKazu, 1u);
    EXPECT_EQ(m.Line, line);
    EXPECT_EQ(m.Adr, 0u);
    out.push_back(m.Value);
  }
  return out;
}

class LiteralValues : public stage_test::StageFixture {
 protected:
  // Char-array set-up: program 1 at base 100 with 5 code words and 3 DC/DS words, so that its
  // literal pool starts at 108.
  static void SetUpPoolN() {
    pBasicData->CurPrgN = 1;
    pBasicData->PrgBaseN[1] = 100;
    pCorrectScode->CodeWordKazu = 5;
    pCorrectScode->max_rl_memory_d = 3;
  }
  static void SetFieldN(int line, int k, const std::string& utf8) {
    const std::string t = Cp932(utf8);
    ASSERT_LT(t.size(), static_cast<size_t>(kLineTextN));
    std::memcpy(pCorrectScode->OprndChH[line][k], t.c_str(), t.size() + 1);
  }
  static std::vector<int32_t> Pool() {
    return std::vector<int32_t>(pCorrectScode->LiteralPool, pCorrectScode->LiteralPool + pCorrectScode->LiteralIndex);
  }
};

// A character literal becomes the line's one literal record: a doubled apostrophe is one
// character, a CP932 character one UTF-16 unit. Too short a text changes nothing.
TEST_F(LiteralValues, CharacterLiteralRecords) {
  pBasicData->vecSrcW.resize(3);
  pBasicData->vecSrcA.resize(3);
  TCorrectScode& cs = *pCorrectScode;

  EXPECT_EQ(SetLiteCharConstMryInNWBD(cs, 1, L"'X'"), 0);
  EXPECT_EQ(SetLiteCharConstMryInNWBD(cs, 1, L"'A''B'"), 0);
  ASSERT_EQ(LineW(1).vecLiteConst.size(), 1u);
  const TLiteConstW& w = LineW(1).vecLiteConst[0];
  EXPECT_EQ(w.OprndWStr, L"'A''B'");
  EXPECT_EQ(w.WordKazu, 3u);
  EXPECT_EQ(ItemsOf(w, 1), (std::vector<uint32_t>{0x41, 0x27, 0x42}));
  EXPECT_EQ(w.AbsAdr, 0u);

  EXPECT_EQ(SetLiteCharConstMryInNABD(cs, 2, Cp932(u8"'あ'''")), 0);
  ASSERT_EQ(LineA(2).vecLiteConst.size(), 1u);
  const TOprndRec& a = LineA(2).vecLiteConst[0];
  EXPECT_EQ(a.OprndStr, Cp932(u8"'あ'''"));
  EXPECT_EQ(a.OprndWStr, L"'\u3042'''");
  EXPECT_EQ(a.WordKazu, 2u);
  EXPECT_EQ(ItemsOf(a, 2), (std::vector<uint32_t>{0x3042, 0x27}));

  EXPECT_EQ(SetLiteCharConstMryInNWBD(cs, 1, L"''"), -1);
  EXPECT_EQ(SetLiteCharConstMryInNABD(cs, 2, "''"), -1);
  EXPECT_EQ(SetLiteCharConstMryInNABD(cs, 7, "'A'"), -1);  // no such line
  EXPECT_EQ(LineW(1).vecLiteConst.at(0).OprndWStr, L"'A''B'");
  EXPECT_EQ(LineA(2).vecLiteConst.size(), 1u);
}

// The address resolvers hand a character literal over: each line that uses one gets a record of
// its own, also when two literals are equal.
TEST_F(LiteralValues, ResolversKeepEqualLiteralsApart) {
  for (Pipe pipe : {Pipe::WP, Pipe::AP}) {
    SCOPED_TRACE(pipe == Pipe::WP ? "WP" : "AP");
    Reset(kEnglish);
    {
      console::Capture quiet;
      ASSERT_EQ(Prepare(L"P START\n LD GR1,='AB'\n LD GR2,='AB'\n RET\n END\n", stage_test::kRowEncoders, pipe), 0);
    }
    for (int line : {1, 2}) {
      const int r = pipe == Pipe::WP ? CkAdrConst22NWPCS(*pCorrectScode, line, 2)
                                     : CkAdrConst22APCS(*pCorrectScode, line, 2);
      EXPECT_EQ(r, 0);
      if (pipe == Pipe::WP) {
        ASSERT_EQ(LineW(line).vecLiteConst.size(), 1u);
        EXPECT_EQ(ItemsOf(LineW(line).vecLiteConst[0], line), (std::vector<uint32_t>{0x41, 0x42}));
      } else {
        ASSERT_EQ(LineA(line).vecLiteConst.size(), 1u);
        EXPECT_EQ(ItemsOf(LineA(line).vecLiteConst[0], line), (std::vector<uint32_t>{0x41, 0x42}));
      }
    }
    EXPECT_EQ(ErrorSum(), 0);
  }
}

// Char-array decimal literals: the pool keeps the lower 16 bits as a signed number, one entry per
// literal at the next address; a value outside -32768..32767 (read with 32-bit saturation) draws
// the note.
TEST_F(LiteralValues, DecimalLiteralsOfTheCharArrayPipeline) {
  struct Case {
    const char* oprnd;
    int32_t pooled;
    const char* noteValue;  // null: no note
  };
  const Case cases[] = {
      {"=32767", 32767, nullptr}, {"=-32768", -32768, nullptr},  {"=+7", 7, nullptr},
      {"=32768", -32768, "32768"}, {"=-32769", 32767, "-32769"}, {"=65535", -1, "65535"},
      {"=99999999999", -1, "2147483647"},
  };
  for (int lang : {kJapanese, kEnglish}) {
    Reset(lang);
    SetUpPoolN();
    int32_t index = 0;
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.oprnd << " lang " << lang);
      const int line = 10 + index;
      SetFieldN(line, 2, c.oprnd);
      console::Capture cap;
      EXPECT_EQ(SetLiteDecConstMryInN(*pCorrectScode, line, 2), 0);
      std::string note;
      if (c.noteValue != nullptr) {
        const std::string v = c.noteValue;
        const std::string n = std::to_string(line + 1);
        note = lang == kJapanese
                   ? u8"注意： " + n + u8" 行目： 2 番目の定数： リテラル 十進定数 " + v +
                         u8" が -32768 から 32767 までの範囲にないので、その下位１６ビットが格納される。（独自仕様）  \n"
                   : "Note : line " + n + " Constant Nr=2: The decimal number " + v + " is out of range. The decimal "
                         "number " + v + " should be between -32768 and 32767. The lower 16-bits are saved in a "
                         "memory. (Specification of velmora). \n";
      }
      EXPECT_EQ(cap.Text(), note);
      EXPECT_EQ(pCorrectScode->LiteralPool[index], c.pooled);
      EXPECT_EQ(pCorrectScode->second_word[line], 108 + index);
      EXPECT_EQ(pBasicData->AdrLineN[108 + index], line);
      ++index;
      EXPECT_EQ(pCorrectScode->max_rl_memory_l, index);
    }
    EXPECT_EQ(pCorrectScode->NoteKazu, 4);
    EXPECT_EQ(pCorrectScode->ErrorKazu, 0);
  }
}

// Char-array character literals: one word per character after the decimal one before them; equal
// literals of two lines get entries of their own; the line points at its first character.
TEST_F(LiteralValues, CharacterLiteralsOfTheCharArrayPipeline) {
  SetUpPoolN();
  SetFieldN(3, 1, "=9");
  SetFieldN(4, 2, "='A''B'");
  SetFieldN(6, 2, "='A''B'");
  SetFieldN(7, 1, u8"='あ'");
  console::Capture cap;
  SetLiteDecConstMryInN(*pCorrectScode, 3, 1);
  EXPECT_EQ(SetLiteCharConstMryInN(*pCorrectScode, 4, 2), 0);
  EXPECT_EQ(SetLiteCharConstMryInN(*pCorrectScode, 6, 2), 0);
  EXPECT_EQ(SetLiteCharConstMryInN(*pCorrectScode, 7, 1), 0);
  EXPECT_EQ(Pool(), (std::vector<int32_t>{9, 0x41, 0x27, 0x42, 0x41, 0x27, 0x42, 0x3042}));
  EXPECT_EQ(pCorrectScode->second_word[4], 109);
  EXPECT_EQ(pCorrectScode->second_word[6], 112);
  EXPECT_EQ(pCorrectScode->second_word[7], 115);
  const std::vector<int32_t> lines(pBasicData->AdrLineN + 108, pBasicData->AdrLineN + 116);
  EXPECT_EQ(lines, (std::vector<int32_t>{3, 4, 4, 4, 6, 6, 6, 7}));
  EXPECT_EQ(pCorrectScode->max_rl_memory_l, 8);
  EXPECT_EQ(cap.Text(), "");
}

// A full pool and the end of the address table are never written past; the words are still
// counted, so the pool's size check reports the excess.
TEST_F(LiteralValues, FullPoolIsNotWrittenPast) {
  pBasicData->CurPrgN = 0;
  pBasicData->PrgBaseN[0] = 3499 - 299;
  pCorrectScode->LiteralIndex = 299;
  pBasicData->PrgKazuInFile = 1;
  pCorrectScode->MacroWords[0] = 77;
  SetFieldN(5, 2, "='XY'");
  SetLiteCharConstMryInN(*pCorrectScode, 5, 2);
  EXPECT_EQ(pCorrectScode->LiteralPool[299], 0x58);
  EXPECT_EQ(pCorrectScode->MacroWords[0], 77);
  EXPECT_EQ(pBasicData->AdrLineN[3499], 5);
  EXPECT_EQ(pBasicData->PrgKazuInFile, 1);
  EXPECT_EQ(pCorrectScode->second_word[5], 3499);
  EXPECT_EQ(pCorrectScode->max_rl_memory_l, 301);
  console::Capture cap;
  EXPECT_EQ(pCorrectScode->Get_max_rl_memory_l(), 301);
  EXPECT_EQ(pCorrectScode->ErrorKazu, 1);
}

}  // namespace
