// Blank normalisation of the operand-and-comment text, per instruction group, on every line of
// the file (not only the program for which the stage loop calls it).
#pragma once
#include <memory>

// Wide records (vecSrcW); 0 always.
int TrimZenOprndComNWCS();
// Narrow records (vecSrcA); 0 always. A word outside the groups gets an internal-error line.
int TrimZenOprndComNACS();

// Held by a loop that runs its stages program after program, where the stages of program k write
// only the lines of program k, and told each program before its stages. The two passes then walk
// only the lines whose result can differ from what they left at the loop's previous program.
class OprndComPassLoop {
 public:
  OprndComPassLoop();
  ~OprndComPassLoop();
  OprndComPassLoop(const OprndComPassLoop&) = delete;
  OprndComPassLoop& operator=(const OprndComPassLoop&) = delete;
  void AtProgram(int k);

  struct State;

 private:
  std::unique_ptr<State> state_;
  State* outer_;
};
