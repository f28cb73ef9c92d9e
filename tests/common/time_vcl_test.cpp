/*
 * Tests the timing helpers that work on the global TimerSetting. Covered are choosing the method
 * by name, and turning two stamps into a display text and a millisecond text for each method. Also
 * covered are looking up a phase span by name, writing stamps into the row of the chosen method,
 * and printing the phase lines. Stamps are set by hand so the expected texts are exact. Counter
 * cases go through CounterTicks so they hold at any counter rate.
 */
#include "common/TimeVcl/time_vcl.h"

#include <gtest/gtest.h>

#include "common/globals.h"
#include "platform/console.h"
#include "platform/system.h"

namespace {

// Counter ticks of a span given in nanoseconds, at the rate this system's counter runs.
int64_t CounterTicks(int64_t nanoseconds) {
  // The nanoseconds are multiplied by the rate before dividing, so short spans keep their ticks.
  // At a 10 MHz counter, for example, 12 300 000 ns gives 123 000 ticks.
  int64_t perSecond = 0;
  plat::PerfFrequency(perSecond);
  return nanoseconds * perSecond / 1000000000;
}

// The stamps are set by hand; the test leaves the global timer as it found it.
class TimeVcl : public ::testing::Test {
 protected:
  void SetUp() override { saved_ = *pTimerSetting; }
  void TearDown() override { *pTimerSetting = saved_; }
  // t refers to the global object, so the fixture's tests write the real setting, and TearDown
  // copies the saved one back.
  TimerSetting& t = *pTimerSetting;
  TimerSetting saved_;
};

TEST(TimeFunc, IndexOfTheMethodName) {
  const std::pair<const char*, uint32_t> cases[] = {
      {"QPC", 0}, {"std::chrono", 1}, {"clock()", 2}, {"qpc", 0}, {"clock", 0}, {"", 0}, {"std::chrono ", 0}};
  for (const auto& c : cases) EXPECT_EQ(TimeFuncIndex(c.first), c.second) << c.first;
}

TEST_F(TimeVcl, SetTimeFunctionTakesTheWideSetting) {
  // The wide name is stored narrowed and the index is set from it. "Chrono" keeps its text but
  // gets index 0.
  t.SetTimeFunction(L"clock()");
  EXPECT_EQ(t.MethodName, "clock()");
  EXPECT_EQ(t.MethodIndex, 2u);
  t.SetTimeFunction(L"Chrono");
  EXPECT_EQ(t.MethodName, "Chrono");
  EXPECT_EQ(t.MethodIndex, 0u);
}

// The display text and the millisecond text of one span, for each method.
TEST(TimeFormat, DisplayAndMillisecondTexts) {
  struct Case {
    int method;    // 0 counter (ns ticks here), 1 system clock (100 ns ticks), 2 clock() (ms)
    int64_t span;  // to - from
    const wchar_t* display;
    const char* ms;
  } cases[] = {
      {0, 0, L"1 micro second or less", "0.0"},
      {0, 50000, L"1 micro second or less", "0.0"},
      {0, 12300000, L"12.3 msec", "12.3"},
      {0, 999999999, L"999.9 msec", "999.9"},
      {0, 1234500000, L"1.234 sec", "1234.5"},
      {0, 2005000000, L"2.005 sec", "2005.0"},
      {0, -1500000, L"1 micro second or less", "-1.5"},
      {1, 0, L"0 msec ", "0"},
      {1, 9999, L"0 msec ", "0"},
      {1, 10000, L"1 msec", "1"},
      {1, 9990000, L"999 msec", "999"},
      {1, 23450000, L"2.3 sec", "2345"},
      {1, -500000, L"-50 msec", "-50"},
      {2, 0, L"0 msec", "0"},
      {2, 999, L"999 msec", "999"},
      {2, 1000, L"1.000 sec", "1000"},
      {2, 2045, L"2.045 sec", "2045"},
      {2, -5, L"-5 msec", "-5"},
  };
  // Only the span matters, since from is fixed at 1000. For method 1, 23 450 000 ticks of 100 ns
  // make 2345 ms, shown as "2.3 sec" with "2345". For method 2, 2045 ms shows as "2.045 sec". A
  // span of 999999999 ns shows "999.9 msec", not 1000.0.
  for (const Case& c : cases) {
    const int64_t from = 1000, to = from + c.span;
    std::wstring display;
    std::string ms;
    if (c.method == 0) {
      // Counter spans are turned into ticks at this system's rate, so the same nanosecond cases
      // hold on any machine.
      display = DetTimeDiff_QPC_TimeVcl(from, from + CounterTicks(c.span));
      ms = DetTimeDiff_MilliSecStrAW_QPC_TimeVcl(from, from + CounterTicks(c.span));
    } else if (c.method == 1) {
      display = DetTimeDiff_Chrono_TimeVcl(from, to);
      ms = TicksToMilliSecStrA(from, to);
    } else {
      display = DetTimeDiff_Clock_TimeVcl(static_cast<int32_t>(from), static_cast<int32_t>(to));
      ms = ClockToMilliSecStrA(static_cast<int32_t>(from), static_cast<int32_t>(to));
    }
    EXPECT_EQ(display, c.display) << c.method << " " << c.span;
    EXPECT_EQ(ms, c.ms) << c.method << " " << c.span;
  }
}

TEST_F(TimeVcl, PhaseDurationsByName) {
  // With method 2, RunTime is RunEnd minus RunStart in clock stamps: 3045 - 1000 = 2045 ms.
  t.MethodIndex = 2;
  t.ClockStamp[kRunStart] = 1000;
  t.ClockStamp[kRunEnd] = 3045;
  EXPECT_EQ(DetTimeDiff_GeneralW_TimeVcl("RunTime"), L"2.045 sec");
  EXPECT_EQ(DetTimeDiff_GeneralA_TimeVcl("RunTime"), "2.045 sec");
  EXPECT_EQ(DetTimeDiff_MilliSecStrA_General_TimeVcl("RunTime"), "2045");

  t.MethodIndex = 1;
  // LinkTime runs from AssembleEnd to LinkEnd: 450 000 ticks of 100 ns make 45 ms.
  t.ChronoStamp[kAssembleEnd] = 0;
  t.ChronoStamp[kLinkEnd] = 450000;
  EXPECT_EQ(DetTimeDiff_GeneralW_TimeVcl("LinkTime"), L"45 msec");

  const std::pair<uint32_t, const char*> unknown[] = {
      {0, "Prg Error else: QP 961FCA19"},
      {1, "Prg Error of else: std::chrono D164F0B4"},
      {2, "Prg Error of else: std::clock A59FB6AA"}};
  // A name that is not an exact match gives the method's error text in all three forms. The wide
  // form is the same text widened.
  for (const auto& u : unknown) {
    t.MethodIndex = u.first;
    for (const char* name : {"Runtime", "RunTime ", ""}) {
      EXPECT_EQ(DetTimeDiff_GeneralA_TimeVcl(name), u.second) << name;
      EXPECT_EQ(DetTimeDiff_MilliSecStrA_General_TimeVcl(name), u.second) << name;
      const std::string n = u.second;
      EXPECT_EQ(DetTimeDiff_GeneralW_TimeVcl(name), std::wstring(n.begin(), n.end()));
    }
  }
}

TEST_F(TimeVcl, StampsGoToTheRowOfTheMethod) {
  for (uint32_t method : {0u, 1u, 2u}) {
    // Every stamp is reset to -1 before the calls. Afterwards only the row of the chosen method
    // may differ, and the whole setting is put back for the next method.
    TimerSetting before = t;
    t.MethodIndex = method;
    t.ClockStamp[kReadFileStart] = t.ClockStamp[kRunEnd] = -1;
    t.ChronoStamp[kReadFileStart] = t.ChronoStamp[kRunEnd] = -1;
    t.CounterStamp[kReadFileStart] = t.CounterStamp[kRunEnd] = -1;
    EXPECT_EQ(SetTimeReadFileStart(), 0);
    EXPECT_EQ(SetTimeRunEnd(), 0);
    EXPECT_EQ(t.ClockStamp[kReadFileStart] != -1, method == 2);
    EXPECT_EQ(t.ChronoStamp[kReadFileStart] != -1, method == 1);
    EXPECT_EQ(t.CounterStamp[kReadFileStart] != -1, method == 0);
    EXPECT_EQ(t.CounterStamp[kRunEnd] != -1, method == 0);
    t = before;
  }
  // With the counter, a stamp set later is never smaller than one set earlier.
  t.MethodIndex = 0;
  SetTimeAssembleStart();
  SetTimeAssembleEnd();
  SetTimeLinkEnd();
  SetTimeRunStart();
  EXPECT_LE(t.CounterStamp[kAssembleStart], t.CounterStamp[kAssembleEnd]);
  EXPECT_LE(t.CounterStamp[kLinkEnd], t.CounterStamp[kRunStart]);
}

TEST_F(TimeVcl, PhaseLines) {
  t.MethodIndex = 2;
  t.ClockStamp[kReadFileStart] = 100;
  t.ClockStamp[kAssembleStart] = 112;
  t.ClockStamp[kAssembleEnd] = 117;
  t.ClockStamp[kLinkEnd] = 120;
  console::Capture cap;
  // Each printer writes one line, and the narrow and wide forms print the same text. Clock spans
  // are whole milliseconds: 112 - 100 = 12, 117 - 112 = 5 and 120 - 117 = 3.
  PrintPhaseTimes();
  PrintPhaseTimesW();
  PrintPhaseTimesLink();
  PrintPhaseTimesLinkW();
  EXPECT_EQ(cap.Text(),
            "(12, 5) msec =(ReadFile, Assemble)Time \n"
            "(12, 5) msec =(ReadFile, Assemble)Time \n"
            "(12, 5, 3) msec =(ReadFile, Assemble, Link)Time \n"
            "(12, 5, 3) msec =(ReadFile, Assemble, Link)Time \n");

  cap.Clear();
  // Counter spans show one decimal: 12.3 ms, then 16.8 - 12.3 = 4.5 ms.
  t.MethodIndex = 0;
  t.CounterStamp[kReadFileStart] = 0;
  t.CounterStamp[kAssembleStart] = CounterTicks(12300000);
  t.CounterStamp[kAssembleEnd] = CounterTicks(16800000);
  PrintPhaseTimesW();
  EXPECT_EQ(cap.Text(), "(12.3, 4.5) msec =(ReadFile, Assemble)Time \n");
}

}  // namespace
