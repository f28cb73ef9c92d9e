// Phase timing: six stamps per cycle in the clock the settings chose, the text of a phase's
// duration, and the phase-time lines of the drivers.
#pragma once
#include <cstdint>
#include <string>

// 0 for "QPC", 1 for "std::chrono", 2 for "clock()", 0 for any other text.
uint32_t TimeFuncIndex(std::string text);

int SetTimeReadFileStart();
int SetTimeAssembleStart();
int SetTimeAssembleEnd();
int SetTimeLinkEnd();
int SetTimeRunStart();
int SetTimeRunEnd();

// Duration of a phase ("ReadFileTime", "AssembleTime", "LinkTime", "RunTime") with its unit.
std::wstring DetTimeDiff_GeneralW_TimeVcl(std::string name);
std::string DetTimeDiff_GeneralA_TimeVcl(std::string name);
// The same as a number of milliseconds, for the phase-time lines.
std::string DetTimeDiff_MilliSecStrA_General_TimeVcl(std::string name);

// Formatters of one method, from the earlier stamp to the later one.
std::wstring DetTimeDiff_QPC_TimeVcl(int64_t from, int64_t to);
std::wstring DetTimeDiff_Chrono_TimeVcl(int64_t from, int64_t to);
std::wstring DetTimeDiff_Clock_TimeVcl(int32_t from, int32_t to);
std::string DetTimeDiff_MilliSecStrAW_QPC_TimeVcl(int64_t from, int64_t to);
std::string TicksToMilliSecStrA(int64_t from, int64_t to);
std::string ClockToMilliSecStrA(int32_t from, int32_t to);

// "(t1, t2) msec =(ReadFile, Assemble)Time " and the form with the link time.
void PrintPhaseTimes();
void PrintPhaseTimesLink();
void PrintPhaseTimesW();
void PrintPhaseTimesLinkW();
