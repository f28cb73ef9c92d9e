// The reports of the DC value stages, one row per report in both languages. Besides the slots of
// data/dc_slots.h (MSG_HEAD, MSG_NHEAD, MSG_NR the constant's number, DC_ORD its ordinal, MSG_OPRND
// the operand as written, MSG_QOPRND quoted) they show DC_VALUE, the value read. The wide member
// prints a report as several console lines and files it; the narrow members print one line.
#pragma once
#include "data/dc_kinds_messages.h"
#include "data/dc_slots.h"

namespace dc_values {

using lexmsg::Counted;
using lexmsg::Message;

// The severity word of a filed report: the row's in the checker's language, the English one
// whatever the language, or none.
enum class FiledWord { OfRow, English, None };

struct Row {
  Message msg;
  FiledWord filedWord;
};

inline constexpr lexmsg::Filing kFiledNote{kKindNote, DUAL("")};
inline constexpr lexmsg::Filing kFiledInternal{kKindInternal, DUAL("")};

// A decimal constant outside -32768..32767; `br` breaks the wide member's lines.
#define DCV_RANGE(br, filing)                                                                                  \
  {{Severity::Note, Counted::Yes, filing,                                                                      \
    {{DUAL(MSG_NHEAD MSG_NR " 番目の定数： " br "十進定数 " DC_VALUE " が -32768 から 32767 までの範囲にないので、" \
           "その下位１６ビットが格納される。（仕様2・3（４））  ")},                                                \
     {DUAL(MSG_NHEAD " Constant Nr=" MSG_NR ": " DC_VALUE " " br "The decimal number constant is out of range. " br \
           "It should be between -32768 and 32767. " br "So its lower 16-bits are saved in a memory. "            \
           "(Spec. 2.3 (4)) ")}}},                                                                              \
   FiledWord::OfRow}

// No label of the program equals the address constant.
#define DCV_NO_LABEL_JPN(br) MSG_HEAD ": " br "アドレス定数 " MSG_OPRND " と一致する ラベル が存在しない。"
#define DCV_NO_LABEL_ENU(br, tail) \
  MSG_HEAD MSG_OPRND " is not an address constant. " br "There does not exist any label which is " tail

// Wide member (NaW, NWW, WP).
inline const Row kRangeW = DCV_RANGE(MSG_LINE, kFiledNote);
inline const Row kNoLabelW = {{Severity::Error, Counted::Yes, lexmsg::kFiled,
                               {{DUAL(DCV_NO_LABEL_JPN(MSG_LINE))},
                                {DUAL(DCV_NO_LABEL_ENU(MSG_LINE, "identical with " MSG_OPRND ". "))}}},
                              FiledWord::OfRow};
inline const Row kEmptyCharW = {
    {Severity::Error, Counted::Yes, lexmsg::kFiled,
     {{DUAL(MSG_HEAD MSG_LINE "0 == count_mozi" MSG_LINE MSG_HEAD MSG_LINE MSG_NR " 番目の定数： "
            "の文字列定数: サイズがゼロである。" MSG_LINE "文字列定数は文字数は1以上でなければならない。" MSG_LINE
            "文字列の文字数（＞０）分の連続した領域を確保する。（CASL2の仕様２．３（４）文字定数） ")},
      {DUAL(MSG_HEAD MSG_LINE "Character Const: 0 == count_mozi" MSG_LINE " Constant Nr=" MSG_NR
            ": The size of the constant is zero, that is, the character constant is empty. " MSG_LINE
            "One or more characters must be contained in a character constant. " MSG_LINE
            "This instruction allocates a continuous area for the number of characters(> 0) in the character "
            "string.(Spec. of CASL2  2.3 (4) Character Constant）")}}},
    FiledWord::OfRow};

// Narrow members (AP, NA).
inline const Row kRangeA = DCV_RANGE("", lexmsg::kNotFiled);
inline const Row kNoLabelA = {{Severity::Error, Counted::Yes, lexmsg::kNotFiled,
                               {{DUAL(DCV_NO_LABEL_JPN(""))},
                                {DUAL(DCV_NO_LABEL_ENU("", "identical with the address constant. "))}}},
                              FiledWord::OfRow};

// Every member, English in both languages: an operand that begins with no constant's character.
#define DCV_UNKNOWN                                                                                      \
  "Prg. Error: " "line " MSG_LINENR ": " MSG_LINE "Unknown else error at DC: " MSG_LINE "\"" MSG_OPRND "\"" \
  MSG_LINE "at the " DC_ORD " operand "
inline const Row kUnknown = {
    {Severity::Error, Counted::Yes, kFiledInternal, {{DUAL(DCV_UNKNOWN)}, {DUAL(DCV_UNKNOWN)}}}, FiledWord::None};

// An empty operand (or '#', '+', '-' alone): the DC checks' own report of it, filed by the wide
// member with the English severity word.
inline const Row& EmptyOprnd() {
  static const Row row = [] {
    Row r{dc_kinds::kEmptyOprnd, FiledWord::English};
    r.msg.filing = lexmsg::kFiled;
    return r;
  }();
  return row;
}

#undef DCV_RANGE
#undef DCV_NO_LABEL_JPN
#undef DCV_NO_LABEL_ENU
#undef DCV_UNKNOWN

}  // namespace dc_values
