// The reports of the DC constant-kind checks and the address-constant check, one table per text
// model (wide records, narrow records, char-array DC table), each row in both languages.
// MSG_QOPRND is the operand quoted, MSG_NR its number, DC_COUNT a number of characters.
// The constant head is the error head, then the number and " 番目の定数： " (Japanese) or
// " Constant Nr=", the number and ": " (English).
#pragma once
#include "data/dc_slots.h"

#define DC_JHEAD MSG_HEAD MSG_NR " 番目の定数： "
#define DC_EHEAD MSG_HEAD " Constant Nr=" MSG_NR ": "

namespace dc_kinds {

using lexmsg::Counted;
using lexmsg::Message;

struct KindsMsgs {
  Message invalidFirst;    // an operand that begins with no usable character
  Message doubleQuote;     // the explanation when it begins with a double quote (not counted)
  Message hexDigit;        // a character outside 0-9, A-F after '#'
  Message hexTooMany;      // more than four after '#'
  Message hexTooFewOne;    // one
  Message hexTooFewMany;   // none, two or three
  Message decNonNumeral;   // fewer non-digits than digits, or a sign alone
  Message decLabelLike;    // as many non-digits as digits or more
  Message strNotClosed;    // something after the closing apostrophe, or no closing apostrophe
  Message adrChar;         // a character outside A-Z, 0-9
  Message adrLength;       // more than eight characters
  Message adrNotFound;     // no label of the program (nor another program's name)
};

#define DC_ERROR(jpn, enu) {Severity::Error, Counted::Yes, lexmsg::kNotFiled, {{DUAL(jpn)}, {DUAL(enu)}}}

#define DC_HEX_DIGIT                                                                                   \
  DC_ERROR(DC_JHEAD MSG_QOPRND " 16進数は 0-9 の数字と A-F の英大文字で記述する。",                        \
           DC_EHEAD MSG_QOPRND ": " "A hexadecimal number is written in 0-9 and A-F. "                    \
           "A hexadecimal number is written in capital letter. ")
#define DC_HEX_TOO_MANY                                                                                \
  DC_ERROR(DC_JHEAD MSG_QOPRND " 16進数は4文字で記述する。" DC_COUNT " 文字ある。",                         \
           MSG_HEAD " Constant Nr=" MSG_NR " " MSG_QOPRND " " "A hexadecimal number should be written in four letters. " \
           "There are " DC_COUNT " letters in it. ")
#define DC_HEX_FEW_JPN DC_JHEAD MSG_QOPRND " 16進数は4文字で記述する。" DC_COUNT " 文字しかない。"
#define DC_HEX_FEW_ENU DC_EHEAD MSG_QOPRND " " "A hexadecimal number is written " "in four letters. "
#define DC_HEX_TOO_FEW_ONE DC_ERROR(DC_HEX_FEW_JPN, DC_HEX_FEW_ENU "There is only one letter in it. ")
#define DC_HEX_TOO_FEW_MANY(unit) DC_ERROR(DC_HEX_FEW_JPN, DC_HEX_FEW_ENU "There are only " DC_COUNT unit " in it. ")
#define DC_DEC_LABEL_LIKE(quoted)                                                                       \
  DC_ERROR(DC_JHEAD quoted "ラベルの先頭文字に数字は使えない。" "10進定数の中に数字以外の文字がある。  ",         \
           DC_EHEAD quoted "A numeral cannot be the 1st letter of a label. "                                  \
           "There is a non-numeral character in the decimal number. ")
#define DC_STR_NOT_CLOSED_JPN                                                                           \
  DC_JHEAD "  " MSG_QOPRND "  " "文字定数が閉じた直後にさらに文字がある。 " "区切りとして空白又はコンマ又はセミコロンが必要。 " \
      "あるいは、文字定数が正しく閉じていない。" "アポストロフィに着目：文字列定数の中では、"                            \
      "アポストロフィ(')は２個続けて('')書く。" "仕様 2.3 (4) 文字定数 "
#define DC_STR_NOT_CLOSED_ENU(literal, spec)                                                            \
  DC_EHEAD "  " MSG_QOPRND "  " "A character constant is not correctly closed. " "There is another "      \
      "character at the right side " "of the constant. " "Either a semicolon or a comma or a space "          \
      "is needed at the right side " "of the character constant. " literal                                  \
      "Note! Apostrophe.  If you want an apostrophe to appear " "within a character constant, "             \
      "you must type two apostrophes " "such as ('') in a row. " spec
#define DC_ADR_CHAR                                                                                    \
  DC_ERROR(DC_JHEAD MSG_QOPRND " " "＊アドレス定数に使えるのは英大文字と数字。 ",                             \
           DC_EHEAD MSG_QOPRND " " "The address constant should be written " "in capital alphanumeric letters. ")
#define DC_ADR_LENGTH_JPN DC_JHEAD MSG_QOPRND " アドレス定数は８文字まで。 " DC_COUNT " 文字ある。 "
#define DC_ADR_LENGTH(unit)                                                                            \
  DC_ERROR(DC_ADR_LENGTH_JPN, DC_EHEAD MSG_QOPRND " " "An address constant is written " "in 1 to 8 "       \
                                  "characters. " "There are " DC_COUNT unit " in it. ")
#define DC_ADR_NOT_FOUND(jpnMore, enuMore)                                                              \
  DC_ERROR(DC_JHEAD MSG_QOPRND " " " と一致するラベル又はプログラム名が存在しない。" MSG_LINE jpnMore             \
           "スペリングは正しいですか？ ",                                                                  \
           MSG_HEAD " Constant Nr=" MSG_NR ": Undefined address constant " MSG_QOPRND " "                   \
           "It is neither label nor program name. " enuMore "Make sure of your spelling of " MSG_QOPRND ". ")
#define DC_INVALID_FIRST(jpnEnd, enuEnd)                                                                \
  DC_ERROR(MSG_LINE MSG_HEAD "CASL2 で使用できない文字が " MSG_QOPRND " の中にある。" jpnEnd,                    \
           MSG_LINE MSG_HEAD "There is a non-alphanumeric character " " in " MSG_QOPRND ". "                  \
           "It is not allowed in CASL2. " enuEnd)
#define DC_DOUBLE_QUOTE(jpn, enuBegin)                                                                  \
  {Severity::Error, Counted::No, lexmsg::kNotFiled,                                                     \
   {{DUAL(jpn)},                                                                                        \
    {DUAL(enuBegin "is a sequence of characters surrounded by " "single quotes, as in 'ABC'. "             \
          "The literal string constant is not correctly closed. ")}}}
#define DC_DQ_JPN_OWN_LINE "文字列定数（またはリテラル）は ' で始まりで ' で閉じる。" MSG_LINE

// Wide records (NaW, NWW, WP).
inline const KindsMsgs kMsgNW = {
    DC_INVALID_FIRST(" ", " "),
    DC_DOUBLE_QUOTE(DC_DQ_JPN_OWN_LINE, "A string constant, also called a literal string constant, "),
    DC_HEX_DIGIT,
    DC_HEX_TOO_MANY,
    DC_HEX_TOO_FEW_ONE,
    DC_HEX_TOO_FEW_MANY(" letters"),
    DC_ERROR(DC_JHEAD ":" MSG_QOPRND ": " "10進定数の中に数字以外の文字がある。",
             DC_EHEAD MSG_QOPRND ": " "There is non-numerical letter " "in the decimal constant. "),
    DC_DEC_LABEL_LIKE(MSG_QOPRND),
    DC_ERROR(DC_STR_NOT_CLOSED_JPN,
             DC_STR_NOT_CLOSED_ENU("Or the literal string is not correctly closed. ", "Spec. 2.3 (4) String Constant ")),
    DC_ADR_CHAR,
    DC_ADR_LENGTH(" characters"),
    DC_ADR_NOT_FOUND("", ""),
};

// Narrow records (AP, NA).
inline const KindsMsgs kMsgNA = {
    DC_INVALID_FIRST("", ""),
    DC_DOUBLE_QUOTE("文字列定数（またはリテラル）は" "' で始まりで ' で閉じる。",
                    "A string constant, also called a literal string constant, "),
    DC_HEX_DIGIT,
    DC_HEX_TOO_MANY,
    DC_HEX_TOO_FEW_ONE,
    DC_HEX_TOO_FEW_MANY(" characters"),
    DC_ERROR(DC_JHEAD ":" MSG_QOPRND ": " "10進定数の中に数字以外の文字がある。",
             DC_EHEAD MSG_QOPRND ": " "There is non-numerical letter " "in the decimal constant. "),
    DC_DEC_LABEL_LIKE(""),
    DC_ERROR(DC_STR_NOT_CLOSED_JPN, DC_STR_NOT_CLOSED_ENU("Or the literal charcter constant " "is not correctly closed. ",
                                                          "Specification 2.3 (4) String Constant ")),
    DC_ADR_CHAR,
    DC_ADR_LENGTH(" charcters"),
    DC_ADR_NOT_FOUND("", ""),
};

// The char-array DC table: operands as written, labels of the own program only.
inline const KindsMsgs kMsgN = {
    DC_INVALID_FIRST("", ""),
    DC_DOUBLE_QUOTE(DC_DQ_JPN_OWN_LINE, "A string constant, also called a string constant, "),
    DC_HEX_DIGIT,
    DC_HEX_TOO_MANY,
    DC_HEX_TOO_FEW_ONE,
    DC_HEX_TOO_FEW_MANY(" letters"),
    DC_ERROR(DC_JHEAD ":" ": " "10進定数の中に数字以外の文字がある。",
             DC_EHEAD ": " "There is non-numerical letter in the decimal constant. "),
    DC_DEC_LABEL_LIKE(""),
    DC_ERROR(DC_STR_NOT_CLOSED_JPN,
             DC_EHEAD "  " MSG_QOPRND "  " "A string constant is not correctly closed. "
                      "There is a string constant.  And there is another "
                      "string at the right side of the string constant. " "Either a semicolon or a comma or a space "
                      "is needed at the right side of the string constant. "
                      "Or the literal string is not correctly closed. "
                      "Note! Apostrophe.  If you want an apostrophe to appear "
                      "within a string constant, you must type two apostrophes " "such as ('') in a row. "
                      "Specification 2.3 (4) String Constant "),
    DC_ADR_CHAR,
    DC_ERROR(DC_ADR_LENGTH_JPN, DC_EHEAD MSG_QOPRND " " "An address constant is written in not more than "
                                         "eight letters. " "It is " DC_COUNT " letter(s). "),
    DC_ADR_NOT_FOUND("アドレス定数としては同じプログラム内のラベルのみが使える。" MSG_LINE,
                     "An address constant must be " "one of the labels in the program.  "),
};

// An empty operand of a narrow DC line, which nothing after these checks would count: the text of
// the wide value stage's report of an empty operand, English in both languages.
inline const Message kEmptyOprnd = DC_ERROR(
    "Error : " "line " MSG_LINENR ": " MSG_LINE MSG_QOPRND ": " MSG_LINE "The " DC_ORD " operand at DC is empty in description.",
    "Error : " "line " MSG_LINENR ": " MSG_LINE MSG_QOPRND ": " MSG_LINE "The " DC_ORD " operand at DC is empty in description.");

#undef DC_ERROR
#undef DC_HEX_DIGIT
#undef DC_HEX_TOO_MANY
#undef DC_HEX_FEW_JPN
#undef DC_HEX_FEW_ENU
#undef DC_HEX_TOO_FEW_ONE
#undef DC_HEX_TOO_FEW_MANY
#undef DC_DEC_LABEL_LIKE
#undef DC_STR_NOT_CLOSED_JPN
#undef DC_STR_NOT_CLOSED_ENU
#undef DC_ADR_CHAR
#undef DC_ADR_LENGTH_JPN
#undef DC_ADR_LENGTH
#undef DC_ADR_NOT_FOUND
#undef DC_INVALID_FIRST
#undef DC_DOUBLE_QUOTE
#undef DC_DQ_JPN_OWN_LINE

}  // namespace dc_kinds
