// The messages of the comma checks of a register operand. Their head is written from its parts
// so that the narrow members can show the checker's short words in it.
#pragma once
#include "common/messages.h"

#define LEXMSG_HEAD_JPN(sev) sev MSG_LINENR MSG_LINEW
#define LEXMSG_HEAD_ENU(sev) sev MSG_LINEW MSG_LINENR ": "

namespace lexmsg {

inline const Message kRegCommaMissing = {
    Severity::Error, Counted::Yes, kNotFiled,
    {{DUAL(LEXMSG_HEAD_JPN(MSG_ERRORW) MSG_TOKEN " の右にコンマが必要！")},
     {DUAL(LEXMSG_HEAD_ENU(MSG_ERRORW) "A comma is expected at the right side " "of " MSG_TOKEN ". ")}}};

inline const Message kRegCommaOfNoUse = {
    Severity::Warning, Counted::Yes, kNotFiled,
    {{DUAL(LEXMSG_HEAD_JPN(MSG_WARNINGW) MSG_TOKEN " の右にコンマは不要です。")},
     {DUAL(LEXMSG_HEAD_ENU(MSG_WARNINGW) "A comma at the right side " "of " MSG_TOKEN " is of no use. ")}}};

// A register where an address must stand; the token is the mnemonic.
inline const Message kRegisterForAddress = {
    Severity::Error, Counted::Yes, kNotFiled,
    {{DUAL(LEXMSG_HEAD_JPN(MSG_ERRORW) MSG_TOKEN " は一つめオペランドとして" "レジスタ名をとらない。" "アドレス定数をオペランドとする。")},
     {DUAL(LEXMSG_HEAD_ENU(MSG_ERRORW) "The opcode " MSG_TOKEN " does not take a general register "
           "but an address constant as the first operand.  ")}}};

inline const Message kRegisterForAddressWP = {
    Severity::Error, Counted::Yes, kNotFiled,
    {{DUAL(LEXMSG_HEAD_JPN(MSG_ERRORW) MSG_TOKEN " は第一オペランドとしてレジスタ名をとらない。" MSG_LINE
           "アドレス定数を第一オペランドとする。（COMET2の仕様 1.2）")},
     {DUAL(LEXMSG_HEAD_ENU(MSG_ERRORW) MSG_LINE "The 1st operand of " MSG_TOKEN " is an address constant. (Spec. of COMET2  1.2)" MSG_LINE
           "The opcode " MSG_TOKEN " does not take a general register as the 1st operand.")}}};

}  // namespace lexmsg

#undef LEXMSG_HEAD_JPN
#undef LEXMSG_HEAD_ENU
