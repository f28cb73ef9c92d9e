#include "data/dc_charconst.h"

#include <cstddef>
#include <iterator>
#include <string>
#include <vector>

#include "common/common_text.h"
#include "common/correct_scode.h"
#include "common/line_records.h"
#include "common/msg_list.h"
#include "common/text_model.h"
#include "common/text_utils.h"
#include "data/dc_charconst_messages.h"
#include "source/blanks_text.h"
#include "source/comments_cut.h"
#include "source/edit_common.h"

namespace {

using dc_charconst::MemberMsgs;
using dc_charconst::MsgRow;
using dc_charconst::MsgText;

// What sets a member apart. The pointer pipelines stop at an empty constant; the inline ones
// report every empty constant and cut the text after the first one in the comma passes.
enum class EmptyConst { Stops, ReportedThenCut };

struct CharConstMember {
  const MemberMsgs& msgs;
  EmptyConst empty;
  bool collect;  // files a TMsgRecW
};

const CharConstMember kMemberNWP = {dc_charconst::kMsgNWP, EmptyConst::Stops, true};
const CharConstMember kMemberNW = {dc_charconst::kMsgNW, EmptyConst::ReportedThenCut, false};

// The line editing's preparation of a buffer, by character type.
void CollapseBlanks(wchar_t* buf) { CollapseBlankW(nullptr, buf, nullptr, buf); }
void CutComment(wchar_t* buf) { CutCommentW(buf); }

// What one pass does with a character outside constants.
enum class Outside {
  BlankRun,          // a run of blanks and TABs keeps its first character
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
      if (rule == Outside::BlankRun && IsBlankOrTab(c)) {
        s_[w_++] = s_[r_++];
        while (IsBlankOrTab(s_[r_])) ++r_;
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

// Places of the inline operand-and-comment buffer, by record.
size_t InlineSize(const SrcDataW& rec) { return std::size(rec.OprndComChWH); }

// The operand-and-comment buffer of a line, ended within its size; null when the line does not
// exist or has no buffer.
template <class Model>
typename Model::Char* DcOprndBuffer(int line) {
  using Char = typename Model::Char;
  auto& lines = Model::Lines();
  if (line < 0 || static_cast<size_t>(line) >= lines.size()) return nullptr;
  auto& rec = lines[static_cast<size_t>(line)];
  Char* buf = Model::OprndCom(rec);
  const size_t size = Model::kHeap ? rec.OprndComChHP.Size() : InlineSize(rec);
  if (buf == nullptr || size == 0) return nullptr;
  // A text that fills its buffer to the last place loses that place to the end mark, so that no
  // pass runs past the buffer.
  if (std::char_traits<Char>::find(buf, size, Char(0)) == nullptr) buf[size - 1] = Char(0);
  return buf;
}

// Prints one report, files it where the member does, and counts it.
template <class Model>
void ReportCharConst(TCorrectScode& cs, int line, const typename Model::Text& quoted, const MsgRow& row,
                     const CharConstMember& member) {
  using Char = typename Model::Char;
  using Text = typename Model::Text;
  const TCommonText& obj = cs;
  const MsgText& msg = obj.IsJapanese() ? row.jpn : row.enu;
  std::vector<Text> printed = {ReportHead<Char>(obj, Severity::Error, line), quoted};
  auto& out = Model::Out();
  out << printed[0] << printed[1];
  for (int p = 0; p < dc_charconst::kMaxPieces && msg.pieces[p].narrow != nullptr; ++p) {
    if (p > 0 && p == msg.secondLineFrom) out << console::endl;
    printed.emplace_back(msg.pieces[p].Get<Char>());
    out << printed.back();
  }
  out << console::endl;
  if constexpr (Model::kWide) {
    if (member.collect) {
      printed.emplace_back();  // the empty line that ends the record's text
      CollectMsgW(kKindError, line, edit::LangOf(obj), Text(), printed);
    }
  }
  cs.Count(Severity::Error);
}

template <class Model>
int CheckDcCharConsts(TCorrectScode& cs, int line, const CharConstMember& member) {
  using Char = typename Model::Char;
  Char* buf = DcOprndBuffer<Model>(line);
  if (buf == nullptr) return 0;
  CollapseBlanks(buf);
  CutComment(buf);
  // The reports quote the operand text as prepared: whole, whatever the check pass has done.
  const typename Model::Text quoted = QuoteStr(typename Model::Text(buf));

  Pass<Char> check(buf);
  for (;;) {
    const Met met = check.Run(Outside::BlankRun);
    if (met == Met::End) break;
    if (met == Met::Unclosed) {
      ReportCharConst<Model>(cs, line, quoted, member.msgs.notClosed, member);
      return 1;
    }
    ReportCharConst<Model>(cs, line, quoted, member.msgs.empty, member);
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
