// The whole assembly of a generated correct source of about 2,000 and 20,000 lines in every
// record pipeline, as a driver does it once a file is chosen: read, the stage chain, the link.
// Prints the time per 1,000 lines of both sizes and how the larger compares per line (the goal:
// at most 1.2 times the smaller); fails when an assembly left errors or took no time.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "common/basic_data.h"
#include "common/correct_scode.h"
#include "common/globals.h"
#include "common/msg_list.h"
#include "common/session_data.h"
#include "link/link_step.h"
#include "platform/console.h"
#include "shell/driver_stages.h"
#include "shell/driver_steps.h"
#include "shell/game.h"
#include "shell/settings.h"
#include "shell/stage_loops.h"
#include "source/MoziCode/mozi_code.h"
#include "source/readers.h"

namespace {

// A subprogram of kSubLines lines that uses every group of instructions, the macros, literals
// and each kind of constant; every label is referred to, so the assembly counts nothing.
const char* const kSubBody[] = {
    "         LD    GR1,A",        "         LAD   GR2,10",       "L1       ADDA  GR1,=1",
    "         SUBA  GR2,=1",       "         JNZ   L1",           "         ST    GR1,B",
    "         RPUSH",              "         LD    GR3,B",        "         SLA   GR3,2",
    "         SRA   GR3,1",        "         SLL   GR3,1",        "         SRL   GR3,1",
    "         CPA   GR3,A",        "         JMI   L2",           "         LAD   GR3,0",
    "L2       PUSH  0,GR3",        "         POP   GR4",          "         AND   GR4,=#00FF",
    "         OR    GR4,C",        "         XOR   GR4,=#0F0F",   "         ADDL  GR4,GR3",
    "         SUBL  GR4,=2",       "         CPL   GR4,D",        "         JPL   L3",
    "         JZE   L3",           "         JOV   L3",           "L3       LD    GR5,E,GR2",
    "         ST    GR5,F",        "         OUT   MSG,LEN",      "         LD    GR6,GR5",
    "         ADDA  GR6,GR1",      "         SUBA  GR6,GR2",      "         CPA   GR6,GR1",
    "         JUMP  L4",           "L4       NOP",                "         LD    GR7,='AB'",
    "         ST    GR7,G",        "         RPOP",               "         RET",
    "A        DC    5",            "B        DS    1",            "C        DC    #1234",
    "D        DC    100",          "E        DC    1,2,3,4,5,6,7,8,9,10,11",
    "F        DS    1",            "G        DS    1",            "MSG      DC    'BENCH'",
    "LEN      DC    5",
};
constexpr int kSubLines = static_cast<int>(sizeof kSubBody / sizeof kSubBody[0]) + 2;  // START, END

// A main program that calls `subs` subprograms, and the subprograms: about `lines` lines.
std::string Source(int lines, int& actual) {
  const int subs = (lines - 3) / (kSubLines + 1);
  char name[16];
  std::string text = "MAIN     START\n";
  for (int k = 1; k <= subs; ++k) {
    std::snprintf(name, sizeof name, "P%05d", k);
    text += std::string("         CALL  ") + name + "\n";
  }
  text += "         RET\n         END\n";
  for (int k = 1; k <= subs; ++k) {
    std::snprintf(name, sizeof name, "P%05d", k);
    text += std::string(name) + "   START\n";
    for (const char* line : kSubBody) text += std::string(line) + "\n";
    text += "         END\n";
  }
  actual = 3 + subs * (kSubLines + 1);
  return text;
}

struct Pipeline {
  const char* name;
  bool wide;
  int (*read)(const std::string& file);
  int (*programLoop)(TGame& game);
  int (*link)(TGame& game);
};

int ReadWide(const std::string& file) {
  DetMoziCodeOfSrc(*pSessionData, file);
  return OpenFileUTF8toVecW20TPO(*pSessionData, file);
}
int ReadNarrow(const std::string& file) { return OpenFileToVecA(*pSessionData, file.c_str()); }

const Pipeline kPipelines[] = {
    {"WP", true, ReadWide, AsmEachPrgWP, Link31NWPGM},
    {"NW", true, ReadWide, AsmEachPrgNW, Link31NWGM},
    {"AP", false, ReadNarrow, AsmEachPrgAP, Link31APGM},
    {"NA", false, ReadNarrow, AsmEachPrgNA, Link31NAGM},
};

// One file from its reading to its link; true when nothing was counted as an error.
bool AssembleOnce(TGame& game, const Pipeline& p, const std::string& file) {
  if (p.wide) ClearVecDataW(*pBasicData);
  else ClearVecDataA(*pBasicData);
  ClearSessionTables(*pSessionData);
  InitMsgAndRegNames(*pCorrectScode);
  pMsgList->ClearMsgLists();
  cycle::ClearAllCounters(game);
  if (p.read(file) != 0) return false;
  const stages::Chain chain = {p.wide ? stages::StructureRowsW() : stages::StructureRowsA(), p.programLoop,
                               stages::kNegative, p.wide ? stages::ReferenceRowsW() : stages::ReferenceRowsA()};
  if (!stages::RunChain(game, chain)) return false;
  cycle::ResetMachine();
  const int linked = p.link(game);
  const bool clean = linked == 0 && SumAllErrorCounters(game) == 0 && game.WarningKazu == 0;
  ClearAllVecDataW();
  ClearAllVecDataA();
  return clean;
}

void BM_Assemble(benchmark::State& state) {
  const Pipeline& p = kPipelines[state.range(0)];
  int lines = 0;
  const std::string file = "bench_" + std::to_string(state.range(1)) + ".txt";
  std::ofstream(file, std::ios::binary) << Source(static_cast<int>(state.range(1)), lines);
  TGame game;
  game.SetLangIndex(1);
  SetLang(1);
  console::Capture quiet;  // what the readers and checks print
  bool clean = true;
  for (auto _ : state) {
    clean = AssembleOnce(game, p, file) && clean;
    quiet.Clear();
  }
  std::remove(file.c_str());
  if (!clean) state.SkipWithError("the generated source did not assemble without a fault");
  state.SetLabel(p.name);
  state.counters["lines"] = lines;
}

BENCHMARK(BM_Assemble)
    ->ArgsProduct({{0, 1, 2, 3}, {2000, 20000}})
    ->ArgNames({"pipeline", "lines"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// Keeps every run for the summary while the console reporter prints it.
class Collector : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) all.push_back(r);
  }
  std::vector<Run> all;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  Collector collector;
  benchmark::RunSpecifiedBenchmarks(&collector);
  benchmark::Shutdown();

  bool ok = !collector.all.empty();
  std::map<std::string, std::vector<double>> msPer1000;  // pipeline -> per size, in run order
  for (const auto& r : collector.all) {
    const double seconds = r.real_accumulated_time / static_cast<double>(r.iterations > 0 ? r.iterations : 1);
    const auto lines = r.counters.find("lines");
    if (r.error_occurred || seconds <= 0.0 || lines == r.counters.end() || lines->second.value <= 0.0) {
      std::printf("%s: no time measured%s\n", r.benchmark_name().c_str(), r.error_occurred ? " (it failed)" : "");
      ok = false;
      continue;
    }
    const double perThousand = seconds * 1000.0 / (lines->second.value / 1000.0);
    msPer1000[r.report_label].push_back(perThousand);
    std::printf("%-3s %6.0f lines: %8.2f ms per 1,000 lines\n", r.report_label.c_str(), lines->second.value, perThousand);
  }
  for (const auto& [name, times] : msPer1000) {
    if (times.size() != 2) continue;
    const double ratio = times[1] / times[0];
    std::printf("%-3s larger/smaller per line: %.2f%s\n", name.c_str(), ratio, ratio > 1.2 ? "  (above the goal of 1.2)" : "");
  }
  return ok ? 0 : 1;
}
