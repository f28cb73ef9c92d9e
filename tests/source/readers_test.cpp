// The four source readers: every encoding into every line store, with their console texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/basic_data.h"
#include "common/globals.h"
#include "common/msg_list.h"
#include "common/session_data.h"
#include "platform/console.h"
#include "platform/files.h"
#include "source/MoziCode/code_convert.h"
#include "source/MoziCode/mozi_code.h"
#include "source/read_lines.h"
#include "source/readers.h"

using namespace std::string_literals;

namespace {

// Every test starts and ends with the shared global state cleared: code-page info, both line
// stores, the message lists, the counters and the session tables. In these tests, language 1 gives
// the English texts and language 0 the Japanese ones.
class Readers : public ::testing::Test {
 protected:
  void SetUp() override {
    *pCharCodeInfo = CharCodeInfo{};
    pBasicData->SimpleTitleIndex = 0;
    ClearVecDataA(*pBasicData);
    ClearVecDataW(*pBasicData);
    pMsgList->ClearMsgLists();
    pSessionData->ClearCounters();
    ClearSessionTables(*pSessionData);
    savedLang = pSessionData->Lang;
    SetLang(1);
  }
  // The state objects outlive the test: leave them as other tests expect them.
  void TearDown() override {
    // A failure point set by the memory test would otherwise reach the tests that run after it.
    reading::FailLineBufferAt(0);
    SetLang(savedLang);
    *pCharCodeInfo = CharCodeInfo{};
    ClearVecDataA(*pBasicData);
    ClearVecDataW(*pBasicData);
    pMsgList->ClearMsgLists();
    pSessionData->ClearCounters();
    ClearSessionTables(*pSessionData);
  }

  // Sets the language in both places, the session's own field and its TCommonText base, so that
  // the two agree.
  static void SetLang(int32_t lang) {
    pSessionData->Lang = lang;
    static_cast<TCommonText&>(*pSessionData).Lang = lang;
  }
  // A failed ASSERT in this helper returns only from the helper, not from the calling test.
  static void Write(const std::string& name, const std::string& bytes) { ASSERT_TRUE(files::ReplaceFile(name, bytes)); }

  static std::vector<std::string> LinesA() {
    std::vector<std::string> lines;
    for (const SrcDataA& line : pBasicData->vecSrcA) lines.push_back(line.SrcStr);
    return lines;
  }
  static std::vector<std::wstring> LinesW() {
    std::vector<std::wstring> lines;
    for (const SrcDataW& line : pBasicData->vecSrcW) lines.push_back(line.SrcStr);
    return lines;
  }
  // The wide reader the menu picks after detection.
  static int ReadWide(const std::string& name) {
    DetMoziCodeOfSrc(*pSessionData, name);
    if (pCharCodeInfo->CodePage == 1200 || pCharCodeInfo->CodePage == 1201) return OpenFileUTF16toVecW20TPO(*pSessionData, name);
    return OpenFileUTF8toVecW20TPO(*pSessionData, name);
  }
  // A row is read as a C string, so it ends at its first '\0' and an unfilled row reads as empty.
  static std::string Row(int i) { return pSessionData->SrcTextChH[i]; }

  int32_t savedLang = 0;
  // Collects console text from SetUp on; tests clear it before the part whose text they compare.
  console::Capture capture;
};

// UTF-16 bytes with their mark.
std::string Utf16(std::u16string text, bool bigEndian) {
  // The byte-order mark comes first, then each unit as two bytes: high byte first for big-endian,
  // low byte first for little-endian.
  std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  for (char16_t u : text) {
    const char hi = static_cast<char>(u >> 8), lo = static_cast<char>(u & 0xFF);
    bytes += bigEndian ? std::string{hi, lo} : std::string{lo, hi};
  }
  return bytes;
}
// Copies each UTF-16 unit into one wchar_t unchanged, so expected lines can hold surrogates and
// odd units exactly as the reader keeps them.
std::wstring Units(std::u16string units) { return std::wstring(units.begin(), units.end()); }

// ---- narrow reader ----

TEST_F(Readers, NarrowReaderKeepsShiftJisAndConvertsUtf8) {
  // Shift-JIS lines are kept byte for byte and UTF-8 lines become CP932. A mark alone or an empty
  // file gives no lines, a final line end adds no empty line, a lone CR is text, and 0x1A ends the
  // input.
  struct {
    const char* what;
    std::string bytes;
    std::vector<std::string> lines;  // CP932
  } const cases[] = {
      {"shift-jis with CR LF", "LD GR1,A\r\n\x82\xA0\r\n", {"LD GR1,A", "あ"}},
      {"utf-8 without mark", u8"LD\n日本 あ\n", {"LD", "日本 あ"}},
      {"utf-8 with mark", "\xEF\xBB\xBF"s + u8"あ　B\nC", {"あ　B", "C"}},
      {"utf-8 whose only other letter is one hiragana", "RET ;\xE3\x81\x82\n", {"RET ;\x82\xA0"}},
      {"shift-jis with a second-level kanji and a half-width katakana", "; \x98\x9F\nDC '\xB1\x8A\xBF'\n",
       {"; \x98\x9F", "DC '\xB1\x8A\xBF'"}},
      {"utf-8 mark alone", "\xEF\xBB\xBF", {}},
      {"0x1A ends the input", "A\nB\x1A\nC\n", {"A", "B"}},
      {"a lone CR stays", "A\rB\n", {"A\rB"}},
      {"empty line inside, none at the end", "A\n\nB\n", {"A", "", "B"}},
      {"empty file", "", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Write("rd_narrow.txt", c.bytes);
    EXPECT_EQ(OpenFileToVecA(*pSessionData, "rd_narrow.txt"), 0);
    EXPECT_EQ(LinesA(), c.lines);
  }
  EXPECT_EQ(pSessionData->ErrorKazu, 0);
}

// The narrow reader of FightNaW reads and reports as the narrow one and builds the wide records
// itself; no narrow record is kept.
TEST_F(Readers, NarrowToWideReaderWidensWhatTheNarrowReaderReads) {
  // The third file starts with a lone lead byte before its line end.
  const std::string files[] = {"LD GR1,A\r\n\x82\xA0\x81\x40X\r\n", "\xEF\xBB\xBF" "A\xE3\x81\x82\nB", "\x82\n\x82\xA0"};
  for (const std::string& bytes : files) {
    SCOPED_TRACE(bytes);
    Write("rd_naw.txt", bytes);
    capture.Clear();
    EXPECT_EQ(OpenFileToVecA(*pSessionData, "rd_naw.txt"), 0);
    const std::string narrowText = capture.Text();
    std::vector<std::wstring> widened;
    // The expected wide lines are the narrow reader's lines widened one by one. The narrow store
    // is then cleared, so the check that follows shows the AtoW reader keeps no narrow record.
    for (const std::string& line : LinesA()) widened.push_back(AnsiToWstr(line));
    ClearVecDataA(*pBasicData);
    capture.Clear();
    EXPECT_EQ(OpenFileToVecAtoW(*pSessionData, "rd_naw.txt"), 0);
    EXPECT_EQ(capture.Text(), narrowText);
    EXPECT_EQ(LinesW(), widened);
    EXPECT_TRUE(pBasicData->vecSrcA.empty());
  }
  EXPECT_EQ(LinesW()[0], std::wstring(L"?"));  // a lone lead byte
  capture.Clear();
  EXPECT_EQ(OpenFileToVecAtoW(*pSessionData, "rd_none.txt"), -1);
  EXPECT_NE(capture.Text().find(u8"The file rd_none.txt does not open. Misspellings?"), std::string::npos);
}

// Room for every line is made once: the records are built where they stay.
TEST_F(Readers, RecordReadersMakeRoomForEveryLineOnce) {
  std::string text, text16;
  for (int i = 0; i < 1000; ++i) text += " NOP ;" + std::to_string(i) + "\r\n";
  Write("rd_room.txt", text);
  // 1000 'A' units, then B, then C, make three UTF-16 lines.
  Write("rd_room16.txt", Utf16(std::u16string(1000, u'A') + u"\r\nB\r\nC", false));
  auto release = [] {
    std::vector<SrcDataA>().swap(pBasicData->vecSrcA);
    std::vector<SrcDataW>().swap(pBasicData->vecSrcW);
  };
  release();
  EXPECT_EQ(OpenFileToVecA(*pSessionData, "rd_room.txt"), 0);
  EXPECT_EQ(pBasicData->vecSrcA.size(), 1000u);
  EXPECT_EQ(pBasicData->vecSrcA.capacity(), 1000u);
  release();
  EXPECT_EQ(OpenFileToVecAtoW(*pSessionData, "rd_room.txt"), 0);
  EXPECT_EQ(pBasicData->vecSrcW.capacity(), 1000u);
  release();
  EXPECT_EQ(ReadWide("rd_room.txt"), 0);
  EXPECT_EQ(pBasicData->vecSrcW.capacity(), 1000u);
  release();
  EXPECT_EQ(ReadWide("rd_room16.txt"), 0);
  EXPECT_EQ(pBasicData->vecSrcW.size(), 3u);
  EXPECT_EQ(pBasicData->vecSrcW.capacity(), 3u);
  // The reader makes no operand buffer for a line.
  EXPECT_FALSE(pBasicData->vecSrcW[0].OprndChHP[0].Buf.IsMade());
}

// The readers cut the file's bytes into lines as a text-mode read would deliver them.
TEST(TextLines, LinesAreThoseOfATextModeRead) {
  const std::string cases[] = {"",       "A",        "A\n",      "A\r\n",     "\r\n",   "A\r\r\nB",   "A\rB\r",
                               "A\r",    "\r\x1A\n", "A\n\x1A\nB", "\x1A",    "\n\n",     "A\r\n\r\n",  "\r\r\r\n\r"};
  for (const std::string& raw : cases) {
    SCOPED_TRACE(testing::PrintToString(raw));
    // The expected lines come from files::TextMode split on LF. The loop ends when start reaches
    // the text's end, so a final LF adds no empty line, while "\n\n" gives two empty lines.
    std::vector<std::string> expected;
    const std::string text = files::TextMode(raw);
    for (size_t start = 0; start < text.size();) {
      size_t lf = text.find('\n', start);
      if (lf == std::string::npos) lf = text.size();
      expected.push_back(text.substr(start, lf - start));
      start = lf + 1;
    }
    const reading::TextLines lines(raw);
    std::vector<std::string> got;
    lines.ForEach([&](size_t i, std::string_view line) {
      EXPECT_EQ(i, got.size());
      got.emplace_back(line);
    });
    EXPECT_EQ(got, expected);
    EXPECT_EQ(lines.Count(), expected.size());
    std::string bytes;
    reading::TextModeBytes each(raw);
    // TextModeBytes must yield, byte by byte, the same text that TextMode returns whole.
    for (unsigned char c = 0; each.Next(c);) bytes += static_cast<char>(c);
    EXPECT_EQ(bytes, text);
  }
}

// In English the announce line names the encoding found. In Japanese a count of characters by kind
// comes first, then the file name and its encoding.
TEST_F(Readers, NarrowReaderAnnouncesTheFile) {
  Write("rd_bom.txt", "\xEF\xBB\xBF" "A\n");
  OpenFileToVecA(*pSessionData, "rd_bom.txt");
  EXPECT_EQ(capture.Text(), u8"\n\nReading rd_bom.txt   utf-8 with bom(EF BB BF)\n");

  SetLang(0);
  capture.Clear();
  Write("rd_sjis.txt", "\x82\xA0\n");
  OpenFileToVecA(*pSessionData, "rd_sjis.txt");
  EXPECT_EQ(capture.Text(), u8"\nMoziKazu(ascii, sjis, non)=(1, 1, 0)\n\n'rd_sjis.txt'    sjis\n");
}

// A missing file returns -1, leaves the records already in the store, and adds no message record;
// an empty name gets its own message first.
TEST_F(Readers, NarrowReaderOnAMissingFile) {
  pBasicData->vecSrcA.emplace_back();
  pBasicData->vecSrcA.back().SrcStr = "kept";
  EXPECT_EQ(OpenFileToVecA(*pSessionData, "rd_none.txt"), -1);
  EXPECT_EQ(LinesA(), std::vector<std::string>{"kept"});
  EXPECT_EQ(capture.Text(), u8"Error: Fail to open rd_none.txt.\nFail to open rd_none.txt.\n\nReading rd_none.txt   \n\n"
                            u8"The file rd_none.txt does not open. Misspellings?  Or the file does not exist there. *\n");
  SetLang(0);
  capture.Clear();
  EXPECT_EQ(OpenFileToVecA(*pSessionData, ""), -1);
  EXPECT_EQ(capture.Text(), u8"fname is empty.\nFail to open .\n\n''    \n\n"
                            u8"'' を開くことができません。 ミススペル あるいは ファイルが存在しない。 *\n");
  EXPECT_TRUE(pMsgList->MsgListW.empty());
}

// ---- wide readers ----

TEST_F(Readers, WideReaderDecodesEveryEncoding) {
  // Unlike the narrow reader, a mark alone gives one empty line, and in UTF-16 a final CR LF adds
  // an empty line. In UTF-16, LF ends a line and a lone CR is text, 0x1A is text, and unit FFFF
  // ends the input. An odd last byte is paired with 0xFF, so for little-endian "A\0B" the byte B
  // becomes unit FF42.
  struct {
    const char* what;
    std::string bytes;
    std::vector<std::wstring> lines;
  } const cases[] = {
      {"utf-8 mark is not text", "\xEF\xBB\xBF"s + u8"あ\r\nB", {L"あ", L"B"}},
      {"utf-8 mark alone", "\xEF\xBB\xBF", {L""}},
      {"utf-8 mark and a line end", "\xEF\xBB\xBF\n", {L""}},
      {"shift-jis", "\x82\xA0\r\nA", {L"あ", L"A"}},
      {"utf-8 without mark", u8"日本\nX\n", {L"日本", L"X"}},
      {"ill-formed utf-8 is shift-jis", "\xE6\x97\xA5\xFF\n", {L"\x8B4C\xFF65?"}},
      {"shift-jis with a second-level kanji", "; \x98\x9F\nDC '\x8A\xBF'", {L"; \x5F0C", L"DC '\x6F22'"}},
      {"utf-8 with one hiragana", "RET ;\xE3\x81\x82", {L"RET ;\x3042"}},
      {"0x1A ends the input", "A\x1A\nB", {L"A"}},
      {"empty file", "", {}},
      {"utf-16 le", Utf16(u"A\r\nあ", false), {L"A", L"あ"}},
      {"utf-16 be", Utf16(u"A\r\nあ", true), {L"A", L"あ"}},
      {"utf-16 ending in CR LF", Utf16(u"A\r\n", false), {L"A", L""}},
      {"utf-16 mark alone", Utf16(u"", true), {L""}},
      {"utf-16 LF ends a line, a lone CR stays", Utf16(u"A\nB\rC", false), {L"A", L"B\rC"}},
      {"utf-16 le with LF line ends", Utf16(u"A\nB\n", false), {L"A", L"B", L""}},
      {"utf-16 be with LF line ends", Utf16(u"\u3042\nB", true), {L"\u3042", L"B"}},
      {"utf-16 LF and CR LF mixed", Utf16(u"A\r\nB\nC\r\r\nD", false), {L"A", L"B", L"C\r", L"D"}},
      {"utf-16 reads 0x1A as text", Utf16(u"A\x1A" u"B", false), {Units(u"A\x1A" u"B")}},
      {"utf-16 unit FFFF ends the text", Utf16(u"A\r\nB\xFFFF" u"C\r\nD", false), {L"A", L"B"}},
      {"utf-16 surrogate pair", Utf16(u"\U0002000B", false), {Units(u"\U0002000B")}},
      {"utf-16 le odd length", "\xFF\xFE" "A\0B"s, {Units(u"A\xFF42")}},
      {"utf-16 be odd length", "\xFE\xFF\0A" "B"s, {Units(u"A\x42FF")}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Write("rd_wide.txt", c.bytes);
    EXPECT_EQ(ReadWide("rd_wide.txt"), 0);
    EXPECT_EQ(LinesW(), c.lines);
  }
  EXPECT_EQ(pSessionData->ErrorKazu, 0);
}

// Only 65001 decodes as UTF-8; Shift-JIS and any other code page (0 before the first file)
// decode through the ANSI page.
TEST_F(Readers, Utf8ReaderDecodesByCodePage) {
  Write("rd_cp.txt", "\x82\xA0\n" + std::string(u8"あ"));
  struct {
    uint32_t codePage;
    std::vector<std::wstring> lines;
  } const cases[] = {
      {0, {L"あ", L"縺?"}},
      {932, {L"あ", L"縺?"}},
      {65001, {L"??", L"あ"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.codePage);
    pCharCodeInfo->CodePage = c.codePage;
    EXPECT_EQ(OpenFileUTF8toVecW20TPO(*pSessionData, "rd_cp.txt"), 0);
    EXPECT_EQ(LinesW(), c.lines);
  }
}

// An empty UTF-16 file gives one empty line, just as a mark alone does.
TEST_F(Readers, Utf16ReaderOnAnEmptyFile) {
  Write("rd_empty16.txt", "");
  pCharCodeInfo->CodePage = 1200;
  EXPECT_EQ(OpenFileUTF16toVecW20TPO(*pSessionData, "rd_empty16.txt"), 0);
  EXPECT_EQ(LinesW(), std::vector<std::wstring>{L""});
}

// On a missing file, the UTF-8 reader returns -3 and the UTF-16 reader -4. Each prints its text
// and, unlike the narrow reader, pushes one message record whose token is the quoted name with a
// blank on each side.
TEST_F(Readers, WideReadersOnAMissingFile) {
  pCharCodeInfo->CodePage = 932;
  EXPECT_EQ(OpenFileUTF8toVecW20TPO(*pSessionData, "rd_none.txt"), -3);
  const std::wstring token = L" \"rd_none.txt\" ";
  EXPECT_EQ(capture.Text(), u8"\nThe file  \"rd_none.txt\"  does not open on binary mode. "
                            u8"Misspellings?  Or the file does not exist there. *\n");
  ASSERT_EQ(pMsgList->MsgListW.size(), 1u);
  const TMsgRecW& rec = pMsgList->MsgListW.back();
  EXPECT_EQ(rec.KindCode, 100);
  EXPECT_EQ(rec.SevWord, L"Error: ");
  EXPECT_EQ(rec.Token, token);
  EXPECT_EQ(rec.TextLine[0], L"The file " + token + L" does not open on binary mode. ");
  EXPECT_EQ(rec.TextLine[1], L"Misspellings?  Or the file does not exist there. *");
  EXPECT_EQ(rec.TextLine[2], L"");
  EXPECT_EQ(rec.Location, "");

  SetLang(0);
  capture.Clear();
  pCharCodeInfo->CodePage = 1201;
  EXPECT_EQ(OpenFileUTF16toVecW20TPO(*pSessionData, "rd_none.txt"), -4);
  EXPECT_EQ(capture.Text(), u8"\n \"rd_none.txt\"  (binary mode)を開くことができません。 "
                            u8"ミススペル あるいは ファイルが存在しない。 *\n");
  ASSERT_EQ(pMsgList->MsgListW.size(), 2u);
  EXPECT_EQ(pMsgList->MsgListW.back().SevWord, L"エラー： ");
  EXPECT_EQ(pMsgList->MsgListW.back().TextLine[1], L"ミススペル あるいは ファイルが存在しない。 *");
}

// ---- a UTF-16 file given to a narrow pipeline ----

TEST_F(Readers, NarrowReadersRefuseUtf16WithOneError) {
  // The narrow readers refuse UTF-16. The two record readers return kRefusedUtf16 and ReadFileChH
  // returns 1. Each refusal adds one to ErrorKazu, leaves the store unchanged and pushes no
  // message record.
  Write("rd_u16.txt", Utf16(u"A\r\nB", true));
  Write("rd_u16le.txt", Utf16(u"A\nB", false));
  const std::string english = u8"Error : rd_u16.txt is a UTF-16 file. This pipeline reads Shift-JIS and UTF-8 files; "
                              u8"set FightFunc to WP or NWW to read a UTF-16 file.\n";
  pBasicData->vecSrcA.emplace_back(std::string("kept"));
  EXPECT_EQ(OpenFileToVecA(*pSessionData, "rd_u16.txt"), reading::kRefusedUtf16);
  EXPECT_EQ(capture.Text(), u8"\n\nReading rd_u16.txt   utf-16 be(FE FF)\n" + english);
  EXPECT_EQ(LinesA(), std::vector<std::string>{"kept"});
  EXPECT_EQ(pSessionData->ErrorKazu, 1);

  capture.Clear();
  EXPECT_EQ(OpenFileToVecAtoW(*pSessionData, "rd_u16.txt"), reading::kRefusedUtf16);
  EXPECT_NE(capture.Text().find(english), std::string::npos);
  EXPECT_TRUE(pBasicData->vecSrcW.empty());
  EXPECT_EQ(pSessionData->ErrorKazu, 2);

  SetLang(0);
  capture.Clear();
  EXPECT_EQ(ReadFileChH(*pSessionData, "rd_u16le.txt"), 1);
  EXPECT_EQ(capture.Text(), u8"\n'rd_u16le.txt' を読み込みます。\n"
                            u8"エラー： rd_u16le.txt は UTF-16 のファイルです。このパイプラインが読むのは Shift-JIS と UTF-8 "
                            u8"のファイルです。UTF-16 のファイルは FightFunc を WP か NWW にすると読めます。\n");
  EXPECT_EQ(pSessionData->ErrorKazu, 3);
  EXPECT_EQ(pMsgList->MsgListW.size(), 0u);

  // The wide readers read it, and the char-array reader reads anything else as before.
  EXPECT_EQ(OpenFileToVecW(*pSessionData, "rd_u16le.txt"), 0);
  EXPECT_EQ(LinesW(), (std::vector<std::wstring>{L"A", L"B"}));
  // These bytes do not form a UTF-16 mark, so they are read as plain bytes with no error.
  Write("rd_nh_ok.txt", "\xFF\xFD\n");
  EXPECT_EQ(ReadFileChH(*pSessionData, "rd_nh_ok.txt"), 0);
  EXPECT_EQ(Row(0), "\xFF\xFD");
  EXPECT_EQ(pSessionData->ErrorKazu, 3);
}

// ---- a file that cannot be held ----

// An allocation failure anywhere in a reader leaves its store empty; it is reported once, with
// the file and its line count, as one error.
TEST_F(Readers, ReadersThatRunOutOfMemoryLeaveTheStoreEmpty) {
  // Three lines each, narrow and UTF-16; the reports below name 3 lines.
  Write("rd_fault.txt", "A\nB\nC\n");
  Write("rd_fault16.txt", Utf16(u"A\r\nB\r\nC", false));
  struct {
    const char* what;
    int (*read)(const std::string& name);
    const char* file;
    bool wide;
  } const readers[] = {
      {"narrow", [](const std::string& n) { return OpenFileToVecA(*pSessionData, n.c_str()); }, "rd_fault.txt", false},
      {"narrow to wide", [](const std::string& n) { return OpenFileToVecAtoW(*pSessionData, n.c_str()); }, "rd_fault.txt", true},
      {"utf-8 wide", [](const std::string& n) { return OpenFileToVecW(*pSessionData, n); }, "rd_fault.txt", true},
      {"utf-16 wide", [](const std::string& n) { return OpenFileToVecW(*pSessionData, n); }, "rd_fault16.txt", true},
  };
  int32_t errors = 0;
  for (const auto& r : readers) {
    SCOPED_TRACE(r.what);
    // Two old records are put in each store so that an empty store afterwards shows the reader
    // also dropped what it held before the read.
    pBasicData->vecSrcA.assign(2, SrcDataA(std::string("old")));
    pBasicData->vecSrcW.assign(2, SrcDataW(std::wstring(L"old")));
    capture.Clear();
    // A line-buffer failure point is set before each read; the read must return kOutOfMemory and
    // leave its store empty with zero capacity.
    reading::FailLineBufferAt(2);
    EXPECT_EQ(r.read(r.file), reading::kOutOfMemory);
    EXPECT_EQ(r.wide ? LinesW().size() : LinesA().size(), 0u);
    EXPECT_EQ(r.wide ? pBasicData->vecSrcW.capacity() : pBasicData->vecSrcA.capacity(), 0u);
    EXPECT_EQ(pSessionData->ErrorKazu, ++errors);
    const std::string report = std::string(u8"Error : There is not enough memory to read ") + r.file +
                               " (3 lines); nothing of it is kept.\n";
    const std::string text = capture.Text();
    // Holds only when the report is the last text printed: its position plus its length equals the
    // length of the whole text.
    EXPECT_EQ(text.size() - text.rfind(report), report.size()) << text;
  }
  SetLang(0);
  capture.Clear();
  reading::FailLineBufferAt(1);
  EXPECT_EQ(OpenFileToVecA(*pSessionData, "rd_fault.txt"), reading::kOutOfMemory);
  EXPECT_NE(capture.Text().find(u8"エラー： メモリが足りないため rd_fault.txt（3 行）を読み込めません。"
                                u8"読み込んだ行はすべて捨てました。\n"),
            std::string::npos);
  // Before its lines are counted only the name is known.
  reading::FileLines uncounted{"rd_big.txt"};
  capture.Clear();
  reading::ReportOutOfMemory(*pSessionData, uncounted);
  EXPECT_EQ(capture.Text(), u8"エラー： メモリが足りないため rd_big.txt を読み込めません。\n");
}

// ---- char-array reader ----

TEST_F(Readers, CharTableRowsAndTheLongLineWarning) {
  // Rows hold at most 79 characters. A line that reaches 80 characters before its LF is cut and
  // warned about, and the count shown is 104 for each longer line in these cases. Only the first
  // long line gets a warning, and a final line of 80 characters without an LF gets none.
  const std::string x80(80, 'x'), x79(79, 'x'), x200(200, 'y'), x104(104, 'z');
  struct {
    const char* what;
    std::string bytes;
    std::vector<std::string> rows;
    const char* warning;  // UTF-8 after the reading line; empty for none
  } const cases[] = {
      {"80 characters and LF warn and keep 79", x80 + "\nB\n", {x79, "B"},
       u8"Warning : line 1: There are 81 characters in the line. The assembler does not read more than 80 "
       u8"characters in a line. (Spec. of velmora): This could cause an error to assemble the line. \n"},
      {"79 characters and LF", x79 + "\r\n", {x79}, u8""},
      {"80 characters at the end without LF", "A\n" + x80, {"A", x79}, u8""},
      // The rest of a long line is not read: row i is line i of the file.
      {"a long line is one row", x200 + "\nZ\n", {x200.substr(0, 79), "Z"},
       u8"Warning : line 1: There are 104 characters in the line. The assembler does not read more than 80 "
       u8"characters in a line. (Spec. of velmora): This could cause an error to assemble the line. \n"},
      {"the warning names the line", "A\n" + x200 + "\nB\n" + x200 + "\nC", {"A", x200.substr(0, 79), "B", x200.substr(0, 79), "C"},
       u8"Warning : line 2: There are 104 characters in the line. The assembler does not read more than 80 "
       u8"characters in a line. (Spec. of velmora): This could cause an error to assemble the line. \n"},
      {"104 characters and its LF", x104 + "\r\nZ", {x104.substr(0, 79), "Z"},
       u8"Warning : line 1: There are 104 characters in the line. The assembler does not read more than 80 "
       u8"characters in a line. (Spec. of velmora): This could cause an error to assemble the line. \n"},
      {"a long last line without LF", "A\n" + x200, {"A", x200.substr(0, 79)},
       u8"Warning : line 2: There are 104 characters in the line. The assembler does not read more than 80 "
       u8"characters in a line. (Spec. of velmora): This could cause an error to assemble the line. \n"},
      {"a final CR goes", "A\rB\nC\r", {"A\rB", "C"}, u8""},
      {"0x1A ends the input", "A\n\x1A" "B\n", {"A"}, u8""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Write("rd_nh.txt", c.bytes);
    capture.Clear();
    EXPECT_EQ(OpenFileChH_TPO(*pSessionData, "rd_nh.txt"), 0);
    EXPECT_EQ(capture.Text(), std::string(u8"\nReading rd_nh.txt.\n") + c.warning);
    const int n = static_cast<int>(c.rows.size());
    for (int i = 0; i < n; ++i) EXPECT_EQ(Row(i), c.rows[i]) << "row " << i;
    // After the last row of the file comes one empty row, and the row after that starts with 0xFF.
    EXPECT_EQ(Row(n), "");
    EXPECT_EQ(static_cast<unsigned char>(pSessionData->SrcTextChH[n + 1][0]), 0xFF);
    for (int i = 0; i <= n; ++i) {
      // Every byte of a row after its text, up to index 79, must be '\0'.
      for (int k = static_cast<int>(Row(i).size()); k < 80; ++k) ASSERT_EQ(pSessionData->SrcTextChH[i][k], '\0');
    }
  }
}

// A UTF-8 file becomes CP932 before it is cut: the limits count CP932 bytes, the mark is no
// text, and nothing is said of the encoding. Shift-JIS stays as it is.
TEST_F(Readers, CharTableReadsUtf8AsCp932) {
  // 30 hiragana are 60 CP932 bytes. 40 are 80 bytes, which gives the 81-character warning and a
  // row cut at 79 bytes, in the middle of a two-byte pair.
  std::string hira30, hira40, cp30, cp40;
  for (int i = 0; i < 40; ++i) {
    (i < 30 ? hira30 : hira40) += u8"あ";
    (i < 30 ? cp30 : cp40) += "\x82\xA0";
  }
  hira40 = hira30 + hira40;
  cp40 = cp30 + cp40;
  const std::string warning81 = u8"Warning : line 2: There are 81 characters in the line. The assembler does not read more "
                                u8"than 80 characters in a line. (Spec. of velmora): This could cause an error to "
                                u8"assemble the line. \n";
  struct {
    const char* what;
    std::string bytes;
    std::vector<std::string> rows;
    std::string warning;
    CharCodeInfo code;
  } const cases[] = {
      {"utf-8", "MSG DC '\xE6\xBC\xA2'\n" + hira30 + "\n", {"MSG DC '\x8A\xBF'", cp30}, "", {"", 65001, "utf-8"}},
      {"utf-8 with mark", "\xEF\xBB\xBF START\r\n" + hira40 + "\n", {" START", cp40.substr(0, 79)}, warning81,
       {"EFBBBF", 65001, "utf-8 with bom(EF BB BF)"}},
      {"utf-8 mark alone", "\xEF\xBB\xBF", {}, "", {"EFBBBF", 65001, "utf-8 with bom(EF BB BF)"}},
      {"a character outside CP932", u8"DC 'caf\u00E9'", {"DC 'caf?'"}, "", {"", 65001, "utf-8"}},
      {"shift-jis with a second-level kanji", "; \x98\x9F\n\xB1\n", {"; \x98\x9F", "\xB1"}, "", {"", 932, "sjis"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Write("rd_nh8.txt", c.bytes);
    *pCharCodeInfo = CharCodeInfo{"FFFE", 1200, "stale"};
    capture.Clear();
    EXPECT_EQ(ReadFileChH(*pSessionData, "rd_nh8.txt"), 0);
    EXPECT_EQ(capture.Text(), u8"\nReading rd_nh8.txt.\n" + c.warning);
    const int n = static_cast<int>(c.rows.size());
    for (int i = 0; i < n; ++i) EXPECT_EQ(Row(i), c.rows[i]) << "row " << i;
    EXPECT_EQ(Row(n), "");
    EXPECT_EQ(static_cast<unsigned char>(pSessionData->SrcTextChH[n + 1][0]), 0xFF);
    EXPECT_EQ(pCharCodeInfo->BomText, c.code.BomText);
    EXPECT_EQ(pCharCodeInfo->CodePage, c.code.CodePage);
    EXPECT_EQ(pCharCodeInfo->CodeName, c.code.CodeName);
  }
  EXPECT_EQ(pSessionData->ErrorKazu, 0);
}

TEST_F(Readers, CharTableTakes310LinesAndRefuses311) {
  std::string lines, withLong;
  for (int i = 0; i < 310; ++i) {
    lines += "L" + std::to_string(i) + "\n";
    withLong += "L" + std::to_string(i) + (i == 5 ? std::string(300, ';') : "") + "\n";
  }
  Write("rd_310.txt", withLong);
  EXPECT_EQ(OpenFileChH_TPO(*pSessionData, "rd_310.txt"), 0);  // a long line counts once
  EXPECT_EQ(Row(6), "L6");
  EXPECT_EQ(Row(309), "L309");
  EXPECT_EQ(Row(310), "");
  EXPECT_EQ(static_cast<unsigned char>(pSessionData->SrcTextChH[311][0]), 0xFF);

  ClearSessionTables(*pSessionData);
  Write("rd_311.txt", lines + "L310\n");
  capture.Clear();
  // At 311 lines the reader returns 1 and the table stays empty. The note ends without a newline.
  EXPECT_EQ(OpenFileChH_TPO(*pSessionData, "rd_311.txt"), 1);
  EXPECT_EQ(Row(0), "");
  EXPECT_EQ(capture.Text(), u8"\nReading rd_311.txt.\nNote : There is a limitation to the number of the lines in a source "
                            u8"code file. The maximum is 310 lines in a file. There are 311 lines in your source code. "
                            u8"You are expected to decrease the lines in your file. ");
}

TEST_F(Readers, CharTableInJapanese) {
  SetLang(0);
  // 81 characters plus LF give the 82-character warning, and 312 lines in all exceed the row
  // limit, so both texts appear and the read returns 1.
  std::string lines = std::string(81, 'x') + "\n";
  for (int i = 0; i < 311; ++i) lines += "L\n";
  Write("rd_nhj.txt", lines);
  EXPECT_EQ(OpenFileChH_TPO(*pSessionData, "rd_nhj.txt"), 1);
  EXPECT_EQ(capture.Text(), u8"\n'rd_nhj.txt' を読み込みます。\n"
                            u8"警告： 1 行目： 一行の中に 82 文字ある。 ソースコード一行の制限文字数 80 文字（独自仕様）を超えている。 "
                            u8"エラーにはなりませんが、制限文字数以上は読み込みません。 \n"
                            u8"メモ： ソースコードのおおよその制限（一つのファイルにつき） 310行 を超えています。"
                            u8"行数を減らす工夫をしてご利用ください。 ");
}

TEST_F(Readers, CharTableOnAMissingFile) {
  // A missing file still returns 0, but the table is emptied: row 0 reads as empty and row 1
  // starts with 0xFF.
  pSessionData->SrcTextChH[0][0] = 'Q';
  EXPECT_EQ(OpenFileChH_TPO(*pSessionData, "rd_none.txt"), 0);
  EXPECT_EQ(Row(0), "");
  EXPECT_EQ(static_cast<unsigned char>(pSessionData->SrcTextChH[1][0]), 0xFF);
  EXPECT_EQ(capture.Text(), u8"\nReading rd_none.txt.\n5BD36104: Fail to open rd_none.txt\n5BD32222: Fail to open rd_none.txt\n\n"
                            u8"The file rd_none.txt does not open. Misspellings?  Or the file does not exist there.\n");
  SetLang(0);
  capture.Clear();
  OpenFileChH_TPO(*pSessionData, "rd_none.txt");
  EXPECT_EQ(capture.Text(), u8"\n'rd_none.txt' を読み込みます。\n5BD36104: Fail to open rd_none.txt\n"
                            u8"5BD32222: Fail to open rd_none.txt\n\n"
                            u8"'rd_none.txt' を開くことができません。 ミススペル あるいは ファイルが存在しない。\n");
}

}  // namespace
