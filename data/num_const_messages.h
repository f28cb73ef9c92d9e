// The reports of the decimal and hexadecimal constant checks and conversions: one row per report
// and text model, each in both languages. The narrow rows are one console line each (the
// conversion fault three); the wide rows are split into the lines that are also collected. Slots
// (data/dc_slots.h): MSG_NR the constant's number, DC_INDEX its index, MSG_QOPRND the constant
// quoted, DC_COUNT its digits, DC_VALUE the value read, DC_CHAR a first character.
#pragma once
#include "data/dc_slots.h"

namespace num_const {

enum NumMsg {
  kHexBadChar,     // a character outside 0-9, A-F
  kHexEmpty,       // nothing after '#'
  kHexTooFewOne,   // one character after '#'
  kHexTooFewMany,  // two or three
  kHexTooMany,     // five or more
  kDecBadChar,     // a character that is not a digit
  kDecRange,       // a value outside -32768..32767 (a warning)
  kHexNotHash,     // internal: the text does not begin with '#'
  kDecNotSign,     // internal: the text begins with neither a sign nor a digit
  kConvFault,      // internal: characters left over by the hexadecimal conversion
  kNumMsgCount
};

using lexmsg::Counted;
using lexmsg::Filing;
using lexmsg::Message;

// How the wide rows are filed: the hexadecimal reports with the constant as written, the decimal
// one with the digits quoted; "nothing after #" as a bare line-0 record; the internal reports as
// kind 4444.
inline const Filing kFiledHex{kKindError, DUAL(MSG_OPRND)};
inline const Filing kFiledDec{kKindError, DUAL(MSG_QOPRND)};
inline const Filing kFiledEmpty{kKindError, DUAL(""), lexmsg::Word::None};
inline const Filing kFiledRange{kKindWarning, DUAL("")};
inline const Filing kFiledInternal{kKindInternal, DUAL(""), lexmsg::Word::OfKind};

#define NUM_ROW(sev, counted, filing, jpn, enu) {Severity::sev, counted, filing, {{DUAL(jpn)}, {DUAL(enu)}}}
#define NUM_ERROR(filing, jpn, enu) NUM_ROW(Error, Counted::Yes, filing, jpn, enu)
#define NUM_INTERNAL(counted, text) NUM_ROW(Error, counted, kFiledInternal, text, text)

// Texts that the narrow and the wide rows share.
#define NUM_HEX_EMPTY_JPN "# の右に記述がない。"
#define NUM_HEX_EMPTY_ENU "There is no description " "at the right side of #. "
#define NUM_HEX_TOO_MANY                                                                                        \
  NUM_ERROR(kFiledHex, MSG_HEAD MSG_NR " 番目の定数： " MSG_QOPRND " 16進数は4文字で記述する。" DC_COUNT " 文字ある。", \
            MSG_HEAD " Constant Nr=" MSG_NR " " MSG_QOPRND " " "A hexadecimal number should be written in four letters. " \
            "There are " DC_COUNT " letters in it. ")
#define NUM_HEX_FEW_JPN MSG_HEAD MSG_NR " 番目の定数： "
#define NUM_HEX_FEW_ENU MSG_HEAD " Constant Nr=" MSG_NR ": " MSG_QOPRND " "
#define NUM_HEX_NOT_HASH "Prg. Error: 先頭文字が('#')でこの" "関数に引き渡されることになっている。"
#define NUM_DEC_NOT_SIGN "Prg. Error: 先頭文字が(+, -, 数字)でこの" "関数に引き渡されることになっている。"
#define NUM_NOT_WAS DC_CHAR "　であった。"
#define NUM_CONV_HEAD "line " MSG_LINENR ": k=" DC_INDEX ": " "\n"
#define NUM_CONV_TAIL "There is an unsuitable character to convert into a numerical value in it."
#define NUM_RANGE_JPN MSG_WHEAD ": " MSG_NR " 番目の定数： " ": "
#define NUM_RANGE_JPN_TEXT "十進定数 " DC_VALUE " が -32768 から 32767 までの範囲にないので、" \
                           "その下位１６ビットが格納される。（仕様2・3（４））  "
#define NUM_RANGE_ENU MSG_WHEAD " Constant Nr=" MSG_NR ": " DC_VALUE " "

// AP and NA: the narrow console, one line per report; the internal reports of a first character
// leave their line open.
inline const Message kNarrow[kNumMsgCount] = {
    NUM_ERROR(kFiledHex,
              MSG_HEAD ": " MSG_NR " 番目の定数： " ": " MSG_QOPRND ": " " 16進数は 0-9 の数字と " "A-F の英大文字で記述する。",
              MSG_HEAD " Constant Nr=" MSG_NR ": " MSG_QOPRND ": " "A hexadecimal number is written in 0-9 and A-F. "
                       "A hexadecimal number is written in capital letter. "),
    NUM_ERROR(kFiledEmpty, NUM_HEX_EMPTY_JPN, NUM_HEX_EMPTY_ENU),
    NUM_ERROR(kFiledHex, NUM_HEX_FEW_JPN MSG_QOPRND " 16進数は4文字で記述する。" DC_COUNT " 文字しかない。",
              NUM_HEX_FEW_ENU "A hexadecimal number is written " "in four letters. " "There is only one letter in it. "),
    NUM_ERROR(kFiledHex, NUM_HEX_FEW_JPN MSG_QOPRND " 16進数は4文字で記述する。" DC_COUNT " 文字しかない。",
              NUM_HEX_FEW_ENU "A hexadecimal number is written " "in four letters. " "There are only " DC_COUNT
                              " letters in it. "),
    NUM_HEX_TOO_MANY,
    NUM_ERROR(kFiledDec, MSG_HEAD MSG_NR " 番目の定数： " ":" MSG_QOPRND ": " "10進定数の中に数字以外の文字がある。",
              MSG_HEAD " Constant Nr=" MSG_NR ": " MSG_QOPRND ": " "There is non-numerical letter "
                       "in the decimal constant. "),
    NUM_ROW(Warning, Counted::Yes, kFiledRange, NUM_RANGE_JPN NUM_RANGE_JPN_TEXT,
            NUM_RANGE_ENU "The decimal number constant is out of range. " "It should be between -32768 and 32767. "
                          "So its lower 16-bits are saved in a memory. " "(Spec. 2.3 (4)) "),
    NUM_INTERNAL(Counted::No, NUM_HEX_NOT_HASH NUM_NOT_WAS MSG_OPEN),
    NUM_INTERNAL(Counted::No, NUM_DEC_NOT_SIGN NUM_NOT_WAS MSG_OPEN),
    NUM_INTERNAL(Counted::Yes, NUM_CONV_HEAD "Prg. Error: Fail to wcstol();  *endptr is non LY0." "\n" NUM_CONV_TAIL),
};

// NW and WP: the wide console, several lines per report, each report also collected.
inline const Message kWide[kNumMsgCount] = {
    NUM_ERROR(kFiledHex,
              MSG_HEAD ": " MSG_NR " 番目の定数： " ": " "\n" MSG_QOPRND ": " "\n"
              " 16進数は 0-9 の数字と A-F の英大文字で記述する。" "\n"
              "16進数の中に 0-9 の数字と A-F の英大文字以外の文字がある。",
              MSG_HEAD " Constant Nr=" MSG_NR ": " "\n" MSG_QOPRND ": " "\n"
              "A hexadecimal number is written in 0-9 and A-F. " "\n" "A hexadecimal number is written in capital letter. "
              "\n" "There is an unsuitable charcter in the hexadecimal number."),
    NUM_ERROR(kFiledEmpty, NUM_HEX_EMPTY_JPN, NUM_HEX_EMPTY_ENU),
    NUM_ERROR(kFiledHex, NUM_HEX_FEW_JPN "\n" MSG_QOPRND " : 16進数は4文字で記述する。" "\n" DC_COUNT " 文字しかない。",
              MSG_HEAD " Constant Nr=" MSG_NR ": " "\n" MSG_QOPRND " " "\n"
              "A hexadecimal number is written in four letters. " "\n" "There is only one letter in it. "),
    NUM_ERROR(kFiledHex, NUM_HEX_FEW_JPN "\n" MSG_QOPRND " : 16進数は4文字で記述する。" "\n" DC_COUNT " 文字しかない。",
              MSG_HEAD " Constant Nr=" MSG_NR ": " "\n" MSG_QOPRND " " "\n"
              "A hexadecimal number is written in four letters. " "\n" "There are only " DC_COUNT " letters in it. "),
    NUM_HEX_TOO_MANY,
    NUM_ERROR(kFiledDec, MSG_HEAD MSG_NR " 番目の定数： " ":" "\n" MSG_QOPRND ": " "\n" "10進定数の中に数字以外の文字がある。",
              MSG_HEAD " Constant Nr=" MSG_NR ": " "\n" MSG_QOPRND ": " "\n"
              "There is non-numerical letter in the decimal constant. "),
    NUM_ROW(Warning, Counted::Yes, kFiledRange, NUM_RANGE_JPN "\n" NUM_RANGE_JPN_TEXT,
            NUM_RANGE_ENU "\n" "The decimal number constant is out of range. " "\n"
            "It should be between -32768 and 32767. " "\n" "So its lower 16-bits are saved in a memory. " "\n"
            "(Spec. 2.3 (4)) "),
    NUM_INTERNAL(Counted::No, NUM_HEX_NOT_HASH "\n" NUM_NOT_WAS),
    NUM_INTERNAL(Counted::No, NUM_DEC_NOT_SIGN "\n" NUM_NOT_WAS),
    NUM_INTERNAL(Counted::Yes, NUM_CONV_HEAD "* Prg. Error: Fail to wcstol(); *endptr is non LY0." "\n" NUM_CONV_TAIL),
};

#undef NUM_ROW
#undef NUM_ERROR
#undef NUM_INTERNAL
#undef NUM_HEX_EMPTY_JPN
#undef NUM_HEX_EMPTY_ENU
#undef NUM_HEX_TOO_MANY
#undef NUM_HEX_FEW_JPN
#undef NUM_HEX_FEW_ENU
#undef NUM_HEX_NOT_HASH
#undef NUM_DEC_NOT_SIGN
#undef NUM_NOT_WAS
#undef NUM_CONV_HEAD
#undef NUM_CONV_TAIL
#undef NUM_RANGE_JPN
#undef NUM_RANGE_JPN_TEXT
#undef NUM_RANGE_ENU

}  // namespace num_const
