// The reports of the DC character-constant check: one row per member, each with its report of an
// unclosed and of an empty constant in both languages. A report is the head, the quoted operand
// text and the pieces below, printed in this order.
#pragma once
#include "common/text_model.h"

namespace dc_charconst {

inline constexpr int kMaxPieces = 6;

// One report in one language: its pieces (a null piece ends them); the piece `secondLineFrom`
// begins a second console line (0: the report is one line).
struct MsgText {
  DualText pieces[kMaxPieces];
  int secondLineFrom;
};

struct MsgRow {
  MsgText jpn;
  MsgText enu;
};

// One member's two reports.
struct MemberMsgs {
  MsgRow notClosed;
  MsgRow empty;
};

// Wide records with heap buffers (WP).
inline const MemberMsgs kMsgNWP = {
    {{{DUAL(": "), DUAL("アポストロフィに着目: アポストロフィ(')は２個続けて('')書く。 （仕様 2.3 (4) 文字定数）")}, 0},
     {{DUAL(": The character constant is not correctly closed. "),
       DUAL("Note! Apostrophe.  If you want an apostrophe to appear within a character constant, you must type two "
            "apostrophes such as ('') in a row. "),
       DUAL("(Spec. 2.3 (4) Character Constant) ")},
      0}},
    {{{DUAL(": "), DUAL("文字定数の文字数は１個以上必要です。 ０個は不可。 （仕様 2.3 (4) 文字定数）")}, 0},
     {{DUAL(": The size of a character constant must be greater than zero. "), DUAL("* It is not allowed to be zero. "),
       DUAL("This instruction allocates a continuous area for the number of characters(> 0) in the character "
            "string.(Spec. 2.3 (4) Character Constant) ")},
      2}},
};

// Wide records with inline buffers (NaW, NWW).
inline const MemberMsgs kMsgNW = {
    {{{DUAL(": "), DUAL("文字定数が正しく閉じていない。"), DUAL("アポストロフィに着目。 "),
       DUAL("アポストロフィ(')は２個続けて('')書く。 "), DUAL("仕様 2.3 (4) 文字定数")},
      0},
     {{DUAL(": "), DUAL("The character constant is not correctly closed. "),
       DUAL("Note! Apostrophe.  If you want an apostrophe to appear "),
       DUAL("within a character constant, you must type two apostrophes "), DUAL("such as ('') in a row. "),
       DUAL("(Spec. 2.3 (4) Character Constant) ")},
      0}},
    {{{DUAL(": "), DUAL("文字定数の文字数は１個以上必要。"), DUAL("０個は不可。 "), DUAL("仕様 2.3 (4) 文字定数")}, 0},
     {{DUAL(": "), DUAL("The length of a literal character constant "), DUAL("must be more than zero. "),
       DUAL("It is not allowed to be zero. "), DUAL("(Spec. of CASL2 2.3 (4) Character Constant) ")},
      0}},
};

}  // namespace dc_charconst
