// Slot bytes of the texts about program names, labels and the START operand, besides the slots of
// lexmsg (MSG_HEAD, MSG_TOKEN, MSG_QTOKEN, MSG_OPRND, MSG_QOPRND, MSG_POS, ...). They take the
// bytes that these texts leave free; two names share a byte only where no text holds both.
#pragma once
#include "common/messages.h"

#define LNK_PRGNR "\x02"    // a program's number (index + 1)
#define LNK_MAXLEN "\x02"   // the longest label allowed (never in a text with a program number)
#define LNK_PRGNR2 "\x05"   // the second program's number
#define LNK_NHEAD "\x06"    // the note head of the line ("注意： 5 行目： ", "Note : line 5: ")
#define LNK_COUNT "\x07"    // a number of characters
#define LNK_LINENR2 "\x08"  // the second line of a pair (index + 1)
