// The reports of the label stage, the duplicate-label check and the unreferenced-label check:
// a table per member (wide records, narrow records, char-array tables). MSG_TOKEN is the label,
// LNK_COUNT its length, LNK_MAXLEN the longest label allowed. The wide members file their
// reports; the label stage files them without their head.
#pragma once
#include "link/name_slots.h"

namespace labels {

using lexmsg::Counted;
using lexmsg::Message;

struct Msgs {
  const Message& alone;      // L1: a label and no instruction (counted by the stage)
  const Message& first;      // L2: not a capital letter first
  const Message& character;  // L3: a character outside A-Z and 0-9
  const Message& length;     // L4: longer than the longest label allowed
  const Message& reserved;   // L5: GR0 to GR7
};

#define LB_ROW(counted, jpn, enu) {Severity::Error, counted, lexmsg::kFiledQuoted, {{DUAL(jpn)}, {DUAL(enu)}}}
#define LB_HEAD MSG_HEAD MSG_BODY

inline const Message kAlone =
    LB_ROW(Counted::No, LB_HEAD ": " MSG_QTOKEN ": ラベルはあるが、命令語の記述がない。",
           LB_HEAD MSG_QTOKEN ": " "A label is detected. " "But there is not any instruction code " "in the line. ");
#define LB_FIRST_JPN "ラベルの先頭文字は英大文字であること。" "先頭文字に数字は使えない。"
#define LB_FIRST_ENU "The first letter of a label must be a capital " "alphabetical letter. " "A numeral cannot be used as the first letter. "
inline const Message kFirst = LB_ROW(Counted::Yes, LB_HEAD MSG_QTOKEN ": " LB_FIRST_JPN, LB_HEAD MSG_QTOKEN ": " LB_FIRST_ENU);
#define LB_CHAR_JPN LB_HEAD "ラベル " MSG_TOKEN " に英大文字、 数字 以外の文字が使われている。 "
inline const Message kCharacter =
    LB_ROW(Counted::Yes, LB_CHAR_JPN, LB_HEAD "There is an unsuitable character in the label " "of '" MSG_TOKEN "'. ");
inline const Message kLengthW =
    LB_ROW(Counted::Yes, LB_HEAD MSG_QTOKEN " ラベルの長さは " LNK_MAXLEN " 文字までに制限されている。 " LNK_COUNT " 文字ある。",
           LB_HEAD MSG_QTOKEN "  A label must be 1 to 8 characters in length. It includes " LNK_COUNT " characters in it. ");
#define LB_RESERVED_JPN LB_HEAD "ラベルに予約語(GR0 - GR7) は使えない。" "CASL2の仕様　2.1（注）"
#define LB_RESERVED_ENU LB_HEAD MSG_TOKEN " is one of the reserved words(GR0-GR7). "
inline const Message kReservedW =
    LB_ROW(Counted::Yes, LB_RESERVED_JPN,
           LB_RESERVED_ENU MSG_LINE "Reserved words, GR0 through GR7, " "are not available for labels. Spec. of CASL2   2.1 (Note) ");

inline const Msgs kWide = {kAlone, kFirst, kCharacter, kLengthW, kReservedW};

// The narrow members print only; their rows are not filed.
#define LB_JLENGTH_NARROW LB_HEAD MSG_QTOKEN " ラベルの長さは " LNK_MAXLEN " 文字まで。 " LNK_COUNT " 文字ある。"
inline const Message kCharacterNA =
    LB_ROW(Counted::Yes, LB_CHAR_JPN, LB_HEAD "\"" MSG_TOKEN "\"" " There is an unsuitable character for a label.");
inline const Message kLengthNA =
    LB_ROW(Counted::Yes, LB_JLENGTH_NARROW,
           LB_HEAD MSG_QTOKEN " " "A label must be 1 to 8 characters in length. " "It includes " LNK_COUNT " characters in it. ");
inline const Message kReservedNA =
    LB_ROW(Counted::Yes, LB_RESERVED_JPN,
           LB_RESERVED_ENU "Reserved words, GR0 through GR7, " "are not available for labels. " "Spec. of CASL2   2.1 (Note) ");

inline const Msgs kNarrow = {kAlone, kFirst, kCharacterNA, kLengthNA, kReservedNA};

inline const Message kFirstN = LB_ROW(Counted::Yes, LB_HEAD LB_FIRST_JPN, LB_HEAD LB_FIRST_ENU);
inline const Message kLengthN =
    LB_ROW(Counted::Yes, LB_JLENGTH_NARROW,
           LB_HEAD MSG_QTOKEN ": " "A label must be 1 to 8 characters " "in length. " "There are " LNK_COUNT " characters in it. ");

// The char-array member has no report of a label alone.
inline const Msgs kCharArray = {kAlone, kFirstN, kCharacter, kLengthN, kReservedNA};

// Duplicate labels: the lines i and j of the pair, i first.
#define LB_DOUBLE_JPN MSG_ERRORW MSG_LINENR " 行目 と " LNK_LINENR2 " 行目： " "同じラベル " MSG_TOKEN " が二つある。"
#define LB_DOUBLE_ENU(line) \
  MSG_ERRORW "The label " MSG_TOKEN " is already defined. " line "Duplication of the same label of " MSG_TOKEN ". " line \
      "line=" MSG_LINENR " and line=" LNK_LINENR2 " " line
#define LB_DOUBLE_ROW(enu) {Severity::Error, Counted::Yes, lexmsg::kFiledQuoted, {{DUAL(LB_DOUBLE_JPN)}, {DUAL(enu)}}}
inline const Message kDoubleW = LB_DOUBLE_ROW(LB_DOUBLE_ENU(MSG_LINE) "All of the labels must be unique in a program. ");
inline const Message kDoubleNarrow = LB_DOUBLE_ROW(LB_DOUBLE_ENU("") "Each of the labels must be unique in a program. ");

// Unreferenced labels: a note, filed as a memo.
#define LB_UNUSED_ROW(enu)                                                                                     \
  {Severity::Note, Counted::Yes, {kKindMemo, DUAL(MSG_QTOKEN), lexmsg::Word::OfKind},                                          \
   {{DUAL(LNK_NHEAD "ラベル " MSG_QTOKEN " は一度も参照されない。 ")}, {DUAL(LNK_NHEAD MSG_QTOKEN enu)}}}
inline const Message kUnusedW = LB_UNUSED_ROW(" Unreferenced label  ");
inline const Message kUnusedNarrow = LB_UNUSED_ROW("Unreferenced label  ");

}  // namespace labels
