// The messages of the instruction-word stage. The wide members file the first four without
// their head.
#pragma once
#include "common/messages.h"

namespace lexmsg {

inline const Message kUnknownWord = {
    Severity::Error, Counted::Yes, kFiled,
    {{DUAL(MSG_HEAD MSG_BODY MSG_QTOKEN " は " "アセンブラ命令 でも " "機械語命令 でも " "マクロ命令 でもない。 "
           " 正しい 命令語 の記述が必要です。 ")},
     {DUAL(MSG_ERRORW MSG_LINEW MSG_LINENR MSG_BODY MSG_QTOKEN " is not either assembler instruction, "
           "machine instruction, or macro instruction.  ")}}};

// The stage's own line after the word check's report of a full-width blank.
inline const Message kOpZenSpaceNarrow = {
    Severity::Error, Counted::Yes, kFiled, {{DUAL("Error: 全角の空白文字がある。")}, {DUAL("Error: 2-byte Space")}}};
inline const Message kOpZenSpaceWide = {
    Severity::Error, Counted::Yes, kFiled, {{DUAL("Error: 全角の空白文字がある。")}, {DUAL("Error: 2-Byte Space")}}};

inline const Message kOpSmallLetter = {
    Severity::Error, Counted::Yes, kFiled,
    {{DUAL(MSG_HEAD ": " MSG_BODY "演算子 " MSG_TOKEN " の中に小文字がある。")},
     {DUAL(MSG_HEAD MSG_BODY "There is a small letter " "in " MSG_TOKEN ". ")}}};

inline const Message kCommaAfterWord = {
    Severity::Error, Counted::Yes, kNotFiled,
    {{DUAL(MSG_HEAD "演算子の右は空白にする。コンマは不要です。 ")},
     {DUAL(MSG_HEAD "A space is expected at the right side of the opcode. " "A comma is of no use. ")}}};

// A comment glued to a word without operands (char-array tables): an explanation, no head.
inline const Message kGluedComment = {
    Severity::Error, Counted::No, kNotFiled,
    {{DUAL("オペランドをとらない命令（NOP, RPUSH, RPOP, RET, END）の右に記述する"
           "コメントには、命令の直後にひとつ以上の空白と セミコロン; が必要です。" MSG_LINE
           "例：  RPUSH ;GR1-GR7　の内容をスタックへ格納 (正）" MSG_LINE
           "例：  RPUSH;GR1-GR7　の内容をスタックへ格納 (誤）" MSG_LINE
           "仕様２．１（４）表の３行目")},
     {DUAL("These opcodes such as NOP, RPUSH, RPOP, RET, END " "do not take any operand. "
           "One space or more are expected between the opcode " "and a comment mark(;)." MSG_LINE
           "Example 1: RPUSH ;Comments (Good)" MSG_LINE
           "Example 2: RPUSH;Comments  (Error)" MSG_LINE
           "Spec. 2. 1, Table (4) Row 3.")}}};

}  // namespace lexmsg
