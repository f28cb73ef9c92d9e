// The messages of the first-operand checks. Where the pipelines print different texts for the
// same fault, each has its row.
#pragma once
#include "common/messages.h"

namespace lexmsg {

// Register-first: operand 1 empty.
inline const Message kNoRegister = {
    Severity::Error, Counted::Yes, kNotFiled,
    {{DUAL(MSG_HEAD MSG_TOKEN " の右にレジスター名がない。")},
     {DUAL(MSG_HEAD "A general register(GR0-GR7) is expected " "at the right side of " MSG_TOKEN ". ")}}};
// The char-array member's empty-register row; it differs from kNoRegister only in its English
// text.
inline const Message kNoRegisterN = {
    Severity::Error, Counted::Yes, kNotFiled,
    {{DUAL(MSG_HEAD MSG_TOKEN " の右にレジスター名がない。")},
     {DUAL(MSG_HEAD "There is not a GRn at the right side of " MSG_TOKEN ". ")}}};

// Register-first: a register with nothing after it.
inline const Message kRegisterAloneWP = {
    Severity::Error, Counted::Yes, kNotFiled,
    {{DUAL(MSG_HEAD MSG_TOKEN " の右にオペランドが必要。")},
     {DUAL(MSG_HEAD "An operand is expected " "at the right side of " MSG_TOKEN ". ")}}};
// Shown by every member except WP when a three-character register stands alone. Its Japanese text
// asks for a source register name or an address name.
inline const Message kRegisterAlone = {
    Severity::Error, Counted::Yes, kNotFiled,
    {{DUAL(MSG_HEAD MSG_TOKEN " 元を示すレジスター名又はアドレス名（ラベル）が必要。")},
     {DUAL(MSG_HEAD "An operand is expected " "at the right side of " MSG_TOKEN ". ")}}};

// Register-first: operand 1 is not a register name.
inline const Message kNotRegister = {
    Severity::Error, Counted::Yes, kNotFiled,
    {{DUAL(MSG_HEAD MSG_QOPRND MSG_TOKEN " の右に正しいレジスター名が必要。")},
     {DUAL(MSG_HEAD MSG_QOPRND "An exact general register name is expected " "at the right side of " MSG_TOKEN ". ")}}};

// Address-first: a register where an address must stand.
inline const Message kRegisterForAdrWP = {
    Severity::Error, Counted::Yes, kNotFiled,
    {{DUAL(MSG_HEAD MSG_TOKEN " は、一つ目のオペランドとして" "レジスター GR0-GR7 をとらない。")},
     {DUAL(MSG_HEAD MSG_TOKEN " does not take a general register " "as the 1st operand. ")}}};
// Shown by NW, AP, NA and the char-array member when an address operand is a register. WP's row
// leaves the GR0-GR7 range out of its English text.
inline const Message kRegisterForAdr = {
    Severity::Error, Counted::Yes, kNotFiled,
    {{DUAL(MSG_HEAD MSG_TOKEN " は、一つ目のオペランドとして" "レジスター GR0-GR7 をとらない。")},
     {DUAL(MSG_HEAD MSG_TOKEN " does not take one of the general registers " "GR0-GR7 as the 1st operand. ")}}};

// Address-first: the address is missing. A header line, then an explanation by mnemonic.
inline const Message kNoAddress = {
    Severity::Error, Counted::Yes, kNotFiled,
    {{DUAL(MSG_ERRORW MSG_LINEW MSG_LINENR MSG_NAME "  ")}, {DUAL(MSG_ERRORW MSG_LINEW MSG_LINENR " " MSG_NAME ":  ")}}};
// The explanations below are not counted. Each follows the counted kNoAddress header, so whichever
// mnemonic it is, a missing address adds one error. This one serves all six jump mnemonics.
inline const Message kNoAddressJump = {
    Severity::Error, Counted::No, kNotFiled,
    {{DUAL(MSG_TOKEN " は分岐先を示すアドレス名（ラベル）が必要。")},
     {DUAL("An operand is expected " "at the right side of the " MSG_TOKEN ". "
           "The operand specifies a branching address. ")}}};
// WP's explanation for CALL; its English text adds a sentence about calling a subroutine.
inline const Message kNoAddressCallWP = {
    Severity::Error, Counted::No, kNotFiled,
    {{DUAL(MSG_TOKEN " 命令は呼び出し先を示すアドレス（ラベル）が必要。 " "ただし、他のプログラム名は指定できるが、"
           "他のプログラム内のラベルは指定できない。 ")},
     {DUAL("An operand is expected at the right side of CALL. " "CALL command calls a subroutine. ")}}};
// The CALL explanation of NW, AP, NA and the char-array member.
inline const Message kNoAddressCall = {
    Severity::Error, Counted::No, kNotFiled,
    {{DUAL(MSG_TOKEN " 命令は呼び出し先を示すアドレス（ラベル）が必要。 " "ただし、他のプログラム名は指定できるが、"
           "他のプログラム内のラベルは指定できない。 ")},
     {DUAL("An operand is expected at the right side of the CALL. ")}}};
// PUSH's explanation; the English text says the stacked contents are stored at the address.
inline const Message kNoAddressPush = {
    Severity::Error, Counted::No, kNotFiled,
    {{DUAL(MSG_TOKEN "命令はオペランドとして" "（スタック内容が格納してある）アドレス名（ラベル）が必要。")},
     {DUAL("PUSH takes an address constant ( or a label) as an operand. "
           "The stacked contents are stored at the address. ")}}};
// Unlike the other explanations, SVC's starts with MSG_HEAD.
inline const Message kNoAddressSvc = {
    Severity::Error, Counted::No, kNotFiled,
    {{DUAL(MSG_HEAD "命令 " MSG_TOKEN " は" "オペランドとしてアドレス名（ラベル）が必要。")},
     {DUAL(MSG_HEAD "SVC takes an address constant(or a label) as an operand. ")}}};

// POP: no operand.
inline const Message kPopNoRegister = {
    Severity::Error, Counted::Yes, kNotFiled,
    {{DUAL(MSG_HEAD MSG_TOKEN " の右にレジスター名がない。")},
     {DUAL(MSG_HEAD "There is not any GRn at the right side of " MSG_TOKEN ". ")}}};

// POP: the operand is not a register name.
inline const Message kPopNotRegisterWide = {
    Severity::Error, Counted::Yes, kNotFiled,
    {{DUAL(MSG_HEAD MSG_OPRND ": " MSG_TOKEN " の右に正しいレジスター名が必要。")},
     {DUAL(MSG_HEAD MSG_OPRND ": " "An exact register name is expected " "at the right side of " MSG_TOKEN ". ")}}};
// Used by AP and NA. Its Japanese text puts the operand straight before the mnemonic, without the
// ": " of the wide row.
inline const Message kPopNotRegisterNarrow = {
    Severity::Error, Counted::Yes, kNotFiled,
    {{DUAL(MSG_HEAD MSG_OPRND MSG_TOKEN " の右に正しいレジスター名が必要。")},
     {DUAL(MSG_HEAD MSG_OPRND ": " "An exact register name is expected " "at the right side of " MSG_TOKEN ". ")}}};
// The char-array member's POP row; its English text leaves the operand out.
inline const Message kPopNotRegisterN = {
    Severity::Error, Counted::Yes, kNotFiled,
    {{DUAL(MSG_HEAD MSG_OPRND MSG_TOKEN " の右に正しいレジスター名が必要。")},
     {DUAL(MSG_HEAD "An exact register name is expected " "at the right side of " MSG_TOKEN ". ")}}};

}  // namespace lexmsg
