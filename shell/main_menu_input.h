// The console answers of the dialogue: the menu, its Enter prompt, the file and folder names
// and the go-on question. Every answer is one line of the console reader; an answer has a
// size, and what a longer line holds beyond it is the next answer, as a bounded line read
// leaves it in the input. The input is never rewound: each read only forgets an earlier end.
#pragma once
#include <cstddef>
#include <string>

namespace dialogue {

// One answer of at most limit bytes. False at the end of the input
// with nothing read; line is then empty.
bool ReadAnswer(std::string& line, size_t limit);

// The first answer that holds more than white space, from its first other character on.
// False at the end of the input.
bool ReadAnswerSkippingBlankLines(std::string& line, size_t limit);

// The first word of the next answer that holds one (white space and empty lines are skipped),
// at most limit bytes; the rest of that line is not kept. False at the end of the input.
bool ReadWord(std::string& word, size_t limit);

// Forgets the rest of a longer line (for tests that start from a fresh input).
void DropPendingAnswer();

}  // namespace dialogue
