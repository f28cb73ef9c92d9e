#include "data/dc_charconst.h"

#include <cstddef>
#include <string>
#include <type_traits>

#include "common/basic_data.h"
#include "common/correct_scode.h"
#include "common/globals.h"
#include "common/line_records.h"
#include "common/text_model.h"
#include "common/text_utils.h"
#include "data/dc_charconst_messages.h"
#include "data/dc_line_buffer.h"
#include "data/dc_slots.h"
#include "source/blanks_text.h"
#include "source/comments_cut.h"
#include "source/edit_common.h"

namespace {

using dc_charconst::MemberMsgs;

// What sets a record member apart. The pointer pipelines stop at an empty constant; the inline
// ones report every empty constant and cut the text after the first one in the comma passes.
enum class EmptyConst { Stops, ReportedThenCut };

struct CharConstMember {
  const MemberMsgs& msgs;
  EmptyConst empty;
};

const CharConstMember kMemberNWP = {dc_charconst::kMsgNWP, EmptyConst::Stops};
const CharConstMember kMemberNW = {dc_charconst::kMsgNW, EmptyConst::ReportedThenCut};
const CharConstMember kMemberAP = {dc_charconst::kMsgAP, EmptyConst::Stops};
const CharConstMember kMemberNA = {dc_charconst::kMsgNA, EmptyConst::ReportedThenCut};

// The line editing's preparation of a buffer, by character type.
template <class CharT>
void Prepare(CharT* buf) {
  CollapseBlankBuf(buf, buf);
  if constexpr (std::is_same_v<CharT, char>) CutCommentLenA(buf);
  else CutCommentW(buf);
}

// What one pass does with a character outside constants.
enum class Outside {
  BlankRun,          // a run of blanks and TABs keeps its first character
  BlankRunTrimmed,   // the same, and a blank at the end of the text goes
  BlankBeforeComma,  // blank, comma: a comma; one blank right after it goes too
  BlankAfterComma,   // comma, blank: a comma
};

// Where a pass stopped.
enum class Met { End, Unclosed, Empty };

// One pass over a NUL-terminated text in place. The write position never passes the read
// position, so the text only shrinks and nothing beyond its end is touched. Character constants
// are copied as they stand, a doubled apostrophe being one character of the constant.
template <class CharT>
class Pass {
 public:
  explicit Pass(CharT* s) : s_(s) {}

  // Runs to the end of the text (ended there), to an unclosed constant (the text ended where the
  // copy stopped), or to just after an empty constant (the caller ends the text or runs on).
  Met Run(Outside rule) {
    for (;;) {
      const CharT c = s_[r_];
      if (c == CharT(0)) {
        End();
        return Met::End;
      }
      if (c == CharT('\'')) {
        size_t chars = 0;
        if (!CopyConstant(chars)) {
          End();
          return Met::Unclosed;
        }
        if (chars == 0) return Met::Empty;
        continue;
      }
      const CharT next = s_[r_ + 1];  // c is no NUL, so next is still inside the text
      const bool blankRun = rule == Outside::BlankRun || rule == Outside::BlankRunTrimmed;
      if (blankRun && IsBlankOrTab(c)) {
        while (IsBlankOrTab(s_[r_])) ++r_;
        if (rule == Outside::BlankRun || s_[r_] != CharT(0)) s_[w_++] = c;
      } else if (rule == Outside::BlankBeforeComma && IsBlankOrTab(c) && next == CharT(',')) {
        s_[w_++] = CharT(',');
        r_ += 2;
        if (IsBlankOrTab(s_[r_])) ++r_;
      } else if (rule == Outside::BlankAfterComma && c == CharT(',') && IsBlankOrTab(next)) {
        s_[w_++] = CharT(',');
        r_ += 2;
      } else {
        s_[w_++] = s_[r_++];
      }
    }
  }

  void End() { s_[w_] = CharT(0); }

 private:
  // From the opening apostrophe at the read position; false when the text ends inside.
  bool CopyConstant(size_t& chars) {
    s_[w_++] = s_[r_++];
    for (;;) {
      const CharT c = s_[r_];
      if (c == CharT(0)) return false;
      if (c == CharT('\'') && s_[r_ + 1] != CharT('\'')) {
        s_[w_++] = s_[r_++];
        return true;
      }
      if (c == CharT('\'')) s_[w_++] = s_[r_++];  // the first of a doubled apostrophe
      s_[w_++] = s_[r_++];
      ++chars;
    }
  }

  CharT* s_;
  size_t r_ = 0;
  size_t w_ = 0;
};

// A comma pass; at an empty constant the text is cut right after it.
template <class CharT>
Met CommaPass(CharT* s, Outside rule) {
  Pass<CharT> pass(s);
  const Met met = pass.Run(rule);
  if (met == Met::Empty) pass.End();
  return met;
}

template <class Model>
int CheckDcCharConsts(TCorrectScode& cs, int line, const CharConstMember& member) {
  using Char = typename Model::Char;
  auto* rec = DcLineRecord<Model>(line);
  Char* buf = rec == nullptr ? nullptr : DcOprndBuffer<Model>(*rec);
  if (buf == nullptr) return 0;
  Prepare(buf);
  // The reports quote the operand text as prepared: whole, whatever the check pass has done.
  const auto args = dc_slots::Of(cs, line, typename Model::Text(buf));

  Pass<Char> check(buf);
  for (;;) {
    const Met met = check.Run(Outside::BlankRun);
    if (met == Met::End) break;
    if (met == Met::Unclosed) {
      lexmsg::Emit(cs, member.msgs.notClosed, args);
      return 1;
    }
    lexmsg::Emit(cs, member.msgs.empty, args);
    if (member.empty == EmptyConst::Stops) {
      check.End();
      return 1;
    }
  }
  if (CommaPass(buf, Outside::BlankBeforeComma) != Met::Unclosed) CommaPass(buf, Outside::BlankAfterComma);
  return 0;
}

}  // namespace

int OprndAtDCtoChH_NWPCS(TCorrectScode& cs, int line) { return CheckDcCharConsts<ModelWP>(cs, line, kMemberNWP); }
int OprndAtDCtoChH_NWCS(TCorrectScode& cs, int line) { return CheckDcCharConsts<ModelNW>(cs, line, kMemberNW); }
int OprndAtDCtoChH_APCS(TCorrectScode& cs, int line) { return CheckDcCharConsts<ModelAP>(cs, line, kMemberAP); }
int OprndAtDCtoChH_NACS(TCorrectScode& cs, int line) { return CheckDcCharConsts<ModelNA>(cs, line, kMemberNA); }

int dcds10N(TCorrectScode& cs, int p) {
  const DcDsRows block = DcDsBlock(cs, p);
  auto row = [](int i) { return EndedWithin(pBasicData->SrcLineChH[i], kLineTextN); };
  for (int i = block.first; i < block.end; ++i) Prepare(row(i));

  const MemberMsgs& msgs = dc_charconst::kMsgN;
  for (int i = block.first; i < block.end; ++i) {
    Pass<char> check(row(i));
    for (;;) {
      const Met met = check.Run(Outside::BlankRunTrimmed);
      if (met == Met::End) break;
      if (met == Met::Unclosed) {
        lexmsg::Emit(cs, msgs.notClosed, dc_slots::Of<char>(cs, i, row(i)));
        return 1;
      }
      lexmsg::Emit(cs, msgs.empty, dc_slots::Of<char>(cs, i));
      check.End();
      break;
    }
  }
  for (const Outside rule : {Outside::BlankBeforeComma, Outside::BlankAfterComma}) {
    for (int i = block.first; i < block.end; ++i) {
      if (CommaPass(row(i), rule) == Met::Unclosed) return 1;
    }
  }
  return 0;
}
