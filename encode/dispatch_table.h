// The instruction words as the encoding stage knows them: one row per word with what each text
// model runs for it, which operand holds its address, and the words that the row sets itself.
// The dispatchers, the address-operand classes and the char-array operation-word check all read
// this one table.
#pragma once
#include <cstdint>
#include <string>

class TCorrectScode;

namespace dispatch {

// The text models, as columns of the table.
enum Model { kN, kAP, kNA, kNW, kWP, kModelCount };

// Word sets: the words each dispatcher knows, and those the char-array operation-word check
// accepts (START and END are not among them; EXIT is).
enum WordSet : unsigned {
  kInN = 1u << kN,
  kInAP = 1u << kAP,
  kInNA = 1u << kNA,
  kInNW = 1u << kNW,
  kInWP = 1u << kWP,
  kInOpWordsN = 1u << kModelCount,
  kInRecords = kInAP | kInNA | kInNW | kInWP,
  kInWide = kInNW | kInWP,
  kInAny = ~0u,
};

enum class Action {
  Run,        // the row's steps of the model, in order
  NoOperand,  // the no-operand check; when it reports nothing, the row's words
  Start,      // word count 2 with an operand, else 1
};

using Step = int (*)(TCorrectScode& cs, int line);
inline constexpr int kMaxSteps = 3;

struct Row {
  const char* word;
  unsigned sets;
  Action action;
  int adrOprnd;          // the operand that holds the address: 2 (r,adr[,x]), 1 (adr[,x]) or 0
  uint32_t firstWord;    // NoOperand: the one instruction word
  int32_t wordKazuN;     // NoOperand: the word count in the char-array tables (END takes no word there)
  Step steps[kModelCount][kMaxSteps];  // Run: a null step is skipped
};

// The row of a word in a word set (exact, case-sensitive); null when there is none.
const Row* FindRow(const std::string& word, unsigned set);
const Row* FindRow(const std::wstring& word, unsigned set);

}  // namespace dispatch
