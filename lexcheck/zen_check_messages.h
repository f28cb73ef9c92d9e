// The messages of the full-width character and full-width blank checks, one row per member
// family, each in both languages as the members print them.
#pragma once
#include "common/messages.h"

namespace lexmsg {

// Full-width character, narrow members: one console line.
inline const Message kZenMoziNarrow = {
    Severity::Error, Counted::Yes, kNotFiled,
    {{DUAL(MSG_HEAD MSG_QTOKEN ": " " の中に全角の文字がある。" " CASL2では全角の文字は使えない。@　")},
     {DUAL(MSG_HEAD MSG_QTOKEN ": " "There is a 2-byte character in the word. "
           "This character is not allowed in an identifier of casl2. @ " "Remove off the 2-byte character in the word. ")}}};

// Full-width character, wide string member: one console line, not filed.
inline const Message kZenMoziWideStr = {
    Severity::Error, Counted::Yes, kNotFiled,
    {{DUAL(MSG_HEAD MSG_QTOKEN ": " " の中に全角の文字がある。" " CASL2では全角の文字は使えない。")},
     {DUAL(MSG_HEAD MSG_QTOKEN ": " "There is a 2-byte character in the word. "
           "This character is not allowed to use in CASL2. " "Remove off the 2-byte character. ")}}};

// Full-width character, wide text member: a console line per record line; filed as a warning
// record that carries the error word.
inline const Message kZenMoziWideText = {
    Severity::Error, Counted::Yes, {kKindWarning, DUAL(MSG_QTOKEN)},
    {{DUAL(MSG_HEAD MSG_QTOKEN ": " MSG_LINE " の中に全角の文字がある。" MSG_LINE " CASL2では全角の文字は使えない。" MSG_LINE
           " CASL2では半角の空白を使う。")},
     {DUAL("Error : " MSG_LINENR MSG_QTOKEN ": " MSG_LINE "There is a 2-byte character in the word. " MSG_LINE
           "This character is not allowed in CASL2. " MSG_LINE "Remove off the 2-byte character. " MSG_LINE
           "A 1-byte space is allowed in CASL2.  ")}}};

// Full-width blank, string members: the head and the record's lines on one console line.
inline const Message kZenSpaceStr = {
    Severity::Error, Counted::Yes, kFiled,
    {{DUAL(MSG_HEAD MSG_BODY MSG_QTOKEN MSG_PART " の中に全角の空白がある。" MSG_PART " CASL2には全角の空白は使えない。　" MSG_PART
           " CASL2では半角の空白を使う。")},
     {DUAL(MSG_HEAD MSG_BODY MSG_QTOKEN ": " MSG_PART "There is a 2-byte space in the word. " MSG_PART
           "A 2-byte space is not allowed to be used in casl2. " MSG_PART
           "A 2-byte space should be replaced with 1-byte space.  " MSG_PART "Remove off the 2-byte space in the word. ")}}};

// Full-width blank, text members: a console line per record line; the empty last Japanese line
// ends the record's text.
inline const Message kZenSpaceText = {
    Severity::Error, Counted::Yes, kFiledQuoted,
    {{DUAL("エラー： " MSG_LINENR " 行目： " MSG_LINE MSG_QTOKEN " の中に全角の空白がある。" MSG_LINE
           "CASL2には全角の空白は使えない。　" MSG_LINE "CASL2では半角の空白を使う。" MSG_LINE)},
     {DUAL("Error : " MSG_LINENR ": " MSG_QTOKEN MSG_LINE "There is a 2-byte space in the word. " MSG_LINE
           "A 2-byte space is not allowed to be used in casl2. " MSG_LINE
           "A 1-byte space is allowed to be used in casl2.  " MSG_LINE "Remove off the 2-byte space in the word. ")}}};

}  // namespace lexmsg
