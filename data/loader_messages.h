// The reports of the wide memory image loader, one row per report in both languages. Besides
// MSG_HEAD and MSG_LINENR (lexcheck/messages.h) they show the slots below.
#pragma once
#include "common/messages.h"

#define LOAD_NR "\x01"     // the operand's number (1-based)
#define LOAD_INDEX "\x02"  // the operand's index (0-based)
#define LOAD_FLAG "\x03"   // the record's kind text

namespace loader {

using lexmsg::Counted;
using lexmsg::Message;

// A character constant without characters: one console line; the record keeps the three texts
// after the line's head.
inline const Message kEmptyCharConst = {
    Severity::Error, Counted::Yes, lexmsg::kFiled,
    {{DUAL(MSG_HEAD MSG_BODY LOAD_NR " 番目の定数： " "の文字列定数: サイズがゼロである。" MSG_PART
           "文字列定数は文字数は1以上でなければならない。" MSG_PART
           "文字列の文字数（＞０）分の連続した領域を確保する。（CASL2の仕様２．３（４）文字定数） ")},
     {DUAL(MSG_HEAD MSG_BODY " Constant Nr=" LOAD_NR
           ": The size of the constant is zero, that is, the character constant is empty. " MSG_PART
           "One or more characters must be contained in a character constant. " MSG_PART
           "This instruction allocates a continuous area for the number of characters(> 0) in the character "
           "string.(Spec. of CASL2  2.3 (4) Character Constant）")}}};

// A DC operand record of a kind the loader does not know (internal, English in both languages).
#define LOAD_ELSE                                                                                  \
  "Prg. Error of else: " MSG_LINE LOAD_FLAG MSG_LINE "line=" MSG_LINENR MSG_LINE                  \
  "a strange DataTypeStrFlag of vecOprndAtDC[" LOAD_INDEX "] = " LOAD_FLAG
inline const Message kUnknownKind = {Severity::Error, Counted::Yes,
                                     lexmsg::Filing{kKindInternal, DUAL(""), lexmsg::Word::None},
                                     {{DUAL(LOAD_ELSE)}, {DUAL(LOAD_ELSE)}}};
#undef LOAD_ELSE

}  // namespace loader
