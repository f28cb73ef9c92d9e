// The report of the literal values: a decimal literal of the char-array pipeline outside
// -32768..32767 (a note). Slots of data/dc_slots.h: MSG_NHEAD the note head, MSG_NR the operand's
// number, MSG_LINENR the line number; DC_VALUE the value read.
#pragma once
#include "data/dc_slots.h"


namespace literal_values {

inline const lexmsg::Message kDecRange = {
    Severity::Note,
    lexmsg::Counted::Yes,
    lexmsg::kNotFiled,
    {{DUAL(MSG_NHEAD MSG_NR " 番目の定数： " "リテラル 十進定数 " DC_VALUE " が -32768 から 32767 までの範囲にないので、"
           "その下位１６ビットが格納される。（独自仕様）  ")},
     {DUAL("Note : " "line " MSG_LINENR " Constant Nr=" MSG_NR ": " "The decimal number " DC_VALUE
           " is out of range. "
           "The decimal number " DC_VALUE " should be between -32768 and 32767. "
           "The lower 16-bits are saved in a memory. " "(Specification of velmora). ")}}};

}  // namespace literal_values
