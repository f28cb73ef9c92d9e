#include "comet2/svc_os.h"

#include <string>

#include "comet2/alu.h"
#include "comet2/hex_text.h"
#include "comet2/run_texts.h"
#include "common/text_utils.h"
#include "platform/codec.h"
#include "platform/console.h"

namespace {

uint32_t Wrap(uint32_t adr) { return adr & 0xFFFFu; }

// The longest front of a CP932 text that fits in limit bytes without splitting a character,
// so that a cut line still converts.
size_t Cp932FitLength(const std::string& text, size_t limit) {
  size_t i = 0;
  while (i < text.size()) {
    size_t len = (codec::IsCp932Lead(static_cast<unsigned char>(text[i])) && i + 1 < text.size()) ? 2 : 1;
    if (i + len > limit) break;
    i += len;
  }
  return i;
}

}  // namespace

int SvcOs(Tcomet2& m, int32_t number) {
  switch (number) {
    case 1: return SvcIn(m, number);
    case 2: return SvcOut(m);
    default:
      PrintRunText(RunMsg::OtherSvc, kMemberNW, LangOf(m), {Dec(number)});
      return 0;
  }
}

int SvcIn(Tcomet2& m, int32_t number) {
  if (number != 1) return 0;
  const int lang = LangOf(m);
  PrintRunText(RunMsg::InPrompt, kMemberNW, lang, {console::kEndOfInputKey});
  // The input is never rewound: only an earlier end is forgotten.
  console::ClearInputError();
  std::string line;
  if (!console::ReadLine(line)) {
    // End of input before any byte: the count word says -1, as CASL II defines it, so that a
    // program reading to the end stops; the buffer keeps what it held.
    m.Memory[Word16(m.GR[2])] = static_cast<int32_t>(kSvcInEnd);
    return 0;
  }
  line.resize(Cp932FitLength(line, kSvcInBytes));  // the rest of the line is dropped
  SetUserLocale();
  std::wstring units;
  if (!codec::Cp932ToUtf16(line, units)) {
    PrintRunText(RunMsg::InConvFail, kMemberNW, lang, {});
    units.clear();
  }
  if (units.size() > kSvcInBytes) units.resize(kSvcInBytes);
  const uint32_t buffer = Word16(m.GR[1]);
  m.Memory[Word16(m.GR[2])] = static_cast<int32_t>(units.size());
  for (size_t i = 0; i < units.size(); ++i) {
    m.Memory[Wrap(buffer + static_cast<uint32_t>(i))] = static_cast<int32_t>(static_cast<uint32_t>(units[i]) & 0xFFFFu);
  }
  return 0;
}

int SvcOut(Tcomet2& m) {
  SetUserLocale();
  const int lang = LangOf(m);
  PrintRunText(RunMsg::OutHead, kMemberNW, lang, {});
  const uint32_t count = Word16(m.Memory[Word16(m.GR[2])]);
  if (Signed16(count) < 0) {
    // IN's -1 at the end of input would otherwise print all of memory, and a program that
    // reads until an empty line would do so without end. PR is at the SVC's address word.
    const bool upper = HexUpperFor(RunMsg::OutNegative);
    const uint32_t svc = Word16(m.PR - 1);
    PrintRunText(RunMsg::OutNegative, kMemberNW, lang,
                 {Dec(Signed16(count)), Hex4(count, upper), Hex4(svc, upper), Dec(svc)});
    return kSvcStop;
  }
  const uint32_t buffer = Word16(m.GR[1]);
  std::wstring units;
  units.reserve(count);
  for (uint32_t i = 0; i < count; ++i) units += static_cast<wchar_t>(Word16(m.Memory[Wrap(buffer + i)]));
  console::wout << units;
  console::out << console::endl;
  return 0;
}
