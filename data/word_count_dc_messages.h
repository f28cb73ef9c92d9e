// The reports of the DC word count, English in both languages (internal, not counted): MSG_LINENR
// the line number, MSG_OPRND the operand as written, DC_ORD its number as an ordinal ("1st", ...).
#pragma once
#include "data/dc_slots.h"

namespace dc_words_msg {

#define DC_WORDS_BOTH(s) {Severity::Error, lexmsg::Counted::No, lexmsg::kNotFiled, {{DUAL(s)}, {DUAL(s)}}}
inline const lexmsg::Message kEmptyOprnd = DC_WORDS_BOTH("Error : line " MSG_LINENR ": \"" MSG_OPRND "\": The " DC_ORD
                                                         " operand at DC is empty in description.");
inline const lexmsg::Message kUnknownOprnd = DC_WORDS_BOTH("Error : line " MSG_LINENR ": \"" MSG_OPRND
                                                           "\": Unknown error of else. ");
#undef DC_WORDS_BOTH

}  // namespace dc_words_msg
