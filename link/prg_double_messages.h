// The report of two programs with the same name, one row per member. MSG_TOKEN is the name,
// LNK_PRGNR and LNK_PRGNR2 the two programs' numbers, MSG_LINENR and LNK_LINENR2 their START
// lines. The wide member files it without the error word.
#pragma once
#include "link/name_slots.h"

namespace prg_double {

#define PD_ROW(jpn, enu) {Severity::Error, lexmsg::Counted::Yes, lexmsg::kFiledQuoted, {{DUAL(jpn)}, {DUAL(enu)}}}
#define PD_JPN                                                                                        \
  MSG_ERRORW MSG_BODY "プログラム名の重複： " MSG_QTOKEN " が二つある。 " MSG_LINE "プログラム" LNK_PRGNR \
                      " と " "プログラム" LNK_PRGNR2 " の名前 " MSG_LINE MSG_LINENR " 行目 と " LNK_LINENR2 " 行目にある。"
#define PD_ENU                                                                                              \
  MSG_ERRORW MSG_BODY MSG_QTOKEN " is already defined. " "Duplication of the program name. " MSG_LINE "Program " \
      LNK_PRGNR ", line " MSG_LINENR " and " "Program " LNK_PRGNR2 ", line " LNK_LINENR2 "."

inline const lexmsg::Message kWide = PD_ROW(PD_JPN, PD_ENU MSG_LINE "Their names must be unique each other. ");
inline const lexmsg::Message kNarrow = PD_ROW(PD_JPN, PD_ENU);
inline const lexmsg::Message kCharArray =
    PD_ROW(MSG_ERRORW "プログラム名の重複： " MSG_QTOKEN " ２ 個ある。 " MSG_LINE LNK_PRGNR " 番目と " LNK_PRGNR2
                      " 番目のプログラムが" "同名である。 ",
           MSG_ERRORW MSG_QTOKEN " " "Duplication of the program name. " "The program name has been already defined "
                      "in both Program " LNK_PRGNR " and " "Program " LNK_PRGNR2 ". " MSG_LINE
                      "Each of the names must be unique. ");

}  // namespace prg_double
