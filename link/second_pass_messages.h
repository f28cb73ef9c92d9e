// The messages of the second pass: of the record pipelines (an operation word that cannot be
// placed; a line with more than one literal record) and of the char-array pipeline (the same word
// fault, and the faults of its address operands). Slots of lexmsg and these:
#pragma once
#include "common/messages.h"

#define PASS_INDEX "\x01"  // the line's 0-based index
#define PASS_COUNT "\x02"  // a word count, a number of records, characters or digits
#define PASS_PRGNR "\x03"  // the program's number (index + 1)
#define PASS_NHEAD "\x04"  // the note head of the line ("注意： 5 行目： ", "Note : line 5: ")
#define PASS_TEXT "\x05"   // the operand as written

namespace second_pass {

using lexmsg::Counted;
using lexmsg::Message;

// An operation word that no row of the pass names, with its word count (MSG_QTOKEN: the word).
#define PASS_U_JPN(cut) MSG_HEAD cut MSG_QTOKEN " に該当する命令がない。" cut "word_kazu[" PASS_INDEX "]=" PASS_COUNT
#define PASS_U_ENU MSG_HEAD MSG_QTOKEN " is not an op code defined in casl2. "
inline const Message kUnknownWord = {Severity::Error, Counted::Yes, lexmsg::kNotFiled,
                                     {{DUAL(PASS_U_JPN(""))}, {DUAL(PASS_U_ENU)}}};
inline const Message kUnknownWordFiled = {Severity::Error, Counted::Yes, lexmsg::kFiledQuoted,
                                          {{DUAL(PASS_U_JPN(MSG_LINE))}, {DUAL(PASS_U_ENU)}}};

// More than one literal record on a line: an internal report, English in both languages, not
// counted (PASS_COUNT: the number of records).
#define PASS_LITE_TEXT(cut)                                                                     \
  "Prg. Error: vecsizeLiteConst=" PASS_COUNT MSG_LINE "It is expected to be 1." cut \
  "(PrgNr+1, line+1)=(" PASS_PRGNR ", " MSG_LINENR
inline const Message kLiterals = {Severity::Error, Counted::No, lexmsg::kNotFiled,
                                  {{DUAL(PASS_LITE_TEXT(MSG_LINE))}, {DUAL(PASS_LITE_TEXT(MSG_LINE))}}};
inline const Message kLiteralsFiled = {Severity::Error, Counted::No, {kKindInternal, DUAL("")},
                                       {{DUAL(PASS_LITE_TEXT(""))}, {DUAL(PASS_LITE_TEXT(""))}}};

// The char-array pass: an operation word it cannot place (MSG_QTOKEN: the word quoted, PASS_TEXT:
// the word).
inline const Message kCannotPlaceN = {
    Severity::Error, Counted::Yes, lexmsg::kNotFiled,
    {{DUAL(MSG_HEAD MSG_QTOKEN " に該当する命令がない。" "word_kazu[" PASS_INDEX "]=" PASS_COUNT MSG_LINE)},
     {DUAL(MSG_HEAD "There is not any opcode " "which is identical with " MSG_QTOKEN ". " PASS_TEXT
                    " is not an opcode. ")}}};

// The address operands of the char-array pass (MSG_QTOKEN: the operand quoted, PASS_TEXT: as
// written, PASS_COUNT: its length or its number of hexadecimal digits).
enum AdrMsgN {
  kNotAlnum,     // an address constant with a character other than capitals and digits
  kSmall,        // an address constant with a small letter
  kTooLong,      // an address constant longer than 8
  kUndefined,    // neither a label of the program nor a program name
  kNotHexDigit,  // a character after '#' other than 0-9, A-F
  kHexEmpty,     // '#' alone
  kHexLong,      // five or more digits after '#'
  kHexShort,     // one to three digits after '#'
  kNotDecimal,   // a decimal constant with a non-digit
  kNotSigned,    // a signed decimal constant with a non-digit
  kDecRange,     // a decimal constant out of range (a note)
  kSignedRange,  // a signed decimal constant out of range (a note)
  kNoLiteral,    // neither a literal nor a constant
  kAdrMsgNCount
};

#define PASS_HEX4_JPN MSG_HEAD MSG_QTOKEN " １６ 進数は ４ 桁で記述する。(仕様2･3 (4)) " MSG_LINE
#define PASS_HEX4_ENU \
  MSG_HEAD MSG_QTOKEN " " "A hexadecimal nmuber should be written in four digits. \n" "(Spec. 2.3 (4)) " MSG_LINE
#define PASS_DEC_ENU "There is a non-numerical character " "in the decimal number. "
#define PASS_RANGE1_JPN "10 進数の記述が 0 から 65535 までの範囲外にある。\n" "その下位 16 ビットが格納される。(仕様 １・２、 注の２)  "
#define PASS_RANGE2_JPN "16ビットの2進数データ（最上位ビットを符号ビットとする ）として格納される。"

inline const Message kAdrMsgN[kAdrMsgNCount] = {
    {Severity::Error, Counted::Yes, lexmsg::kNotFiled,
     {{DUAL(MSG_QTOKEN ": " MSG_HEAD "アドレス定数に英大文字と数字以外の文字がある。" MSG_LINE)},
      {DUAL(MSG_QTOKEN ": " MSG_HEAD "An address constant should be written " "in capital alphanumeric letters. " MSG_LINE
                       "There is a non alphanumeric letter " "in the address constant. " MSG_LINE)}}},
    {Severity::Error, Counted::Yes, lexmsg::kNotFiled,
     {{DUAL(MSG_QTOKEN " " MSG_HEAD "アドレス定数の中に小文字がある。 \n" "CASL2 では小文字は使えない。")},
      {DUAL(MSG_QTOKEN " " MSG_HEAD "There is a small letter " "in the address constant. \n" "A small letter cannnot be "
                       "used in casl2. ")}}},
    {Severity::Error, Counted::Yes, lexmsg::kNotFiled,
     {{DUAL(MSG_HEAD MSG_QTOKEN ": " "アドレス定数は８文字以内の制限がある。 " PASS_COUNT " 文字ある。 ")},
      {DUAL(MSG_HEAD MSG_QTOKEN ": " "An address constant must be " "1 to 8 characters in length. " "There are "
                     PASS_COUNT " characters " "in it. ")}}},
    {Severity::Error, Counted::Yes, lexmsg::kNotFiled,
     {{DUAL(MSG_HEAD "*アドレス定数 " MSG_QTOKEN " と一致する" "ラベル又はプログラム名" "（START アセンブラ命令の"
                     "左にあるラベル）が存在しない。")},
      {DUAL(MSG_HEAD MSG_QTOKEN " " "Undefined address constant.  " "There is neither label nor program name "
                     "which is identical with " "the address constant of " MSG_QTOKEN ". " MSG_LINE
                     "The program name is a label " "at the left side of " "START assembler instruction. ")}}},
    {Severity::Error, Counted::Yes, lexmsg::kNotFiled,
     {{DUAL(MSG_HEAD MSG_QTOKEN " 16進数字に0-9又はA-F以外の文字がある。 ")},
      {DUAL(MSG_HEAD MSG_QTOKEN " " "A hexadecimal number is written in 0-9 nad A-F. ")}}},
    {Severity::Error, Counted::Yes, lexmsg::kNotFiled,
     {{DUAL(PASS_HEX4_JPN "# の右に記述がない。")},
      {DUAL(PASS_HEX4_ENU "There is no descrioption at the right side of #. ")}}},
    {Severity::Error, Counted::Yes, lexmsg::kNotFiled,
     {{DUAL(PASS_HEX4_JPN PASS_COUNT " 桁ある。")}, {DUAL(PASS_HEX4_ENU "It is only " PASS_COUNT " digit(s). ")}}},
    {Severity::Error, Counted::Yes, lexmsg::kNotFiled,
     {{DUAL(MSG_HEAD MSG_QTOKEN " １６ 進数は ４ 桁で記述する。" "(仕様2･3 (4)) \n" PASS_COUNT " 桁しかない。")},
      {DUAL(MSG_HEAD MSG_QTOKEN " " "A hexadecimal number " "should be written " "in four digits. " "(Spec. 2.3 (4)) "
                     MSG_LINE "It is only " PASS_COUNT " digit(s). ")}}},
    {Severity::Error, Counted::Yes, lexmsg::kNotFiled,
     {{DUAL(MSG_HEAD "\"" PASS_TEXT "\" " "１０進数の中に数字以外の文字がある。")},
      {DUAL(MSG_HEAD "\"" PASS_TEXT "\" " PASS_DEC_ENU)}}},
    {Severity::Error, Counted::Yes, lexmsg::kNotFiled,
     {{DUAL(MSG_HEAD ": " MSG_QTOKEN ": " "１０進数の中に数字以外の文字がある。")},
      {DUAL(MSG_HEAD MSG_QTOKEN ": " PASS_DEC_ENU)}}},
    {Severity::Note, Counted::Yes, lexmsg::kNotFiled,
     {{DUAL(PASS_NHEAD PASS_RANGE1_JPN "\n" "10 進数の記述が -32768 から 32767 のとき、" PASS_RANGE2_JPN " \n"
                       "その範囲外にあるとき、その下位 16 ビットが格納される。（独自仕様）  ")},
      {DUAL(PASS_NHEAD "The decimal number is out of range. \n" "The range of a decimal number is from zerp to 65535.\n"
                       "When a decimal number exceeds the range, its lower 16-bits is\n"
                       "saved in a memory. (Spec. of CASL2 2.3 (4)) \n" "When a decimal number is between -32768 and 32767 \n"
                       "it is saved in a memory as a binary data in 16 digits. \n"
                       "The 15th bit is a sign bit. (Spec. of velmora) ")}}},
    {Severity::Note, Counted::Yes, lexmsg::kNotFiled,
     {{DUAL(PASS_NHEAD PASS_RANGE1_JPN MSG_LINE "10 進数の記述が -32768 から 32767 のとき、\n" PASS_RANGE2_JPN "\n"
                       "その範囲外にあるとき、その下位 16 ビットが格納される。（独自仕様）")},
      {DUAL(PASS_NHEAD "The decimal number is out of range. \n" "The range of a decimal number is between zero and 65535. \n"
                       "When a decimal number exceeds the range, its lower 16-bits is \n"
                       "saved in a memory. (Spec. of 1.2, note 2) \n" "A decimal number between -32768 and 32767 \n"
                       "is saved in a memory as a binary data in 16 digits. \n"
                       "The 15th bit is a sign bit. (Spec. of velmora) ")}}},
    {Severity::Error, Counted::Yes, lexmsg::kNotFiled,
     {{DUAL(MSG_HEAD "= と その直後の文字 の組み合わせ " MSG_QTOKEN " は、リテラルにもラベルにも読み取れない。")},
      {DUAL(MSG_HEAD "The = and the following letters " "cannot be read as a literal. ")}}},
};

}  // namespace second_pass
