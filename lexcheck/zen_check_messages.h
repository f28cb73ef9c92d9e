// The explanations of the full-width character and full-width blank checks, one row per member
// family, each in both languages as the members print them.
#pragma once
#include "lexcheck/explain_messages.h"

namespace lex {

// Full-width character, narrow members: one console line.
inline const Msg kZenMoziNarrow = {
    {{{{kHead, kQuoted, {DUAL(": ")}, {DUAL(" の中に全角の文字がある。")}, {DUAL(" CASL2では全角の文字は使えない。@　")}}}},
     1},
    {{{{kHead, kQuoted, {DUAL(": ")}, {DUAL("There is a 2-byte character in the word. ")},
        {DUAL("This character is not allowed in an identifier of casl2. @ ")},
        {DUAL("Remove off the 2-byte character in the word. ")}}}},
     1},
};

// Full-width character, wide string member: one console line.
inline const Msg kZenMoziWideStr = {
    {{{{kHead, kQuoted, {DUAL(": ")}, {DUAL(" の中に全角の文字がある。")}, {DUAL(" CASL2では全角の文字は使えない。")}}}}, 1},
    {{{{kHead, kQuoted, {DUAL(": ")}, {DUAL("There is a 2-byte character in the word. ")},
        {DUAL("This character is not allowed to use in CASL2. ")}, {DUAL("Remove off the 2-byte character. ")}}}},
     1},
};

// Full-width character, wide text member: a console line per text line, all filed.
inline const Msg kZenMoziWideText = {
    {{{{kHead, kQuoted, {DUAL(": ")}}},
      {{{DUAL(" の中に全角の文字がある。")}}},
      {{{DUAL(" CASL2では全角の文字は使えない。")}}},
      {{{DUAL(" CASL2では半角の空白を使う。")}}}},
     4},
    {{{{{DUAL("Error : ")}, kNum, kQuoted, {DUAL(": ")}}},
      {{{DUAL("There is a 2-byte character in the word. ")}}},
      {{{DUAL("This character is not allowed in CASL2. ")}}},
      {{{DUAL("Remove off the 2-byte character. ")}}},
      {{{DUAL("A 1-byte space is allowed in CASL2.  ")}}}},
     5},
};

// Full-width blank, string members: the head and the filed lines on one console line.
inline const Msg kZenSpaceStr = {
    {{{{kHead}, true, false},
      {{kQuoted}, true},
      {{{DUAL(" の中に全角の空白がある。")}}, true},
      {{{DUAL(" CASL2には全角の空白は使えない。　")}}, true},
      {{{DUAL(" CASL2では半角の空白を使う。")}}}},
     5},
    {{{{kHead}, true, false},
      {{kQuoted, {DUAL(": ")}}, true},
      {{{DUAL("There is a 2-byte space in the word. ")}}, true},
      {{{DUAL("A 2-byte space is not allowed to be used in casl2. ")}}, true},
      {{{DUAL("A 2-byte space should be replaced with 1-byte space.  ")}}, true},
      {{{DUAL("Remove off the 2-byte space in the word. ")}}}},
     6},
};

// Full-width blank, text members: a console line per text line, all filed; the empty last
// Japanese line ends the record's text.
inline const Msg kZenSpaceText = {
    {{{{{DUAL("エラー： ")}, kNum, {DUAL(" 行目： ")}}},
      {{kQuoted, {DUAL(" の中に全角の空白がある。")}}},
      {{{DUAL("CASL2には全角の空白は使えない。　")}}},
      {{{DUAL("CASL2では半角の空白を使う。")}}},
      {}},
     5},
    {{{{{DUAL("Error : ")}, kNum, {DUAL(": ")}, kQuoted}},
      {{{DUAL("There is a 2-byte space in the word. ")}}},
      {{{DUAL("A 2-byte space is not allowed to be used in casl2. ")}}},
      {{{DUAL("A 1-byte space is allowed to be used in casl2.  ")}}},
      {{{DUAL("Remove off the 2-byte space in the word. ")}}}},
     5},
};

}  // namespace lex
