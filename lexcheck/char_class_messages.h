// The explanations of the address-constant character check: the narrow member's one line
// without a head, and the wide member's lines, which are also filed.
#pragma once
#include "lexcheck/explain_messages.h"

namespace lex {

inline const Msg kNonLabelMoziNarrow = {
    {{{{kPos, {DUAL("文字目にアドレス定数で使えない文字がある。")}}}}, 1},
    {{{{{DUAL("There is an unsuitable character in the address constant of ")}, kQuoted, {DUAL(".")}}}}, 1},
};

inline const Msg kNonLabelMoziWide = {
    {{{{kHead}, true}, {{kQuoted}}, {{kPos, {DUAL("　文字目にアドレス定数で使えない文字がある。")}}}}, 3},
    {{{{kHead, kQuoted}}, {{{DUAL("There is an unsuitable character in the address constant of ")}, kQuoted, {DUAL(".")}}}},
     2},
};

}  // namespace lex
