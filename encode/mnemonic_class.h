// Which operand of a machine instruction holds its address, as the comma stage asks before the
// operands are split: r,adr[,x] (LD LAD ST ADDA ADDL SUBA SUBL AND OR XOR CPA CPL SLA SRA SLL
// SRL: operand 2) or adr[,x] (JPL JMI JNZ JZE JOV JUMP PUSH CALL SVC: operand 1). The word is
// compared whole and with case; any other word is in neither class.
#pragma once
#include <string>

bool IsOpAdrIn2ndOprndA(std::string op);
bool IsOpAdrIn1stOprndA(std::string op);
bool IsOpAdrIn2ndOprndW(std::wstring op);
bool IsOpAdrIn1stOprndW(std::wstring op);
