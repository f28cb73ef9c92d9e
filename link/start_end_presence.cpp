/*
 * Finds the last line holding START and the last holding END in one of three line stores, and
 * checks their order. Presence searches for END only after a START was found, so a file lacking
 * both gets just the START report and its explanations. Each PresenceMember ties a store's line
 * test to each keyword's report and to that keyword's two explanation checks.
 */
#include "link/start_end_presence.h"

#include "common/basic_data.h"
#include "common/globals.h"
#include "common/session_data.h"
#include "link/start_end_messages.h"
#include "link/start_end_scan.h"
#include "link/start_end_why.h"
#include "source/edit_common.h"

namespace startend {
namespace {

// A keyword, its report when no line holds it, and the checks that explain why.
struct Keyword {
  const char* word;
  const Message& missing;
  int (*zenBlank)(TSessionData&);
  int (*glued)(TSessionData&);
};

template <class CharT>
struct PresenceMember {
  bool (*holds)(View<CharT>, View<CharT>);
  Keyword start;
  Keyword end;
};

const PresenceMember<wchar_t> kPresenceW = {HoldsAnywhere<wchar_t>,
                                            {"START", kNoStart, DetSTARTatZenKakuSpaceW, CkSTART_LR_W},
                                            {"END", kNoEnd, DetENDatZenKakuSpaceW, CkEnd_LR_W}};
const PresenceMember<char> kPresenceA = {HoldsAnywhere<char>,
                                         {"START", kNoStart, DetSTARTatZenKakuSpaceA, CkSTART_LR_NA},
                                         {"END", kNoEnd, DetENDatZenKakuSpaceA, CkEnd_LR_NA}};
const PresenceMember<char> kPresenceN = {HoldsBeforeBlank<char>,
                                         {"START", kNoStartN, DetSTARTatZenKakuSpaceN, CkSTART_LR_N},
                                         {"END", kNoEndN, DetENDatZenKakuSpaceA, CkEnd_LR}};

// The last line that holds the keyword; when none does, -1 after the report and its explanations.
template <class CharT>
int LastHolding(TSessionData& s, const Texts<CharT>& lines, const PresenceMember<CharT>& m, const Keyword& k) {
  const auto w = edit::Ascii<CharT>(k.word);
  int last = -1;
  // Every line is scanned and the latest match kept, so the result is the last holding line, not
  // the first.
  for (size_t i = 0; i < lines.size(); ++i) {
    if (m.holds(lines[i], w)) last = static_cast<int>(i);
  }
  if (last < 0) {
    lexmsg::Emit(s, k.missing, lexmsg::Slots<CharT>(s, 0));
    k.zenBlank(s);
    k.glued(s);
  }
  return last;
}

template <class CharT>
int Presence(TSessionData& s, const Texts<CharT>& lines, const PresenceMember<CharT>& m) {
  // Set before the search, so an early return leaves 0 and kMaxLineN rather than an earlier file's
  // lines.
  s.LastStartLine = 0;
  s.LastEndLine = kMaxLineN;
  const int start = LastHolding(s, lines, m, m.start);
  if (start < 0) return -1;
  s.LastStartLine = start;
  const int end = LastHolding(s, lines, m, m.end);
  if (end < 0) return -3;
  s.LastEndLine = end;
  if (end < start) {
    lexmsg::Emit(s, kStartAfterEnd, lexmsg::Slots<CharT>(s, start));
    return -4;
  }
  return 0;
}

}  // namespace
}  // namespace startend

int StartEnd10NWB(TSessionData& s) {
  return startend::Presence(s, startend::WorkTexts(pBasicData->vecSrcW), startend::kPresenceW);
}
int StartEnd10NA(TSessionData& s) {
  return startend::Presence(s, startend::WorkTexts(pBasicData->vecSrcA), startend::kPresenceA);
}
int StartEnd10N(TSessionData& s) { return startend::Presence(s, startend::CellTexts(), startend::kPresenceN); }
