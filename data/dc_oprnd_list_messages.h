// The reports of the DC operand lists, one row per report and member, in both languages. MSG_OPRND
// holds the operand text of the list (a comma at its end, two commas in a row) or the text after a
// blank (a blank between constants) or from a '#'; the char-array rows that quote the line quote
// the whole line text.
#pragma once
#include "data/dc_slots.h"

namespace dc_list {

using lexmsg::Counted;
using lexmsg::Message;

// One member's reports of the list's form. Where a member does not tell the spaced doubled comma
// apart, its row is that of the doubled comma; the narrow records never report a blank between
// constants, and the char-array block never a sign's blank (it goes silently).
struct ScanMsgs {
  Message dupComma;        // two commas in a row
  Message dupCommaSpaced;  // comma, blank, comma
  Message signBlank;
  Message hashBlank;
  Message trailingComma;  // a note
  Message blankBetween;
};

#define DC_LIST_MISSING                                                                            \
  {Severity::Error, Counted::Yes, lexmsg::kNotFiled,                                              \
   {{DUAL(MSG_HEAD "DC 命令 の 右に オペランド(定数) の記述がない。")},                             \
    {DUAL(MSG_HEAD "An constant operand is empty. " MSG_LINE "An constant operand is expected "     \
                   "at the right side of DC instruction. ")}}}
#define DC_LIST_DUP_COMMA                                                                          \
  {Severity::Error, Counted::Yes, lexmsg::kNotFiled,                                              \
   {{DUAL(MSG_HEAD "コンマの連続 ")}, {DUAL(MSG_HEAD "Duplication of comma. ")}}}
#define DC_LIST_SIGN_BLANK                                                                         \
  {Severity::Error, Counted::Yes, lexmsg::kNotFiled,                                              \
   {{DUAL(MSG_HEAD "正負符号の直後に空白がある。" "空白を取り除くこと。")},                           \
    {DUAL(MSG_HEAD "There is a space after a sign mark(+, -). " "Remove off the space123. ")}}}
#define DC_LIST_HASH_BLANK                                                                         \
  {Severity::Error, Counted::Yes, lexmsg::kNotFiled,                                              \
   {{DUAL(MSG_HEAD "１６進数を表す記号 # の直後に空白がある。" "# と１６進数数字の間にある空白を取り除くこと。")}, \
    {DUAL(MSG_HEAD "Hex constants must have at least one hex digit. "                              \
                   "There is a space just after #. The # is a prefix of hexadecimal number. "      \
                   "Remove off the space at the right side of the #. ")}}}
#define DC_LIST_TRAILING_COMMA(more)                                                               \
  {Severity::Note, Counted::Yes, lexmsg::kNotFiled,                                               \
   {{DUAL(MSG_NHEAD MSG_QOPRND " " "コンマの右に 定数 がないのだから" "コンマは不要です。 ")},         \
    {DUAL(MSG_NHEAD MSG_QOPRND " " "The comma is of no use at the end of the constant. "             \
                   "Because there is not any " more "constant description " "at the right side of the comma. ")}}}
#define DC_LIST_BLANK_BETWEEN                                                                      \
  {Severity::Error, Counted::Yes, lexmsg::kNotFiled,                                              \
   {{DUAL(MSG_HEAD ": " "\"" MSG_OPRND "\"" " が定数ならば、" "定数の前にコンマが必要です。 "        \
          "定数でないならばセミコロン；を記述して" "明示的に注釈にすること。（推奨） "                  \
          "定数 DC 命令の複数のオペランドはコンマで区切る。" "　例： LABEL DC 22, 55, 'abc', 88 ; コメント")}, \
    {DUAL(MSG_HEAD ": " "\"" MSG_OPRND "\"" " : " "Is this a constant or a comment?  "                \
          "You should clarify your intention. " "If " "\"" MSG_OPRND "\"" " is a constant, "          \
          "a comma is needed at the left side of the constant.  "                                  \
          "If this is a comment, a semicolon is needed there. "                                    \
          "Multiple operands of DC insturction are separated by a comma.  "                         \
          "Example:  LABEL DC 22, 55, 'abc', 88 ; Comments ")}}}

// No operand after DC: every record member, never filed.
inline const Message kMissing = DC_LIST_MISSING;

// Narrow records (AP, NA) and the char-array DC/DS block (which quotes the whole line of a
// comma that ends the list, and never reports a sign's blank): one console line each.
inline const ScanMsgs kScanNarrow = {DC_LIST_DUP_COMMA,  DC_LIST_DUP_COMMA,         DC_LIST_SIGN_BLANK,
                                     DC_LIST_HASH_BLANK, DC_LIST_TRAILING_COMMA(""), DC_LIST_BLANK_BETWEEN};

// Wide records with inline fields (NaW, NWW): one console line each, nothing filed.
inline const ScanMsgs kScanNW = {DC_LIST_DUP_COMMA,  DC_LIST_DUP_COMMA,              DC_LIST_SIGN_BLANK,
                                 DC_LIST_HASH_BLANK, DC_LIST_TRAILING_COMMA("more "), DC_LIST_BLANK_BETWEEN};

// Wide records with heap buffers (WP): reports of several console lines, each line filed (and the
// record ended by an empty line).
inline const ScanMsgs kScanWP = {
    {Severity::Error, Counted::Yes, lexmsg::kFiled,
     {{DUAL(MSG_HEAD MSG_PART MSG_QOPRND " コンマの連続 " MSG_PART)},
      {DUAL(MSG_HEAD MSG_PART MSG_QOPRND " Duplication of comma. " MSG_PART)}}},
    {Severity::Error, Counted::Yes, lexmsg::kFiled,
     {{DUAL(MSG_HEAD MSG_PART "コンマの連続 " MSG_PART)}, {DUAL(MSG_HEAD MSG_PART "Duplication of comma. " MSG_PART)}}},
    {Severity::Error, Counted::Yes, lexmsg::kFiled,
     {{DUAL(MSG_HEAD MSG_LINE "正負符号の直後に空白がある。空白を取り除くこと。" MSG_PART)},
      {DUAL(MSG_HEAD MSG_LINE "There is a space after a sign mark(+, -). " MSG_LINE "Remove off the space123. " MSG_PART)}}},
    {Severity::Error, Counted::Yes, lexmsg::kFiled,
     {{DUAL(MSG_HEAD MSG_LINE "１６進数を表す記号 # の直後に空白がある。" MSG_LINE
            "# と１６進数数字の間にある空白を取り除くこと。" MSG_PART)},
      {DUAL(MSG_HEAD MSG_QOPRND MSG_LINE "Hex constants must have at least one hex digit. " MSG_LINE
            "There is a space just after #. The # is a prefix of hexadecimal number. " MSG_LINE
            "Remove off the space at the right side of the #. " MSG_PART)}}},
    {Severity::Note, Counted::Yes, {kKindNote, DUAL("")},
     {{DUAL(MSG_NHEAD MSG_LINE MSG_QOPRND " " MSG_LINE "コンマの右に 定数 がないのだからコンマは不要です。 " MSG_PART)},
      {DUAL(MSG_NHEAD MSG_LINE MSG_QOPRND " " MSG_LINE
            "The comma is of no use at the end of the constant, because there is not any more constant description "
            "at the right side of the comma. " MSG_PART)}}},
    {Severity::Error, Counted::Yes, lexmsg::kFiled,
     {{DUAL(MSG_HEAD MSG_LINE MSG_QOPRND " が定数ならば、" MSG_LINE "定数の前にコンマが必要です。 " MSG_LINE
            "定数でないならばセミコロン；を記述して" MSG_LINE "明示的に注釈にすること。（推奨） " MSG_LINE
            "定数 DC 命令の複数のオペランドはコンマで区切る。" MSG_LINE "　例： LABEL DC 22, 55, 'abc', 88 ; コメント"
            MSG_PART)},
      {DUAL(MSG_HEAD MSG_QOPRND MSG_LINE "Is this a constant or a comment?  You should clarify your intention. "
            MSG_LINE "If " MSG_QOPRND " is a constant, " MSG_LINE "a comma is needed at the left side of the constant.  "
            MSG_LINE "If this is a comment, a semicolon is needed at the top of the comment. " MSG_LINE
            "Each of the multiple operands of DC insturction is separated by a comma.  " MSG_LINE
            "Example:  LABEL DC 22, 55, 'abc', 88 ; Comments " MSG_PART)}}},
};

#undef DC_LIST_MISSING
#undef DC_LIST_DUP_COMMA
#undef DC_LIST_SIGN_BLANK
#undef DC_LIST_HASH_BLANK
#undef DC_LIST_TRAILING_COMMA
#undef DC_LIST_BLANK_BETWEEN

// Internal reports of a line that is no DC line, or (WP) has no operand buffer; English in both
// languages, not counted. MSG_TOKEN is the line's operation word.
struct Internal {
  Message presence;  // leaves its line open
  Message scan;
};
#define DC_LIST_INTERNAL(text) {Severity::Error, Counted::No, lexmsg::kNotFiled, {{DUAL(text)}, {DUAL(text)}}}
inline const Internal kInternalWide = {
    DC_LIST_INTERNAL("Prg. Error: " "A line at DC should have been called. " MSG_OPEN),
    DC_LIST_INTERNAL("Prg. Error: " "tOp=" MSG_TOKEN MSG_LINE "A line at DC shoud have been called. ")};
inline const Internal kInternalNarrow = {
    DC_LIST_INTERNAL("Prg. Error: " MSG_OPEN),
    DC_LIST_INTERNAL("Prg. Error: " "tOp=" MSG_TOKEN MSG_LINE "It shoud have been DC.")};
inline const Message kNoBuffer = DC_LIST_INTERNAL("Prg. Error: " "The DC line has no operand buffer. ");
#undef DC_LIST_INTERNAL

}  // namespace dc_list
