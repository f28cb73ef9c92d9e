// How much memory an assembled file may take. The record pipelines lay all programs one after
// another from address 0; the words from 65035 on are the machine's stack area, so the programs
// may hold 65035 words together. The char-array machine has 3500 words: per program its DC/DS pool
// holds at most 3500 words, its literal pool 300, and the whole program 3500. A failed check only
// reports, counts one error and gives its result; nothing is changed.
#pragma once
#include <cstdint>

class TCorrectScode;

inline constexpr int32_t kMaxImageWords = 65035;

// The sum of the programs' word counts (PrgDataW / PrgDataA records): 0 when it fits; -2 from
// 65036 to 65535 words; -1 from 65536 on. The report is English in both languages, on the wide
// console, filed as one record and counted on TBasicData.
int CkMaxMrySizeNW();
int CkMaxMrySizeNA();

// Program p of the char-array pipeline after its second pass: its DC/DS pool, its literal pool,
// then the whole (code words, IN/OUT 12, RPUSH 14, RPOP 7, plus both pools) against the machine.
// 0 when it fits; otherwise the pool size that is too large, or the result of CkMaxMemoryWords.
int CkMaxMemory(TCorrectScode& cs, int p);

// total words against the char-array machine, reported about line index i: 0 fits (3500 words
// do); 2 above 3500; 1 above 65536. Counted on cs, in its language.
int CkMaxMemoryWords(TCorrectScode& cs, int64_t total, int i);
