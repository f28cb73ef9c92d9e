// The reports of the DC character-constant check: one row per member, each with its report of an
// unclosed and of an empty constant in both languages. The record members quote the operand text
// as prepared (MSG_QOPRND); the char-array member quotes nothing.
#pragma once
#include "data/dc_slots.h"

namespace dc_charconst {

using lexmsg::Counted;
using lexmsg::Message;

struct MemberMsgs {
  Message notClosed;
  Message empty;
};

// Wide records with heap buffers (WP): each piece is filed as a line of its own, and an empty line
// ends the record.
inline const MemberMsgs kMsgNWP = {
    {Severity::Error, Counted::Yes, lexmsg::kFiled,
     {{DUAL(MSG_HEAD MSG_PART MSG_QOPRND MSG_PART ": " MSG_PART
            "アポストロフィに着目: アポストロフィ(')は２個続けて('')書く。 （仕様 2.3 (4) 文字定数）" MSG_PART)},
      {DUAL(MSG_HEAD MSG_PART MSG_QOPRND MSG_PART ": The character constant is not correctly closed. " MSG_PART
            "Note! Apostrophe.  If you want an apostrophe to appear within a character constant, you must type two "
            "apostrophes such as ('') in a row. " MSG_PART "(Spec. 2.3 (4) Character Constant) " MSG_PART)}}},
    {Severity::Error, Counted::Yes, lexmsg::kFiled,
     {{DUAL(MSG_HEAD MSG_PART MSG_QOPRND MSG_PART ": " MSG_PART
            "文字定数の文字数は１個以上必要です。 ０個は不可。 （仕様 2.3 (4) 文字定数）" MSG_PART)},
      {DUAL(MSG_HEAD MSG_PART MSG_QOPRND MSG_PART ": The size of a character constant must be greater than zero. "
            MSG_PART "* It is not allowed to be zero. " MSG_LINE
            "This instruction allocates a continuous area for the number of characters(> 0) in the character "
            "string.(Spec. 2.3 (4) Character Constant) " MSG_PART)}}},
};

// The unclosed constant of the inline members (NaW, NWW, NA) and of the narrow pointer member.
#define DC_CHARCONST_NOT_CLOSED                                                                            \
  {Severity::Error, Counted::Yes, lexmsg::kNotFiled,                                                       \
   {{DUAL(MSG_HEAD MSG_QOPRND ": " "文字定数が正しく閉じていない。" "アポストロフィに着目。 "               \
          "アポストロフィ(')は２個続けて('')書く。 " "仕様 2.3 (4) 文字定数")},                              \
    {DUAL(MSG_HEAD MSG_QOPRND ": " "The character constant is not correctly closed. "                     \
          "Note! Apostrophe.  If you want an apostrophe to appear "                                        \
          "within a character constant, you must type two apostrophes " "such as ('') in a row. "          \
          "(Spec. 2.3 (4) Character Constant) ")}}}
#define DC_CHARCONST_EMPTY_INLINE(closing)                                                                 \
  {Severity::Error, Counted::Yes, lexmsg::kNotFiled,                                                       \
   {{DUAL(MSG_HEAD MSG_QOPRND ": " "文字定数の文字数は１個以上必要。" "０個は不可。 " "仕様 2.3 (4) 文字定数")}, \
    {DUAL(MSG_HEAD MSG_QOPRND ": " "The length of a literal character constant " "must be more than zero. " \
          "It is not allowed to be zero. " closing)}}}

// Wide records with inline buffers (NaW, NWW).
inline const MemberMsgs kMsgNW = {DC_CHARCONST_NOT_CLOSED,
                                  DC_CHARCONST_EMPTY_INLINE("(Spec. of CASL2 2.3 (4) Character Constant) ")};

// Narrow records with inline buffers (NA).
inline const MemberMsgs kMsgNA = {DC_CHARCONST_NOT_CLOSED,
                                  DC_CHARCONST_EMPTY_INLINE("(Spec. 2.3 (4) Character Constant) ")};

// Narrow records with heap buffers (AP).
inline const MemberMsgs kMsgAP = {
    DC_CHARCONST_NOT_CLOSED,
    {Severity::Error, Counted::Yes, lexmsg::kNotFiled,
     {{DUAL(MSG_HEAD MSG_QOPRND ": " "文字を1個も含まない文字定数がある。 " "文字定数の文字数は１個以上必要です。 "
            "０個は不可。 " "（仕様 2.3 (4) 文字定数）")},
      {DUAL(MSG_HEAD MSG_QOPRND ": " "There is an empty character constant. " "The size of a character constant must be "
            "greater than zero. " "It is not allowed to be zero. " "(Spec. 2.3 (4) Character Constant) ")}}},
};

#undef DC_CHARCONST_NOT_CLOSED
#undef DC_CHARCONST_EMPTY_INLINE

// The char-array DC/DS block; the line's text goes on a console line of its own before the
// unclosed constant's report.
inline const MemberMsgs kMsgN = {
    {Severity::Error, Counted::Yes, lexmsg::kNotFiled,
     {{DUAL(MSG_OPRND MSG_LINE MSG_HEAD "文字定数が正しく閉じていない。" "アポストロフィに着目。 " "アポストロフィ(')は２個続けて('')書く。 "
            "仕様 2.3 (4) 文字定数")},
      {DUAL(MSG_OPRND MSG_LINE MSG_HEAD "The string constant is not correctly closed. " "Note! Apostrophe.  If you want an apostrophe to appear "
            "within a string constant, you must type two apostrophes " "such as ('') in a row. "
            "(Specification 2.3 (4) String Constant) ")}}},
    {Severity::Error, Counted::Yes, lexmsg::kNotFiled,
     {{DUAL(MSG_HEAD "文字定数の文字数は１個以上必要です。" "０個は不可。 " "仕様 2.3 (4) 文字定数")},
      {DUAL(MSG_HEAD "One or more characters must be contained " "in a character constant. "
            "It is not allowed that the length of " "of the character constant is zero. "
            "(Spec. of CASL2: 2.3 (4) Character Constant) ")}}},
};

}  // namespace dc_charconst
