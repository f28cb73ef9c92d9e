// The reports of the START operand check: one table per member. MSG_OPRND is the operand,
// MSG_QOPRND the operand quoted, LNK_COUNT its length, MSG_TOKEN the line's operation word.
// Only the wide pointer member files its reports, each printed line a line of the record.
#pragma once
#include "link/name_slots.h"

namespace start_oprnd {

using lexmsg::Counted;
using lexmsg::Message;

struct Msgs {
  const Message& character;    // a character outside A-Z and 0-9
  const Message& length;       // more than 8 characters
  const Message* programName;  // the name of a program (members that refuse it)
  const Message& notFound;     // no label of the program (nor a program's name)
};

#define SO_ROW(filing, jpn, enu) {Severity::Error, Counted::Yes, filing, {{DUAL(jpn)}, {DUAL(enu)}}}
inline const lexmsg::Filing kFiledOprnd{kKindError, DUAL(MSG_QOPRND)};

inline const Message kCharacterWP =
    SO_ROW(kFiledOprnd, MSG_HEAD MSG_LINE MSG_QOPRND " アドレス定数に英大文字と数字以外の文字がある。",
           MSG_HEAD MSG_LINE "There is an unsuitable character in the address constant of " MSG_QOPRND ". " MSG_LINE
                    "The address constant should be written in capital alphanumeric letters. ");
inline const Message kLengthWP =
    SO_ROW(kFiledOprnd, MSG_HEAD MSG_QOPRND MSG_LINE " アドレス定数は８文字以内の制限がある。" MSG_LINE LNK_COUNT " 文字ある。",
           MSG_HEAD MSG_QOPRND MSG_LINE "An address constant must be 1 to 8 characters in length. " MSG_LINE "There are "
                    LNK_COUNT " in it.");
inline const Message kNotFoundWP =
    SO_ROW(kFiledOprnd, MSG_HEAD MSG_LINE "アドレス定数 " MSG_QOPRND " と一致するラベルが存在しない。",
           MSG_HEAD MSG_LINE "There does not exist any identical label with an address constant of the " MSG_QOPRND ". ");

inline const Msgs kWP = {kCharacterWP, kLengthWP, nullptr, kNotFoundWP};

// The members that only print.
#define SO_CHAR_JPN MSG_HEAD MSG_QOPRND " アドレス定数に英大文字と数字以外の文字がある。"
#define SO_LENGTH_JPN MSG_HEAD MSG_QOPRND " アドレス定数は８文字以内。" LNK_COUNT " 文字ある。"
#define SO_LENGTH_ENU "An address constant must be 1 to 8 characters in length. " MSG_LINE
#define SO_NOT_FOUND_JPN MSG_HEAD "アドレス定数 " MSG_QOPRND " と一致するラベルが存在しない。"
inline const Message kCharacter =
    SO_ROW(lexmsg::kNotFiled, MSG_OPRND ": " SO_CHAR_JPN,
           MSG_OPRND ": " MSG_HEAD "There is a non-alphanumeric letter in the address constant " "of " MSG_QOPRND ". "
                     "The address constant should be written in capital alphanumeric letters. ");
inline const Message kLength = SO_ROW(lexmsg::kNotFiled, SO_LENGTH_JPN, MSG_HEAD MSG_QOPRND SO_LENGTH_ENU);
inline const Message kNotFound =
    SO_ROW(lexmsg::kNotFiled, SO_NOT_FOUND_JPN,
           MSG_HEAD "There does not exist any label " "which is identical with an address constant " "of the " MSG_QOPRND ". ");
#define SO_TOP_JPN \
  " 命令は、プログラムの先頭を定義する。 " "実行開始番地は、そのプログラム内で定義された" "ラベルで指定する。（仕様 2・3（１））"
#define SO_TOP_ENU                                                                                        \
  " assembler instruction defines a top of the program. " "A top of the address at which a program starts is " \
  "specified by a label defined in a program. " "(Spec. 2.3 (1)) "
inline const Message kProgramName =
    SO_ROW(lexmsg::kNotFiled, MSG_HEAD " START" SO_TOP_JPN "START 命令の右にあるアドレス定数を修正する必要がある。",
           MSG_HEAD "START" SO_TOP_ENU "The address constant at the right side of the START " "is expected to be corrected. ");

inline const Msgs kNW = {kCharacter, kLength, nullptr, kNotFound};
inline const Msgs kNA = {kCharacter, kLength, &kProgramName, kNotFound};

inline const Message kCharacterAP =
    SO_ROW(lexmsg::kNotFiled, SO_CHAR_JPN MSG_LINE "実行開始番地は、そのプログラム内で定義された" "ラベルで指定する。 2.3 (1) CASL2の仕様",
           MSG_HEAD "There is an unsuitable character in the address constant " "of " MSG_QOPRND ". "
                    "The address constant should be written in capitals and numerals. " MSG_LINE
                    "The label name that is defined within this program " "specifies the execution start address. "
                    "Spec. of CASL2  2.3 (1)");
inline const Message kNotFoundAP =
    SO_ROW(lexmsg::kNotFiled, SO_NOT_FOUND_JPN,
           MSG_HEAD "There does not exist any identical label " "with an address constant " "of the " MSG_QOPRND ". ");

inline const Msgs kAP = {kCharacterAP, kLength, &kProgramName, kNotFoundAP};

// The char-array member names the line's operation word where the others say START.
inline const Message kTopN = SO_ROW(lexmsg::kNotFiled, MSG_HEAD MSG_TOKEN SO_TOP_JPN, MSG_HEAD MSG_TOKEN SO_TOP_ENU);
inline const Message kProgramNameN =
    SO_ROW(lexmsg::kNotFiled, MSG_HEAD MSG_TOKEN SO_TOP_JPN MSG_TOKEN " 命令の右にあるアドレス定数を修正する必要がある。",
           MSG_HEAD MSG_TOKEN SO_TOP_ENU MSG_TOKEN ": " "The address constant at the right side of the " MSG_TOKEN
                    " is expected to be corrected. ");
inline const Message kLengthN = SO_ROW(lexmsg::kNotFiled, SO_LENGTH_JPN, MSG_HEAD MSG_QOPRND " " SO_LENGTH_ENU);

}  // namespace start_oprnd
