// The messages of the register-name analysis, one row per rule, each a single console line
// after the line head.
#pragma once
#include "common/messages.h"

namespace lexmsg {

// GR followed by 8 or 9 where a register should stand; the caller has counted the operand.
inline const Message kRegGR89 = {
    Severity::Error, Counted::No, kNotFiled,
    {{DUAL(MSG_HEAD " レジスタは GR0-GR7 の8個だけです。" " GR8-GR9 は無いので使えない。 ")},
     {DUAL(MSG_HEAD "The comet2 has eight general registers of GR0-GR7. "
                    "Neither GR8 nor GR9 is a general register of comet2. ")}}};

// A digit first.
inline const Message kRegDigitFirst = {
    Severity::Error, Counted::Yes, kNotFiled,
    {{DUAL(MSG_HEAD MSG_OPRND " レジスタ名（やラベル）の先頭文字に数字は使えない。")},
     {DUAL(MSG_HEAD "The first character must be a letter. " "A numerical is not allowed to be used "
                    "as the 1st letter of a label of " MSG_OPRND ". ")}}};

// A small letter.
inline const Message kRegSmall = {
    Severity::Error, Counted::Yes, kNotFiled,
    {{DUAL(MSG_HEAD MSG_OPRND " 小文字がある。 小文字は CASL2 では使えない。")},
     {DUAL(MSG_HEAD MSG_OPRND ": " "There is a small letter in it. " "It cannot be used in casl2.")}}};

// The English sentences of both GR8/GR9-as-label reports.
#define LEXMSG_GR89_LABEL_ENU                                                                                    \
  "The comet2 has eight general registers of GR0-GR7. " "Neither GR8 nor GR9 is a general register of comet2. "  \
  "GR0-GR7 are reserved words, but GR8-GR9 are not reserved ones. " "A description of GR8 or GR9 is regarded as a label. " \
  "Using GR8-GR9 as a label would decrease readability " "of the source codes.  It would be better for you "      \
  "not to use GR8 or GR9 as a label. (Recommended) "

// GR8 or GR9 as the second operand of LAD, as a warning.
inline const Message kLadGR89Warning = {
    Severity::Warning, Counted::Yes, kNotFiled,
    {{DUAL(MSG_WHEAD MSG_OPRND "  " "レジスタは GR0-GR7 の８個である。 " "CASL2 には GR8-GR9 のレジスタは無い。 "
           "GR0-GR7 は予約語だが、GR8-GR9 は予約語ではない。 " "GR8-GR9 の記述はラベルとみなされる。  "
           "混乱をさけるため GR8-GR9 をラベルとして使わないほうがよい。（推奨） ")},
     {DUAL(MSG_WHEAD MSG_OPRND " : " LEXMSG_GR89_LABEL_ENU)}}};

// GR8 or GR9 as the second operand of LAD, as an error.
inline const Message kLadGR89Error = {
    Severity::Error, Counted::Yes, kNotFiled,
    {{DUAL(MSG_HEAD MSG_OPRND ": " "レジスタは GR0-GR7 の８個である。 " "CASL2 には GR8-GR9 のレジスタは無い。  "
           "GR0-GR7 は予約語だが、GR8-GR9 は予約語ではない。  " "GR8-GR9 の記述はラベルとみなされるのでエラーとなる。  "
           "混乱をさけるため GR8-GR9 をラベルとして使わないほうがよい。（推奨）  ")},
     {DUAL(MSG_HEAD MSG_OPRND ": " LEXMSG_GR89_LABEL_ENU)}}};

#undef LEXMSG_GR89_LABEL_ENU

// Index register GR0.
inline const Message kIndexGR0 = {
    Severity::Error, Counted::Yes, kNotFiled,
    {{DUAL(MSG_HEAD " GR0 は指標レジスタとしては使えない。")}, {DUAL(MSG_HEAD "GR0 is not allowed to be an index register. ")}}};

// Index register GR8 or GR9.
inline const Message kIndexGR89 = {
    Severity::Error, Counted::Yes, kNotFiled,
    {{DUAL(MSG_HEAD " 指標レジスタに使えるのは GR1-GR7 の7個だけです。"
                    " GR8-GR9 はCASL2のレジスタとして存在しないので使えない。 ")},
     {DUAL(MSG_HEAD "Neither GR8 nor GR9 is a general register of comet2. "
                    "Each of the GR1-GR7 can be used as an index register. " "GR0 is not allowed to be an index register. ")}}};

// Index register with a digit first.
inline const Message kIndexDigitFirst = {
    Severity::Error, Counted::Yes, kNotFiled,
    {{DUAL(MSG_HEAD MSG_OPRND ": " "レジスタ名（やラベル）の先頭文字に数字は使えない。")},
     {DUAL(MSG_HEAD MSG_OPRND ": " "The 1st character of a label must be a capital " "alphabetical letter. "
           "A numeral cannot be used as the 1st letter of a label. ")}}};

// Index register with a small letter.
inline const Message kIndexSmall = {
    Severity::Error, Counted::Yes, kNotFiled,
    {{DUAL(MSG_HEAD MSG_OPRND ": " "小文字がある。 小文字は CASL2 では使えない。")},
     {DUAL(MSG_HEAD MSG_OPRND ": " "There is a small letter in it. " "A small letter is not allowed to be used in casl2. ")}}};

}  // namespace lexmsg
