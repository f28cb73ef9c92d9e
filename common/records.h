// Records that hang off the source-data object and the line records: programs, machine words,
// DC operands and literals, and the characters of a character constant.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// One character of a character constant or literal as one machine word.
struct TMoziWord {
  uint16_t Flag = 0;
  uint16_t Char = 0;      // the character as a UTF-16 unit (set by the literal writers)
  uint32_t WordKazu = 0;  // always 1
  uint32_t Value = 0;     // the word laid into memory
  uint32_t Line = 0;      // 0-based line index of a literal's item
  uint32_t Reserved = 0;
  uint32_t Adr = 0;       // absolute address, written by the loader
};

// A DC operand of a wide line.
struct TOprndRecW {
  std::wstring OprndWStr;  // as written, apostrophes included
  uint32_t WordKazu = 0;
  uint32_t Value = 0;
  uint32_t Reserved = 0;
  uint32_t Adr = 0;
  std::vector<TMoziWord> vecMoziWord;
  std::wstring DataTypeStrFlag;  // "Const", "Dec", "Hex", "AdrConst", "Label", "CharConst", "MoziRetuConst"
};

// A DC operand or a literal of a narrow line.
struct TOprndRec {
  std::string OprndStr;
  std::wstring OprndWStr;
  uint32_t WordKazu = 0;
  uint32_t Value = 0;
  uint32_t RelAdr = 0;
  uint32_t AbsAdr = 0;
  uint32_t Adr = 0;
  std::vector<TMoziWord> vecMoziWord;
  std::string DataTypeStrFlag;  // "Dec", "Hex", "AdrConst", "CharConst", ...
};

// The literal of a wide line.
struct TLiteConstW {
  std::wstring OprndWStr;
  uint32_t WordKazu = 0;
  uint32_t Value = 0;
  uint32_t RelAdr = 0;
  uint32_t AbsAdr = 0;
  uint32_t Adr = 0;
  std::string DataTypeStrFlag;
  std::vector<TMoziWord> vecMoziWord;
};

// One memory word of a line.
struct TWordItem {
  TWordItem();
  uint32_t Word = 0;
  uint32_t RelAdr = 0;
  uint32_t AbsAdr = 0;
  uint32_t Line = 0;
  std::string Tag;  // "MacroIN", "DS", "CharConst", "Dec AdrConst", ...
};

// One program (START to END) of a narrow pipeline. The pairing of START and END lines makes it
// with its two line indexes; the later stages fill in the rest.
//   LiteralStart  first literal word (AbAdrAtLiteral), right after the code, DC and DS words
//   LastAdr       last word, literals included (AbAdrAtEnd)
//   Called        set when another place of the file names the program (CalledFlag)
//   WordKazu      words in memory, literals included (PrgWordKazu)
struct PrgDataA {
  int32_t RelAdrAtStart = 0;  // always 0
  int32_t AbAdrAtStart = 0;
  int32_t LiteralStart = 0;
  int32_t LastAdr = 0;
  std::string PrgName;
  uint8_t Called = 0;
  int32_t StartLine = 0;
  int32_t DefLine = 0;  // 2147483647 once the DC/DS placement check has run
  int32_t EndLine = 0;
  int32_t WordKazu = 0;

  // Reports a negative start on the narrow console and returns it all the same.
  int32_t GetAbAdrAtStart() const;
};

// One program of a wide pipeline: the same fields as PrgDataA, in an order of its own.
struct PrgDataW {
  int32_t WordKazu = 0;
  int32_t RelAdrAtStart = 0;
  int32_t AbAdrAtStart = 0;
  int32_t LiteralStart = 0;
  int32_t LastAdr = 0;
  std::wstring PrgName;
  uint8_t Called = 0;
  int32_t StartLine = 0;
  int32_t DefLine = 0;
  int32_t EndLine = 0;

  int32_t GetAbAdrAtStart() const;
};
