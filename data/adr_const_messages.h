// The reports of the address-operand resolvers: one table per member, a row per report, each in
// both languages. AP, NA and NW print the constant reports alike and differ in a few words of the
// name reports; WP splits its reports into the lines that it also collects.
#pragma once
#include "data/dc_slots.h"

namespace adr_const {

enum AdrMsg {
  kM1,      // a character after '#' other than 0-9, A-F
  kM2,      // nothing after '#'
  kM3One,   // one character after '#'
  kM3Many,  // two or three
  kM4,      // five or more
  kM5,      // a decimal with a non-digit
  kM6,      // a signed decimal with a non-digit
  kM7,      // a decimal out of range (a note)
  kM8,      // a signed decimal out of range (a note)
  kM9,      // an operand of no known kind holding a small letter
  kN1,      // a name with a character outside A-Z, 0-9
  kN2,      // a name with a small letter
  kN3,      // a name of more than 8 characters
  kN4,      // another program's name, not by CALL or LAD (a warning)
  kN5,      // a name that is neither another program nor a label of the program
  kReg,     // a general register where an address must stand
  kAdrMsgCount
};

using lexmsg::Counted;
using lexmsg::Filing;
using lexmsg::Message;

// WP files every report with the operand quoted, as the kind of its severity; the others file none.
inline const Filing kWPError{kKindError, DUAL(MSG_QOPRND)};
inline const Filing kWPWarning{kKindWarning, DUAL(MSG_QOPRND)};
inline const Filing kWPNote{kKindNote, DUAL(MSG_QOPRND)};
inline const Filing kOffError = lexmsg::kNotFiled;
inline const Filing kOffWarning = lexmsg::kNotFiled;
inline const Filing kOffNote = lexmsg::kNotFiled;

// A row of table f (Off or WP); the text is a TextRow in braces.
#define ADR_ROW(f, sev, counted, ...) {Severity::sev, counted, k##f##sev, __VA_ARGS__}
#define ADR_ERROR(f, ...) ADR_ROW(f, Error, Counted::Yes, __VA_ARGS__)
#define ADR_NOTE(f, ...) ADR_ROW(f, Note, Counted::Yes, __VA_ARGS__)
#define ADR_WARNING(f, ...) ADR_ROW(f, Warning, Counted::Yes, __VA_ARGS__)
// A small letter in an operand of no known kind: the resolver counts the error whether it is
// reported or not.
#define ADR_SMALL(f, ...) ADR_ROW(f, Error, Counted::No, __VA_ARGS__)

// "line part": the line number with the line words, without the severity word.
#define ADR_LINE_JPN MSG_LINENR MSG_LINEW
#define ADR_LINE_ENU MSG_LINEW MSG_LINENR ": "
#define ADR_SMALL_JPN MSG_ERRORW MSG_QOPRND ADR_LINE_JPN "アドレス定数の中に小文字がある。 " "\n" "CASL2 では小文字は使えない。"
#define ADR_SMALL_ENU MSG_ERRORW MSG_QOPRND ADR_LINE_ENU "There is a small letter " "in the address constant. " "\n"
#define ADR_M2 {{DUAL("# の右に記述がない。")}, {DUAL("There is no description " "at the right side of #. ")}}
#define ADR_HEX4_JPN " １６ 進数は ４ 桁で記述する。(仕様2･3 (4)) "
#define ADR_M3_JPN MSG_HEAD ": " MSG_QOPRND ": " " １６ 進数は ４ 桁で記述する。" "(仕様2･3 (4)) " "\n" DC_COUNT " 桁しかない。"
#define ADR_M3_ENU MSG_HEAD MSG_QOPRND " " "A hexadecimal number " "should be written " "in four digits. " "(Spec. 2.3 (4)) " "\n"
#define ADR_DEC_JPN MSG_HEAD ": " MSG_QOPRND ": " "１０進数の中に数字以外の文字がある。"
#define ADR_DEC_ENU MSG_HEAD MSG_QOPRND ": " "There is a non-numerical character " "in the decimal number. "
#define ADR_RANGE1_JPN "10 進数の記述が 0 から 65535 までの範囲外にある。"
#define ADR_RANGE2_JPN "その下位 16 ビットが格納される。(仕様 １・２、 注の２)  "
#define ADR_RANGE3_JPN "10 進数の記述が -32768 から 32767 のとき、"
#define ADR_RANGE5_JPN "その範囲外にあるとき、その下位 16 ビットが格納される。（独自仕様）"
#define ADR_RANGE_ENU1 "The decimal number is out of range. " "\n" "The range of a decimal number is from zerp to 65535." "\n" \
                       "When a decimal number exceeds the range, its lower 16-bits is" "\n"
#define ADR_RANGE_ENU2 "When a decimal number is between -32768 and 32767 " "\n" \
                       "it is saved in a memory as a binary data in 16 digits. " "\n" \
                       "The 15th bit is a sign bit. (Spec. of velmora) "
#define ADR_N3_JPN "アドレス定数は８文字以内の制限がある。 " DC_COUNT " 文字ある。 "
#define ADR_N4_JPN MSG_WHEAD ": " "アドレス定数として外部のプログラム名を" "用いている。　暴走の可能性がある。 " "これはあなたの意図ですか？"
#define ADR_N5_JPN "アドレス定数 " MSG_QOPRND " と一致する" "ラベル又はプログラム名" "（START アセンブラ命令の" "左にあるラベル）が存在しない。"
#define ADR_N5_ENU MSG_HEAD MSG_QOPRND " " "Undefined address constant.  " "Neither label nor program name it is"
#define ADR_N1_ENU MSG_ERRORW MSG_QOPRND ADR_LINE_ENU "An address constant should be written " "in capital alphanumeric letters. "
#define ADR_REG                                                                                                 \
  {{DUAL(MSG_HEAD MSG_QOPRND ": " "汎用レジスタ名はアドレスとして使えない。" "ここにはラベル、定数又はリテラルを記述する。")}, \
   {DUAL(MSG_HEAD MSG_QOPRND ": " "A general register cannot stand for an address. "                           \
                                  "A label, a constant or a literal is expected here. ")}}

// The constant reports of AP, NA and NW (kM1 to kM9), in table order.
#define ADR_CONST_ROWS(f)                                                                                          \
  ADR_ERROR(f, {{DUAL(MSG_HEAD MSG_QOPRND ": " " 16進数字に0-9又はA-F以外の文字がある。 ")},                       \
               {DUAL(MSG_HEAD MSG_QOPRND " " "A hexadecimal number is written " "in 0-9 and A-F. ")}}),               \
      ADR_ERROR(f, ADR_M2), ADR_ERROR(f, {{DUAL(ADR_M3_JPN)}, {DUAL(ADR_M3_ENU "It is only " DC_COUNT " digit. ")}}), \
      ADR_ERROR(f, {{DUAL(ADR_M3_JPN)}, {DUAL(ADR_M3_ENU "It is only " DC_COUNT " digits. ")}}),                     \
      ADR_ERROR(f, {{DUAL(MSG_HEAD ": " MSG_QOPRND ": " ADR_HEX4_JPN "\n" DC_COUNT " 桁ある。")},                   \
                   {DUAL(MSG_HEAD MSG_QOPRND " " "A hexadecimal nmuber should be written " "in four digits. "        \
                         "(Spec. 2.3 (4)) " "\n" "It is " DC_COUNT " digits. ")}}),                                  \
      ADR_ERROR(f, {{DUAL(ADR_DEC_JPN)}, {DUAL(ADR_DEC_ENU)}}), ADR_ERROR(f, {{DUAL(ADR_DEC_JPN)}, {DUAL(ADR_DEC_ENU)}}), \
      ADR_NOTE(f, {{DUAL(MSG_NHEAD ADR_RANGE1_JPN "\n" ADR_RANGE2_JPN "\n" ADR_RANGE3_JPN                          \
                         "16ビットの2進数データ（最上位ビットを符号ビットとする ）として格納される。 " "\n" ADR_RANGE5_JPN "  ")}, \
                   {DUAL(MSG_NHEAD ADR_RANGE_ENU1 "saved in a memory. (Spec. of CASL2 2.3 (4)) " "\n" ADR_RANGE_ENU2)}}), \
      ADR_NOTE(f, {{DUAL(MSG_NHEAD ": " ADR_RANGE1_JPN "\n" ADR_RANGE2_JPN "\n" ADR_RANGE3_JPN "\n"                \
                         "16ビットの2進数データ（最上位ビットを符号ビットとする ）として格納される。" "\n" ADR_RANGE5_JPN)}, \
                   {DUAL(MSG_NHEAD "The decimal number is out of range. " "\n"                                     \
                         "The range of a decimal number is between zero and 65535. " "\n"                            \
                         "When a decimal number exceeds the range, its lower 16-bits is " "\n"                       \
                         "saved in a memory. (Spec. of 1.2, note 2) " "\n" "A decimal number between -32768 and 32767 " "\n" \
                         "is saved in a memory as a binary data in 16 digits. " "\n"                                 \
                         "The 15th bit is a sign bit. (Spec. of velmora) ")}}),                                       \
      ADR_SMALL(f, {{DUAL(ADR_SMALL_JPN)}, {DUAL(ADR_SMALL_ENU "A small letter is not allowed " "to be used in CASL2. ")}})

// The name reports that AP, NA and NW share.
#define ADR_N3                                                                                            \
  {{DUAL(MSG_HEAD ": " MSG_QOPRND ": " ADR_N3_JPN)},                                                      \
   {DUAL(MSG_HEAD MSG_QOPRND ": " "An address constant must be " "1 to 8 characters in length. " "There are " \
                  DC_COUNT " characters " "in it. ")}}
#define ADR_N4                                                                                              \
  {{DUAL(ADR_N4_JPN)},                                                                                      \
   {DUAL(MSG_WHEAD "The address constant is a name " "of the outside program. " "The comet2 might be out of control. " \
                   "Is this your intention? ")}}

#define ADR_N1_NARROW                                                                               \
  {{DUAL(MSG_ERRORW MSG_QOPRND ADR_LINE_JPN "アドレス定数に英大文字と" "数字以外の文字がある。")}, \
   {DUAL(ADR_N1_ENU "There is a non alphanumeric character " "in the constant. ")}}

// AP.
inline const Message kMsgAP[kAdrMsgCount] = {
    ADR_CONST_ROWS(Off),
    ADR_ERROR(Off, ADR_N1_NARROW),
    ADR_ERROR(Off, {{DUAL(ADR_SMALL_JPN)}, {DUAL(ADR_SMALL_ENU "A small letter is not allowed " "to be used in CASL2. ")}}),
    ADR_ERROR(Off, ADR_N3),
    ADR_WARNING(Off, ADR_N4),
    ADR_ERROR(Off, {{DUAL(MSG_HEAD ADR_N5_JPN)},
                    {DUAL(ADR_N5_ENU ". " "There is not any identical label with " MSG_QOPRND ". ")}}),
    ADR_ERROR(Off, ADR_REG),
};

// NA.
inline const Message kMsgNA[kAdrMsgCount] = {
    ADR_CONST_ROWS(Off),
    ADR_ERROR(Off, ADR_N1_NARROW),
    ADR_ERROR(Off, {{DUAL(ADR_SMALL_JPN)}, {DUAL(ADR_SMALL_ENU "A small letter is not allowed " "to use in CASL2. ")}}),
    ADR_ERROR(Off, ADR_N3),
    ADR_WARNING(Off, ADR_N4),
    ADR_ERROR(Off, {{DUAL(MSG_HEAD ADR_N5_JPN)}, {DUAL(ADR_N5_ENU "." "None of them is identical with " MSG_QOPRND ". ")}}),
    ADR_ERROR(Off, ADR_REG),
};

// NW (the NaW and NWW pipelines).
inline const Message kMsgNW[kAdrMsgCount] = {
    ADR_CONST_ROWS(Off),
    ADR_ERROR(Off, {{DUAL(MSG_ERRORW MSG_QOPRND ADR_LINE_JPN "アドレス定数の中に英大文字と" "数字以外の文字がある。")},
                    {DUAL(ADR_N1_ENU "There is a non-alphanumeric character " "in the constant. ")}}),
    ADR_ERROR(Off, {{DUAL(ADR_SMALL_JPN)}, {DUAL(ADR_SMALL_ENU "A small letter is not allowed " "in casl2. ")}}),
    ADR_ERROR(Off, ADR_N3),
    ADR_WARNING(Off, ADR_N4),
    ADR_ERROR(Off, {{DUAL(MSG_HEAD ADR_N5_JPN)}, {DUAL(ADR_N5_ENU ". " "None of them is identical with " MSG_QOPRND ". ")}}),
    ADR_ERROR(Off, ADR_REG),
};

// WP: the same reports in the lines that it collects. A signed decimal out of range draws kM7.
#define ADR_WP_M3_JPN MSG_HEAD ": " "\n" MSG_QOPRND ": " ADR_HEX4_JPN "\n" DC_COUNT " 桁しかない。"
#define ADR_WP_M3_ENU MSG_HEAD "\n" MSG_QOPRND ": A hexadecimal number should be written in four digits. (Spec. 2.3 (4)) " "\n"
#define ADR_WP_M7                                                                                                \
  {{DUAL(MSG_NHEAD "\n" ADR_RANGE1_JPN "\n" ADR_RANGE2_JPN "\n" ADR_RANGE3_JPN "\n"                            \
         "16ビットの2進数データ（最上位ビットを符号ビットとする ）として格納する。 " "\n" ADR_RANGE5_JPN "  ")},      \
   {DUAL(MSG_NHEAD "\n" ADR_RANGE_ENU1 " saved in a memory. (Spec.of CASL2 2.3 (4)) " "\n" ADR_RANGE_ENU2)}}
inline const Message kMsgWP[kAdrMsgCount] = {
    ADR_ERROR(WP, {{DUAL(MSG_HEAD "\n" MSG_QOPRND ":  16進数字に0-9又はA-F以外の文字がある。 ")},
                   {DUAL(MSG_HEAD MSG_QOPRND "\n" "A hexadecimal number is written in 0-9 and A-F. " "\n"
                         "Hexadecimal notation uses 0 through 9 and A through F.")}}),
    ADR_ERROR(WP, ADR_M2),
    ADR_ERROR(WP, {{DUAL(ADR_WP_M3_JPN)}, {DUAL(ADR_WP_M3_ENU "It is only " DC_COUNT " digit. ")}}),
    ADR_ERROR(WP, {{DUAL(ADR_WP_M3_JPN)}, {DUAL(ADR_WP_M3_ENU "It is only " DC_COUNT " digits. ")}}),
    ADR_ERROR(WP, {{DUAL(MSG_HEAD ": " MSG_QOPRND ": " "\n" ADR_HEX4_JPN "\n" DC_COUNT " 桁ある。")},
                   {DUAL(MSG_HEAD MSG_QOPRND " " "\n" "A hexadecimal nmuber should be written in four digits. (Spec. 2.3 (4)) "
                         "\n" "It is " DC_COUNT " digits. ")}}),
    ADR_ERROR(WP, {{DUAL(MSG_HEAD ": " MSG_QOPRND ": " "\n" "１０進数の中に数字以外の文字がある。")},
                   {DUAL(MSG_HEAD MSG_QOPRND ": " "\n" "There is a nono-numerical character in the decimal number. ")}}),
    ADR_ERROR(WP, {{DUAL(MSG_HEAD ": " "\n" MSG_QOPRND ": " "\n" "１０進数の中に数字以外の文字がある。")},
                   {DUAL(MSG_HEAD "\n" MSG_QOPRND ": " "\n" "There is a non-numerical character in the decimal number. ")}}),
    ADR_NOTE(WP, ADR_WP_M7),
    ADR_NOTE(WP, ADR_WP_M7),
    ADR_SMALL(WP, {{DUAL(MSG_ERRORW MSG_QOPRND ADR_LINE_JPN "\n" "アドレス定数の中に小文字がある。 " "\n" "CASL2 では小文字は使えない。")},
                   {DUAL(MSG_ERRORW MSG_QOPRND ADR_LINE_ENU "\n" "There is a small letter in the address constant. " "\n"
                         "A small letter is not allowed to be used in CASL2. ")}}),
    ADR_ERROR(WP, {{DUAL(MSG_ERRORW MSG_QOPRND ADR_LINE_JPN "アドレス定数の中に英大文字と" "数字以外の文字がある。")},
                   {DUAL(MSG_ERRORW MSG_QOPRND ADR_LINE_ENU "\n" "An address constant should be written in capital "
                         "alphanumeric letters. " "\n" "There is a non-alphanumeric character in the constant. ")}}),
    ADR_ERROR(WP, {{DUAL(MSG_ERRORW MSG_QOPRND ADR_LINE_JPN "アドレス定数の中に小文字がある。" "\n" "CASL2 では小文字は使えない。")},
                   {DUAL(MSG_ERRORW MSG_QOPRND ADR_LINE_ENU "\n" "There is a small letter in the address constant. " "\n"
                         "A small letter is not allowed in casl2. ")}}),
    ADR_ERROR(WP, {{DUAL(MSG_HEAD ": " "\n" MSG_QOPRND ": " "\n" ADR_N3_JPN)},
                   {DUAL(MSG_HEAD "\n" MSG_QOPRND ": " "\n" "An address constant must be 1 to 8 characters in length. " "\n"
                         "There are " DC_COUNT " characters in it. ")}}),
    ADR_WARNING(WP, {{DUAL(ADR_N4_JPN)},
                     {DUAL(MSG_WHEAD "The address constant is a name of the outside program. " "\n"
                           "The comet2 might be out of control. Is this your intention? ")}}),
    ADR_ERROR(WP, {{DUAL(MSG_HEAD "\n" ADR_N5_JPN)},
                   {DUAL(MSG_HEAD MSG_QOPRND " " "\n" "Undefined address constant.  " "\n"
                         "Neither label nor program name it is. ")}}),
    ADR_ERROR(WP, ADR_REG),
};

}  // namespace adr_const
