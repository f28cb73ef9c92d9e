// The reports of the char-array loaders, English in both languages. Besides MSG_LINENR
// (lexcheck/messages.h) they show the slots below.
#pragma once
#include "common/messages.h"

#define LOADN_ID "\x01"     // the report's code
#define LOADN_WHERE "\x02"  // the location of the check

namespace loader_n {

using lexmsg::Counted;
using lexmsg::Message;

#define LOADN_ROW(counted, text) {Severity::Error, counted, lexmsg::kNotFiled, {{DUAL(text)}, {DUAL(text)}}}

// A line of the code part whose word count no row names.
inline const Message kUnknownInitial = LOADN_ROW(
    Counted::No, "Error : " "line " MSG_LINENR ": " "Unknown error in TGame::InitialSetMemory(); " " Game. " MSG_OPEN);
inline const Message kUnknownLink = LOADN_ROW(
    Counted::No, "Error : " "line " MSG_LINENR ": " "Unknown error in TGame::SetMemory(), " "SetMemory. " MSG_OPEN);
// The image reaches past the machine.
inline const Message kPastMachine = LOADN_ROW(Counted::No, "Prg. Error: MaxMemory < maxAdr" MSG_LINE);
// A pool does not fit: the head (counted on the game), the size check's report, then this tail.
inline const Message kPoolHead = LOADN_ROW(Counted::Yes, "Linker Error: " MSG_OPEN);
inline const Message kPoolTail = LOADN_ROW(Counted::No, LOADN_ID MSG_LINE LOADN_WHERE);

#undef LOADN_ROW

}  // namespace loader_n
