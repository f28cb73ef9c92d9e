// The messages of the comma stage; the WP members file them without their head.
#pragma once
#include "common/messages.h"

namespace lexmsg {

inline const Message kNextCommaMissing = {
    Severity::Error, Counted::Yes, kFiled,
    {{DUAL(MSG_HEAD MSG_BODY MSG_NR "番目と" MSG_NR_NEXT "番目の" "オペランドの間にコンマが必要です。")},
     {DUAL(MSG_HEAD MSG_BODY "A comma is expected between two operands.")}}};

inline const Message kNextOprndMissing = {
    Severity::Error, Counted::Yes, kFiled,
    {{DUAL(MSG_HEAD MSG_BODY MSG_NR "番目のオペランドの後にコンマがあるのに" "次のオペランドが無い。")},
     {DUAL(MSG_HEAD MSG_BODY "The nextnoperand is expected at the right side of the comma." MSG_LINE "Or no comma is needed.")}}};

}  // namespace lexmsg
