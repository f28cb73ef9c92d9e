// The memory image loader of the record pipelines, on line records made by hand.
#include "data/loader.h"

#include <array>
#include <string>
#include <type_traits>
#include <vector>

#include "comet2/tcomet2.h"
#include "shell/game.h"
#include "source/stage_fixture.h"

namespace {

using stage_test::kEnglish;
using stage_test::kJapanese;

// A line with an operation word (ASCII), a word count and its two words.
template <class Line>
Line Op(const char* op, int32_t words = 0, uint32_t first = 0, uint32_t second = 0) {
  // Line is SrcDataW or SrcDataA here; the operation word is converted to that record's own
  // character type, so one helper builds lines for both pipelines.
  Line line;
  line.OpStr = edit::Ascii<typename Line::Char>(op);
  line.word_kazu = words;
  line.first_word = first;
  line.second_word = second;
  return line;
}
template <class Line>
void Items(Line& line, std::initializer_list<uint32_t> words) {
  // Each value becomes one vecWord entry. The loader writes addresses back into these entries:
  // AbsAdr for a DS item, and the literal's address into Word for an LD operand.
  for (uint32_t w : words) {
    line.vecWord.emplace_back();
    line.vecWord.back().Word = w;
  }
}
// One word per character. The loader writes each character's cell address into its Adr, which the
// first test checks at address 17 for 'B'.
void AddChars(std::vector<TMoziWord>& items, std::initializer_list<uint32_t> chars) {
  for (uint32_t c : chars) {
    TMoziWord item;
    item.Value = c;
    items.push_back(item);
  }
}
// A DC operand record of a kind with a value, or with character items.
template <class Line>
void Dc(Line& line, const char* kind, uint32_t value, std::initializer_list<uint32_t> chars = {}) {
  line.vecOprndAtDC.emplace_back();
  auto& rec = line.vecOprndAtDC.back();
  // The kind string's type is deduced from the record's own member, so the same call serves the
  // wide and the narrow operand records.
  rec.DataTypeStrFlag = edit::Ascii<typename std::decay_t<decltype(rec.DataTypeStrFlag)>::value_type>(kind);
  rec.Value = value;
  AddChars(rec.vecMoziWord, chars);
}
template <class Line>
void Literal(Line& line, uint32_t value, std::initializer_list<uint32_t> chars = {}) {
  // A literal is not laid at its line. The loader places all literals after the program's last
  // line, in line order, and points the line's second word at its literal.
  line.vecLiteConst.emplace_back();
  auto& rec = line.vecLiteConst.back();
  rec.Value = value;
  AddChars(rec.vecMoziWord, chars);
}

class Loader : public stage_test::StageFixture {
 protected:
  // Every test starts in English; tests that loop over languages call Restart again.
  void SetUp() override {
    StageFixture::SetUp();
    Restart(kEnglish);
  }
  // State objects, machine and game anew, in a language.
  void Restart(int lang) {
    // The memory image is cleared as well, so a loop over languages never compares cells laid in
    // the previous round.
    Reset(lang);
    ResetMemoryImage(*pComet2);
    game_ = TGame();
    game_.Lang = lang;
  }

  // Programs over the lines: each (start, end, start address).
  template <class Line, class Prg>
  static void Store(std::vector<Line> lines, std::vector<Prg>& prgs, std::initializer_list<std::array<int32_t, 3>> ps) {
    // The line type picks the store: wide lines go to vecSrcW and narrow ones to vecSrcA. The
    // loader later overwrites AbAdrAtStart of the program that follows the one it loads.
    if constexpr (std::is_same_v<Line, SrcDataW>) pBasicData->vecSrcW = std::move(lines);
    else pBasicData->vecSrcA = std::move(lines);
    prgs.clear();
    for (const auto& p : ps) {
      prgs.emplace_back();
      prgs.back().StartLine = p[0];
      prgs.back().EndLine = p[1];
      prgs.back().AbAdrAtStart = p[2];
    }
  }
  // Both members load program p and return 0 when all of it is laid, or a negative code when
  // loading stops.
  int LoadW(int p) { return SetMemoryNW10GM(game_, 0, p); }
  int LoadA(int p) { return SetMemoryNA10GM(game_, 0, p); }
  // Cells are read through Word16, so each cell is compared by its lower 16 bits, as the machine
  // reads it.
  static std::vector<uint32_t> Cells(int32_t from, int32_t n) {
    std::vector<uint32_t> cells;
    for (int32_t a = from; a < from + n; ++a) cells.push_back(Word16(pComet2->Memory[a]));
    return cells;
  }

  // Restart replaces this with a fresh game; its ErrorKazu counts the loader's errors.
  TGame game_;
};

// The same program in both record types: code, DS 3, DS 0, DC 'AB',#000F,3, two lines with the
// literal 1, one with 'XY', RPUSH, END.
template <class Line>
std::vector<Line> Sample() {
  std::vector<Line> lines;
  lines.push_back(Op<Line>("LD", 2, 0x1010, 0));
  lines.push_back(Op<Line>("RET", 1, 0x8100));
  lines.push_back(Op<Line>("", 0));  // a comment line
  lines.push_back(Op<Line>("DS", 3));
  Items(lines.back(), {0, 0, 0});
  lines.push_back(Op<Line>("DS", 0));
  lines.push_back(Op<Line>("DC", 4));
  Dc(lines.back(), "CharConst", 0, {'A', 'B'});
  Dc(lines.back(), "Hex", 0x000F);
  Dc(lines.back(), "Dec", 3);
  lines.push_back(Op<Line>("LD", 2, 0x1020, 99));
  Items(lines.back(), {0x1020, 99});
  Literal(lines.back(), 1);
  lines.push_back(Op<Line>("LD", 2, 0x1030, 99));
  Items(lines.back(), {0x1030, 99});
  Literal(lines.back(), 1);
  // This line has no vecWord items, yet the image still holds 0x1040 and 99, so a two-word line is
  // laid from first_word and second_word.
  lines.push_back(Op<Line>("LD", 2, 0x1040, 99));
  Literal(lines.back(), 0, {'X', 'Y'});
  lines.push_back(Op<Line>("RPUSH", 14));
  Items(lines.back(), {0x7001, 0, 0x7002, 0, 0x7003, 0, 0x7004, 0, 0x7005, 0, 0x7006, 0, 0x7007, 0});
  lines.push_back(Op<Line>("END", 0));
  return lines;
}

// The same 34 cells are expected from either pipeline.
const std::vector<uint32_t> kSampleImage = {0x1010, 0, 0x8100, 0, 0, 0, 'A', 'B', 15, 3, 0x1020, 99, 0x1030, 99,
                                            0x1040, 99, 0x7001, 0, 0x7002, 0, 0x7003, 0, 0x7004, 0, 0x7005, 0,
                                            0x7006, 0, 0x7007, 0, 1, 1, 'X', 'Y'};

TEST_F(Loader, LaysLinesThenLiteralsAndWritesTheAddressesBack) {
  const int32_t at = 10;
  Store(Sample<SrcDataW>(), pBasicData->vecPrgW, {{0, 11, at}, {11, 11, 0}});
  EXPECT_EQ(LoadW(0), 0);
  EXPECT_EQ(Cells(at, 34), kSampleImage);
  EXPECT_EQ(Word16(pComet2->Memory[at + 34]), 0u);
  // 10 + 34 = 44, the first free cell after the last literal.
  EXPECT_EQ(pBasicData->vecPrgW[1].AbAdrAtStart, at + 34);
  const auto& l = pBasicData->vecSrcW;
  EXPECT_EQ(l[3].vecWord[2].AbsAdr, 15u);
  EXPECT_EQ(l[4].AbsAdr, 16u);  // DS 0: the address of the next word
  EXPECT_EQ(l[5].vecOprndAtDC[0].Adr, 16u);
  EXPECT_EQ(l[5].vecOprndAtDC[0].vecMoziWord[1].Adr, 17u);
  EXPECT_EQ(l[5].vecOprndAtDC[2].Adr, 19u);
  // The first literal follows RPUSH's last cell, 39. Its address replaces the operand 99 in both
  // second_word and vecWord[1].
  EXPECT_EQ(l[6].vecLiteConst[0].AbsAdr, 40u);
  EXPECT_EQ(l[6].second_word, 40u);
  EXPECT_EQ(l[6].vecWord[1].Word, 40u);
  EXPECT_EQ(l[7].second_word, 41u);  // equal literals are not merged
  EXPECT_EQ(l[8].vecLiteConst[0].AbsAdr, 42u);
  EXPECT_EQ(l[8].vecLiteConst[0].vecMoziWord[1].Adr, 43u);

  // Clearing the image keeps the wide run's cells from passing for the narrow run's.
  ResetMemoryImage(*pComet2);
  Store(Sample<SrcDataA>(), pBasicData->vecPrgA, {{0, 11, at}, {11, 11, 0}});
  EXPECT_EQ(LoadA(0), 0);
  EXPECT_EQ(Cells(at, 34), kSampleImage);
  EXPECT_EQ(pBasicData->vecPrgA[1].AbAdrAtStart, at + 34);
  EXPECT_EQ(pBasicData->vecSrcA[7].second_word, 41u);
}

// A DC value is laid as the record holds it; the machine reads its lower 16 bits.
TEST_F(Loader, DecimalOutsideSixteenBitsIsLaidAsRead) {
  std::vector<SrcDataW> lines;
  lines.push_back(Op<SrcDataW>("DC", 1));
  Dc(lines.back(), "Dec", 40000);
  lines.push_back(Op<SrcDataW>("DC", 1));
  Dc(lines.back(), "Label", 0x10007);
  Store(std::move(lines), pBasicData->vecPrgW, {{0, 2, 0}});
  EXPECT_EQ(LoadW(0), 0);
  // 40000 and 0x10007 stay whole in the cells; only Word16 narrows them, so 0x10007 reads as 7.
  EXPECT_EQ(pComet2->Memory[0], 40000);
  EXPECT_EQ(pComet2->Memory[1], 0x10007);
  EXPECT_EQ(Word16(pComet2->Memory[1]), 7u);
}

TEST_F(Loader, WideEmptyCharacterConstantStopsTheProgram) {
  for (int lang : {kJapanese, kEnglish}) {
    Restart(lang);
    std::vector<SrcDataW> lines;
    lines.push_back(Op<SrcDataW>("DC", 2));
    Dc(lines.back(), "Dec", 7);
    Dc(lines.back(), "MoziRetuConst", 0);
    Dc(lines.back(), "Dec", 8);
    lines.push_back(Op<SrcDataW>("RET", 1, 0x8100));
    lines.push_back(Op<SrcDataW>("LD", 2, 0x1010, 0));
    Literal(lines.back(), 5);
    Store(std::move(lines), pBasicData->vecPrgW, {{0, 3, 0}, {3, 3, 99}});
    console::Capture cap;
    // -44 stops the load at the empty constant. 7 is laid at 0, but the constant 8, the RET, the
    // LD and its literal are not laid, and program 1 keeps its 99.
    EXPECT_EQ(LoadW(0), -44);
    EXPECT_EQ(cap.Text(),
              lang == kJapanese
                  ? u8"エラー： 1 行目： 2 番目の定数： の文字列定数: サイズがゼロである。"
                    u8"文字列定数は文字数は1以上でなければならない。"
                    u8"文字列の文字数（＞０）分の連続した領域を確保する。（CASL2の仕様２．３（４）文字定数） \n"
                  : u8"Error : line 1:  Constant Nr=2: The size of the constant is zero, that is, the character "
                    u8"constant is empty. One or more characters must be contained in a character constant. This "
                    u8"instruction allocates a continuous area for the number of characters(> 0) in the character "
                    u8"string.(Spec. of CASL2  2.3 (4) Character Constant）\n");
    EXPECT_EQ(Cells(0, 4), (std::vector<uint32_t>{7, 0, 0, 0}));
    EXPECT_EQ(pBasicData->vecPrgW[1].AbAdrAtStart, 99);  // not written
    EXPECT_EQ(game_.ErrorKazu, 1);
    ASSERT_EQ(Collected().size(), 1u);
    const TMsgRecW& rec = Collected().front();
    EXPECT_EQ(rec.KindCode, 100);
    EXPECT_EQ(rec.LineIndex, 0);
    // The zero-based index of the failing constant, shown as Nr=2.
    EXPECT_EQ(rec.ExtraNum[0], 1);
    EXPECT_EQ(rec.SevWord, lang == kJapanese ? L"エラー： " : L"Error: ");
    EXPECT_EQ(rec.TextLine[0], lang == kJapanese ? L"2 番目の定数： の文字列定数: サイズがゼロである。"
                                                 : L" Constant Nr=2: The size of the constant is zero, that is, the "
                                                   L"character constant is empty. ");
    EXPECT_EQ(rec.TextLine[1], lang == kJapanese ? L"文字列定数は文字数は1以上でなければならない。"
                                                 : L"One or more characters must be contained in a character constant. ");
    EXPECT_NE(rec.TextLine[2], L"");
    EXPECT_EQ(rec.TextLine[3], L"");
  }
}

TEST_F(Loader, WideUnknownKindIsReportedAndSkipped) {
  for (int lang : {kJapanese, kEnglish}) {
    Restart(lang);
    std::vector<SrcDataW> lines;
    lines.push_back(Op<SrcDataW>("DC", 2));
    Dc(lines.back(), "Const", 7);
    Dc(lines.back(), "Dec", 8);
    Store(std::move(lines), pBasicData->vecPrgW, {{0, 1, 0}});
    console::Capture cap;
    // The load goes on past the unknown kind without laying it, so Dec 8 lands at address 0. The
    // report is English in both languages, has no severity word and is filed as kind 4444.
    EXPECT_EQ(LoadW(0), 0);
    EXPECT_EQ(cap.Text(), "Prg. Error of else: \nConst\nline=1\na strange DataTypeStrFlag of vecOprndAtDC[0] = Const\n");
    EXPECT_EQ(Cells(0, 2), (std::vector<uint32_t>{8, 0}));
    EXPECT_EQ(game_.ErrorKazu, 1);
    ASSERT_EQ(Collected().size(), 1u);
    const TMsgRecW& rec = Collected().front();
    EXPECT_EQ(rec.KindCode, 4444);
    EXPECT_EQ(rec.SevWord, L"");
    EXPECT_EQ(rec.TextLine[1], L"Const");
    EXPECT_EQ(rec.TextLine[3], L"a strange DataTypeStrFlag of vecOprndAtDC[0] = Const");
  }
}

TEST_F(Loader, NarrowSkipsEmptyAndUnknownRecordsSilently) {
  std::vector<SrcDataA> lines;
  lines.push_back(Op<SrcDataA>("DC", 3));
  Dc(lines.back(), "CharConst", 0);
  Dc(lines.back(), "Const", 6);
  Dc(lines.back(), "MoziRetu", 0, {'Z'});
  Dc(lines.back(), "AdrConst", 9);
  Store(std::move(lines), pBasicData->vecPrgA, {{0, 1, 0}, {1, 1, 0}});
  console::Capture cap;
  // The narrow loader neither prints nor counts anything here. The empty CharConst and the unknown
  // Const lay nothing, so 'Z' lands at 0 and 9 at 1, and program 1 starts at 2.
  EXPECT_EQ(LoadA(0), 0);
  EXPECT_EQ(cap.Text(), "");
  EXPECT_EQ(Cells(0, 3), (std::vector<uint32_t>{'Z', 9, 0}));
  EXPECT_EQ(pBasicData->vecPrgA[1].AbAdrAtStart, 2);
  EXPECT_EQ(game_.ErrorKazu, 0);
}

TEST_F(Loader, NarrowCellRefusesAnotherWord) {
  struct Case {
    int32_t held;
    int32_t value;
    int result;
    int32_t after;
    const char* text;
  };
  // A cell holding 0, or the same lower 16 bits, takes the value: 0x10007 against 7 is replaced by
  // 7. Any other held value refuses it with -1, prints the three values, and leaves the cell as it
  // was.
  const Case cases[] = {
      {7, 7, 0, 7, ""},
      {0, 7, 0, 7, ""},
      {3, 7, -1, 3, "(adr, Mry[adr], iVal)=(5, 00X3, 00X7) 2BAC3F64 at SetMemoryNA();\n"},
      {0x10007, 7, 0, 7, ""},
      {0x1234, 0, -1, 0x1234, "(adr, Mry[adr], iVal)=(5, 0X1234, 0000) 2BAC3F64 at SetMemoryNA();\n"},
  };
  for (const Case& c : cases) {
    pComet2->Memory[5] = c.held;
    console::Capture cap;
    EXPECT_EQ(SetMryWordNA(5, c.value), c.result) << c.held;
    EXPECT_EQ(pComet2->Memory[5], c.after) << c.held;
    EXPECT_EQ(cap.Text(), c.text);
  }
  // Addresses outside 0..65535 are refused.
  EXPECT_EQ(SetMryWordNA(65536, 1), -1);
  EXPECT_EQ(SetMryWordNA(-1, 1), -1);
}

}  // namespace
