// The messages of the per-program START/END layout check and of the check of the text between
// programs.
#pragma once
#include "common/messages.h"

#define LAYOUT_FIRST MSG_NR      // 0-based position of the stray text in its line
#define LAYOUT_LAST MSG_NR_NEXT  // position of its last byte or unit
#define LAYOUT_SIZE MSG_POS      // its length
#define LAYOUT_LINE MSG_OPRND    // the whole working text of the line

namespace layout {

using lexmsg::Counted;
using lexmsg::Message;

#define LAYOUT_ROW(filing, jpn, enu) {Severity::Error, Counted::Yes, filing, {{DUAL(jpn)}, {DUAL(enu)}}}
#define LAYOUT_NO_LABEL_JPN MSG_HEAD MSG_BODY "START アセンブラ命令の左にラベルが必要"
#define LAYOUT_NO_LABEL_ENU MSG_HEAD MSG_BODY "A label is expected at the left side " "of the START assembler instruction. "
#define LAYOUT_END_LABEL_JPN MSG_HEAD MSG_BODY "END アセンブラ命令の左にラベルがある。 " MSG_LINE
#define LAYOUT_END_LABEL_ENU MSG_HEAD MSG_BODY "There is a label at the left side " "of the END assembler instruction. "

// The START line has no label: wide and narrow records / char array.
inline const Message kNoLabel = LAYOUT_ROW(lexmsg::kFiled, LAYOUT_NO_LABEL_JPN, LAYOUT_NO_LABEL_ENU);
inline const Message kNoLabelN = LAYOUT_ROW(lexmsg::kNotFiled, LAYOUT_NO_LABEL_JPN "。", LAYOUT_NO_LABEL_ENU);
// The END line has a label: wide records / narrow records and char array.
inline const Message kEndLabel = LAYOUT_ROW(lexmsg::kFiled,
                                            LAYOUT_END_LABEL_JPN "END アセンブラ命令の左のラベルは" "不要です。（CASL2 の仕様） ",
                                            LAYOUT_END_LABEL_ENU MSG_LINE "It is of no use. ");
inline const Message kEndLabelA = LAYOUT_ROW(
    lexmsg::kNotFiled, LAYOUT_END_LABEL_JPN "END アセンブラ命令の左のラベルには、" "CASL2 仕様上の役目はないので不要である。",
    LAYOUT_END_LABEL_ENU "It is of no use. ");

// Text between two programs (MSG_QTOKEN: the text, quoted), and when that text is one full-width
// blank, the same followed by what that is. The wide rows are filed as one record whose token is
// the quoted text.
#define LAYOUT_STRAY_JPN(sep)                                                                             \
  "プログラムとプログラムの間にソースコードがある。" sep "END 命令と次のプログラムの STRAT 命令の間に不明の文字がある。" \
  sep "コメント記号(;)を前置する、あるいは、削除する。"
#define LAYOUT_STRAY_ENU(sep)                                                                                   \
  ": There are some unknown string between two programs. " sep "There are some unknown string between END and " \
  "START. " sep "It should be deleted. Or a comment mark(;) " sep "is expected at the left side of the description."
#define LAYOUT_ZEN1_JPN "それは「全角の空白」文字である。"
#define LAYOUT_ZEN2_JPN "「全角の空白」文字は、コメントの中を除き、"
#define LAYOUT_ZEN3_JPN "CASL2では使うことができない。 "
#define LAYOUT_ZEN1_ENU "It is not a 1-byte space, but a 2-byte one.  "
#define LAYOUT_ZEN2_ENU "A 2-byte space is not allowed for use in CASL2. "

#define LAYOUT_STRAY_W_JPN MSG_HEAD MSG_QTOKEN MSG_BODY LAYOUT_STRAY_JPN(MSG_PART)
#define LAYOUT_STRAY_W_ENU MSG_HEAD MSG_QTOKEN " " MSG_LINE MSG_BODY LAYOUT_STRAY_ENU(MSG_PART)
#define LAYOUT_STRAY_A_JPN MSG_HEAD MSG_QTOKEN LAYOUT_STRAY_JPN("")
#define LAYOUT_STRAY_A_ENU MSG_HEAD MSG_QTOKEN " " LAYOUT_STRAY_ENU("")
#define LAYOUT_STRAY_N_JPN MSG_HEAD MSG_QTOKEN MSG_LINE LAYOUT_STRAY_JPN(MSG_LINE)
#define LAYOUT_STRAY_N_ENU                                                                                        \
  MSG_ERRORW MSG_LINEW MSG_LINENR "; " MSG_QTOKEN " " ": There are some unknown string between programs.\n"        \
  "There are some unknown string between END and START.\n" "It should be deleted. Or a comment mark(;) is expected " \
  "at the left side."
#define LAYOUT_ZEN_A_JPN(sep) LAYOUT_ZEN1_JPN sep LAYOUT_ZEN2_JPN "CASL2では使うことができない。 "
#define LAYOUT_ZEN_A_ENU LAYOUT_ZEN1_ENU "\n" LAYOUT_ZEN2_ENU

inline const Message kStray = LAYOUT_ROW(lexmsg::kFiledQuoted, LAYOUT_STRAY_W_JPN, LAYOUT_STRAY_W_ENU);
inline const Message kStrayZen = LAYOUT_ROW(
    lexmsg::kFiledQuoted,
    LAYOUT_STRAY_W_JPN MSG_LINE LAYOUT_ZEN1_JPN MSG_PART LAYOUT_ZEN2_JPN MSG_PART LAYOUT_ZEN3_JPN,
    LAYOUT_STRAY_W_ENU MSG_LINE LAYOUT_ZEN1_ENU MSG_PART LAYOUT_ZEN2_ENU);
inline const Message kStrayA = LAYOUT_ROW(lexmsg::kNotFiled, LAYOUT_STRAY_A_JPN, LAYOUT_STRAY_A_ENU);
inline const Message kStrayZenA = LAYOUT_ROW(lexmsg::kNotFiled, LAYOUT_STRAY_A_JPN MSG_LINE LAYOUT_ZEN_A_JPN(""),
                                             LAYOUT_STRAY_A_ENU MSG_LINE LAYOUT_ZEN_A_ENU);
inline const Message kStrayN = LAYOUT_ROW(lexmsg::kNotFiled, LAYOUT_STRAY_N_JPN, LAYOUT_STRAY_N_ENU);
inline const Message kStrayZenN = LAYOUT_ROW(lexmsg::kNotFiled, LAYOUT_STRAY_N_JPN MSG_LINE LAYOUT_ZEN_A_JPN(MSG_LINE),
                                             LAYOUT_STRAY_N_ENU MSG_LINE LAYOUT_ZEN_A_ENU);

// The narrow members show where the stray text lies first (nothing counted).
#define LAYOUT_WHERE                                                                                       \
  MSG_LINE "indexFirst=" LAYOUT_FIRST MSG_LINE "indexLast=" LAYOUT_LAST MSG_LINE "1. [" LAYOUT_LINE "]" MSG_LINE \
  "2. [" MSG_TOKEN "]" MSG_LINE "3. size=" LAYOUT_SIZE
inline const Message kStrayWhere = {Severity::Error, Counted::No, lexmsg::kNotFiled, {{DUAL(LAYOUT_WHERE)}, {DUAL(LAYOUT_WHERE)}}};

}  // namespace layout
