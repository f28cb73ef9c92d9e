// The DC operand records of the line records (TOprndRecW of a wide line, TOprndRec of a narrow
// one): reaching a record's text and kind the same way in both, and taking a character constant
// apart into one item (one machine word) per character.
#pragma once
#include <string>

#include "common/records.h"

// The operand text as written (apostrophes and doubled apostrophes kept).
inline std::wstring& DcOprndText(TOprndRecW& rec) { return rec.OprndWStr; }
inline std::string& DcOprndText(TOprndRec& rec) { return rec.OprndStr; }
inline const std::wstring& DcOprndText(const TOprndRecW& rec) { return rec.OprndWStr; }
inline const std::string& DcOprndText(const TOprndRec& rec) { return rec.OprndStr; }

// Replaces the record's items by the characters between the first and the last character of its
// wide text (the apostrophes), a doubled apostrophe being one apostrophe: flag 0, word count 1,
// value the UTF-16 unit, line 0. Returns their number; a text of fewer than two characters gives
// none. Nothing else of the record changes. The narrow form reads the wide text, which its caller
// sets from the narrow text first.
int SplitCharConstW(TOprndRecW& rec);
int SplitCharConstA(TOprndRec& rec);
