// First-operand checks: every machine-instruction encoder starts with one of them and stops on a
// result above 0. Three forms, one member per pipeline:
//   register-first  LD LAD ST ADDA ADDL SUBA SUBL AND OR XOR CPA CPL SLA SRA SLL SRL  (GRn,...)
//   address-first   JUMP JZE JNZ JOV JPL JMI CALL PUSH SVC                           (adr...)
//   POP             its single operand is a register
// Operand 1 is read where the pipeline keeps it and arrives with the comma that the splitter
// left after it. Faults are reported on the pipeline's console and counted as errors of cs;
// nothing is collected. The result is cs's error counter when the check ends: every error of the
// cycle so far, not only this line's. Wide texts in WP/NW, narrow in AP/NA, char texts in NH.
#pragma once
#include <string>

class TCorrectScode;

// Register-first: (checker, line index, mnemonic, Japanese name, English gloss). Only the
// mnemonic is shown. WP: 0 at once, silently, when the line has no operand-and-comment buffer or
// no operand-1 buffer.
int CkOpTypeOprndOneNWPCS(TCorrectScode& cs, int i, const std::wstring& op, const std::wstring& jpnName,
                          const std::wstring& enuName);
int CkOpTypeOprndOneNWCS(TCorrectScode& cs, int i, const std::wstring& op, const std::wstring& jpnName,
                         const std::wstring& enuName);
int CkOpTypeOprndOneAPCS(TCorrectScode& cs, int i, const std::string& op, const std::string& jpnName,
                         const std::string& enuName);
int CkOpTypeOprndOneNACS(TCorrectScode& cs, int i, const std::string& op, const std::string& jpnName,
                         const std::string& enuName);
int CkOpTypeOprndOne(TCorrectScode& cs, int i, const char* op);

// Address-first: a missing operand shows the Japanese name or the English gloss, then an
// explanation chosen by the mnemonic. WP: 0 at once, silently, without an operand-1 buffer.
int CkOpTypeOprndOneAdrNWPCS(TCorrectScode& cs, int i, const std::wstring& op, const std::wstring& jpnName,
                             const std::wstring& enuName);
int CkOpTypeOprndOneAdrNWCS(TCorrectScode& cs, int i, const std::wstring& op, const std::wstring& jpnName,
                            const std::wstring& enuName);
int CkOpTypeOprndOneAdrAPCS(TCorrectScode& cs, int i, const std::string& op, const std::string& jpnName,
                            const std::string& enuName);
int CkOpTypeOprndOneAdrNACS(TCorrectScode& cs, int i, const std::string& op, const std::string& jpnName,
                            const std::string& enuName);
int CkOpTypeOprndOneAdr(TCorrectScode& cs, int i, const char* op, const char* jpnName, const char* enuName);

// POP: (checker, line index, mnemonic). A comma after the register is a warning. WP: 0 at once,
// silently, without an operand-1 buffer.
int CkOpTypeOprndOnePopNWPCS(TCorrectScode& cs, int i, const std::wstring& op);
int CkOpTypeOprndOnePopNWCS(TCorrectScode& cs, int i, const std::wstring& op);
int CkOpTypeOprndOnePopAPCS(TCorrectScode& cs, int i, const std::string& op);
int CkOpTypeOprndOnePopNACS(TCorrectScode& cs, int i, const std::string& op);
int CkOpTypeOprndOnePop(TCorrectScode& cs, int i, const char* op);

// The same checks with their texts taken by value.
int CkOpTypeOprndOneValNWPCS(TCorrectScode& cs, int i, std::wstring op, std::wstring jpnName, std::wstring enuName);
int CkOpTypeOprndOneAdrValNWPCS(TCorrectScode& cs, int i, std::wstring op, std::wstring jpnName,
                                std::wstring enuName);
int CkOpTypeOprndOneValNWCS(TCorrectScode& cs, int i, std::wstring op, std::wstring jpnName, std::wstring enuName);
int CkOpTypeOprndOneAdrValNWCS(TCorrectScode& cs, int i, std::wstring op, std::wstring jpnName,
                               std::wstring enuName);
int CkOpTypeOprndOneValAPCS(TCorrectScode& cs, int i, std::string op, std::string jpnName, std::string enuName);
int CkOpTypeOprndOneAdrValAPCS(TCorrectScode& cs, int i, std::string op, std::string jpnName, std::string enuName);
int CkOpTypeOprndOneValNACS(TCorrectScode& cs, int i, std::string op, std::string jpnName, std::string enuName);
int CkOpTypeOprndOneAdrValNACS(TCorrectScode& cs, int i, std::string op, std::string jpnName, std::string enuName);
