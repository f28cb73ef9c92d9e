// Run3NW on a counted loop of about ten million COMET II instructions.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "comet2/tcomet2.h"
#include "common/globals.h"
#include "platform/console.h"

namespace {

constexpr uint32_t kOuter = 100;
constexpr uint32_t kInner = 49998;
// LAD GR2,1; LAD GR3,kOuter; OUTER: LAD GR1,kInner; INNER: SUBA GR1,GR2; JNZ INNER;
// SUBA GR3,GR2; JNZ OUTER; RET
constexpr uint32_t kProgram[] = {0x1220, 1,      0x1230, kOuter, 0x1210, kInner, 0x2512,
                                 0x6200, 6,      0x2532, 0x6200, 4,      0x8100};
constexpr int64_t kInstructions = 2 + int64_t{kOuter} * (1 + 2 * int64_t{kInner} + 2) + 1;

void BM_Run3NW_CountedLoop(benchmark::State& state) {
  Tcomet2& m = *pComet2;
  ResetMemoryImage(m);
  m.LangIndex = 1;
  for (uint32_t i = 0; i < sizeof kProgram / sizeof kProgram[0]; ++i) m.Memory[i] = static_cast<int32_t>(kProgram[i]);
  console::Capture quiet;  // the start and end texts of every run
  for (auto _ : state) {
    m.Run3NW();
    quiet.Clear();
  }
  if (m.ExecCount[6] != static_cast<int32_t>(kOuter * kInner)) state.SkipWithError("the loop did not run as counted");
  state.SetItemsProcessed(state.iterations() * kInstructions);
  state.counters["instructions"] = static_cast<double>(kInstructions);
}

BENCHMARK(BM_Run3NW_CountedLoop)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
