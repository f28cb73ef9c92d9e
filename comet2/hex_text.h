// Hexadecimal and decimal pieces of the run texts, and the console's letter case for
// hexadecimal digits. The record pipelines' readers leave the console in upper case; the
// char-array pipeline prints lower-case letters until a text that switches the case has run.
#pragma once
#include <cstdint>
#include <string>

bool ConsoleHexUpper();
// Switches the console to upper-case hexadecimal for the rest of the process.
void SwitchConsoleHexUpper();
// Sets the case outright (the start of a process is lower case).
void SetConsoleHexCase(bool upper);

// At least four digits, zero-filled (hex4 of the texts).
std::string Hex4(uint32_t v, bool upper);
// Without leading zeros (hex of the texts).
std::string Hex(uint32_t v, bool upper);
std::string Dec(int64_t v);
