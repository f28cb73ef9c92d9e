// The messages of the address-operand checks.
#pragma once
#include "common/messages.h"

namespace lexmsg {

// Operand k missing, by k.
inline const Message kNoOprnd1 = {
    Severity::Error, Counted::Yes, kNotFiled,
    {{DUAL(MSG_HEAD MSG_NR " つ目のオペランドが必要。")}, {DUAL(MSG_HEAD "The 1st operand is expected. ")}}};
// The three missing-operand rows share one Japanese text, in which MSG_NR takes the operand number
// k. Only the English text differs, naming the 1st, the 2nd or another operand.
inline const Message kNoOprnd2 = {
    Severity::Error, Counted::Yes, kNotFiled,
    {{DUAL(MSG_HEAD MSG_NR " つ目のオペランドが必要。")}, {DUAL(MSG_HEAD "The 2nd operand is expected. ")}}};
// The address-operand check uses this row for any k other than 1 and 2.
inline const Message kNoOprndOther = {
    Severity::Error, Counted::Yes, kNotFiled,
    {{DUAL(MSG_HEAD MSG_NR " つ目のオペランドが必要。")}, {DUAL(MSG_HEAD "Another operand is expected. ")}}};

// This row is reported when an operand is a lone comma, or a blank or TAB followed by a comma.
inline const Message kLoneComma = {
    Severity::Error, Counted::Yes, kNotFiled,
    {{DUAL(MSG_HEAD "コンマの重複あるいはコンマの前に" "オペランドの記述がない。  ")},
     {DUAL(MSG_HEAD "Dupulication of comma. " "Or an operand is expected " "at the left side of the comma. ")}}};

// A comma left over at the end.
inline const Message kCommaOfNoUse = {
    Severity::Warning, Counted::Yes, kNotFiled,
    {{DUAL(MSG_WHEAD "指標レジスターの記述がないのだから " MSG_NR " つ目のオペランドの右のコンマは不要です。"
           "あるいは、このコンマに続く指標レジスターの記述が必要です。")},
     {DUAL(MSG_WHEAD "There is a comma at the right side of the operand. " "This comma is of no use. "
           "Or an index register is expected at the right side of the comma. ")}}};

// A comma missing before operand k+1.
inline const Message kNoCommaWide = {
    Severity::Error, Counted::Yes, kNotFiled,
    {{DUAL(MSG_HEAD MSG_QNEXT ": " " 二つ目のオペランド " MSG_QOPRND " の右にコンマが無いのに"
           "三つ目のオペランド（指標レジスタ）" MSG_QNEXT " の記述がある。 ")},
     {DUAL(MSG_HEAD MSG_QNEXT ": " "A comma is expected between the 2nd operand and the 3rd one. "
           "2nd operand=" MSG_OPRND "   " "3rd operand=" MSG_NEXT "  ")}}};
// The narrow row heads the Japanese text with the unquoted next operand, where the wide row quotes
// it; the English texts of the two rows are the same.
inline const Message kNoCommaNarrow = {
    Severity::Error, Counted::Yes, kNotFiled,
    {{DUAL(MSG_HEAD MSG_NEXT ": " " 二つ目のオペランド " MSG_QOPRND " の右にコンマが無いのに"
           "三つ目のオペランド（指標レジスタ）" MSG_NEXT " の記述がある。(AdrOprnd_1) ")},
     {DUAL(MSG_HEAD MSG_NEXT ": " "A comma is expected between the 2nd operand and the 3rd one. "
           "2nd operand=" MSG_OPRND "   " "3rd operand=" MSG_NEXT "  ")}}};
// The char-array row quotes neither operand, and in English it puts each operand on its own line
// through MSG_LINE.
inline const Message kNoCommaN = {
    Severity::Error, Counted::Yes, kNotFiled,
    {{DUAL(MSG_HEAD MSG_NEXT " 二つ目のオペランド " MSG_OPRND " の右にコンマが無いのに"
           "三つ目のオペランド（指標レジスタ）" MSG_NEXT " の記述がある。(AdrOprnd_1) ")},
     {DUAL(MSG_HEAD MSG_NEXT ": " "A comma is expected " "between the 2nd and the 3rd operands. " MSG_LINE
           "2nd operand=" MSG_OPRND MSG_LINE "3rd operand=" MSG_NEXT)}}};

}  // namespace lexmsg
