// The dump files: one word's columns, the creation time, the saved notes, and one golden file
// per writer (the creation time masked).
#include "comet2/dump.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "comet2/dump_lines.h"
#include "common/label_space.h"
#include "link/adr_line_map.h"
#include "machine_fixture.h"
#include "platform/codec.h"
#include "support/test_sys.h"
#include "test_env.h"

namespace {

// Binary mode keeps the bytes as written, so line ends and encodings are compared exactly; u8path
// lets a UTF-8 path name work on every platform. A file that cannot be opened yields an empty
// string.
std::string ReadFile(const std::string& path) {
  std::ifstream in(std::filesystem::u8path(path), std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The creation time is the only thing that changes between runs.
std::string MaskCreated(const std::string& text) {
  // The lazy group stops at the first run of four blanks after "Src File:" or "Src. File:", and
  // the rest of that line becomes <created>; e.g. "Src File: a.cas    anything" gives "Src File:
  // a.cas    <created>". Only the first match is replaced.
  static const std::regex created("(Src\\.? File: [^\\n]*?    )[^\\n]*");
  return std::regex_replace(text, created, "$1<created>", std::regex_constants::format_first_only);
}

std::string Golden(const char* name) {
  return ReadFile(test_env::DataDir() + "/comet2/data/" + name);
}

// The written dump is converted to UTF-8 and masked, but the golden file is compared as stored, so
// golden files must already be UTF-8 and masked. On a mismatch the actual text is saved as
// <golden>.actual in the working folder so it can be diffed.
void ExpectGolden(const char* written, const char* golden) {
  std::string got = MaskCreated(test_sys::AsUtf8Text(ReadFile(written)));
  std::string want = Golden(golden);
  EXPECT_EQ(got, want) << "compare " << golden << ".actual in the tests' folder";
  if (got != want) std::ofstream(std::string(golden) + ".actual", std::ios::binary) << got;
}

// Builds one source line record of either width; Line::Text is that record's string type, and
// words is the number of words the line occupies from adr.
template <class Line>
Line SrcLine(const typename Line::Text& label, const typename Line::Text& opWord, const typename Line::Text& operands,
             uint32_t adr, int32_t words) {
  Line line;
  line.LabelStr = label;
  line.OpStr = opWord;
  line.OprndComStr = operands;
  line.AbsAdr = adr;
  line.word_kazu = words;
  return line;
}

// StartLine and EndLine are indexes into the line vector; LiteralStart and LastAdr bound the
// program's literal area by address.
template <class Prg>
Prg Program(int32_t startLine, int32_t endLine, int32_t literalStart, int32_t lastAdr) {
  Prg prg;
  prg.StartLine = startLine;
  prg.EndLine = endLine;
  prg.LiteralStart = literalStart;
  prg.LastAdr = lastAdr;
  return prg;
}

TEST(DumpWord, ShowsFiveViews) {
  struct Case {
    int32_t word;
    const char* text;
  } cases[] = {
      {0x0041, " 'A':#0041:   65:   +65: 0000 0000 0100 0001:"},
      {0x0027, " ''':#0027:   39:   +39: 0000 0000 0010 0111:"},
      {0xFFFF, "    :#FFFF:65535:    -1: 1111 1111 1111 1111:"},
      {0x0000, "    :#0000:    0:    +0: 0000 0000 0000 0000:"},
      {0x7FFF, "    :#7FFF:32767:+32767: 0111 1111 1111 1111:"},
      {0x1007E, " '~':#007E:  126:  +126: 0000 0000 0111 1110:"},  // only the low 16 bits count
  };
  // Each word is printed as char, hex, unsigned, signed and binary columns; the last case shows
  // that bits above 16 are dropped before any column is formed.
  for (const Case& c : cases) {
    std::string out;
    DspMryWord(out, c.word);
    EXPECT_EQ(out, c.text);
  }
}

TEST(DumpCreatedTime, ShowsHourZeroAsTwelve) {
  std::tm t{};
  t.tm_year = 124;
  t.tm_mon = 2;
  t.tm_mday = 5;
  t.tm_hour = 0;
  t.tm_min = 30;
  t.tm_sec = 7;
  t.tm_wday = 2;
  // tm_year counts from 1900 and tm_mon from 0, so 124 and 2 are March 2024. Format 0 comes out in
  // CP932 and is converted before comparing; both formats show hour 0 as 12.
  EXPECT_EQ(codec::Cp932ToUtf8Lossy(CreatedTimeText(0, t)), u8"作成日時：2024年3月5日 12時30分7秒");
  EXPECT_EQ(CreatedTimeText(1, t), "Tue Mar  5 12:30:07 2024\n");
  t.tm_hour = 13;
  EXPECT_EQ(CreatedTimeText(1, t), "Tue Mar  5 13:30:07 2024\n");
}

TEST_F(MachineTest, SavedNotesSayWhatWasSavedOnceInJapanese) {
  console::Capture cap;
  DumpResult saved, failed;
  saved.opened = saved.saved = true;
  M().LangIndex = 0;
  PrintAssembledMrySavedNote("aaAssembledRegMry.txt");
  PrintAssembledMryOutcome("aaAssembledRegMry.txt", failed);  // not saved: not counted
  // Clearing discards the output of the first pair, so only the later calls are compared.
  cap.Clear();
  PrintAssembledMrySavedNote("aaAssembledRegMry.txt");
  PrintAssembledMryOutcome("aaAssembledRegMry.txt", saved);
  PrintAssembledMrySavedNote("aaAssembledRegMry.txt");
  PrintAssembledMryOutcome("aaAssembledRegMry.txt", saved);
  PrintResultantMrySavedNote("aaResultantRegMry.txt");
  PrintResultantMryOutcome("aaResultantRegMry.txt", saved);
  M().LangIndex = 1;
  PrintResultantMrySavedNote("aaResultantRegMry.txt");
  PrintResultantMryOutcome("aaResultantRegMry.txt", saved);
  // Only the first save of each kind adds the Japanese explanation; the repeated assembled save
  // and the English resultant call show only the arrow and the name.
  EXPECT_EQ(cap.Text(), u8"---> aaAssembledRegMry.txt \nアセンブルされたメモリの全容が保存してあります。"
                        u8"---> aaAssembledRegMry.txt "
                        u8"---> aaResultantRegMry.txt \n実行後のメモリの全容が保存してあります。"
                        u8"---> aaResultantRegMry.txt \n");
}

// A dump that cannot be written is never announced as saved: every writer leaves what holds its
// name as it was, and the note names the file and the system's reason in the machine's language.
TEST_F(MachineTest, DumpThatCannotBeWrittenIsToldInTheMachinesLanguage) {
  // All three writers share one signature, so each failure case below runs against every one of
  // them.
  DumpResult (*const writers[])(Tcomet2&, const char*) = {DspRegMry70NW, DspRegMry68NA, DspRegMry68NH};
  std::filesystem::remove_all("held");
  // A folder under the dump's name, a read-only file and a missing parent folder are three ways
  // that opening for writing fails.
  std::filesystem::create_directories("held/aaAssembledRegMry.txt");
  std::ofstream("held/aaResultantRegMry.txt") << "mine";
  ASSERT_TRUE(test_sys::MakeReadOnly("held/aaResultantRegMry.txt"));
  for (auto writer : writers) {
    for (const char* name : {"held/aaAssembledRegMry.txt", "held/aaResultantRegMry.txt", "no-such-folder/x.txt"}) {
      DumpResult result;
      // The writers print nothing themselves; reporting is left to the Print...Outcome functions.
      EXPECT_EQ(Captured([&] { result = writer(M(), name); }), "") << name;
      EXPECT_FALSE(result.opened) << name;
      EXPECT_FALSE(result.saved) << name;
      EXPECT_FALSE(result.reason.en.empty()) << name;
      EXPECT_FALSE(result.reason.ja.empty()) << name;
    }
  }
  EXPECT_EQ(ReadFile("held/aaResultantRegMry.txt"), "mine");
  EXPECT_TRUE(std::filesystem::is_empty("held/aaAssembledRegMry.txt"));

  // One failed result is reused for both languages: the English reason appears under LangIndex 1
  // and the Japanese one under 0. The reasons are CP932, so they are converted to match the UTF-8
  // capture.
  const DumpResult result = DspRegMry70NW(M(), "held/aaAssembledRegMry.txt");
  const std::string en = codec::Cp932ToUtf8Lossy(result.reason.en), ja = codec::Cp932ToUtf8Lossy(result.reason.ja);
  M().LangIndex = 1;
  EXPECT_EQ(Captured([&] { PrintAssembledMryOutcome("aaAssembledRegMry.txt", result); }),
            "aaAssembledRegMry.txt does not open.\nMsg:: " + en + "\n");
  M().LangIndex = 0;
  EXPECT_EQ(Captured([&] { PrintResultantMryOutcome("aaResultantRegMry.txt", result); }),
            u8"\naaResultantRegMry.txt を書き込み用に開けないため、実行後のメモリの全容は保存されていません。\n理由: " + ja);
  // opened but not saved selects the "could not write" message instead of "does not open".
  DumpResult opened = result;
  opened.opened = true;
  EXPECT_EQ(Captured([&] { PrintAssembledMryOutcome("aaAssembledRegMry.txt", opened); }),
            u8"\naaAssembledRegMry.txt に書き込めなかったため、アセンブルされたメモリの全容は保存されていません。\n理由: " + ja);
  // Write permission is given back before the folder is removed, so the cleanup does not depend on
  // how the platform treats read-only files.
  std::filesystem::permissions("held/aaResultantRegMry.txt", std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::add);
  std::filesystem::remove_all("held");
}

TEST_F(MachineTest, LabelsAtAnAddressStopAtTheFirstLabelledLineBeyondIt) {
  auto& lines = pBasicData->vecSrcW;
  lines.push_back(SrcLine<SrcDataW>(L"A", L"DS", L"0", 4, 0));
  lines.push_back(SrcLine<SrcDataW>(L"B", L"DC", L"1", 4, 1));
  lines.push_back(SrcLine<SrcDataW>(L"", L"RET", L"", 5, 1));
  lines.push_back(SrcLine<SrcDataW>(L"C", L"DC", L"1", 9, 1));
  lines.push_back(SrcLine<SrcDataW>(L"D", L"DC", L"1", 2, 1));  // out of order: found only from 9 on
  EXPECT_EQ(JoinLabelsAtAdrNW(4), L"A B");
  EXPECT_EQ(JoinLabelsAtAdrNW(5), L"");
  // D sits at 2 but comes after C at 9; the search for 2 reaches the labelled line C beyond 2
  // first and stops there.
  EXPECT_EQ(JoinLabelsAtAdrNW(2), L"");
  EXPECT_EQ(JoinLabelsAtAdrNW(9), L"C");
  pBasicData->vecSrcA.push_back(SrcLine<SrcDataA>("X", "DC", "1", 2, 1));
  EXPECT_EQ(JoinLabelsAtAdrNA(2), "X");
}

// Words first (from the first START on, the first covering line wins), then literals, each in
// the first program whose literal area holds the address.
TEST_F(MachineTest, LineAtAnAddressOfTheNarrowPipelines) {
  auto& lines = pBasicData->vecSrcA;
  // 16 exceeds the 13 lines pushed, so no reallocation ever copies a record.
  lines.reserve(16);  // a copied line record starts without its literal
  // Attaches a literal record at adr to the line pushed last, with one character item per address
  // in chars; it must follow the push of the line it belongs to.
  auto literal = [&lines](std::initializer_list<uint32_t> chars, uint32_t adr) {
    TOprndRec& rec = lines.back().vecLiteConst.emplace_back();
    rec.AbsAdr = adr;
    for (uint32_t c : chars) rec.vecMoziWord.emplace_back().Adr = c;
  };
  lines.push_back(SrcLine<SrcDataA>("", "", "", 0, 1));  // before the first START
  lines.push_back(SrcLine<SrcDataA>("P1", "START", "", 0, 1));
  lines.push_back(SrcLine<SrcDataA>("", "LD", "GR1,=5", 1, 2));
  literal({}, 6);
  lines.push_back(SrcLine<SrcDataA>("", "DS", "2", 3, 2));
  lines.push_back(SrcLine<SrcDataA>("", "DC", "1", 4, 1));  // overlaps the DS: not found
  lines.push_back(SrcLine<SrcDataA>("", "RET", "", 5, 1));
  literal({}, 7);
  literal({}, 7);  // two literal records cover nothing
  lines.push_back(SrcLine<SrcDataA>("", "END", "", 0, 0));
  lines.push_back(SrcLine<SrcDataA>("P2", "START", "", 8, 1));
  lines.push_back(SrcLine<SrcDataA>("", "LD", "GR2,='AB'", 9, 2));
  literal({11, 12}, 11);
  lines.push_back(SrcLine<SrcDataA>("", "END", "", 0, 0));
  lines.push_back(SrcLine<SrcDataA>("", "DS", "9", 70000, 9));  // beyond the last address: ignored
  pBasicData->vecPrgA.push_back(Program<PrgDataA>(1, 6, 6, 7));
  pBasicData->vecPrgA.push_back(Program<PrgDataA>(7, 9, 11, 12));
  // Traced examples: address 0 gives 1 because index 0 lies before the first START; 4 gives 3
  // because the two-word DS at 3 comes before the DC; 6 gives 2 through LD's literal; 12 gives 8
  // through the second character of 'AB'; 13 lies past P2's LastAdr.
  const int32_t want[] = {1, 2, 2, 3, 3, 5, 2, -1, 7, 8, 8, 8, 8, -1};
  for (uint32_t a = 0; a < std::size(want); ++a) EXPECT_EQ(FindLineAtAdrNA(a), want[a]) << a;
  EXPECT_EQ(FindLineAtAdrNA(65535), -1);
  EXPECT_EQ(FindLineAtAdrNA(70000), -1);
}

// PRG START; LD GR1,=5; ST GR1,DATA; LD GR2,='AB'; RET; L2 DS 0; DATA DS 1; END
void BuildWideProgram() {
  auto& lines = pBasicData->vecSrcW;
  lines.reserve(8);  // a copied line record starts without its literal
  lines.push_back(SrcLine<SrcDataW>(L"PRG", L"START", L"", 0, 1));
  lines.push_back(SrcLine<SrcDataW>(L"", L"LD", L"GR1,=5", 1, 2));
  lines.back().vecLiteConst.emplace_back();
  lines.back().vecLiteConst.back().AbsAdr = 9;
  lines.push_back(SrcLine<SrcDataW>(L"", L"ST", L"GR1,DATA", 3, 2));
  lines.push_back(SrcLine<SrcDataW>(L"", L"LD", L"GR2,='AB'", 5, 2));
  lines.back().vecLiteConst.emplace_back();
  lines.back().vecLiteConst.back().AbsAdr = 10;
  for (uint32_t adr : {10u, 11u}) {
    TMoziWord item;
    item.Adr = adr;
    lines.back().vecLiteConst.back().vecMoziWord.push_back(item);
  }
  lines.push_back(SrcLine<SrcDataW>(L"", L"RET", L"", 7, 1));
  lines.push_back(SrcLine<SrcDataW>(L"L2", L"DS", L"0", 8, 0));
  lines.push_back(SrcLine<SrcDataW>(L"DATA", L"DS", L"1", 8, 1));
  lines.push_back(SrcLine<SrcDataW>(L"", L"END", L"", 0, 0));
  pBasicData->vecPrgW.push_back(Program<PrgDataW>(0, 7, 9, 11));
  // The image ends after the last literal word at 11.
  SetReservedEnd(12);
  // Words: START at 0, LD GR1,9 at 1, ST GR1,8 at 3, LD GR2,10 at 5, RET at 7, DATA at 8, the
  // literal 5 at 9 and 'AB' at 10 and 11.
  MachineTest::Load({0x0000, 0x1010, 9, 0x1110, 8, 0x1020, 10, 0x8100, 0, 5, 0x41, 0x42});
  // The map is built from the line and program records above, so it comes after them.
  SetAdrLineMap();
}

TEST_F(MachineTest, WideDumpAfterTheRunMatchesItsGoldenFile) {
  BuildWideProgram();
  pBasicData->SrcFileName = "prog1.cas";
  RunNW();
  // Taken after the run so it sees the execution counts the run left.
  SetMaxExecCount(M());
  Captured([] { DspRegMry70NW(M(), "aaResultantRegMry.txt"); });
  ExpectGolden("aaResultantRegMry.txt", "dump_nw.txt");
}

TEST_F(MachineTest, NarrowDumpMatchesItsGoldenFile) {
  // MAIN START; LAD GR1,MSG; LD GR2,=#FFFF; RET; MSG DC 'あい'; END
  auto& lines = pBasicData->vecSrcA;
  lines.reserve(8);  // a copied line record starts without its literal
  lines.push_back(SrcLine<SrcDataA>("MAIN", "START", "", 0, 1));
  lines.push_back(SrcLine<SrcDataA>("", "LAD", "GR1,MSG", 1, 2));
  lines.push_back(SrcLine<SrcDataA>("", "LD", "GR2,=#FFFF", 3, 2));
  lines.back().vecLiteConst.emplace_back();
  lines.back().vecLiteConst.back().AbsAdr = 8;
  lines.push_back(SrcLine<SrcDataA>("", "RET", "", 5, 1));
  lines.push_back(SrcLine<SrcDataA>("MSG", "DC", "'あい'", 6, 2));
  lines.push_back(SrcLine<SrcDataA>("", "END", "", 0, 0));
  pBasicData->vecPrgA.push_back(Program<PrgDataA>(0, 5, 8, 8));
  pBasicData->ReservedEnd = 9;
  pBasicData->SrcFileName = "narrow.cas";
  // LAD GR1,6 at 1, LD GR2,8 at 3, RET at 5, the two words of MSG at 6 and 7 and the literal #FFFF
  // at 8.
  Load({0x0000, 0x1210, 6, 0x1020, 8, 0x8100, 0x3042, 0x3044, 0xFFFF});
  M().Stack[1] = 0x1234;
  // With Stack[1] set, SP one below the empty value 65535 puts one pushed word into the stack
  // rows.
  M().SP = 65534;
  M().LangIndex = 0;
  Captured([] { DspRegMry68NA(M(), "aaAssembledRegMry.txt"); });
  ExpectGolden("aaAssembledRegMry.txt", "dump_na.txt");
}

TEST_F(MachineTest, CharArrayDumpMatchesItsGoldenFile) {
  TLabelSpace& labels = *pLabelSpace;
  labels.Release();
  labels.LabelName = new char[3][kLabelNameField];
  std::snprintf(labels.LabelName[0], kLabelNameField, "PGM");
  std::snprintf(labels.LabelName[1], kLabelNameField, "CH");
  std::snprintf(labels.LabelName[2], kLabelNameField, "\xFF");
  labels.LabelValue = new int32_t[3]{0, 3, -1};
  labels.Capacity = 3;
  labels.LabelKazuInFile = 2;
  for (int32_t& n : pBasicData->AdrLineN) n = kMaxLineN;
  pBasicData->AdrLineN[0] = pBasicData->AdrLineN[1] = 0;
  pBasicData->AdrLineN[2] = 1;
  pBasicData->AdrLineN[3] = 2;
  std::snprintf(pBasicData->SrcLineChH[0], kLineTextN, "PGM LAD GR1,CH");
  std::snprintf(pBasicData->SrcLineChH[1], kLineTextN, " RET");
  std::snprintf(pBasicData->SrcLineChH[2], kLineTextN, "CH DC 'A'");
  pBasicData->SrcFileName = "chars.cas";
  M().ReservedEnd = 4;
  // LAD GR1,3 at 0, RET at 2 and the character word at 3.
  Load({0x1210, 3, 0x8100, 0x41});
  Captured([] { DspRegMry68NH(M(), "aaResultantRegMry.txt"); });
  // The label space is released and its count zeroed before comparing, so later tests start with
  // no labels.
  labels.Release();
  labels.LabelKazuInFile = 0;
  ExpectGolden("aaResultantRegMry.txt", "dump_nh.txt");
}

// Two labels at address 1 make the label column 13 wide. An unlabeled memory row of the
// std::string dump keeps its 6-character field; its stack rows and every unlabeled row of the
// char-array dump widen the field to L - 4.
TEST_F(MachineTest, NarrowDumpsWithAWideLabelColumn) {
  auto& lines = pBasicData->vecSrcA;
  lines.reserve(8);
  lines.push_back(SrcLine<SrcDataA>("ALPHA", "START", "", 0, 1));
  lines.push_back(SrcLine<SrcDataA>("BRAVO1", "DS", "0", 1, 0));
  lines.push_back(SrcLine<SrcDataA>("CHARL2", "DC", "5", 1, 1));
  lines.push_back(SrcLine<SrcDataA>("", "RET", "", 2, 1));
  lines.push_back(SrcLine<SrcDataA>("", "END", "", 3, 0));
  pBasicData->vecPrgA.push_back(Program<PrgDataA>(0, 4, 3, 2));
  pBasicData->ReservedEnd = 3;
  Load({0x0000, 5, 0x8100});
  Captured([] { DspRegMry68NA(M(), "aaAssembledRegMry.txt"); });
  const std::string na = ReadFile("aaAssembledRegMry.txt");
  EXPECT_NE(na.find("\n  Address    Label   Char  Hex"), std::string::npos) << na;
  EXPECT_NE(na.find("\n#0001: BRAVO1 CHARL2:    :#0005:"), std::string::npos) << na;
  EXPECT_NE(na.find("\n#0002:    2:     :    :#8100:"), std::string::npos) << na;
  EXPECT_NE(na.find("\n#FFFF:65535:        :    :#0000:"), std::string::npos) << na;

  TLabelSpace& labels = *pLabelSpace;
  labels.Release();
  labels.LabelName = new char[2][kLabelNameField];
  std::snprintf(labels.LabelName[0], kLabelNameField, "BRAVO1");
  std::snprintf(labels.LabelName[1], kLabelNameField, "CHARL2");
  labels.LabelValue = new int32_t[2]{1, 1};
  labels.Capacity = 2;
  labels.LabelKazuInFile = 2;
  // The char-array writer reads the image end from the machine, so it is set there directly.
  M().ReservedEnd = 3;
  Captured([] { DspRegMry68NH(M(), "aaResultantRegMry.txt"); });
  labels.Release();
  labels.LabelKazuInFile = 0;
  const std::string nh = ReadFile("aaResultantRegMry.txt");
  EXPECT_NE(nh.find("\n#0001: BRAVO1 CHARL2:    :#0005:"), std::string::npos) << nh;
  EXPECT_NE(nh.find("\n#0002:    2:        :    :#8100:"), std::string::npos) << nh;
  EXPECT_NE(nh.find("\n#FFFF:65535:        :    :#0000:"), std::string::npos) << nh;
}

// Rows of the memory area and of the stack area of a dump file.
struct Rows {
  int memory = 0;
  int stack = 0;
  std::string last;
};

// rfind(x, 0) == 0 is a starts-with test. Rows are the lines starting with '#'; from the line
// starting "The Stack Pointer" on they count as stack rows, and last keeps the address and decimal
// columns of the final memory row, e.g. "#FFFF:65535".
Rows CountRows(const std::string& text) {
  Rows rows;
  std::istringstream in(text);
  std::string line;
  bool inStack = false;
  while (std::getline(in, line)) {
    if (line.rfind("The Stack Pointer", 0) == 0) inStack = true;
    if (line.rfind("#", 0) != 0) continue;
    (inStack ? rows.stack : rows.memory) += 1;
    if (!inStack) rows.last = line.substr(0, 11);
  }
  return rows;
}

TEST_F(MachineTest, DumpRowsStopAtTheLastAddress) {
  // Even with the image end at 65530, every address through #FFFF gets a memory row.
  SetReservedEnd(65530);
  Captured([] { DspRegMry70NW(M(), "aaAssembledRegMry.txt"); });
  Rows rows = CountRows(ReadFile("aaAssembledRegMry.txt"));
  EXPECT_EQ(rows.memory, 65536);
  EXPECT_EQ(rows.last, "#FFFF:65535");
}

TEST_F(MachineTest, StackRowsGoDownToTheFourthZeroInARow) {
  struct Case {
    int pushed;
    int rows;
  } cases[] = {{0, 5}, {3, 9}, {500, 501}};
  for (const Case& c : cases) {
    // The fixture's SetUp runs once per test, so each case calls it again to get a fresh memory
    // and stack.
    SetUp();
    for (int k = 1; k <= c.pushed; ++k) M().Stack[k] = k;
    // SP counts down from kEmptyStack by one word per push, so Stack[1..pushed] hold 1..pushed.
    M().SP = kEmptyStack - c.pushed;
    Captured([] { DspRegMry70NW(M(), "aaAssembledRegMry.txt"); });
    EXPECT_EQ(CountRows(ReadFile("aaAssembledRegMry.txt")).stack, c.rows) << c.pushed;
  }
}

}  // namespace
