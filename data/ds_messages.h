// The reports of the DS stages as data: one row per report, its text per language in both
// character types, with the slots of data/dc_slots.h (MSG_TOKEN a word the report names,
// MSG_QOPRND the number quoted, DC_VALUE a converted value, DC_INDEX the 0-based line index).
// The limits and the internal reports are English in both languages.
#pragma once
#include "data/dc_slots.h"

namespace ds_msg {

using lexmsg::Counted;
using lexmsg::Message;

#define DS_ROW(sev, counted, filing, jpn, enu) {Severity::sev, counted, filing, {{DUAL(jpn)}, {DUAL(enu)}}}
// One text for both languages.
#define DS_BOTH(counted, filing, s) DS_ROW(Error, counted, filing, s, s)
#define DS_INTERNAL(s) DS_BOTH(Counted::No, lexmsg::kNotFiled, s)

// The operand check.
inline const Message kNoOperand = DS_ROW(
    Error, Counted::Yes, lexmsg::kNotFiled, MSG_HEAD "DS 命令 の 右に オペランド（10 進定数）の記述がない。 ",
    MSG_HEAD "The operand is empty. A constant in decimal number is expected at the right side "
             "of DS assembler instruction. ");
// MSG_TOKEN: the refused character; MSG_QOPRND: the number, quoted.
inline const Message kNonNumeral = DS_ROW(
    Error, Counted::Yes, lexmsg::kNotFiled,
    MSG_HEAD ": " MSG_TOKEN ": " MSG_QOPRND ": DS 命令のオペランドに正の十進数以外の文字がある。 "
             "DS アセンブラ命令のオペランドは、ゼロまたはゼロ以上の正の十進数で指定する。 "
             "CASL2の仕様：２．３　アセンブラ命令（３）",
    MSG_HEAD MSG_TOKEN ": " MSG_QOPRND ": Non numerical character is detected. "
             "An operand of DS must be specified in decimal number. And it must be positive or zero. "
             "It cannot be specified in hexadecimal. Spec. of casl2  2.3 (3) ");
inline const Message kUselessComma = DS_ROW(
    Warning, Counted::Yes, lexmsg::kNotFiled, MSG_WHEAD "DS 命令のオペランドの場合、数字の右に( ,) は不要。 空白でよい。",
    MSG_WHEAD "A comma is of no use at the end of the operand of DS assembler instruction. "
              "It could be deleted. ");
// MSG_TOKEN: the operation word.
inline const Message kNotDs = DS_INTERNAL("Prg. Error: " MSG_TOKEN " should have been DS.");
// A copy into an inline field that does not take the text; on the narrow console.
inline const Message kFieldCopy = DS_INTERNAL("Error: wcscpy_s() in WCsCpy().  ");

// The word count.
inline const Message kOver16Bit = DS_BOTH(Counted::Yes, lexmsg::kNotFiled,
                                          "Error : line " MSG_LINENR ": More than 65535 words cannot be reserved, "
                                          "because the come2 is a 16-bit machine. ");
inline const Message kOverStack = DS_BOTH(Counted::Yes, lexmsg::kNotFiled,
                                          "Error : line " MSG_LINENR ": More than 65035 words cannot be reserved, "
                                          "because 500 words has been prereserved for Stack Area in comet2. ");
// Not a DS line: the report leaves its line open.
inline const Message kNotDsCount = DS_INTERNAL("Prg. Error: " MSG_OPEN);
// Characters after the number: the conversion of the console's character type.
inline const Message kCountLeftover = {Severity::Error, Counted::No, lexmsg::kNotFiled,
                                       {{{"Prg. Error: Fail to strtol(); buf=" DC_VALUE,
                                          L"Prg. Error: Fail to wcstol(); buf=" DC_VALUE}},
                                        {{"Prg. Error: Fail to strtol(); buf=" DC_VALUE,
                                          L"Prg. Error: Fail to wcstol(); buf=" DC_VALUE}}}};

// The reservation: characters after the number, and a word count that is not the number of words.
// The wide pointer pipeline files them, the record's text ending in an empty line.
inline const Message kReserveLeftoverA = DS_INTERNAL("Prg. Error: Fail to strtol(); buf=" DC_VALUE);
inline const Message kReserveLeftoverW =
    DS_BOTH(Counted::No, lexmsg::kFiled, "Prg. Error: Fail to strtoL(); buf=" DC_VALUE MSG_PART);
inline const Message kMismatchA = DS_INTERNAL("Prg Error: b->vecSrcA[line].word_kazu\n"
                                              " != b->vecSrcA[line].vecWord.size()\nline=" DC_INDEX);
inline const Message kMismatchWP = DS_BOTH(Counted::No, lexmsg::kFiled,
                                           "Prg Error : b->vecSrcW[line].word_kazu\n"
                                           " != b->vecSrcW[line].vecWord.size() \nline=" DC_INDEX MSG_PART);
inline const Message kMismatchNW = DS_INTERNAL("Prg Error: b->vecSrcW[line].word_kazu\n"
                                               " != b->vecSrcW[line].vecWord.size()\nline=" DC_INDEX);

#undef DS_ROW
#undef DS_BOTH
#undef DS_INTERNAL

}  // namespace ds_msg
