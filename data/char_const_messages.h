// Reports of the character-constant operations: the unclosed constant in each character type and
// the internal reports (Japanese in both languages, on the wide console, filed as kind 4444 without
// a severity word). MSG_QOPRND is the text quoted, MSG_OPRND what a report shows as it stands.
#pragma once
#include "data/dc_slots.h"

namespace char_const {

using lexmsg::Counted;
using lexmsg::Message;

// An internal report; `lines` are the filed lines where they are not the printed ones.
#define CC_FILED_AS(lines, text) \
  {Severity::Error, Counted::No, {kKindInternal, DUAL(""), lexmsg::Word::OfKind, lines}, {{DUAL(text)}, {DUAL(text)}}}
#define CC_INTERNAL(text) CC_FILED_AS(DualText{}, text)

// An unclosed constant, or one followed by something not allowed. Narrow: four console lines.
inline const Message kNotClosedA = {
    Severity::Error, Counted::Yes, lexmsg::kNotFiled,
    {{DUAL(MSG_HEAD MSG_BODY MSG_QOPRND ": " "文字定数が正しく閉じていない。 " "文字定数は文字列の両側をアポストロフィで囲む。" "\n"
         "例１． :　'ABC'  （正）" "\n"
         "例２． :  'ABC '' 123'  （正）" "\n"
         "文字定数の中のアポストロフィ（'）は、" "二個続けて書く。" "CASL2の仕様：２．３　（４）")},
    {DUAL(MSG_HEAD MSG_BODY MSG_QOPRND ": " "A character constant is not correctly closed. "
         "The both ends of the constant must be " "enclosed by a pair of apostrophes." "\n"
         "Good Example 1.:  'ABC' " "\n"
         "Good Example 2.:  'ABC '' 123'" "\n"
         "Note: An apostrophye (') " "must be written twice consecutively " "in a character constant. "
         "Spec. of CASL2: 2.3 (4)")}}};

// Wide: eight console lines, the last one empty, filed whole (the head included).
inline const Message kNotClosedW = {
    Severity::Error, Counted::Yes, {kKindError, DUAL(MSG_QOPRND)},
    {{DUAL(MSG_HEAD "\n"
         MSG_QOPRND ": 文字定数が正しく閉じていない。 " "\n"
         "文字定数は文字列の両側をアポストロフィで囲む。" "\n"
         "例１． :　'ABC'  （正）" "\n"
         "例２． :  'ABC '' 123'  （正）" "\n"
         "文字定数の中のアポストロフィ（'）は、二個続けて書く。" "\n"
         "CASL2の仕様：２．３　（４）" "\n")},
    {DUAL(MSG_HEAD MSG_QOPRND ": " "\n"
         "A character constant is not correctly closed. " "\n"
         "The both ends of the constant must be enclosed by a pair of apostrophes. " "\n"
         "Good Example 1.:  'ABC' " "\n"
         "Good Example 2.:  'ABC '' 123'" "\n"
         "Note: An apostrophye (') must be written twice consecutively in a character constant. " "\n"
         "Spec. of CASL2: 2.3 (4)" "\n")}}};

// Extent called elsewhere than at an apostrophe; the wide form shows the character found
// (MSG_OPRND) and files other lines than it prints.
inline const Message kExtentNotAtApostA =
    CC_INTERNAL("Prg Error: 文字列定数：開始位置0x27の引き渡しではない。" "0x27 以外で引き渡された。");
inline const Message kExtentNotAtApostW =
    CC_FILED_AS(DUAL("Prg Error: 文字列定数開始位置0x27の引き渡しではない。" "\n" "0x27 以外の文字で引き渡された。 "),
                "Prg Error: 文字列定数開始位置0x27の引き渡しではない。" MSG_OPRND " で引き渡された。");

// Word count of a text that does not begin with an apostrophe; MSG_OPRND is its first character.
inline const Message kCountNotAtApost =
    CC_INTERNAL("Prg. Error: 文字列定数の先頭文字がアポストロフィ（’）で受け取ることになっている。"
                "　別文字で受け渡されている。　その文字は（" MSG_OPRND "）であった。");

// Closure given a null text; MSG_OPRND is the call count of the form.
inline const Message kNullTextA = CC_INTERNAL("Prg. Error: NULL==chH, []" "\n" "nr=" MSG_OPRND);
inline const Message kNullTextW = CC_INTERNAL("Prg. Error: NULL==wchH, []" "\n" "nr=" MSG_OPRND);

#undef CC_FILED_AS
#undef CC_INTERNAL

}  // namespace char_const
