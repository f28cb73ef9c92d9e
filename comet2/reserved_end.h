// The end of the memory image of the record pipelines: the first address after the last
// program and its literals, kept in TBasicData beside the machine that the image is laid into.
// The second pass of the last program sets it; the run loops, the dumps and the ST check read it.
#pragma once
#include <cstdint>

void SetReservedEnd(uint32_t address);
int GetReservedEnd();
