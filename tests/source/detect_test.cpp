// Encoding detection of source files and the conversions of their lines.
#include <gtest/gtest.h>

#include <string>

#include "common/basic_data.h"
#include "common/globals.h"
#include "common/session_data.h"
#include "platform/console.h"
#include "platform/files.h"
#include "source/MoziCode/code_convert.h"
#include "source/MoziCode/mozi_code.h"

using namespace std::string_literals;

namespace {

// Each test starts with an empty detection record, title index 0 and language 1, whose
// announcements are in English. TearDown restores the saved language and clears the record again,
// so no test sees another's results.
class Detect : public ::testing::Test {
 protected:
  void SetUp() override {
    *pCharCodeInfo = CharCodeInfo{};
    pBasicData->SimpleTitleIndex = 0;
    savedLang = pSessionData->Lang;
    SetLang(1);
  }
  void TearDown() override {
    pBasicData->SimpleTitleIndex = 0;
    SetLang(savedLang);
    *pCharCodeInfo = CharCodeInfo{};
  }

  // Lang is set both on the session object and through its TCommonText base, so both views hold
  // the same value.
  static void SetLang(int32_t lang) {
    pSessionData->Lang = lang;
    static_cast<TCommonText&>(*pSessionData).Lang = lang;
  }
  // An ASSERT inside a void helper ends only the helper, not the test that called it.
  static void Write(const std::string& name, const std::string& bytes) { ASSERT_TRUE(files::ReplaceFile(name, bytes)); }

  int32_t savedLang = 0;
  // Catches the console output for the whole test; tests clear it before the call they check.
  console::Capture capture;
};

// One file's bytes, with the mark text, code page and code name expected in the record and the
// full console text expected.
struct DetectCase {
  const char* what;
  std::string bytes;
  const char* bomText;
  uint32_t codePage;
  const char* codeName;
  const char* console;  // UTF-8, what DetMoziCodeOfSrc prints for the file det_case.txt
};

TEST_F(Detect, MarkOrByteCountChoosesTheCode) {
  // A mark alone decides the code page and name, and no count is printed. Every file without a
  // mark prints its count line before the announcement, as in ascii, where the nine characters of
  // LD GR1,A plus the newline count as 9.
  const DetectCase cases[] = {
      {"utf-8 mark", "\xEF\xBB\xBF" "A\n", "EFBBBF", 65001, "utf-8 with bom(EF BB BF)",
       u8"\n\nReading det_case.txt   utf-8 with bom(EF BB BF)\n"},
      {"utf-16 le mark alone", "\xFF\xFE", "FFFE", 1200, "utf-16 le(FF FE)", u8"\n\nReading det_case.txt   utf-16 le(FF FE)\n"},
      {"utf-16 be mark", "\xFE\xFF\x00\x41"s, "FEFF", 1201, "utf-16 be(FE FF)", u8"\n\nReading det_case.txt   utf-16 be(FE FF)\n"},
      {"EF BB without BF is counted", "\xEF\xBB\x41", "", 932, "sjis",
       u8"\nMoziKazu(ascii, sjis, non)=(1, 1, 0)\n\nReading det_case.txt   sjis\n"},
      {"empty file", "", "", 932, "sjis", u8"\nMoziKazu(ascii, sjis, non)=(0, 0, 0)\n\nReading det_case.txt   sjis\n"},
      {"ascii", "LD GR1,A\n", "", 932, "sjis", u8"\nMoziKazu(ascii, sjis, non)=(9, 0, 0)\n\nReading det_case.txt   sjis\n"},
      // The count is shown as it falls; well-formed UTF-8 with a multi-byte character decides.
      {"one utf-8 hiragana", "\xE3\x81\x82", "", 65001, "utf-8",
       u8"\nMoziKazu(ascii, sjis, non)=(0, 2, 0)\n\nReading det_case.txt   utf-8\n"},
      {"utf-8 hiragana in a comment", "  RET ;\xE3\x81\x82\r\n", "", 65001, "utf-8",
       u8"\nMoziKazu(ascii, sjis, non)=(7, 2, 0)\n\nReading det_case.txt   utf-8\n"},
      {"utf-8 kanji", "\xE6\x97\xA5", "", 65001, "utf-8",
       u8"\nMoziKazu(ascii, sjis, non)=(0, 1, 1)\n\nReading det_case.txt   utf-8\n"},
      {"utf-8 up to 0x1A, junk after it", "\xE3\x81\x82\x1A\xFF", "", 65001, "utf-8",
       u8"\nMoziKazu(ascii, sjis, non)=(0, 2, 0)\n\nReading det_case.txt   utf-8\n"},
      {"ill-formed utf-8 is shift-jis", "\xE6\x97\xA5\xFF", "", 932, "sjis",
       u8"\nMoziKazu(ascii, sjis, non)=(0, 1, 2)\n\nReading det_case.txt   sjis\n"},
      {"shift-jis: second-level kanji in a comment", "; \x98\x9F\nMSG DC '\x8A\xBF\x8E\x9A'\n", "", 932, "sjis",
       u8"\nMoziKazu(ascii, sjis, non)=(13, 2, 2)\n\nReading det_case.txt   sjis\n"},
      {"shift-jis: one half-width katakana", "DC '\xB1'", "", 932, "sjis",
       u8"\nMoziKazu(ascii, sjis, non)=(5, 0, 1)\n\nReading det_case.txt   sjis\n"},
      {"shift-jis: lead bytes 0x98 to 0x9F", "\x98\xA9\x9A\xA0\x9B\x7B", "", 932, "sjis",
       u8"\nMoziKazu(ascii, sjis, non)=(1, 0, 5)\n\nReading det_case.txt   sjis\n"},
      {"CR LF counts once", "A\r\nB", "", 932, "sjis", u8"\nMoziKazu(ascii, sjis, non)=(3, 0, 0)\n\nReading det_case.txt   sjis\n"},
      {"0x1A ends the count", "A\x1A\xB1", "", 932, "sjis", u8"\nMoziKazu(ascii, sjis, non)=(1, 0, 0)\n\nReading det_case.txt   sjis\n"},
      {"0x1A first hides a mark", "\x1A\xEF\xBB\xBF", "", 932, "sjis",
       u8"\nMoziKazu(ascii, sjis, non)=(0, 0, 0)\n\nReading det_case.txt   sjis\n"},
  };
  for (const DetectCase& c : cases) {
    SCOPED_TRACE(c.what);
    *pCharCodeInfo = CharCodeInfo{"EFBBBF", 0, "stale"};
    Write("det_case.txt", c.bytes);
    // Output from earlier cases is dropped so each comparison sees only this call.
    capture.Clear();
    // The call returns 0 in every case here, including the empty file, which comes out as sjis.
    EXPECT_EQ(DetMoziCodeOfSrc(*pSessionData, "det_case.txt"), 0);
    EXPECT_EQ(pCharCodeInfo->BomText, c.bomText);
    EXPECT_EQ(pCharCodeInfo->CodePage, c.codePage);
    EXPECT_EQ(pCharCodeInfo->CodeName, c.codeName);
    EXPECT_EQ(capture.Text(), c.console);
  }
}

TEST_F(Detect, PartsReturnWhatTheyFound) {
  Write("det_part.txt", "\xFE\xFF\x00\x41"s);
  EXPECT_EQ(DetBOM_MzC("det_part.txt"), "FEFF");
  Write("det_part.txt", "\xB1");
  EXPECT_EQ(DetBOM_MzC("det_part.txt"), "");
  EXPECT_EQ(pCharCodeInfo->CodeName, "utf-8 or sjis");
  EXPECT_EQ(pCharCodeInfo->CodePage, 1201u);  // the mark's absence alone changes no code page
  // Det_sjisMzC returns 932 when the bytes read as shift-jis. It returns -1 for the well-formed
  // UTF-8 file and for a file that does not open.
  EXPECT_EQ(Det_sjisMzC("det_part.txt"), 932);
  Write("det_part.txt", "\xE3\x81\x82");
  EXPECT_EQ(Det_sjisMzC("det_part.txt"), -1);
  Write("det_part.txt", "\x82\xA0");
  EXPECT_EQ(Det_sjisMzC("det_part.txt"), 932);
  EXPECT_EQ(Det_sjisMzC("det_missing.txt"), -1);
}

TEST_F(Detect, FileThatDoesNotOpenKeepsTheRecord) {
  *pCharCodeInfo = CharCodeInfo{"FFFE", 1200, "utf-16 le(FF FE)"};
  // A file that fails to open prints two failure lines but is still announced with the name
  // already in the record, which keeps its mark and code page.
  DetMoziCodeOfSrc(*pSessionData, "det_missing.txt");
  EXPECT_EQ(capture.Text(), u8"Error: Fail to open det_missing.txt.\nFail to open det_missing.txt.\n\n"
                            u8"Reading det_missing.txt   utf-16 le(FF FE)\n");
  EXPECT_EQ(pCharCodeInfo->BomText, "FFFE");
  EXPECT_EQ(pCharCodeInfo->CodePage, 1200u);

  capture.Clear();
  // An empty name prints its own line first, and the announcement then shows an empty name.
  DetMoziCodeOfSrc(*pSessionData, "");
  EXPECT_EQ(capture.Text(), u8"fname is empty.\nFail to open .\n\nReading    utf-16 le(FF FE)\n");
}

TEST_F(Detect, AnnouncementByLanguageAndTitleMode) {
  Write("det_j.txt", "A\n");
  // Language 0 gives the other announcement form. Title index 1 drops the count and the code name,
  // and index 7 prints the full form like index 0. The count 2 comes from A plus the newline.
  struct {
    int32_t lang;
    int32_t simpleTitle;
    const char* console;
  } const cases[] = {
      {0, 0, u8"\nMoziKazu(ascii, sjis, non)=(2, 0, 0)\n\n'det_j.txt'    sjis\n"},
      {0, 1, u8"\n\n'det_j.txt'     を読み込みます。 \n"},
      {1, 1, u8"\n\nReading det_j.txt\n"},
      {1, 7, u8"\nMoziKazu(ascii, sjis, non)=(2, 0, 0)\n\nReading det_j.txt   sjis\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.console);
    SetLang(c.lang);
    pBasicData->SimpleTitleIndex = c.simpleTitle;
    capture.Clear();
    DetMoziCodeOfSrc(*pSessionData, "det_j.txt");
    EXPECT_EQ(capture.Text(), c.console);
  }
  EXPECT_EQ(pBasicData->SimpleTitleIndex, 0);  // 7 was reset
}

// Without the count a file without mark is still classified: it never inherits the code page of
// the file read before it.
TEST_F(Detect, ShortTitleStillClassifiesAFileWithoutMark) {
  pBasicData->SimpleTitleIndex = 1;
  Write("det_prev.txt", "\xFF\xFE" "A\0"s);
  DetMoziCodeOfSrc(*pSessionData, "det_prev.txt");
  ASSERT_EQ(pCharCodeInfo->CodePage, 1200u);
  // A file without a mark gets an empty mark and a code page of its own: 932 here, and 65001 for
  // the next, well-formed UTF-8 file.
  Write("det_next.txt", "\x82\xA0\n");
  DetMoziCodeOfSrc(*pSessionData, "det_next.txt");
  EXPECT_EQ(pCharCodeInfo->CodePage, 932u);
  EXPECT_EQ(pCharCodeInfo->BomText, "");
  Write("det_next.txt", "\xE6\x97\xA5\n");
  DetMoziCodeOfSrc(*pSessionData, "det_next.txt");
  EXPECT_EQ(pCharCodeInfo->CodePage, 65001u);
  // The same rule as with the count.
  Write("det_next.txt", "\xE3\x81\x82\n");
  DetMoziCodeOfSrc(*pSessionData, "det_next.txt");
  EXPECT_EQ(pCharCodeInfo->CodePage, 65001u);
  // The bytes of the second-level kanji case above come out as 932 here too.
  Write("det_next.txt", "; \x98\x9F\n");
  DetMoziCodeOfSrc(*pSessionData, "det_next.txt");
  EXPECT_EQ(pCharCodeInfo->CodePage, 932u);
  // None of these calls prints a count line, because title index 1 stays set.
  EXPECT_EQ(capture.Text().find("MoziKazu"), std::string::npos);
}

// The char-array reader detects silently with the same rule and records what it found.
TEST_F(Detect, SilentDetectionOfBytes) {
  struct {
    const char* what;
    std::string bytes;
    const char* mark;
    uint32_t codePage;
    const char* codeName;
  } const cases[] = {
      {"utf-8 mark", "\xEF\xBB\xBF" "A", "EFBBBF", 65001, "utf-8 with bom(EF BB BF)"},
      {"utf-16 le mark", "\xFF\xFE" "A\0"s, "FFFE", 1200, "utf-16 le(FF FE)"},
      {"one utf-8 hiragana", "\xE3\x81\x82", "", 65001, "utf-8"},
      {"shift-jis with a second-level kanji", "; \x98\x9F", "", 932, "sjis"},
      {"ascii", "A", "", 932, "sjis"},
      {"empty", "", "", 932, "sjis"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    *pCharCodeInfo = CharCodeInfo{"FEFF", 1201, "stale"};
    // DetectSilently returns the mark text and fills the record as the file reader does,
    // overwriting the stale FE FF values.
    EXPECT_EQ(DetectSilently(c.bytes), c.mark);
    EXPECT_EQ(pCharCodeInfo->BomText, c.mark);
    EXPECT_EQ(pCharCodeInfo->CodePage, c.codePage);
    EXPECT_EQ(pCharCodeInfo->CodeName, c.codeName);
  }
  // Nothing is printed for any of these inputs.
  EXPECT_EQ(capture.Text(), "");
}

// Copies each UTF-16 unit into a wchar_t, so the expected wide strings hold UTF-16 units, two for
// a character outside the BMP.
std::wstring Units(std::u16string units) { return std::wstring(units.begin(), units.end()); }

TEST(LineConversion, AnsiToWide) {
  EXPECT_EQ(AnsiToWstr("LD あ　"), L"LD あ　");
  // Conversion stops at an embedded zero byte, so only A is kept; the same holds for the other two
  // converters.
  EXPECT_EQ(AnsiToWstr("A\0B"s), L"A");
  // A lead byte without a second byte is replaced alone; the blank after it stays.
  EXPECT_EQ(AnsiToWstr("\x82 A"), L"? A");
  // A lead byte at the end of the text is also replaced by a single ?.
  EXPECT_EQ(AnsiToWstr("A\x82"), L"A?");
}

TEST(LineConversion, Utf8ToWide) {
  EXPECT_EQ(Utf8ToWstr(u8"あ　B"), L"あ　B");
  // U+2000B, outside the BMP, is two units.
  EXPECT_EQ(Utf8ToWstr(u8"\U0002000B"), Units(u"\U0002000B"));
  EXPECT_EQ(Units(u"\U0002000B").size(), 2u);
  // An ill-formed sequence becomes one ?, and the bytes after it are kept.
  EXPECT_EQ(Utf8ToWstr("\xC3(x"), L"?(x");
  EXPECT_EQ(Utf8ToWstr("A\0B"s), L"A");
}

TEST(LineConversion, Utf8ToAnsi) {
  EXPECT_EQ(Utf8ToAnsiStr(u8"LD あ　B"), "LD あ　B");
  EXPECT_EQ(Utf8ToAnsiStr(u8"\u00E9\U0001F600A"), "??A");  // no CP932 form
  EXPECT_EQ(Utf8ToAnsiStr("A\0B"s), "A");
}

}  // namespace
