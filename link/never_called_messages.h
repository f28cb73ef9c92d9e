// The warning about a program that nothing calls, one row per member. MSG_TOKEN is the program's
// name, the head that of its START line.
#pragma once
#include "link/name_slots.h"

namespace never_called {

#define NC_ROW(jpn, enu) {Severity::Warning, lexmsg::Counted::Yes, {kKindWarning, DUAL("")}, {{DUAL(jpn)}, {DUAL(enu)}}}
#define NC_JPN "プログラム " MSG_TOKEN " は他のプログラムから呼び出しがなく一度も実行されない。 "

inline const lexmsg::Message kWide =
    NC_ROW(MSG_WHEAD MSG_LINE NC_JPN,
           MSG_WHEAD MSG_LINE "A program of the \"" MSG_TOKEN "\" " "is never executed, becasue it is not called "
                              "by any other program. ");
inline const lexmsg::Message kNarrow =
    NC_ROW(MSG_WHEAD NC_JPN, MSG_WHEAD "A program of the \"" MSG_TOKEN "\" " "is never executed. " "Becasue it is not called "
                             "by any other program. ");
inline const lexmsg::Message kCharArray =
    NC_ROW(MSG_WHEAD NC_JPN, MSG_WHEAD "A program of the '" MSG_TOKEN "' " "is never executed. Becasue it is not called "
                             "by any other program. ");

}  // namespace never_called
