/*
 * Both closing-check members run one template over the lines of program k. They differ only in the
 * checker buffer used, the second report, and whether a buffer left over from an earlier call is
 * reported. Each line's text is copied into a buffer sized for the longest line. A "='" literal in
 * that copy is walked and tested for closure, the copy is trimmed around commas, and the line
 * takes the copy back as its text. The buffer is released at the end of the call.
 */
#include "data/literal_strconst.h"

#include <algorithm>
#include <memory>
#include <new>
#include <string>

#include "common/correct_scode.h"
#include "common/globals.h"
#include "common/text_model.h"
#include "common/text_utils.h"
#include "data/char_const.h"
#include "data/literal_messages.h"
#include "source/blanks_text.h"
#include "source/edit_common.h"

namespace {

struct ClosingMember {
  const lexmsg::Message& secondReport;  // in TBasicData's language, counted by the checker
  bool reportsLeftBuffer;               // a buffer left from an earlier call is reported before it goes
};
const ClosingMember kMemberNA = {literal_msg::kNotClosedSecondNA, true};
const ClosingMember kMemberNW = {literal_msg::kNotClosedSecondNW, false};

// The char or wchar_t argument is only a tag: it picks the buffer and the helpers for the
// template's character type.
std::unique_ptr<char[]>& WorkOf(TCorrectScode& cs, char) { return cs.chMoziH; }
std::unique_ptr<wchar_t[]>& WorkOf(TCorrectScode& cs, wchar_t) { return cs.wchMoziWH; }

int ClosureOf(TCorrectScode& cs, int line, int& pos, const char* t) {
  return IsStrConstClosedGL10CS(cs, line, pos, t);
}
int ClosureOf(TCorrectScode& cs, int line, int& pos, const wchar_t* t) {
  return IsStrConstClosedGL10(cs, line, pos, t);
}

void TrimAroundCommas(TCorrectScode& cs, char) { TrimBlankAroundCommaStrA(&cs); }
void TrimAroundCommas(TCorrectScode& cs, wchar_t) { TrimBlankAroundCommaStrW(&cs); }

template <class Model>
int CkStrConstLiteral(TCorrectScode& cs, int k, const ClosingMember& m) {
  using Char = typename Model::Char;
  using Text = typename Model::Text;
  auto& work = WorkOf(cs, Char());
  // Only the narrow member reports a buffer that is still held; in both members that buffer is
  // dropped before a new one is sized.
  if (work && m.reportsLeftBuffer) lexmsg::Emit(cs, literal_msg::kWorkBufferLeft, lexmsg::Slots<char>(cs, 0));
  work.reset();

  auto& lines = Model::Lines();
  const edit::LineRange r = edit::PrgLines<Model>(*pBasicData, k, edit::EndLine::Excluded);
  size_t longest = 0;
  // Erasing blanks only shortens a line's text, so a size taken from the longest operand text of
  // the program fits every line's copy and its terminator.
  for (size_t i = r.first; i < r.end; ++i) longest = std::max(longest, lines[i].OprndComStr.size());
  work.reset(new (std::nothrow) Char[longest + 22]);
  // When the allocation fails, no line is changed and the result is still 0.
  if (!work) return 0;

  for (size_t i = r.first; i < r.end; ++i) {
    auto& line = lines[i];
    if (edit::IsWord(line.OpStr, "DC")) continue;
    Text t = line.OprndComStr;
    edit::EraseBlanksAfter(t, t.find(Char('=')));
    work[t.copy(work.get(), t.size())] = Char(0);
    const int index = static_cast<int>(i);
    // The view stops at the terminator just written, so open is the index of the '=' of the first
    // "='" in this line's copy.
    const size_t open = std::basic_string_view<Char>(work.get()).find(Text{Char('='), Char('\'')});
    if (open != Text::npos) {
      // pos starts on the opening apostrophe; e.g. for "GR1,='AB'", open is 4 and pos is 5.
      int pos = static_cast<int>(open) + 1;
      DetStrConstGL10CS(cs, pos, work.get());
      // A negative closure result adds the second report, filled with the line's index and the
      // buffer's text.
      if (ClosureOf(cs, index, pos, work.get()) < 0) {
        lexmsg::Emit(*pBasicData, cs, m.secondReport, dc_slots::Of(*pBasicData, index, Text(work.get())));
      }
    }
    // The trim changes the buffer, so it must come before the line takes the buffer's text back.
    TrimAroundCommas(cs, Char());
    line.OprndComStr = work.get();
  }
  // The buffer is released so that the next call finds none held.
  work.reset();
  return 0;
}

}  // namespace

int CkStrConstLiteralNA10CS(TCorrectScode& cs, int k) { return CkStrConstLiteral<ModelNA>(cs, k, kMemberNA); }
int CkStrConstLiteralNW10CS(TCorrectScode& cs, int k) { return CkStrConstLiteral<ModelWP>(cs, k, kMemberNW); }
