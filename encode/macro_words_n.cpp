/*
 * Guards the char-array pipeline's macro word array. MacroRoomN must approve room for a whole
 * expansion before PutMacroWordN appends its words one by one at MacroWordCursor, so a refused
 * expansion lays nothing.
 */
#include "encode/macro_words_n.h"

#include "common/correct_scode.h"
#include "common/messages.h"
#include "common/text_utils.h"

namespace {

const lexmsg::Message kTooManyWords = {
    Severity::Error, lexmsg::Counted::Yes, lexmsg::kNotFiled,
    {{DUAL(MSG_HEAD "このプログラムのマクロ命令（IN, OUT, RPUSH, RPOP）は、合わせて " MSG_NR
                    " 語までしか展開できない。マクロ命令の数を減らす。")},
     {DUAL(MSG_HEAD "The macro instructions (IN, OUT, RPUSH, RPOP) of a program can be expanded into "
                    MSG_NR " words at most. Use fewer macro instructions. ")}}};

bool CursorValid(const TCorrectScode& cs) { return cs.MacroWordCursor >= 0 && cs.MacroWordCursor <= kMacroWordN; }

}  // namespace

bool MacroRoomN(TCorrectScode& cs, int i, int n) {
  // A cursor outside 0..kMacroWordN or a negative n is refused too; with the cursor at kMacroWordN
  // - 10, an RPUSH of 14 words is reported and counted.
  if (CursorValid(cs) && n >= 0 && n <= kMacroWordN - cs.MacroWordCursor) return true;
  lexmsg::Slots<char> slots(cs, i);
  slots.Set(MSG_NR, IntToStrA(kMacroWordN));
  lexmsg::Emit(cs, kTooManyWords, slots);
  return false;
}

bool PutMacroWordN(TCorrectScode& cs, int32_t word) {
  if (!CursorValid(cs) || cs.MacroWordCursor == kMacroWordN) return false;
  cs.MacroWords[cs.MacroWordCursor++] = word;
  return true;
}
