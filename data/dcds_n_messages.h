// The reports of the char-array DC and DS words, one row per report in both languages. Besides
// MSG_HEAD and MSG_LINENR (lexcheck/messages.h) they show the slots below. A decimal constant out
// of range has the narrow DC members' note (data/dc_values_messages.h).
#pragma once
#include "common/messages.h"

#define DCDS_DC "\x01"     // the DC lines of the file
#define DCDS_DS "\x02"     // the DS lines of the file
#define DCDS_SUM "\x03"    // both together
#define DCDS_TALLY "\x04"  // the constants of a DC line
#define DCDS_K "\x05"      // an operand's index (0-based)

namespace dcds_n {

using lexmsg::Counted;
using lexmsg::Message;

#define DCDS_ROW(counted, jpn, enu) {Severity::Error, counted, lexmsg::kNotFiled, {{DUAL(jpn)}, {DUAL(enu)}}}
#define DCDS_ONE(counted, text) DCDS_ROW(counted, text, text)

// More than 55 DC and DS lines in the file: Japanese in both languages, without a line number.
#define DCDS_LINES                                                                                         \
  "エラー： " "仕様：DCとDSの行の数の合計は「最大行数の６分の１」=" "55" " 行に制限されています。　" MSG_LINE \
  "DC行が " DCDS_DC " 行あります。 " MSG_LINE "DS行が " DCDS_DS " 行あります。 " MSG_LINE                  \
  "DCとDSの行の数の合計が " DCDS_SUM " 行あります。 " MSG_LINE "メモリの節約のため削減をお願いします。 "
inline const Message kTooManyLines = DCDS_ONE(Counted::Yes, DCDS_LINES);
#undef DCDS_LINES

// More than 20 constants on a DC line.
inline const Message kTooManyConsts = DCDS_ROW(
    Counted::Yes,
    MSG_HEAD "DC オペランドの数は、一行につき " "20" " 個に制限されています。" "（velmora の独自仕様）" MSG_LINE
        DCDS_TALLY " 個あります。" MSG_LINE "DC オペランドの個数を削減する必要があります。 ",
    MSG_HEAD "There are too many operands " "of DC instruction. " "The number of the DC operands " "is limited to "
        "20" " in a line (Spec. of velmora). " "There are " DCDS_TALLY " operands. " "Decrease the number of "
        "the operands in the line. ");

// Internal reports, counted nowhere.
inline const Message kNotDcDsWords = DCDS_ONE(
    Counted::No, "Error : " "line " MSG_LINENR ": " "Either DC or DS shoule have been set "
                 "between ret_line[1] and end_line[1] " "in dcds_memory_in();. ");
inline const Message kNotDcDsData = DCDS_ONE(
    Counted::No, "Error : " "line " MSG_LINENR ": " "Either DC or DS shoule have been set "
                 "between ret_line[1] and end_line[1] # " "in dcds_memory_in();.");
inline const Message kUnknownWords =
    DCDS_ONE(Counted::No, "エラー： " MSG_LINENR " 行目： " "An unknown error in dc_word_kazu(i);." MSG_OPEN);
inline const Message kUnknownData = DCDS_ONE(
    Counted::No, "Error : " "line " MSG_LINENR ": " "An unknown error in dc_memory_in(i);." " k=" DCDS_K MSG_OPEN);
inline const Message kNotConverted =
    DCDS_ONE(Counted::No, "mbsrtowcs_s() has returned Error. MbChToWCs(). " MSG_OPEN);

#undef DCDS_ONE
#undef DCDS_ROW

}  // namespace dcds_n
