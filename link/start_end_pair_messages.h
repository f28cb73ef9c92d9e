// The messages of the START/END pairing: the record pipelines' wide and narrow members, and the
// char-array member. What fills the slots of a report:
#pragma once
#include "common/messages.h"

#define SE_FILE MSG_OPRND  // the source file's path
#define SE_S MSG_NR        // the number of START lines
#define SE_E MSG_NR_NEXT   // the number of END lines
// ReportNoRet fills SE_NR and SE_ORD from the same 0-based index plus one: index 2 gives 3 and its
// ordinal.
#define SE_NR MSG_POS      // a program's number (1-based), the program count or the program limit
#define SE_ORD MSG_NAME    // the program's ordinal ("1st", "2nd", "3rd", "4th", ...)

namespace startend {

using lexmsg::Counted;
using lexmsg::Message;

// SE_ROW and SE_WARNING_ROW differ only in severity; both are Counted::Yes.
#define SE_ROW(filing, jpn, enu) {Severity::Error, Counted::Yes, filing, {{DUAL(jpn)}, {DUAL(enu)}}}
#define SE_WARNING_ROW(filing, jpn, enu) {Severity::Warning, Counted::Yes, filing, {{DUAL(jpn)}, {DUAL(enu)}}}
#define SE_FILED lexmsg::kFiled
#define SE_NOT_FILED lexmsg::kNotFiled
// A filing of kind kKindWarning, used only by kS10NoRet.
#define SE_FILED_WARNING lexmsg::Filing{kKindWarning, DUAL("")}

// The two lines that count START and END lines in the file.
#define SE_COUNTS_JPN(open)                                                                                  \
  "START アセンブラ命令 が ファイル(" open SE_FILE " ) の中に" "全部で " SE_S " 個ある。 " MSG_LINE \
  "END アセンブラ命令 が ファイル(" open SE_FILE " ) の中に全部で " SE_E " 個ある。 "
// The English text names the path in both sentences: first the START count, then, after MSG_LINE,
// the END count.
#define SE_COUNTS_ENU                                                                          \
  "There are " SE_S " START assembler instructions " "in " SE_FILE ". " MSG_LINE "There are " SE_E \
  " END assembler instructions " "in " SE_FILE ". "
#define SE_OUT_OF_ORDER_JPN "START と END アセンブラ命令 が逆順"
// The Japanese text numbers the program with SE_NR; the English one uses the ordinal SE_ORD.
#define SE_NO_RET_JPN \
  SE_NR " 番目のプログラム： " "RET 命令が一つもない。 暴走の可能性が大きい。 " "あるいは、無限ループに入り、実行が終了しない。"
#define SE_NO_RET_ENU \
  "The " SE_ORD " " "program: " "There is not any RET opcode at all there. " "It may run out of control. " \
  "It may go into an infinite loop. "
// These phrase pieces are shared by the wide, narrow and char-array rows.
#define SE_NO_LABEL_JPN "START アセンブラ命令の左にラベルが必要"
#define SE_END_LABEL_JPN "END アセンブラ命令の左にラベルがある。 "
#define SE_END_LABEL_USE_JPN "END アセンブラ命令の左のラベルには、" "CASL2 仕様上の役目はないので不要である。"
#define SE_END_LABEL_ENU "There is a label at the left side of the END " "assembler instruction. "

// Wide records (NaW, NWW, WP).
inline const Message kS1NoStart = SE_ROW(SE_FILED, MSG_ERRORW MSG_BODY "START アセンブラ命令 が どこにもない。 " MSG_LINE "START の左に空白が必要です",
                                         MSG_ERRORW MSG_BODY "START is not found anywhere." MSG_LINE
                                                             "A space is expected at the left side of the START. ");
// PairRecords emits this at the last START line when that line begins with a blank or tab.
inline const Message kS2NoLabel = SE_ROW(SE_FILED, MSG_HEAD MSG_BODY SE_NO_LABEL_JPN "です。 ",
                                         MSG_HEAD MSG_BODY "A label name is expected at the left side " "of START assembler instruction. ");
// kS3NoEnd has no narrow variant; PairRecords emits it for both record members and then runs the
// member's glued-END check.
inline const Message kS3NoEnd = SE_ROW(SE_FILED,
                                       MSG_ERRORW MSG_BODY "END アセンブラ命令 が どこにもない。" MSG_LINE
                                                           "END 命令は、プログラムの終わりを定義する。" MSG_LINE "END の左には、空白が必要です。",
                                       MSG_ERRORW MSG_BODY "END is not found anywhere. " MSG_LINE
                                                           "The END instruction defines the end of a program." MSG_LINE
                                                           "A space is expected at the left side of the END. ");
// Emitted at the last END line when that line begins with something other than a blank or tab.
inline const Message kS4EndLabel = SE_ROW(SE_FILED, MSG_HEAD MSG_BODY SE_END_LABEL_JPN MSG_LINE SE_END_LABEL_USE_JPN,
                                          MSG_HEAD MSG_BODY SE_END_LABEL_ENU MSG_LINE "It is of no use. ");
// CountSlots fills the path and both counts. For example, 3 START and 2 END lines select this row,
// and PairRecords returns -4.
inline const Message kS5MoreStarts = SE_ROW(
    SE_FILED,
    MSG_ERRORW MSG_BODY "(START > END): プログラムが正しく閉じていない。" MSG_LINE "START アセンブラ命令の個数と END アセンブラ命令の"
                        "個数が異なる。 同数のはずです。 " MSG_LINE SE_COUNTS_JPN(""),
    MSG_ERRORW MSG_BODY "(START > END): The program is not correctly closed. " MSG_LINE "The number of START assembler instructions is "
                        "different from that of END's. " MSG_LINE "They should be the same. " MSG_LINE SE_COUNTS_ENU);
// This row is selected when END lines outnumber START lines, and PairRecords returns -5 without a
// glued-END check.
inline const Message kS6MoreEnds = SE_ROW(
    SE_FILED,
    MSG_ERRORW MSG_BODY "(START < END): プログラムが正しく閉じていない。 " MSG_LINE
                        "START アセンブラ命令の個数と END アセンブラ命令の個数が異なる。 " MSG_LINE "同数のはずです。" MSG_LINE SE_COUNTS_JPN(" "),
    MSG_ERRORW MSG_BODY "(START < END): The program is not correctly closed." MSG_LINE "There is a differece "
                        "between START and END in number." MSG_LINE "They should be the same in a program. " MSG_LINE SE_COUNTS_ENU);
// Emitted at END(k) of the first pair whose END is not after its START.
inline const Message kS7EndFirst = SE_ROW(SE_FILED, MSG_HEAD MSG_BODY SE_OUT_OF_ORDER_JPN "です。 ",
                                          MSG_HEAD MSG_BODY "START and END are out of order. " MSG_LINE "START should be followed by END. ");
// Emitted at END(k) when START(k+1) lies before it.
inline const Message kS8StartEarly = SE_ROW(SE_FILED, MSG_HEAD MSG_BODY " " SE_OUT_OF_ORDER_JPN "です。 ",
                                            MSG_HEAD MSG_BODY "START and END are out of order. " MSG_LINE "START should be followed by END.");
// A warning filed under kKindWarning, emitted at the END line of the first program that has no RET
// line.
inline const Message kS10NoRet = SE_WARNING_ROW(
    SE_FILED_WARNING,
    MSG_WHEAD MSG_BODY SE_NO_RET_JPN MSG_LINE "意図的でなければ修正が必要です。 " "NOTE: RET の 右 又は 左 に空白が必要です。 ",
    MSG_WHEAD MSG_BODY SE_NO_RET_ENU MSG_LINE "Is this your intention? " "If not, you should add the code. " MSG_LINE
                       "Note: A space is expected at the both sides of RET. ");

// Narrow records (AP, NA); S3 and S9 read as in the wide member.
inline const Message kS1NoStartA = SE_ROW(SE_NOT_FILED, MSG_ERRORW "START アセンブラ命令 が どこにもない。 " MSG_LINE "START の左に空白が必要。",
                                          MSG_ERRORW "START is not found anywhere. " MSG_LINE "A space is expected at the left side of the START. ");
// The narrow rows have no MSG_BODY after the head and are not filed.
inline const Message kS2NoLabelA = SE_ROW(SE_NOT_FILED, MSG_HEAD SE_NO_LABEL_JPN "です。 ",
                                          MSG_HEAD "A label is expected at the left side " "of the START assembler instruction. ");
// The English text keeps both sentences on one line, unlike kS4EndLabel.
inline const Message kS4EndLabelA = SE_ROW(SE_NOT_FILED, MSG_HEAD SE_END_LABEL_JPN MSG_LINE SE_END_LABEL_USE_JPN,
                                           MSG_HEAD SE_END_LABEL_ENU "It is of no use. ");
// Filled by CountSlots exactly as kS5MoreStarts is.
inline const Message kS5MoreStartsA = SE_ROW(
    SE_NOT_FILED,
    MSG_ERRORW "*(START > END): プログラムが正しく閉じていない。" MSG_LINE "START アセンブラ命令の個数と END アセンブラ命令の"
               "個数が異なる。 同数のはず。 " MSG_LINE SE_COUNTS_JPN(""),
    MSG_ERRORW "(START > END): The program is not correctly closed. " MSG_LINE "The number of the START assembler instructions is "
               "different from that of the END's. " MSG_LINE "They should be the same. " MSG_LINE SE_COUNTS_ENU);
// Filled by CountSlots exactly as kS6MoreEnds is.
inline const Message kS6MoreEndsA = SE_ROW(
    SE_NOT_FILED,
    MSG_ERRORW "(START < END): プログラムが正しく閉じていない。 " MSG_LINE "START アセンブラ命令の個数と END アセンブラ命令の個数が異なる。 " MSG_LINE
               "同数のはず。" MSG_LINE SE_COUNTS_JPN(" "),
    MSG_ERRORW "(START < END): The program is not correctly closed. " MSG_LINE "There is a differece in number between START and END. "
               MSG_LINE "They should be the same in a program. " MSG_LINE SE_COUNTS_ENU);
// The narrow form of kS7EndFirst, emitted at the same END line.
inline const Message kS7EndFirstA = SE_ROW(SE_NOT_FILED, MSG_HEAD SE_OUT_OF_ORDER_JPN "。 ",
                                           MSG_HEAD "START and END are out of order. " MSG_LINE "END should follow START.");
// The narrow form of kS8StartEarly, emitted at the same END line.
inline const Message kS8StartEarlyA = SE_ROW(SE_NOT_FILED, MSG_HEAD " " SE_OUT_OF_ORDER_JPN "。 ",
                                             MSG_HEAD "START and END are out of order. " MSG_LINE "START should be followed by END.");
// Also the char-array member's warning.
inline const Message kS10NoRetA = SE_WARNING_ROW(
    SE_NOT_FILED,
    MSG_WHEAD SE_NO_RET_JPN "意図的でなければ修正が必要です。 " "あるいは、RET の 右 又は 左 に空白が必要です。 ",
    MSG_WHEAD SE_NO_RET_ENU "Is this your intention? " "If not, you should add the code. " "A space is expected at the both sides of RET. ");

// The program count (no head, nothing counted; the wide member files it by hand).
inline const Message kS9OnePrg = {Severity::Note, Counted::No, SE_NOT_FILED,
                                  {{DUAL(SE_NR " 個のプログラムがある。 " MSG_LINE)}, {DUAL("There is one program found in it." MSG_LINE)}}};
// ReportCount picks kS9OnePrg only for a count of 1. The Japanese texts of the two rows are the
// same; only the English differs.
inline const Message kS9Prgs = {Severity::Note, Counted::No, SE_NOT_FILED,
                                {{DUAL(SE_NR " 個のプログラムがある。 " MSG_LINE)}, {DUAL("There are " SE_NR " programs found in it." MSG_LINE)}}};

// Char-array member (narrow console, nothing filed).
inline const Message kN1NoStart = SE_ROW(SE_NOT_FILED, MSG_ERRORW "START アセンブラ命令 が どこにもない。 \n" "START の左に空白が必要。",
                                         MSG_ERRORW "START is not found anywhere. \n" "A space is expected at the left side of the START. ");
// Emitted at the last START line when it begins with a blank or tab.
inline const Message kN2NoLabel = SE_ROW(SE_NOT_FILED, MSG_HEAD SE_NO_LABEL_JPN "。 ",
                                         MSG_HEAD "A label name is expected at the left side of START. ");
// The char-array rows break lines with a literal "\n" inside the text.
inline const Message kN3NoEnd = SE_ROW(SE_NOT_FILED, MSG_ERRORW "END アセンブラ命令 が どこにもない。 \n" "END の左に空白が必要。",
                                       MSG_ERRORW "END is not found anywhere. \n" "A space is expected at the left side of END. ");
// Emitted when the last END line does not begin with a blank or tab.
inline const Message kN4EndLabel = SE_ROW(SE_NOT_FILED, MSG_HEAD SE_END_LABEL_JPN,
                                          MSG_HEAD "There is a label at the left side of END " "assembler instruction. " MSG_LINE
                                                   "A label at the left side of the END " "is of no use. ");
// Filled with kMaxPrgN through PairCells' limit slots. It is reported alongside the other checks
// and does not stop them.
inline const Message kN5TooManyStarts = SE_ROW(
    SE_NOT_FILED,
    MSG_ERRORW "START アセンブラ命令の数を減らす必要がある。 \n" "このアセンブラでは、一つのファイルの中のプログラムの数は \n" SE_NR
               " 個に制限されています。",
    MSG_ERRORW "The number of START assembler instructions should be " "reduced. \n" "The number of the programs in a src file"
               "is limited to " SE_NR ".");
// kN6TooManyEnds is filled from the same limit slots as kN5TooManyStarts.
inline const Message kN6TooManyEnds = SE_ROW(
    SE_NOT_FILED,
    MSG_ERRORW "END アセンブラ命令の数を減らす必要がある。\n" " このアセンブラでは、一つのファイルの中のプログラムの数は \n" SE_NR
               " 個以下に制限されています。",
    MSG_ERRORW "The number of END assembler instructions " "should be reduced. \n" "The number of the programs " "is limited to " SE_NR
               " in a source code file. ");
// PairCells returns 2 after this row and runs CkEnd_LR.
inline const Message kN7MoreStarts = SE_ROW(
    SE_NOT_FILED,
    MSG_ERRORW "*(START > END): プログラムが正しく閉じていない。\n" "START アセンブラ命令の個数と END アセンブラ命令の"
               "個数が異なる。 同数のはず。 " MSG_LINE SE_COUNTS_JPN(""),
    MSG_ERRORW "(START > END): The program is not correctly closed. \n" "The number of START assembler instruction is "
               "different from from that of END's. " "They should be the same. " MSG_LINE SE_COUNTS_ENU);
// PairCells returns 2 after this row, without CkEnd_LR.
inline const Message kN8MoreEnds = SE_ROW(
    SE_NOT_FILED,
    MSG_ERRORW "(START < END): プログラムが正しく閉じていない。 \n" "START アセンブラ命令の個数と END アセンブラ命令の個数が異なる。 \n"
               "同数のはず。" MSG_LINE SE_COUNTS_JPN(" "),
    MSG_ERRORW "(START < END): The program is not correctly closed. \n" "There is a differece between START and END in number. \n"
               "They should be the same in a program. " MSG_LINE SE_COUNTS_ENU);
// Emitted at each pair whose END is not after its START, not just the first one. The line is left
// open.
inline const Message kN9EndFirst = SE_ROW(SE_NOT_FILED, MSG_HEAD SE_OUT_OF_ORDER_JPN "。 " MSG_OPEN,
                                          MSG_HEAD "START and END are out of order. " MSG_OPEN);
// Emitted at END(k) whenever START(k+1) is on or before that line.
inline const Message kN10StartEarly = SE_ROW(SE_NOT_FILED, MSG_HEAD " " SE_OUT_OF_ORDER_JPN "。 " MSG_OPEN,
                                             MSG_HEAD "START and END are out of order. " MSG_OPEN);
// Both count rows end with a blank line and leave the console line open.
inline const Message kN11OnePrg = {Severity::Note, Counted::No, SE_NOT_FILED,
                                   {{DUAL(SE_NR " 個のプログラムがある。\n\n" MSG_OPEN)},
                                    {DUAL("There is " SE_NR " program in it. (Assembler)\n\n" MSG_OPEN)}}};
inline const Message kN11Prgs = {Severity::Note, Counted::No, SE_NOT_FILED,
                                 {{DUAL(SE_NR " 個のプログラムがある。\n\n" MSG_OPEN)},
                                  {DUAL("There are " SE_NR " programs in it. (Assembler)\n\n" MSG_OPEN)}}};

}  // namespace startend
