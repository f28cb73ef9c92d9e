// The end of the memory image of the record pipelines: the first address after the last
// program and its literals, kept in TBasicData. The second pass of the last program sets it.
#pragma once
#include <cstdint>

void SetReservedEnd(uint32_t address);
int GetReservedEnd();
