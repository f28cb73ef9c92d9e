// The reports of the char-array DC/DS block that the record pipelines do not have: a line without
// DC or DS or without its operand, too many DC operands, and the DS operand. The DC operand list
// reports with the rows of the narrow records (data/dc_oprnd_list_messages.h).
#pragma once
#include "common/correct_scode.h"
#include "data/dc_slots.h"

namespace dc_block {

using lexmsg::Counted;
using lexmsg::Message;

// Builds one report row: the severity, counted against the error total, not filed, and the
// Japanese text ahead of the English, each wrapped by DUAL. Every row below goes through it, so a
// change here changes all of them. It is undefined at the end of the namespace, so it cannot leak
// into files that include this header.
#define DC_BLOCK_ROW(severity, jpn, enu) {severity, Counted::Yes, lexmsg::kNotFiled, {{DUAL(jpn)}, {DUAL(enu)}}}

// A DC mnemonic with nothing to its right; only the English text carries the extra trailing blank.
inline const Message kDcNoOprnd =
    DC_BLOCK_ROW(Severity::Error, MSG_HEAD "DC 命令 の 右に オペランド(定数) の記述がない。",
                 MSG_HEAD "An constant operand is expected " "at the right side of the DC instruction. ");
// The DS counterpart, which asks for a decimal constant, since a DS operand is a word count.
inline const Message kDsNoOprnd =
    DC_BLOCK_ROW(Severity::Error, MSG_HEAD "DS 命令 の 右に オペランド（10 進定数）の記述がない。 ",
                 MSG_HEAD "A constant operand in decimal number " "is expected " "at the right side of the DS instruction. ");
// The line has neither a DC nor a DS mnemonic where one is required.
inline const Message kNoDcDs = DC_BLOCK_ROW(Severity::Error, MSG_HEAD "DC 又は DS の記述が必要。",
                                            MSG_HEAD "Either DC or DS instruction is expected. ");
// DC_COUNT holds the limit of operands.
inline const Message kTooManyOprnds =
    DC_BLOCK_ROW(Severity::Error,
                 MSG_HEAD "DC アセンブラ命令のオペランドの個数が多すぎる。 " "このアセンブラでは 一行につき　" DC_COUNT
                          " 個までに制限されています。 ただし、" "ここでは、" "一つの文字列を 1 個と数える。" "（独自仕様） ",
                 MSG_HEAD "There are too many operands " "of DC instruction. " "The number of the operand is limited to "
                          DC_COUNT " in a line " "(Spec. of velmora). " MSG_LINE "Your program needs decreasing "
                          "the number of DC operands. ");

// The DS operand.
inline const Message kDsComment =
    DC_BLOCK_ROW(Severity::Memo,
                 MSG_MHEAD "DS 命令のオペランド（数字）の右に空白があれば" "それ以降はコメントとみなされる。 ",
                 MSG_MHEAD "When there is a space at the right side of " "DS instruction, the followings in the line are "
                          "regarded as a comment. ");
// A DS count written in hexadecimal is refused outright rather than converted.
inline const Message kDsHex = DC_BLOCK_ROW(Severity::Error, MSG_HEAD "DS 命令は 10 進数で指定する。 " "16 進数は使えない。",
                                           MSG_HEAD "An operand of DS must be specified in decimal. "
                                                    "It cannot be specified in hexadecimal. ");
// A negative count is refused, while zero stays legal: the texts state that it reserves no memory
// but keeps its label.
inline const Message kDsMinus =
    DC_BLOCK_ROW(Severity::Error,
                 MSG_HEAD "負の符号 は使えない。 " "DS 命令は 語数を ０ 以上の 10 進定数で指定する。 "
                          "語数が ０ のとき 領域は確保しないが、" "ラベルは有効。",
                 MSG_HEAD "A minus sign cannot be used. " "An operand of the DS assembere instructions is specified "
                          "in a decimal number including zero. "
                          "When it is zero, the assembler does not reserve any memory "
                          "domain.  Nevertheless, a label of the DS is effective. " "(Spec. 2 2.3.(3)) ");
// Any character other than a digit in the DS operand, reported as an error.
inline const Message kDsNonNumeral =
    DC_BLOCK_ROW(Severity::Error, MSG_HEAD "DS 命令に数字以外の文字がある。 ",
                 MSG_HEAD "There is non-numeral character " "in the operand " "of DS instruction. ");
// A comma after the DS number is only a Warning with the warning head (MSG_WHEAD), unlike the
// Error rows above, because the count is still readable.
inline const Message kDsComma =
    DC_BLOCK_ROW(Severity::Warning, MSG_WHEAD "DS 命令の場合数字の右に , は不要です。 " "空白でよい。",
                 MSG_WHEAD "A comma is of no use at the end of " "the operand of DS instruction. " "It could be deleted. ");

#undef DC_BLOCK_ROW

}  // namespace dc_block
