// Messages of the operand-form checks as data: a text per language in both character types, with
// slots for what a check fills in. MSG_TOKEN (token_messages.h) holds the mnemonic, MSG_LINE ends
// a console line; the slots below hold the rest. No slot byte occurs inside a CP932 character.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "common/common_text.h"
#include "common/text_utils.h"
#include "lexcheck/token_messages.h"

#define MSG_NAME "\x02"       // the mnemonic's Japanese name or English gloss, by language
#define MSG_QOPRND "\x03"     // the operand examined, quoted
#define MSG_OPRND "\x04"      // the operand examined, as written
#define MSG_QNEXT "\x05"      // the operand after it, quoted
#define MSG_NEXT "\x06"       // the operand after it, as written
#define MSG_NR "\x07"         // the number of the operand examined
#define MSG_NR_NEXT "\x08"    // the number of the operand after it
#define MSG_HEAD "\x0e"       // the error head of the line
#define MSG_WHEAD "\x0f"      // the warning head of the line
#define MSG_ERRORW "\x10"     // the error word alone
#define MSG_LINEW "\x11"      // the line word alone
#define MSG_LINENR "\x12"     // the line number alone

namespace lexmsg {

inline constexpr int kSlotEnd = 0x13;

// The values of the slots of one report.
template <class CharT>
struct Slots {
  using Text = std::basic_string<CharT>;
  Text value[kSlotEnd];

  // The heads and the line number of line index i in the object's language.
  Slots(const TCommonText& obj, int i) {
    Set(MSG_HEAD, ReportHead<CharT>(obj, Severity::Error, i));
    Set(MSG_WHEAD, ReportHead<CharT>(obj, Severity::Warning, i));
    Set(MSG_ERRORW, SeverityWord<CharT>(obj, Severity::Error));
    Set(MSG_LINEW, WordText<CharT>(obj, ReportWord::Line));
    Set(MSG_LINENR, IntToText<CharT>(i + 1));
  }
  Slots& Set(const char* slot, Text text) {
    value[static_cast<unsigned char>(slot[0])] = std::move(text);
    return *this;
  }
  static bool IsSlot(CharT c) {
    return c > CharT(0) && c < CharT(kSlotEnd) && c != CharT('\t') && c != CharT('\n') && c != CharT('\v') &&
           c != CharT('\f') && c != CharT('\r');
  }
};

// The console lines of a message text with its slots filled in.
template <class CharT>
std::vector<std::basic_string<CharT>> FillSlots(const CharT* text, const Slots<CharT>& slots) {
  std::vector<std::basic_string<CharT>> lines(1);
  for (const CharT* p = text; *p != CharT(0); ++p) {
    if (Slots<CharT>::IsSlot(*p)) lines.back() += slots.value[static_cast<size_t>(*p)];
    else if (*p == CharT('\n')) lines.emplace_back();
    else lines.back() += *p;
  }
  return lines;
}

}  // namespace lexmsg
