// The explanations of the register-name analysis, one row per rule, each a single console line
// after the line head.
#pragma once
#include "lexcheck/explain_messages.h"

namespace lex {

// GR followed by 8 or 9 where a register should stand.
inline const Msg kRegGR89 = {
    {{{{kHead, {DUAL(" レジスタは GR0-GR7 の8個だけです。")}, {DUAL(" GR8-GR9 は無いので使えない。 ")}}}}, 1},
    {{{{kHead, {DUAL("The comet2 has eight general registers of GR0-GR7. ")},
        {DUAL("Neither GR8 nor GR9 is a general register of comet2. ")}}}},
     1},
};

// A digit first.
inline const Msg kRegDigitFirst = {
    {{{{kHead, kWord, {DUAL(" レジスタ名（やラベル）の先頭文字に数字は使えない。")}}}}, 1},
    {{{{kHead, {DUAL("The first character must be a letter. ")}, {DUAL("A numerical is not allowed to be used ")},
        {DUAL("as the 1st letter of a label of ")}, kWord, {DUAL(". ")}}}},
     1},
};

// A small letter.
inline const Msg kRegSmall = {
    {{{{kHead, kWord, {DUAL(" 小文字がある。 小文字は CASL2 では使えない。")}}}}, 1},
    {{{{kHead, kWord, {DUAL(": ")}, {DUAL("There is a small letter in it. ")}, {DUAL("It cannot be used in casl2.")}}}}, 1},
};

// The English sentences of both GR8/GR9-as-label reports.
#define LEX_GR89_LABEL_SENTENCES                                                          \
  {DUAL("The comet2 has eight general registers of GR0-GR7. ")},                          \
      {DUAL("Neither GR8 nor GR9 is a general register of comet2. ")},                    \
      {DUAL("GR0-GR7 are reserved words, but GR8-GR9 are not reserved ones. ")},          \
      {DUAL("A description of GR8 or GR9 is regarded as a label. ")},                     \
      {DUAL("Using GR8-GR9 as a label would decrease readability ")},                     \
      {DUAL("of the source codes.  It would be better for you ")},                        \
      {DUAL("not to use GR8 or GR9 as a label. (Recommended) ")}

// GR8 or GR9 as the second operand of LAD, as a warning.
inline const Msg kLadGR89Warning = {
    {{{{kHead, kWord, {DUAL("  ")}, {DUAL("レジスタは GR0-GR7 の８個である。 ")},
        {DUAL("CASL2 には GR8-GR9 のレジスタは無い。 ")}, {DUAL("GR0-GR7 は予約語だが、GR8-GR9 は予約語ではない。 ")},
        {DUAL("GR8-GR9 の記述はラベルとみなされる。  ")},
        {DUAL("混乱をさけるため GR8-GR9 をラベルとして使わないほうがよい。（推奨） ")}}}},
     1},
    {{{{kHead, kWord, {DUAL(" : ")}, LEX_GR89_LABEL_SENTENCES}}}, 1},
};

// GR8 or GR9 as the second operand of LAD, as an error.
inline const Msg kLadGR89Error = {
    {{{{kHead, kWord, {DUAL(": ")}, {DUAL("レジスタは GR0-GR7 の８個である。 ")},
        {DUAL("CASL2 には GR8-GR9 のレジスタは無い。  ")}, {DUAL("GR0-GR7 は予約語だが、GR8-GR9 は予約語ではない。  ")},
        {DUAL("GR8-GR9 の記述はラベルとみなされるのでエラーとなる。  ")},
        {DUAL("混乱をさけるため GR8-GR9 をラベルとして使わないほうがよい。（推奨）  ")}}}},
     1},
    {{{{kHead, kWord, {DUAL(": ")}, LEX_GR89_LABEL_SENTENCES}}}, 1},
};

#undef LEX_GR89_LABEL_SENTENCES

// Index register GR0.
inline const Msg kIndexGR0 = {
    {{{{kHead, {DUAL(" GR0 は指標レジスタとしては使えない。")}}}}, 1},
    {{{{kHead, {DUAL("GR0 is not allowed to be an index register. ")}}}}, 1},
};

// Index register GR8 or GR9.
inline const Msg kIndexGR89 = {
    {{{{kHead, {DUAL(" 指標レジスタに使えるのは GR1-GR7 の7個だけです。")},
        {DUAL(" GR8-GR9 はCASL2のレジスタとして存在しないので使えない。 ")}}}},
     1},
    {{{{kHead, {DUAL("Neither GR8 nor GR9 is a general register of comet2. ")},
        {DUAL("Each of the GR1-GR7 can be used as an index register. ")},
        {DUAL("GR0 is not allowed to be an index register. ")}}}},
     1},
};

// Index register with a digit first.
inline const Msg kIndexDigitFirst = {
    {{{{kHead, kWord, {DUAL(": ")}, {DUAL("レジスタ名（やラベル）の先頭文字に数字は使えない。")}}}}, 1},
    {{{{kHead, kWord, {DUAL(": ")}, {DUAL("The 1st character of a label must be a capital ")},
        {DUAL("alphabetical letter. ")}, {DUAL("A numeral cannot be used as the 1st letter of a label. ")}}}},
     1},
};

// Index register with a small letter.
inline const Msg kIndexSmall = {
    {{{{kHead, kWord, {DUAL(": ")}, {DUAL("小文字がある。 小文字は CASL2 では使えない。")}}}}, 1},
    {{{{kHead, kWord, {DUAL(": ")}, {DUAL("There is a small letter in it. ")},
        {DUAL("A small letter is not allowed to be used in casl2. ")}}}},
     1},
};

}  // namespace lex
