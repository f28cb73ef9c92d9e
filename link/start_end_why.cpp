/*
 * Explains a missing START or END by looking for the keyword next to a full-width blank or glued
 * to ';'. ZenBlank and Glued build ordered pattern lists, and FirstFind scans the lines, reporting
 * only its first hit. The exported functions pick the line store, the keyword, the report rows and
 * how much of the line the report shows.
 */
#include "link/start_end_why.h"

#include <string>

#include "common/basic_data.h"
#include "common/globals.h"
#include "common/session_data.h"
#include "common/text_utils.h"
#include "link/start_end_messages.h"
#include "link/start_end_scan.h"
#include "source/edit_common.h"

namespace startend {
namespace {

const DualText kZenBlank = DUAL("　");

// What the full-width-blank check shows of its find: the pattern, or the rest of the line.
enum class Shown { Pattern, RestOfLine };

// Reports the first line that holds one of the patterns, looked for in their order on each line.
template <class CharT, size_t N>
int FirstFind(TSessionData& s, const Texts<CharT>& lines, const std::basic_string<CharT> (&patterns)[N],
              const Message* const (&rows)[N], Shown shown) {
  // Lines form the outer loop, so the earliest line wins. On one line, an earlier pattern wins
  // over a later one.
  for (size_t i = 0; i < lines.size(); ++i) {
    for (size_t g = 0; g < N; ++g) {
      const size_t p = FindText<CharT>(lines[i], patterns[g]);
      if (p == View<CharT>::npos) continue;
      // With RestOfLine the token runs from the match to the line's end, so the report also shows
      // what follows the keyword.
      const std::basic_string<CharT> x = shown == Shown::Pattern ? patterns[g] : std::basic_string<CharT>(lines[i].substr(p));
      lexmsg::Emit(s, *rows[g], lexmsg::Slots<CharT>(s, static_cast<int>(i)).Set(MSG_TOKEN, x).Set(MSG_QTOKEN, QuoteStr(x)));
      return 1;
    }
  }
  return 0;
}

template <class CharT>
int ZenBlank(TSessionData& s, const Texts<CharT>& lines, const char* keyword, const Message& after,
             const Message& before, Shown shown) {
  const auto k = edit::Ascii<CharT>(keyword);
  const std::basic_string<CharT> zen = kZenBlank.Get<CharT>();
  // For a line holding both patterns, the keyword followed by the blank is the one reported.
  const std::basic_string<CharT> patterns[2] = {k + zen, zen + k};
  const Message* const rows[2] = {&after, &before};
  return FirstFind(s, lines, patterns, rows, shown);
}

template <class CharT>
int Glued(TSessionData& s, const Texts<CharT>& lines, const char* keyword, const Message& semicolon,
          const Message& zenAfter, const Message& zenBefore) {
  const auto k = edit::Ascii<CharT>(keyword);
  const std::basic_string<CharT> zen = kZenBlank.Get<CharT>();
  // The ';' pattern needs a blank before the keyword, so a line that begins with the keyword and
  // ';' is not found by it.
  const std::basic_string<CharT> patterns[3] = {CharT(' ') + k + CharT(';'), k + zen, zen + k};
  const Message* const rows[3] = {&semicolon, &zenAfter, &zenBefore};
  return FirstFind(s, lines, patterns, rows, Shown::Pattern);
}

// These are views into the working texts, and they stay valid only while the record stores are
// unchanged.
Texts<wchar_t> Wide() { return WorkTexts(pBasicData->vecSrcW); }
Texts<char> Narrow() { return WorkTexts(pBasicData->vecSrcA); }

}  // namespace
}  // namespace startend

using namespace startend;

int DetSTARTatZenKakuSpaceW(TSessionData& s) {
  return ZenBlank(s, Wide(), "START", kZenAfterStart, kZenBeforeStart, Shown::Pattern);
}
int DetSTARTatZenKakuSpaceA(TSessionData& s) {
  return ZenBlank(s, Narrow(), "START", kZenAfterStart, kZenBeforeStart, Shown::Pattern);
}
int DetSTARTatZenKakuSpaceN(TSessionData& s) {
  return ZenBlank(s, CellTexts(), "START", kZenAfterStart, kZenBeforeStart, Shown::RestOfLine);
}
int DetENDatZenKakuSpaceW(TSessionData& s) {
  return ZenBlank(s, Wide(), "END", kZenAfterEnd, kZenBeforeEnd, Shown::Pattern);
}
int DetENDatZenKakuSpaceA(TSessionData& s) {
  // Serves the char-array pipeline as well: an empty vecSrcA makes it read the line cells.
  const Texts<char> lines = pBasicData->vecSrcA.empty() ? CellTexts() : Narrow();
  return ZenBlank(s, lines, "END", kZenAfterEndA, kZenBeforeEndA, Shown::RestOfLine);
}

int CkSTART_LR_W(TSessionData& s) { return Glued(s, Wide(), "START", kGlued1StartW, kGlued2StartW, kGlued3StartW); }
int CkSTART_LR_NA(TSessionData& s) { return Glued(s, Narrow(), "START", kGlued1Start, kGlued2Start, kGlued3Start); }
int CkSTART_LR_N(TSessionData& s) { return Glued(s, CellTexts(), "START", kGlued1Start, kGlued2Start, kGlued3Start); }
int CkEnd_LR_W(TSessionData& s) { return Glued(s, Wide(), "END", kGlued1End, kGlued2End, kGlued3End); }
int CkEnd_LR_NA(TSessionData& s) { return Glued(s, Narrow(), "END", kGlued1End, kGlued2End, kGlued3End); }
// Char-array END takes its own ';' report row but shares the full-width blank rows with the narrow
// records.
int CkEnd_LR(TSessionData& s) { return Glued(s, CellTexts(), "END", kGlued1EndN, kGlued2End, kGlued3End); }
