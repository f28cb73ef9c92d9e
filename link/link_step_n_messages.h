// The reports of the char-array link step. MEM_TOTAL (the words the programs need) as in
// data/mem_limits_messages.h.
#pragma once
#include "data/mem_limits_messages.h"

namespace link_n {

using lexmsg::Counted;
using lexmsg::Message;

// The programs need more than the machine has (no line end).
inline const Message kTooLarge = {
    Severity::Error, Counted::Yes, lexmsg::kNotFiled,
    {{DUAL(MSG_ERRORW "必要な全メモリ数は " MEM_TOTAL " 個です。 " "しかし、このシミレータで用意されている全メモリ数は "
           "3500" " 個（パソコンのメモリの節約のため*）なので" "制限をこえています。 工夫をしてご利用ください。" MSG_OPEN)},
     {DUAL(MSG_ERRORW "Your program needs all the " MEM_TOTAL " words in memory. " "This simulator has only " "3500"
           " words in it. " "You should reduce the reserved memories by your program. " MSG_OPEN)}}};

// A program's pool did not fit when it was laid (English in both languages).
#define LINKN_POOL                                                                             \
  "Linker Error: Your reserved memory size" "has exceeded MaxMemory(=" "3500" ")." MSG_LINE \
  "Rewrite your casl2 program a little " "and reduce the reserved memory size. "
inline const Message kLinkerError = {Severity::Error, Counted::Yes, lexmsg::kNotFiled,
                                     {{DUAL(LINKN_POOL)}, {DUAL(LINKN_POOL)}}};
#undef LINKN_POOL

}  // namespace link_n
