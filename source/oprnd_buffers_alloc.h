// Allocators of a line's heap buffers: the operand-and-comment buffer and operand buffers 1 to 4.
// Each first frees what its slot holds, so a slot's allocation count is 1 while it holds a buffer
// and 0 when it is empty. A failed allocation is reported on the console, with the location text,
// and leaves the slot empty.
#pragma once
#include <cstdint>
#include <string>

#include "common/line_records.h"

// Operand-and-comment buffer of (OprndComLen + 25) characters; 0, or -1 when it failed.
int NewOprndComChHP_ASD(SrcDataA& line, std::string location);
int NewOprndComChHP_WSD(SrcDataW& line, std::wstring location);

// Operand buffer 1 (2, 3, 4) of n characters; n, 0 for n = 0 (the slot stays empty), or -1.
int NewOprndNChHP_ASD(SrcDataA& line, uint64_t n, std::string location);
int NewOprnd2ChHP_ASD(SrcDataA& line, uint64_t n, std::string location);
int NewOprnd3ChHP_ASD(SrcDataA& line, uint64_t n, std::string location);
int NewOprnd4ChHP_ASD(SrcDataA& line, uint64_t n, std::string location);
int NewOprndNChHP_WSD(SrcDataW& line, uint64_t n, std::wstring location);
int NewOprnd2ChHP_WSD(SrcDataW& line, uint64_t n, std::wstring location);
int NewOprnd3ChHP_WSD(SrcDataW& line, uint64_t n, std::wstring location);
int NewOprnd4ChHP_WSD(SrcDataW& line, uint64_t n, std::wstring location);

// The bodies: slot is the operand number 1 to 4.
template <class Line>
int NewOprndBuf(Line& line, int slot, uint64_t n, const std::basic_string<typename Line::Char>& location);
template <class Line>
int NewOprndComBuf(Line& line, const std::basic_string<typename Line::Char>& location);
