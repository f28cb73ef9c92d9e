// The reports of the program-name check: one table per member (wide records, narrow records,
// char-array tables). MSG_TOKEN is the label of the START line, MSG_POS a 1-based position in it,
// LNK_COUNT its length. The wide member files each report without its head.
#pragma once
#include "link/name_slots.h"

// Heads with the quoted label: «エラー： "AB$" 5 行目： », «Error : "AB$" line 5: ».
#define PN_JHEADQ MSG_ERRORW MSG_QTOKEN MSG_LINENR MSG_LINEW MSG_BODY
#define PN_EHEADQ MSG_ERRORW MSG_QTOKEN MSG_LINEW MSG_LINENR ": " MSG_BODY

namespace prg_names {

using lexmsg::Counted;
using lexmsg::Message;

struct Msgs {
  const Message& missing;      // no label on the START line
  const Message& firstLetter;  // not a capital letter first
  const Message& character;    // a character outside A-Z and 0-9
  const Message& small;        // a small letter, after the character report
  const Message& length;       // 9 characters or more
  const Message& reg;          // GR0 to GR7
};

#define PN_ROW(filing, jpn, enu) {Severity::Error, Counted::Yes, filing, {{DUAL(jpn)}, {DUAL(enu)}}}

inline const Message kMissing = PN_ROW(lexmsg::kFiled, MSG_HEAD MSG_BODY "START アセンブラ命令の左にラベルが必要です。",
                                       MSG_HEAD MSG_BODY "A label is expected at the left side of the START assembler instruction. ");
inline const Message kFirstLetter =
    PN_ROW(lexmsg::kFiledQuoted, PN_JHEADQ "ラベルの先頭文字は英大文字であること。 先頭文字に数字は使えない。",
           PN_EHEADQ "The first letter of a label must be a capital alphabetical letter. "
                     "A numeral is not allowed to be used as the first letter of a label. ");
inline const Message kCharacter =
    PN_ROW(lexmsg::kFiledQuoted,
           PN_JHEADQ "ラベル " MSG_QTOKEN " の第 " MSG_POS " 文字目に英大文字、 数字 以外の文字が使われている。 ",
           PN_EHEADQ "There is non-alpha-numeral character " "in the label of " MSG_QTOKEN ". ");
inline const Message kSmall =
    PN_ROW(lexmsg::kFiledQuoted, "ラベル " MSG_QTOKEN " の第 " MSG_POS " 文字目に英小文字が使われている。 英小文字は使えない。 ",
           "There is a small letter in the label. " "A small letter is not allowed in a lebel of casl2. ");
inline const Message kLengthW =
    PN_ROW(lexmsg::kFiledQuoted, PN_JHEADQ "ラベル の長さは８文字までの制限（仕様）がある。。 " MSG_LINE MSG_QTOKEN ": " LNK_COUNT " 文字ある。",
           PN_EHEADQ "A label must be 1 to 8 characters in length. " MSG_LINE "Label: " MSG_QTOKEN ": There are " LNK_COUNT
                     " letters in it. ");
inline const Message kLengthNA =
    PN_ROW(lexmsg::kNotFiled, PN_JHEADQ "ラベル の長さは８文字まで。 " MSG_LINE MSG_QTOKEN ": " LNK_COUNT " 文字ある。",
           PN_EHEADQ "A label must be 1 to 8 characters in length. " MSG_LINE "Label: " MSG_QTOKEN ": " "There are " LNK_COUNT
                     " letters in it. ");
#define PN_REG_JPN "ラベルに予約語(GR0 - GR7) は使えない。"
#define PN_REG_ENU "The reserved words(GR0-GR7) are not allowed "
inline const Message kRegW = PN_ROW(lexmsg::kFiledQuoted, MSG_HEAD MSG_BODY PN_REG_JPN, PN_EHEADQ PN_REG_ENU "in a label. ");
inline const Message kRegNA = PN_ROW(lexmsg::kNotFiled, PN_JHEADQ PN_REG_JPN, PN_EHEADQ PN_REG_ENU "in a label. ");

inline const Msgs kWide = {kMissing, kFirstLetter, kCharacter, kSmall, kLengthW, kRegW};
inline const Msgs kNarrow = {kMissing, kFirstLetter, kCharacter, kSmall, kLengthNA, kRegNA};

// The char-array member: the plain head on every report, the label unquoted.
inline const Message kMissingN = PN_ROW(lexmsg::kNotFiled, MSG_HEAD "START アセンブラ命令の左にラベルが必要。",
                                        MSG_HEAD "A label is expected at the left side of the START assembler instruction. ");
inline const Message kFirstLetterN =
    PN_ROW(lexmsg::kNotFiled, MSG_HEAD "ラベルの先頭文字は英大文字であること。" MSG_LINE "先頭文字に数字は使えない。",
           MSG_HEAD "The first letter of a label must be " "a capital alphabetical letter. " MSG_LINE
                    "A numeral is not allowed to be used " "as the first letter of a label. ");
inline const Message kCharacterN =
    PN_ROW(lexmsg::kNotFiled, MSG_HEAD "ラベル '" MSG_TOKEN "' に英大文字、 数字 以外の文字が使われている。 ",
           MSG_HEAD "There is non-alpha-numeral character in the label " "of '" MSG_TOKEN "'. ");
inline const Message kSmallN = PN_ROW(lexmsg::kNotFiled, "ラベルに英小文字が使われている。　英小文字は使えない。 ",
                                      "There is a small letter in the label. " "A small letter is not allowed for casl2. ");
inline const Message kLengthN =
    PN_ROW(lexmsg::kNotFiled, MSG_HEAD "ラベルの長さは８文字まで。 " MSG_LINE LNK_COUNT " 文字ある。",
           MSG_HEAD "A label must be 1 to 8 characters in length. " MSG_LINE "There are " LNK_COUNT " letters. ");
inline const Message kRegN = PN_ROW(lexmsg::kNotFiled, MSG_HEAD PN_REG_JPN, MSG_HEAD PN_REG_ENU "in a label of casl2. ");

inline const Msgs kCharArray = {kMissingN, kFirstLetterN, kCharacterN, kSmallN, kLengthN, kRegN};

}  // namespace prg_names
