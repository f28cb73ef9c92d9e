// Instruction groups of the blank normalisation. Every comparison is exact on the whole word.
#pragma once
#include <string>

enum class BlankGroup {
  Special,  // RPUSH RPOP RET NOP END START POP DS IN OUT
  Dc,       // DC
  GrAdr,    // register and address instructions, calls, pushes, SVC and jumps
  Other     // any other word
};

template <class CharT>
BlankGroup BlankGroupOf(const std::basic_string<CharT>& word);

bool IsJumpOpA(std::string word);          // JPL JMI JNZ JZE JOV JUMP
bool IsJumpOpW(std::wstring word);
bool IsGrAdrOpA(std::string word);         // the sixteen register and address instructions
bool IsGrAdrOpW(std::wstring word);
bool IsNoOprndOrSpecialOpA(std::string word);  // RPUSH RPOP RET NOP END START POP DS IN OUT
bool IsNoOprndOpW(std::wstring word);      // RPUSH RPOP RET NOP END
bool IsSpecialOpW(std::wstring word);      // IsNoOprndOpW, START, POP, DS, IN, OUT
bool IsCallPushSvcOpW(std::wstring word);  // IsGrAdrOpW, CALL, PUSH, SVC, IsJumpOpW
