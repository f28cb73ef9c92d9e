// The messages of the address-constant character check: the narrow member's one line without a
// head, and the wide member's lines, which it also files.
#pragma once
#include "common/messages.h"

namespace lexmsg {

inline const Message kNonLabelMoziNarrow = {
    Severity::Error, Counted::Yes, kNotFiled,
    {{DUAL(MSG_POS "文字目にアドレス定数で使えない文字がある。")},
     {DUAL("There is an unsuitable character in the address constant of " MSG_QTOKEN ".")}}};

inline const Message kNonLabelMoziWide = {
    Severity::Error, Counted::Yes, kFiledQuoted,
    {{DUAL(MSG_HEAD MSG_PART MSG_QTOKEN MSG_LINE MSG_POS "　文字目にアドレス定数で使えない文字がある。")},
     {DUAL(MSG_HEAD MSG_QTOKEN MSG_LINE "There is an unsuitable character in the address constant of " MSG_QTOKEN ".")}}};

}  // namespace lexmsg
