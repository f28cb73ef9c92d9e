// Character constants: the text between apostrophes that DC operands and literals use, two
// apostrophes in a row standing for one apostrophe. Where a constant ends (extent), whether what
// follows its closing apostrophe is allowed (closure), and how many characters, and so memory
// words, it holds (word count: one per UTF-16 unit, narrow text converted from CP932 first).
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class TCorrectScode;

namespace char_const {

// The flag of a character item (TMoziWord): items of a character literal carry 1, those of a DC
// character constant 0.
inline constexpr uint16_t kLiteralItemFlag = 1;
inline constexpr uint16_t kDcItemFlag = 0;

// Results of the closure check.
enum Closure : int {
  kNullText = -99,
  kNotClosed = -1,      // reported (C1) and counted
  kNoApostrophe = 0,    // the position is at some other character
  kEndsText = 10,       // apostrophe, then the end
  kComma = 20,          // apostrophe, then ","
  kSemicolon = 30,      // apostrophe, then ";"
  kBlanksComma = 40,    // apostrophe, blanks or TABs, then "," (the position moves to it)
  kBlanksSemicolon = 50,
  kBlanksEnd = 60,
};

// The walk of extent over a text, from `from` (the first position inside the constant) to the
// closing apostrophe. `close` is its position, or the text's size when the constant is not
// closed; `chars` counts the characters inside, a doubled apostrophe counting one.
struct Extent {
  size_t close;
  size_t chars;
};
template <class CharT>
Extent ExtentFrom(std::basic_string_view<CharT> t, size_t from) {
  Extent e{from, 0};
  while (e.close < t.size()) {
    if (t[e.close] == CharT('\'')) {
      if (e.close + 1 >= t.size() || t[e.close + 1] != CharT('\'')) break;
      ++e.close;
    }
    ++e.close;
    ++e.chars;
  }
  if (e.close > t.size()) e.close = t.size();
  return e;
}

}  // namespace char_const

// Extent: pos should stand at the opening apostrophe of a NUL-terminated text (otherwise an
// internal report, and the walk starts at pos as if inside); it ends at the closing apostrophe or
// at the terminator. The checker is not used. A null text leaves pos. Result 0.
int DetStrConstGL10CS(TCorrectScode& cs, int& pos, const char* text);
int DetStrConstGL10CS(TCorrectScode& cs, int& pos, const wchar_t* text);

// Closure at the position where extent stopped, for 0-based line `line`: a char_const::Closure.
// An unclosed constant or one followed by anything but blanks, TABs, "," or ";" is reported (the
// whole text quoted) and counted on cs. Each form counts its calls for the null-text report.
int IsStrConstClosedGL10CS(TCorrectScode& cs, int line, int& pos, const char* text);
int IsStrConstClosedGL10(TCorrectScode& cs, int line, int& pos, const wchar_t* text);

// Word count of one constant passed alone: the characters after the opening apostrophe up to the
// end of the text, less the closing one ('ABC' 3, 'It''s' 4, '' 0, a lone apostrophe -1). A text
// not beginning with an apostrophe is reported as an internal fault and counted all the same.
int CountWordKazuAtCharConstNA(std::string text);
int CountWordKazuAtCharConst_NAWCS(std::wstring text);
