// Every text that a run prints: start, end, each stop, the ST checks and the operating layer.
// The texts are data, one row per text with the wording of each run member in both languages;
// numbers go into their placeholders.
#pragma once
#include <initializer_list>
#include <string>

enum class RunMsg {
  Start,
  EndHead,        // the normal end before the elapsed time
  PrLimit,        // PR beyond the memory limit at a fetch
  RegField,       // a register field above 7
  MemLimit,       // a read beyond the memory limit
  NopWord,        // a NOP word other than #0000
  UnknownOp,      // an operation code the machine does not know
  StackOverflow,  // a push beyond the 500 words of the stack
  SpStop,         // a pop outside the stack store
  StLimitNW,      // st511NW: a store at or beyond 65000
  StWarnNW,       // st511NW: a store beyond the image end
  StLimitN,       // st511: a store at or beyond 3500
  StWarnN,        // st511: a store beyond the reserved end
  OutHead,        // SVC OUT heading
  OutNegative,    // SVC OUT: a negative length word stops the run
  InPrompt,       // SVC IN prompt; V0 the key that ends the input with Ctrl
  InConvFail,     // SVC IN: the line could not be converted
  OtherSvc,       // SVC with a number other than 1 and 2
  kCount
};

// Which run loop prints: the wide pipelines, the std::string pipelines, the char-array one.
enum RunMember : int { kMemberNW, kMemberNA, kMemberN };

// Applies the text's switch to upper-case hexadecimal, if it has one, and returns the case
// that its hexadecimal numbers are printed in.
bool HexUpperFor(RunMsg msg);

// The text with its placeholders filled, in order, from args.
std::string RunText(RunMsg msg, RunMember member, int lang, std::initializer_list<std::string> args);
// Prints it on the narrow console and flushes.
void PrintRunText(RunMsg msg, RunMember member, int lang, std::initializer_list<std::string> args);
// The elapsed-time piece of the normal end (T " 実行時間 " or T ". "): on the wide console
// for the wide pipelines, on the narrow one otherwise.
void PrintRunTimePiece(RunMember member, int lang);
