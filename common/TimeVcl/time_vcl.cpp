/*
 * Records phase stamps in the clock that MethodIndex selects and turns the difference of two
 * stamps into text. The choices are std::chrono ticks for 1, plat::ClockMs for 2 and the
 * performance counter otherwise. The SetTime functions store the stamps. The dispatchers map a
 * phase name to its pair of stamps and pick the formatter of the same method, so the stamps must
 * come from the method that is still selected.
 */
#include "common/TimeVcl/time_vcl.h"

#include <chrono>

#include "common/common_text.h"
#include "common/globals.h"
#include "common/text_utils.h"
#include "platform/console.h"
#include "platform/system.h"

namespace {

int64_t ChronoTicksNow() {
  using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10000000>>;  // 100 ns
  return std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch()).count();
}

int Stamp(TimeStamp which) {
  TimerSetting& t = *pTimerSetting;
  // Any value other than 1 or 2 falls to the performance counter, the same default that
  // TimeFuncIndex gives. Each method fills only its own stamp array.
  switch (t.MethodIndex) {
    case 1: t.ChronoStamp[which] = ChronoTicksNow(); break;
    case 2: t.ClockStamp[which] = plat::ClockMs(); break;
    default: {
      int64_t ticks = 0;
      plat::PerfCounter(ticks);
      t.CounterStamp[which] = ticks;
      break;
    }
  }
  return 0;
}

// The frequency, or 0 after the failure text.
int64_t Frequency() {
  int64_t f = 0;
  // A failed query or a frequency that is not positive is reported. Returning 0 makes SplitQpc
  // answer zero parts instead of dividing by zero.
  if (!plat::PerfFrequency(f) || f <= 0) {
    console::out << "Fail to get FreqQP. " << SrcPosMsgStrA(__FILE__, __LINE__, "5F1A");
    return 0;
  }
  return f;
}

struct QpcParts {
  int64_t ms = 0;
  int64_t tenth = 0;
};

QpcParts SplitQpc(int64_t from, int64_t to) {
  QpcParts p;
  int64_t f = Frequency();
  if (f == 0) return p;  // shown as no measurable time
  // The milliseconds and their first decimal come from counter ticks. With f = 10000000 and a span
  // of 12345 ticks, x = 12345000, ms = 1, and tenth = (2345000*10)/10000000 = 2.
  int64_t x = (to - from) * 1000;
  p.ms = x / f;
  p.tenth = ((x % f) * 10) / f;
  return p;
}

std::string Dec(int64_t v) { return std::to_string(v); }

// Zero-pads to three digits, so 5 ms after a whole second reads ".005" and not ".5".
std::string Pad3(int64_t v) {
  std::string s = std::to_string(v);
  while (s.size() < 3) s.insert(s.begin(), '0');
  return s;
}

// Which stamps bound a phase; false for an unknown name.
bool PhaseStamps(const std::string& name, TimeStamp& from, TimeStamp& to) {
  // ReadFileTime ends at the stamp where assembly starts, and LinkTime starts at the end of
  // assembly, so neighbouring phases share a stamp.
  if (name == "ReadFileTime") { from = kReadFileStart; to = kAssembleStart; }
  else if (name == "AssembleTime") { from = kAssembleStart; to = kAssembleEnd; }
  else if (name == "LinkTime") { from = kAssembleEnd; to = kLinkEnd; }
  else if (name == "RunTime") { from = kRunStart; to = kRunEnd; }
  else return false;
  return true;
}

const char* UnknownPhaseText(uint32_t method) {
  switch (method) {
    case 1: return "Prg Error of else: std::chrono D164F0B4";
    case 2: return "Prg Error of else: std::clock A59FB6AA";
    default: return "Prg Error else: QP 961FCA19";
  }
}

std::wstring Widen(const std::string& ascii) { return std::wstring(ascii.begin(), ascii.end()); }

}  // namespace

uint32_t TimeFuncIndex(std::string text) {
  if (text == "QPC") return 0;
  if (text == "std::chrono") return 1;
  if (text == "clock()") return 2;
  return 0;
}

void TimerSetting::SetTimeFunction(std::wstring text) {
  // Stamp and the dispatchers switch only on MethodIndex.
  MethodName = WStrToStr(text);
  MethodIndex = TimeFuncIndex(MethodName);
}

int SetTimeReadFileStart() { return Stamp(kReadFileStart); }
int SetTimeAssembleStart() { return Stamp(kAssembleStart); }
int SetTimeAssembleEnd() { return Stamp(kAssembleEnd); }
int SetTimeLinkEnd() { return Stamp(kLinkEnd); }
int SetTimeRunStart() { return Stamp(kRunStart); }
int SetTimeRunEnd() { return Stamp(kRunEnd); }

std::wstring DetTimeDiff_QPC_TimeVcl(int64_t from, int64_t to) {
  QpcParts p = SplitQpc(from, to);
  // At one second or more the result is seconds with three decimals, so 1234 ms gives "1.234 sec".
  // Below that it is milliseconds with the tenth. At 0 ms, including after a failed frequency
  // query, it is the fixed text.
  int64_t sec = p.ms / 1000;
  int64_t rem = p.ms - 1000 * sec;
  if (sec > 0) return Widen(Dec(sec) + "." + Pad3(rem) + " sec");
  if (p.ms > 0) return Widen(Dec(p.ms) + "." + Dec(p.tenth) + " msec");
  return L"1 micro second or less";
}

std::wstring DetTimeDiff_Chrono_TimeVcl(int64_t from, int64_t to) {
  // 12345678 ticks are 1234 ms, which prints "1.2 sec" because the tenth is cut off by integer
  // division.
  int64_t ms = (to - from) / 10000;
  if (ms == 0) return L"0 msec ";
  if (ms < 1000) return Widen(Dec(ms) + " msec");
  return Widen(Dec(ms / 1000) + "." + Dec((ms % 1000) / 100) + " sec");
}

std::wstring DetTimeDiff_Clock_TimeVcl(int32_t from, int32_t to) {
  // Widening before the subtraction keeps the difference of two int32 stamps from overflowing. A
  // span of 1050 prints "1.050 sec".
  int64_t d = static_cast<int64_t>(to) - from;
  if (d == 0) return L"0 msec";
  if (d < 1000) return Widen(Dec(d) + " msec");
  return Widen(Dec(d / 1000) + "." + Pad3(d % 1000) + " sec");
}

std::string DetTimeDiff_MilliSecStrAW_QPC_TimeVcl(int64_t from, int64_t to) {
  QpcParts p = SplitQpc(from, to);
  // A negative span (a stamp of an earlier cycle) keeps one sign in front: "-1.5", not "-1.-5".
  bool negative = p.ms < 0 || p.tenth < 0;
  return (negative ? "-" : "") + Dec(negative ? -p.ms : p.ms) + "." + Dec(negative ? -p.tenth : p.tenth);
}

// Integer division truncates, so a span under 10000 ticks reads 0.
std::string TicksToMilliSecStrA(int64_t from, int64_t to) { return Dec((to - from) / 10000); }

std::string ClockToMilliSecStrA(int32_t from, int32_t to) { return Dec(static_cast<int64_t>(to) - from); }

std::wstring DetTimeDiff_GeneralW_TimeVcl(std::string name) {
  const TimerSetting& t = *pTimerSetting;
  TimeStamp from, to;
  if (!PhaseStamps(name, from, to)) return Widen(UnknownPhaseText(t.MethodIndex));
  switch (t.MethodIndex) {
    case 1: return DetTimeDiff_Chrono_TimeVcl(t.ChronoStamp[from], t.ChronoStamp[to]);
    case 2: return DetTimeDiff_Clock_TimeVcl(t.ClockStamp[from], t.ClockStamp[to]);
    default: return DetTimeDiff_QPC_TimeVcl(t.CounterStamp[from], t.CounterStamp[to]);
  }
}

std::string DetTimeDiff_GeneralA_TimeVcl(std::string name) { return WStrToStr(DetTimeDiff_GeneralW_TimeVcl(name)); }

std::string DetTimeDiff_MilliSecStrA_General_TimeVcl(std::string name) {
  const TimerSetting& t = *pTimerSetting;
  TimeStamp from, to;
  if (!PhaseStamps(name, from, to)) return UnknownPhaseText(t.MethodIndex);
  switch (t.MethodIndex) {
    case 1: return TicksToMilliSecStrA(t.ChronoStamp[from], t.ChronoStamp[to]);
    case 2: return ClockToMilliSecStrA(t.ClockStamp[from], t.ClockStamp[to]);
    default: return DetTimeDiff_MilliSecStrAW_QPC_TimeVcl(t.CounterStamp[from], t.CounterStamp[to]);
  }
}

namespace {
// The phases are read in the order ReadFile, Assemble, Link and joined, for example "(3, 12) msec
// =(ReadFile, Assemble)Time ".
std::string PhaseLine(bool withLink) {
  std::string line = "(" + DetTimeDiff_MilliSecStrA_General_TimeVcl("ReadFileTime") + ", " +
                     DetTimeDiff_MilliSecStrA_General_TimeVcl("AssembleTime");
  if (withLink) {
    line += ", " + DetTimeDiff_MilliSecStrA_General_TimeVcl("LinkTime") + ") msec =(ReadFile, Assemble, Link)Time ";
  } else {
    line += ") msec =(ReadFile, Assemble)Time ";
  }
  return line;
}
}  // namespace

void PrintPhaseTimes() { console::out << PhaseLine(false) << console::endl; }
void PrintPhaseTimesLink() { console::out << PhaseLine(true) << console::endl; }
// The wide forms build the same narrow line and widen it with StrToWstr for the wide console.
void PrintPhaseTimesW() { console::wout << StrToWstr(PhaseLine(false)) << console::endl; }
void PrintPhaseTimesLinkW() { console::wout << StrToWstr(PhaseLine(true)) << console::endl; }
