#include "source/MoziCode/mozi_code.h"

#include <cstdint>
#include <string_view>

#include "common/basic_data.h"
#include "common/globals.h"
#include "common/session_data.h"
#include "common/text_utils.h"
#include "platform/codec.h"
#include "platform/files.h"
#include "source/read_lines.h"

namespace {

struct MarkRow {
  unsigned char bytes[3];
  size_t length;  // bytes compared; the UTF-16 marks leave the third byte out
  const char* bomText;
  uint32_t codePage;
  const char* codeName;
};

const MarkRow kMarks[] = {
    {{0xEF, 0xBB, 0xBF}, 3, "EFBBBF", 65001, "utf-8 with bom(EF BB BF)"},
    {{0xFF, 0xFE, 0x00}, 2, "FFFE", 1200, "utf-16 le(FF FE)"},
    {{0xFE, 0xFF, 0x00}, 2, "FEFF", 1201, "utf-16 be(FE FF)"},
};

struct MoziKazu {
  int32_t ascii = 0;
  int32_t sjis = 0;
  int32_t non = 0;
};

// The byte classes of the Shift-JIS count over what a text-mode read delivers; a lead byte
// takes the next byte with it, whatever that byte is.
MoziKazu CountMozi(std::string_view bytes) {
  MoziKazu kazu;
  reading::TextModeBytes text(bytes);
  unsigned char b = 0;
  while (text.Next(b)) {
    if (b <= 0x7E) {
      ++kazu.ascii;
    } else if ((b >= 0x80 && b <= 0x97) || (b >= 0xE0 && b <= 0xFC)) {
      ++kazu.sjis;
      text.Next(b);
    } else {
      ++kazu.non;
    }
  }
  return kazu;
}

// The code of a file without mark: UTF-8 when what a text-mode read delivers is well-formed
// UTF-8 with at least one multi-byte character, else Shift-JIS (pure ASCII and empty files
// included). The byte count is shown but does not decide: it takes half-width katakana and kanji
// of the second JIS level for UTF-8, and a short UTF-8 text for Shift-JIS pairs.
bool IsUtf8Source(std::string_view bytes) { return codec::IsMultiByteUtf8(files::TextMode(bytes)); }

// Writes the code of a file without mark; true for Shift-JIS.
bool SetCodeWithoutMark(std::string_view bytes) {
  const bool sjis = !IsUtf8Source(bytes);
  pCharCodeInfo->CodePage = sjis ? 932 : 65001;
  pCharCodeInfo->CodeName = sjis ? "sjis" : "utf-8";
  return sjis;
}

// Without the count (short title) a file without mark is still classified, silently, so that
// it never keeps the code page of an earlier file.
void ClassifySilently(const std::string& fileName) {
  std::string bytes;
  if (reading::LoadSourceBytes(fileName, bytes)) SetCodeWithoutMark(bytes);
}

// The mark a text-mode read of the bytes starts with, or nullptr.
const MarkRow* FindMark(std::string_view bytes) {
  unsigned char head[3] = {0, 0, 0};
  reading::TextModeBytes text(bytes);
  for (unsigned char& b : head) {
    if (!text.Next(b)) break;
  }
  for (const MarkRow& mark : kMarks) {
    bool same = true;
    for (size_t i = 0; i < mark.length; ++i) same = same && head[i] == mark.bytes[i];
    if (same) return &mark;
  }
  return nullptr;
}

// Records the mark found (or its absence) and gives its text.
std::string SetMark(const MarkRow* mark) {
  if (mark == nullptr) {
    pCharCodeInfo->BomText.clear();
    pCharCodeInfo->CodeName = "utf-8 or sjis";
    return std::string();
  }
  pCharCodeInfo->BomText = mark->bomText;
  pCharCodeInfo->CodePage = mark->codePage;
  pCharCodeInfo->CodeName = mark->codeName;
  return mark->bomText;
}

// SimpleTitleIndex of TBasicData; a value other than 0 or 1 is first reset to 0 there.
int32_t CheckedSimpleTitleIndex() {
  if (pBasicData->SimpleTitleIndex != 0 && pBasicData->SimpleTitleIndex != 1) pBasicData->SimpleTitleIndex = 0;
  return pBasicData->SimpleTitleIndex;
}

}  // namespace

std::string DetBOM_MzC(std::string fileName) {
  SetUserLocale();
  if (fileName.empty()) {
    reading::PrintLine<char>(reading::Msg::FnameEmpty, false);
    return std::string();
  }
  std::string bytes;
  if (!reading::LoadSourceBytes(fileName, bytes)) {
    reading::PrintLine<char>(reading::Msg::BomFailOpen, false, {fileName});
    return std::string();
  }
  console::out << console::endl;
  return SetMark(FindMark(bytes));
}

int Det_sjisMzC(std::string fileName) {
  SetUserLocale();
  std::string bytes;
  if (!reading::LoadSourceBytes(fileName, bytes)) {
    reading::PrintLine<char>(reading::Msg::CountFailOpen, false, {fileName});
    return -1;
  }
  MoziKazu kazu = CountMozi(bytes);
  reading::PrintLine<char>(reading::Msg::MoziKazu, false, {IntToStrA(kazu.ascii), IntToStrA(kazu.sjis), IntToStrA(kazu.non)});
  return SetCodeWithoutMark(bytes) ? 932 : -1;
}

std::string DetectAndAnnounce(TSessionData& data, const std::string& fileName) {
  SetUserLocale();
  std::string mark = DetBOM_MzC(fileName);
  if (mark.empty()) {
    if (CheckedSimpleTitleIndex() == 0) Det_sjisMzC(fileName);
    else ClassifySilently(fileName);
  }
  console::out << console::endl;
  const bool japanese = data.IsJapanese();
  if (CheckedSimpleTitleIndex() == 0) reading::PrintLine<char>(reading::Msg::Announce, japanese, {fileName, pCharCodeInfo->CodeName});
  else reading::PrintLine<char>(reading::Msg::AnnounceShort, japanese, {fileName});
  return mark;
}

std::string DetectSilently(std::string_view bytes) {
  const std::string mark = SetMark(FindMark(bytes));
  if (mark.empty()) SetCodeWithoutMark(bytes);
  return mark;
}

int DetMoziCodeOfSrc(TSessionData& data, std::string fileName) {
  DetectAndAnnounce(data, fileName);
  return 0;
}
