// The reports of the memory-size checks, one row per report in both languages. Besides MSG_HEAD
// and MSG_LINENR (lexcheck/messages.h) they show the slots below.
#pragma once
#include "common/messages.h"

#define MEM_TOTAL "\x01"   // the words the programs need
#define MEM_EXCESS "\x02"  // the words a pool holds too many
#define MEM_WHERE "\x03"   // the location of the check

namespace mem_limits {

using lexmsg::Counted;
using lexmsg::Message;

#define MEM_ROW(counted, filing, jpn, enu) {Severity::Error, counted, filing, {{DUAL(jpn)}, {DUAL(enu)}}}
#define MEM_ENGLISH(counted, filing, enu) MEM_ROW(counted, filing, enu, enu)

// Record pipelines: the sum of all programs, English whatever the language (and filed with the
// English severity word).
#define MEM_NEEDS MSG_ERRORW ": Your program needs " MEM_TOTAL " words in memory. " MSG_LINE
#define MEM_16BIT "The comet2 is a 16-bit machine. So it has 65536 words in all. " MSG_LINE
#define MEM_WIDTH "More than 65535 words cannot be reserved, because the come2 is a 16-bit machine. "
inline const Message kStackArea =
    MEM_ENGLISH(Counted::Yes, lexmsg::kFiled,
                MEM_NEEDS MEM_16BIT "More than 65035 words cannot be reserved, because 500 words has been "
                                    "prereserved for Stack Area in comet2. ");
inline const Message kWordWidthNW = MEM_ENGLISH(Counted::Yes, lexmsg::kFiled, MEM_NEEDS MEM_WIDTH);
inline const Message kWordWidthNA = MEM_ENGLISH(Counted::Yes, lexmsg::kFiled, MEM_NEEDS MEM_16BIT MEM_WIDTH);

// Char-array pipeline: the pools of one program (English whatever the language), a line the check
// cannot place, and the whole against the machine.
inline const Message kPoolDcDs =
    MEM_ENGLISH(Counted::Yes, lexmsg::kNotFiled,
                "Prg Error: MaxMemoryDCDS < max_rl_memory_d" MSG_LINE "Reduce your reserved DC and DS memory size　"
                "by " MEM_EXCESS ". " MSG_LINE MEM_WHERE MSG_OPEN);
inline const Message kPoolLiteral =
    MEM_ENGLISH(Counted::Yes, lexmsg::kNotFiled,
                "Prg Error: MaxMemoryLiteral < max_rl_memory_l" MSG_LINE "Reduce Your litereal word size "
                "by " MEM_EXCESS ". " MSG_LINE MEM_WHERE MSG_OPEN);
inline const Message kUnknownLine =
    MEM_ENGLISH(Counted::No, lexmsg::kNotFiled,
                "Error : " "line " MSG_LINENR ": " "Unknown error in CkMaxMemory(). " MSG_OPEN);
inline const Message kAbove16Bit =
    MEM_ROW(Counted::Yes, lexmsg::kNotFiled,
            MSG_HEAD "必要な全メモリ数は " MEM_TOTAL " 個です。 " "65536 個を超えるメモリ領域は確保できない。 ",
            MSG_HEAD "Your program needs " MEM_TOTAL " words in memory. " "The comet2 is a 16-bit machine. "
                     "So it has 65536 words in all. " "More than 65537 words cannot be reserved. ");
inline const Message kAboveMachine =
    MEM_ROW(Counted::Yes, lexmsg::kNotFiled,
            MSG_HEAD "必要なメモリ数は、少なくても " MEM_TOTAL " 個です。 "
                     "しかし、このシミレータで用意されている全メモリ数は " "3500" " 個（パソコンのメモリの節約のため ）なので"
                     "制限をこえています。 必要なメモリ数が少なくなるように" "プログラムを修正してご利用ください。",
            MSG_HEAD "Your program needs " MEM_TOTAL " words in memory. " "This simulator has only " "3500" " words "
                     "for the sake of simplicity. " "So more than " "3500" " words "
                     "cannot be assiged to your program. " "Reduce the memory size reserved on your source code. ");

#undef MEM_NEEDS
#undef MEM_16BIT
#undef MEM_WIDTH
#undef MEM_ENGLISH
#undef MEM_ROW

}  // namespace mem_limits
