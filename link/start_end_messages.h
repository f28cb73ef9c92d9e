// The messages of the START and END presence stage and of the checks that explain why a START or
// END line was not recognised. The explanations leave their console line open: what is printed
// next continues it.
#pragma once
#include "common/messages.h"

namespace startend {

using lexmsg::Counted;
using lexmsg::Message;

// Presence. The char-array member words the first English line of its own.
#define SE_NO_WORD_JPN(k) MSG_ERRORW MSG_BODY k " アセンブラ命令 が どこにもない。"
// The English text puts the caller's own first sentence, then MSG_LINE, then the keyword's
// expectation; the Japanese text takes only the keyword. For example, SE_NO_WORD_ENU("END", "END
// is not found anywhere. ") yields that sentence followed by "END assembler instruction is
// expected. ".
#define SE_NO_WORD_ENU(k, first) MSG_ERRORW MSG_BODY first MSG_LINE k " assembler instruction is expected. "

// kNoStart and kNoStartN share the Japanese text and differ only in filing (kFiled or kNotFiled)
// and in the first English sentence; both are errors counted on the checker.
inline const Message kNoStart = {Severity::Error, Counted::Yes, lexmsg::kFiled,
                                 {{DUAL(SE_NO_WORD_JPN("START"))},
                                  {DUAL(SE_NO_WORD_ENU("START", "START description is not found anywhere. "))}}};
// The unfiled variant drops "description" from its first English sentence.
inline const Message kNoStartN = {Severity::Error, Counted::Yes, lexmsg::kNotFiled,
                                  {{DUAL(SE_NO_WORD_JPN("START"))},
                                   {DUAL(SE_NO_WORD_ENU("START", "START is not found anywhere. "))}}};
// kNoEnd mirrors kNoStart for END: filed, with "description" in its first English sentence.
inline const Message kNoEnd = {Severity::Error, Counted::Yes, lexmsg::kFiled,
                               {{DUAL(SE_NO_WORD_JPN("END"))},
                                {DUAL(SE_NO_WORD_ENU("END", "END description is not found anywhere. "))}}};
// kNoEndN mirrors kNoStartN for END and is not filed.
inline const Message kNoEndN = {Severity::Error, Counted::Yes, lexmsg::kNotFiled,
                                {{DUAL(SE_NO_WORD_JPN("END"))}, {DUAL(SE_NO_WORD_ENU("END", "END is not found anywhere. "))}}};
// Unlike the rows above, kStartAfterEnd opens with MSG_HEAD instead of MSG_ERRORW and fills no
// keyword.
inline const Message kStartAfterEnd = {
    Severity::Error, Counted::Yes, lexmsg::kFiled,
    {{DUAL(MSG_HEAD MSG_BODY "START アセンブラ命令 の後の行に END アセンブラ命令が必要。")},
     {DUAL(MSG_HEAD MSG_BODY "END is expected to be followed after START. ")}}};

// A full-width blank next to the keyword; MSG_TOKEN holds what was found. The wide END rows are
// filed: the quoted find and the first text, then each further text on a line of its own.
#define SE_ZEN_Q MSG_HEAD MSG_BODY MSG_QTOKEN " "
// SE_ZEN_A puts the find between literal apostrophes instead of going through MSG_QTOKEN; only the
// narrow END rows below use it.
#define SE_ZEN_A MSG_HEAD MSG_BODY "'" MSG_TOKEN "' "
// The side phrase is spliced directly after the particle, so callers pass the whole Japanese side
// word, such as "右（直後）". The three sentences are parted by MSG_PART.
#define SE_ZEN_JPN(k, side) k " の" side "に全角の空白がある。　" MSG_PART " CASL2では全角の空白は使えない。　" MSG_PART \
  " CASL2では半角の空白を使う。" MSG_OPEN
// SE_ZEN_END_JPN fixes the keyword to END; the START rows call SE_ZEN_JPN with "START" themselves.
#define SE_ZEN_END_JPN(side) SE_ZEN_JPN("END", side)
// The side is "end" or "front", so kZenAfterStart reads "at the end of START".
#define SE_ZEN_START_ENU(side)                                                                          \
  "There is a 2-byte space at the " side " of START. " MSG_PART                                         \
  "A 2-byte space is not allowed to be used in casl2. " MSG_PART "A 1-byte space is allowed to be used " \
  "in casl2. " MSG_PART "Remove off the 2-byte space at the " side " of the START. " MSG_OPEN
// The English text for the end side has three parts; the front-side text below has four.
#define SE_ZEN1_END_ENU                                                                                       \
  "There is a 2-byte space at the end of END. " MSG_PART "Not a 2-byte space but a 1-byte space is allowed " \
  "to be used in casl2.  " MSG_PART "Remove off the 2-byte space at the end of the END. " MSG_OPEN
// The English text for the front of END, used by kZenBeforeEnd and kZenBeforeEndA.
#define SE_ZEN2_END_ENU                                                                                      \
  "There is a 2-byte space at the front of END. " MSG_PART "A 2-byte space is not allowed to be used in " \
  "casl2. " MSG_PART "A 1-byte space is allowed to be used in casl2.  " MSG_PART                            \
  "Remove off the 2-byte space at the front of the END. " MSG_OPEN

// Both START full-width rows are kNotFiled, while the wide END rows below are kFiled.
inline const Message kZenAfterStart = {Severity::Error, Counted::Yes, lexmsg::kNotFiled,
                                       {{DUAL(SE_ZEN_Q SE_ZEN_JPN("START", "右（直後）"))},
                                        {DUAL(SE_ZEN_Q SE_ZEN_START_ENU("end"))}}};
inline const Message kZenBeforeStart = {Severity::Error, Counted::Yes, lexmsg::kNotFiled,
                                        {{DUAL(SE_ZEN_Q SE_ZEN_JPN("START", "左（直前）"))},
                                         {DUAL(SE_ZEN_Q SE_ZEN_START_ENU("front"))}}};
// kZenAfterEnd and kZenBeforeEnd are the filed END rows; both languages use the MSG_QTOKEN
// opening.
inline const Message kZenAfterEnd = {Severity::Error, Counted::Yes, lexmsg::kFiled,
                                     {{DUAL(SE_ZEN_Q SE_ZEN_END_JPN("右（直後）"))}, {DUAL(SE_ZEN_Q SE_ZEN1_END_ENU)}}};
inline const Message kZenBeforeEnd = {Severity::Error, Counted::Yes, lexmsg::kFiled,
                                      {{DUAL(SE_ZEN_Q SE_ZEN_END_JPN("左（直前）"))}, {DUAL(SE_ZEN_Q SE_ZEN2_END_ENU)}}};
// The narrow END check shows the rest of the line in apostrophes (in English only before END).
inline const Message kZenAfterEndA = {Severity::Error, Counted::Yes, lexmsg::kNotFiled,
                                      {{DUAL(SE_ZEN_A SE_ZEN_END_JPN("右（直後）"))}, {DUAL(SE_ZEN_Q SE_ZEN1_END_ENU)}}};
// Here both languages use the apostrophe opening.
inline const Message kZenBeforeEndA = {Severity::Error, Counted::Yes, lexmsg::kNotFiled,
                                       {{DUAL(SE_ZEN_A SE_ZEN_END_JPN("左（直前）"))}, {DUAL(SE_ZEN_A SE_ZEN2_END_ENU)}}};

// A keyword glued to a comment mark or to a full-width blank. The Japanese texts open with the
// head and a word on the find; in English only the wide START check has an opening.
#define SE_GLUE_OPEN_JPN(k) MSG_HEAD MSG_BODY k " の文字はある。けれども、 " MSG_PART
// The English opening used only by the three filed START rows: MSG_ERRORW, MSG_LINEW and
// MSG_LINENR come ahead of MSG_BODY.
#define SE_GLUE_OPEN_ENU_W MSG_ERRORW MSG_LINEW MSG_LINENR " " MSG_BODY
// kno is the keyword with its particle, such as " START の", and side is "右" or "左".
#define SE_GLUE_ZEN_JPN(kno, side) kno side "に全角の空白がある。 全角の空白文字は使えない。　" MSG_OPEN
// For example, SE_GLUE_ZEN_ENU("END", "left") reads "at the left side of END instruction."
#define SE_GLUE_ZEN_ENU(k, side)                                                                           \
  " There is a 2-byte space at the " side " side of " k " instruction. " MSG_PART                          \
  "The 2-byte space is not allowed for use in CASL2. " MSG_PART "It should be replaced with a 1-byte space, " \
  "or deleted. " MSG_OPEN
// The Japanese text for START glued to a comment mark: one or more blanks are needed to its right,
// followed by a spec reference.
#define SE_GLUE1_START_JPN \
  " START の右に１個以上の空白が必要です。 " MSG_PART "（４．２　言語の仕様（４）オペランドなしの命令の場合） " MSG_OPEN
// The English counterpart of the text above, ending open like it.
#define SE_GLUE1_START_ENU \
  " A space is expected at the right side of START instruction. " MSG_PART "(Spec. 4.2 (4) in a case of Without operand.)  " MSG_OPEN
// sep goes before the spec reference. kGlued1End passes "" and appends MSG_OPEN. kGlued1EndN
// passes MSG_LINE and appends nothing.
#define SE_GLUE1_END_JPN(sep)                                                                          \
  " END の右に１個以上の空白が必要です。 " "' END;'はエラー、' END' または 'END 'と記述する。 " sep \
  " （２．１　言語の仕様（４）" "　オペランドのない命令の場合） "
// The English text stops at sep; each caller appends its own spec reference.
#define SE_GLUE1_END_ENU(sep) " A space is expected at the right side of END instruction. " sep
// Every glued row is an error counted on the checker; only the filing and the two texts vary.
#define SE_GLUE_ROW(filing, jpn, enu) {Severity::Error, Counted::Yes, filing, {{DUAL(jpn)}, {DUAL(enu)}}}

// The filed W rows put SE_GLUE_OPEN_ENU_W before the English text; the unfiled START rows further
// down start the English directly with the explanation.
inline const Message kGlued1StartW = SE_GLUE_ROW(lexmsg::kFiled, SE_GLUE_OPEN_JPN("START") SE_GLUE1_START_JPN,
                                                 SE_GLUE_OPEN_ENU_W SE_GLUE1_START_ENU);
inline const Message kGlued2StartW = SE_GLUE_ROW(lexmsg::kFiled, SE_GLUE_OPEN_JPN("START") SE_GLUE_ZEN_JPN(" START の", "右"),
                                                 SE_GLUE_OPEN_ENU_W SE_GLUE_ZEN_ENU("START", "right"));
inline const Message kGlued3StartW = SE_GLUE_ROW(lexmsg::kFiled, SE_GLUE_OPEN_JPN("START") SE_GLUE_ZEN_JPN(" START の", "左"),
                                                 SE_GLUE_OPEN_ENU_W SE_GLUE_ZEN_ENU("START", "left"));
// kGlued1Start is the unfiled, unopened counterpart of kGlued1StartW.
inline const Message kGlued1Start = SE_GLUE_ROW(lexmsg::kNotFiled, SE_GLUE_OPEN_JPN("START") SE_GLUE1_START_JPN,
                                                SE_GLUE1_START_ENU);
inline const Message kGlued2Start = SE_GLUE_ROW(lexmsg::kNotFiled, SE_GLUE_OPEN_JPN("START") SE_GLUE_ZEN_JPN(" START の", "右"),
                                                SE_GLUE_ZEN_ENU("START", "right"));
inline const Message kGlued3Start = SE_GLUE_ROW(lexmsg::kNotFiled, SE_GLUE_OPEN_JPN("START") SE_GLUE_ZEN_JPN(" START の", "左"),
                                                SE_GLUE_ZEN_ENU("START", "left"));
// kGlued1End keeps its console line open after the spec reference, in both languages.
inline const Message kGlued1End =
    SE_GLUE_ROW(lexmsg::kNotFiled, SE_GLUE_OPEN_JPN("END") SE_GLUE1_END_JPN("") MSG_OPEN,
                SE_GLUE1_END_ENU("") "(Spce. 2.1 (4) in a case of Without operand. " MSG_OPEN);
// The Japanese text writes " ENDの" with no blank before the particle, unlike the START rows.
inline const Message kGlued2End = SE_GLUE_ROW(lexmsg::kNotFiled, SE_GLUE_OPEN_JPN("END") SE_GLUE_ZEN_JPN(" ENDの", "右"),
                                              SE_GLUE_ZEN_ENU("END", "right"));
inline const Message kGlued3End = SE_GLUE_ROW(lexmsg::kNotFiled, SE_GLUE_OPEN_JPN("END") SE_GLUE_ZEN_JPN(" ENDの", "左"),
                                              SE_GLUE_ZEN_ENU("END", "left"));
// The char-array END check ends two console lines.
inline const Message kGlued1EndN = SE_GLUE_ROW(lexmsg::kNotFiled, SE_GLUE_OPEN_JPN("END") SE_GLUE1_END_JPN(MSG_LINE),
                                               SE_GLUE1_END_ENU(MSG_LINE) "Spce. 2.1 (4) in a case of Without operand. ");

}  // namespace startend
