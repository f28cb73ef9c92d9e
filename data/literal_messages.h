// Reports of the literal checks. The decimal and hexadecimal reports are one text for every
// member; the other three differ per member, one row each. The closing checks' second error has a
// row per member too. MSG_QOPRND is the checked text quoted, MSG_OPRND as it stands; LIT_HEAD is
// the line's head, printed but not filed.
#pragma once
#include "data/dc_slots.h"

namespace literal_msg {

using lexmsg::Counted;
using lexmsg::Message;

#define LIT_HEAD MSG_HEAD MSG_BODY
#define LIT_ROW(counted, filing, jpn, enu) {Severity::Error, counted, filing, {{DUAL(jpn)}, {DUAL(enu)}}}
#define LIT_ERROR(jpn, enu) LIT_ROW(Counted::Yes, lexmsg::kNotFiled, jpn, enu)
// Filed with the checked text quoted as the token.
inline const lexmsg::Filing kFiledText{kKindError, DUAL(MSG_QOPRND)};

inline const Message kDecimal =
    LIT_ERROR(LIT_HEAD "リテラル10進定数に " "数字以外の文字がある。",
              LIT_HEAD "There is non-numeral letter " "in the literal decimal constant. ");
inline const Message kForeignHex =
    LIT_ERROR(LIT_HEAD "リテラル16進定数は 0 - 9 の数字 と  " "A - F の英大文字を使う。",
              LIT_HEAD "A hexadecimal number is written in 0-9 " "and A-F. ");
inline const Message kFourDigits =
    LIT_ERROR(LIT_HEAD "リテラル16進定数は 4 桁で記述。", LIT_HEAD "A hexadecimal number should be " "written in four letters. ");

// What follows '=' is no literal (MSG_QOPRND the working text), a character literal that is not
// closed, one without characters.
struct MemberMsgs {
  Message notLiteral;
  Message notClosed;
  Message empty;
};

// Pieces that several members print alike.
#define LIT_FIRST_JPN \
  LIT_HEAD "= と その直後の文字 " MSG_QOPRND " の組み合わせは、" "リテラルにもラベルにも" "読み取れない。" "\n"
#define LIT_EXPLAIN_JPN                                               \
  "リテラルは、一つの１０進定数、１６進定数　又は　" "\n"               \
  "文字定数の前に等号（＝）を付けて記述する。" "\n"                     \
  "（CASL2言語の仕様   2.5 機械語命令）" "\n"                           \
  "したがって、ラベルはリテラル定数としては使えない。"
#define LIT_FIRST_ENU                                                                    \
  LIT_HEAD MSG_QOPRND " cannot be read as a literal. " MSG_QOPRND " cannot be regaraded " \
  "as a label or an address constant. " "\n"                                              \
  "A literal can be described by attaching the equal sign (=)" "\n"
#define LIT_NOT_CLOSED_ENU                                                            \
  "  The literal string constant is not correctly closed. "                            \
  "A string constant starts with an apostrophe " "and end with another apostrophe. "   \
  "Two consecutive apostrophes('') is used " "as one apostrophe(') in a string constant."
#define LIT_EMPTY_ENU \
  "The length must be more than zero in a literal character constant. It is not allowed to be zero. "

// The default wide pipeline; its three reports are filed, one filed line per piece.
inline const MemberMsgs kMsgNWP = {
    LIT_ROW(Counted::Yes, kFiledText,
            LIT_HEAD "= と その直後の文字 " MSG_QOPRND " の組み合わせは、リテラルにもラベルにも読み取れない。" "\n"
            "リテラルは、一つの１０進定数、１６進定数　又は　文字定数の前に等号（＝）を付けて記述する。" MSG_PART
            "（CASL2言語の仕様   2.5 機械語命令）" "\n"
            "したがって、ラベルはリテラル定数としては使えない。",
            LIT_HEAD MSG_QOPRND " cannot be read as a literal. " "\n"
            MSG_QOPRND " cannot be regaraded as a label or an address constant. " MSG_PART
            "A literal can be described by attaching the equal sign (=)before a decimal　constant, a hexadecimal "
            "constant or a character constant." "\n"
            "(Spec.of CASL2 　2.5 Machine Language Instructions)" "\n"
            "So a label is excluded from a literal."),
    LIT_ROW(Counted::Yes, kFiledText,
            LIT_HEAD MSG_QOPRND "  リテラル文字定数が正しく閉じていない。" "\n"
            "文字定数の中でアポストロフィ(')は2個続けて書く。" "（仕様　２．３（４））",
            LIT_HEAD MSG_QOPRND "  The literal string constant is not correctly closed. " "\n"
            "A string constant starts with an apostrophe and end with another apostrophe. "
            "Two consecutive apostrophes('') is used as one apostrophe(') in a string constant." "\n"
            "Spec. 2.3 (4): Apostrophes(') must be written twice consecutively."),
    LIT_ROW(Counted::Yes, lexmsg::kFiled, LIT_HEAD "リテラルの文字数は１個以上必要です。０個は不可。",
            LIT_HEAD LIT_EMPTY_ENU),
};

// The wide inline pipelines (NaW, NWW).
inline const MemberMsgs kMsgNW = {
    LIT_ERROR(LIT_FIRST_JPN LIT_EXPLAIN_JPN,
              LIT_FIRST_ENU "before a decimal constant, a hexadecimal constant " "or a character constant." "\n"
              "(Spec.of CASL2 　2.5 Machine Language Instructions)" "\n"
              "So a label is excluded from a literal."),
    LIT_ERROR(LIT_HEAD MSG_QOPRND "  リテラル文字定数が正しく閉じていない。" "文字定数の中でアポストロフィは2個続けて書く。",
              LIT_HEAD MSG_QOPRND LIT_NOT_CLOSED_ENU),
    LIT_ERROR(LIT_HEAD "リテラルの文字数は１個以上必要。" "０個は不可。", LIT_HEAD LIT_EMPTY_ENU),
};

// The narrow pointer pipeline (AP).
inline const MemberMsgs kMsgAP = {
    LIT_ERROR(LIT_FIRST_JPN LIT_EXPLAIN_JPN,
              LIT_FIRST_ENU "before a decimal　constant, a hexadecimal constant " "or a character constant." "\n"
              "(Spec.of CASL2 　2.5 Machine Language Instructions)" "\n"
              "So a label is excluded from a literal."),
    LIT_ERROR(LIT_HEAD MSG_QOPRND "  リテラル文字定数が正しく閉じていない。" "文字定数の中でアポストロフィ(')は2個続けて書く。",
              LIT_HEAD MSG_QOPRND LIT_NOT_CLOSED_ENU),
    kMsgNW.empty,
};

// The narrow inline pipeline (NA).
inline const MemberMsgs kMsgNA = {
    LIT_ERROR(LIT_FIRST_JPN LIT_EXPLAIN_JPN,
              LIT_FIRST_ENU "before a decimal　constant, a hexadecimal constant " "or a character constant." "\n"
              "(Spec.of CASL2  2.5 Machine Language Instructions)" "\n"
              "So a label is excluded from a literal."),
    LIT_ERROR(LIT_HEAD MSG_QOPRND ": リテラル文字定数が正しく閉じていない。" "文字定数の中でアポストロフィは二個続けて書く。",
              LIT_HEAD MSG_QOPRND ":" LIT_NOT_CLOSED_ENU),
    LIT_ERROR(LIT_HEAD ": " "リテラルの文字数は１個以上必要。" "０個は不可。",
              LIT_HEAD "The length must be more than zero " "in a literal character constant. "
              "It is not allowed to be zero. "),
};

// The char-array pipeline: MSG_QOPRND and MSG_OPRND are the whole line text.
inline const MemberMsgs kMsgN = {
    LIT_ERROR(LIT_HEAD "= と その直後の文字 " MSG_QOPRND " の組み合わせは、リテラルにも" "アドレス定数（ラベル）にも"
              "読み取れない。" "\n" LIT_EXPLAIN_JPN,
              LIT_HEAD "=" MSG_QOPRND " cannot be read as a literal. " MSG_OPRND " cannot be regaraded "
              "as an address constant " "or a label. " "\n"
              "A literal can be described by attaching the equal sign (=)" "\n"
              "before a decimal　constant, a hexadecimal constant " "or a character constant." "\n"
              "(Spec.of CASL2 　2.5 Machine Language Instructions)" "\n"
              "So a label with an equal sigh is excluded from a literal."),
    LIT_ERROR(LIT_HEAD MSG_QOPRND "  リテラル文字定数が正しく閉じていない。" "文字定数の中でアポストロフィは二個続けて書く。",
              LIT_HEAD MSG_QOPRND LIT_NOT_CLOSED_ENU),
    kMsgNW.empty,
};

#undef LIT_FIRST_JPN
#undef LIT_EXPLAIN_JPN
#undef LIT_FIRST_ENU
#undef LIT_NOT_CLOSED_ENU
#undef LIT_EMPTY_ENU

// The closing checks' second error about an unclosed character literal (MSG_QOPRND the working
// buffer), in TBasicData's language. Narrow: its own head.
inline const Message kNotClosedSecondNA =
    LIT_ERROR("エラー：　" "line=" MSG_LINENR ": " MSG_QOPRND ": " "リテラル文字定数が正しく閉じていない。" "\n"
              "例１．：　='Ruby' " "\n"
              "例２．：  ='Ruby '' 123'",
              "Error: " "line=" MSG_LINENR ": " MSG_QOPRND ": " "A literal charcter constant "
              "is not correctly closed." "\n"
              "Example 1.:  ='Ruby' " "\n"
              "Example 2.:  ='Ruby '' 123'");
// Wide: filed, its three lines without the head.
inline const Message kNotClosedSecondNW =
    LIT_ROW(Counted::Yes, kFiledText,
            LIT_HEAD MSG_QOPRND ": " "リテラル文字定数が正しく閉じていない。" "\n"
            "正例１．：　='Ruby' " "\n"
            "正例２．：  ='Ruby '' 123'",
            LIT_HEAD MSG_QOPRND ": " "A literal charcter constant is not correctly closed." "\n"
            "Good Example 1.:  ='Ruby' " "\n"
            "Good Example 2.:  ='Ruby '' 123'");

// Internal; not counted.
#define LIT_WORK_LEFT "Prg Error: chMoziH should have been NULL."
inline const Message kWorkBufferLeft = LIT_ROW(Counted::No, lexmsg::kNotFiled, LIT_WORK_LEFT, LIT_WORK_LEFT);
#undef LIT_WORK_LEFT

#undef LIT_HEAD
#undef LIT_ROW
#undef LIT_ERROR

}  // namespace literal_msg
