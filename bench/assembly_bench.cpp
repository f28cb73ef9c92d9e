// The whole assembly of a generated correct source of about 2,000 and 20,000 lines in every
// record pipeline, as a driver does it once a file is chosen: read, the stage chain, the link.
// Each case runs in a process of its own (this program started again with --case), so that no
// case reuses memory that an earlier one grew. Per case it prints the read, stage-chain and link
// times per 1,000 lines and the peak memory per line (the growth of the resident set from just
// before the read to the end of the link). It reports how the figures compare with the goals;
// it fails only when a case could not run or its assembly left a fault, never on a time.
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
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

// What a driver's menu function does after the menu has given the name.
int ReadWide(const std::string& file) { return OpenFileToVecW(*pSessionData, file); }
int ReadNarrow(const std::string& file) { return OpenFileToVecA(*pSessionData, file.c_str()); }
int ReadNarrowToWide(const std::string& file) { return OpenFileToVecAtoW(*pSessionData, file.c_str()) < 0 ? 1 : 0; }

struct Pipeline {
  const char* name;
  bool wide;
  int (*read)(const std::string& file);
  int (*programLoop)(TGame& game);
  int (*link)(TGameCore& game);
};

const Pipeline kPipelines[] = {
    {"WP", true, ReadWide, AsmEachPrgWP, Link31NWPGM},
    {"NWW", true, ReadWide, AsmEachPrgNW, Link31NWGM},
    {"NaW", true, ReadNarrowToWide, AsmEachPrgNW, Link31NWGM},
    {"AP", false, ReadNarrow, AsmEachPrgAP, Link31APGM},
    {"NA", false, ReadNarrow, AsmEachPrgNA, Link31NAGM},
};
constexpr int kSizes[] = {2000, 20000};

// Resident-set figures of this process in KiB: now, and the highest so far.
struct Resident {
  long now = 0;
  long peak = 0;
};
Resident ReadResident() {
  Resident r;
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    if (key == "VmRSS:") status >> r.now;
    else if (key == "VmHWM:") status >> r.peak;
  }
  return r;
}

double Seconds(std::chrono::steady_clock::time_point from) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
}

// One case in this process: prints "read chain link baseKiB peakKiB clean" on stdout.
int RunCase(const Pipeline& p, const std::string& file) {
  TGame game;
  game.SetLangIndex(1);
  SetLang(1);
  bool clean = false;
  double read = 0, chain = 0, link = 0;
  Resident before, after;
  {
    console::Capture quiet;  // what the readers and checks print
    if (p.wide) ClearVecDataW(*pBasicData);
    else ClearVecDataA(*pBasicData);
    ClearSessionTables(*pSessionData);
    InitMsgAndRegNames(*pCorrectScode);
    pMsgList->ClearMsgLists();
    cycle::ClearAllCounters(game);
    before = ReadResident();
    auto t = std::chrono::steady_clock::now();
    const bool readOk = p.read(file) == 0;
    read = Seconds(t);
    const stages::Chain stageChain = {p.wide ? stages::StructureRowsW() : stages::StructureRowsA(), p.programLoop,
                                      stages::kNegative,
                                      p.wide ? stages::ReferenceRowsW() : stages::ReferenceRowsA()};
    t = std::chrono::steady_clock::now();
    const bool chainOk = readOk && stages::RunChain(game, stageChain);
    chain = Seconds(t);
    if (chainOk) {
      t = std::chrono::steady_clock::now();
      cycle::ResetMachine();
      const int linked = p.link(game);
      link = Seconds(t);
      clean = linked == 0 && SumAllErrorCounters(game) == 0 && game.WarningKazu == 0;
    }
    after = ReadResident();
  }
  std::printf("%.9f %.9f %.9f %ld %ld %d\n", read, chain, link, before.now, after.peak, clean ? 1 : 0);
  std::fflush(stdout);
  return clean ? 0 : 1;
}

struct Result {
  bool ran = false;
  bool clean = false;
  double read = 0, chain = 0, link = 0;
  long baseKiB = 0, peakKiB = 0;
};

// Starts this program again for one case and reads its figures.
Result SpawnCase(const std::string& self, int pipeline, const std::string& file) {
  Result r;
  int fds[2];
  if (pipe(fds) != 0) return r;
  const std::string index = std::to_string(pipeline);
  const pid_t pid = fork();
  if (pid < 0) return r;
  if (pid == 0) {
    dup2(fds[1], 1);
    close(fds[0]);
    close(fds[1]);
    execl(self.c_str(), self.c_str(), "--case", index.c_str(), file.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(fds[1]);
  std::string out;
  char buf[512];
  ssize_t n;
  while ((n = read(fds[0], buf, sizeof buf)) > 0) out.append(buf, static_cast<size_t>(n));
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  int clean = 0;
  std::istringstream in(out);
  if (in >> r.read >> r.chain >> r.link >> r.baseKiB >> r.peakKiB >> clean) {
    r.ran = true;
    r.clean = clean == 1 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }
  return r;
}

double PerThousand(double seconds, int lines) { return seconds * 1000.0 / (lines / 1000.0); }

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::strcmp(argv[1], "--case") == 0) {
    const int index = std::atoi(argv[2]);
    if (index < 0 || index >= static_cast<int>(sizeof kPipelines / sizeof kPipelines[0])) return 2;
    return RunCase(kPipelines[index], argv[3]);
  }
  const std::string self = "/proc/self/exe";
  std::string resolved(4096, '\0');
  const ssize_t len = readlink(self.c_str(), &resolved[0], resolved.size() - 1);
  resolved.resize(len > 0 ? static_cast<size_t>(len) : 0);
  if (resolved.empty()) resolved = argv[0];

  std::printf("per 1,000 lines: read, stage chain and link in ms; peak: bytes per line grown from the read on\n");
  std::printf("%-4s %6s %10s %10s %10s %10s %11s\n", "", "lines", "read", "chain", "link", "read/chain", "peak/line");
  bool ok = true;
  std::map<std::string, std::vector<double>> totals;  // per pipeline, per size
  std::map<std::string, Result> large;
  std::map<std::string, int> largeLines;
  for (int size : kSizes) {
    int lines = 0;
    const std::string file = "bench_assembly_" + std::to_string(size) + ".txt";
    std::ofstream(file, std::ios::binary) << Source(size, lines);
    for (int p = 0; p < static_cast<int>(sizeof kPipelines / sizeof kPipelines[0]); ++p) {
      const char* name = kPipelines[p].name;
      const Result r = SpawnCase(resolved, p, file);
      if (!r.ran || !r.clean) {
        std::printf("%-4s %6d  %s\n", name, lines, r.ran ? "the generated source did not assemble without a fault" : "the case did not run");
        ok = false;
        continue;
      }
      const double peakPerLine = (r.peakKiB - r.baseKiB) * 1024.0 / lines;
      std::printf("%-4s %6d %10.2f %10.2f %10.2f %10.2f %11.0f\n", name, lines, PerThousand(r.read, lines),
                  PerThousand(r.chain, lines), PerThousand(r.link, lines), r.chain > 0 ? r.read / r.chain : 0.0,
                  peakPerLine);
      totals[name].push_back(PerThousand(r.read + r.chain + r.link, lines));
      large[name] = r;
      largeLines[name] = lines;
    }
    std::remove(file.c_str());
  }

  std::printf("\ngoals at the larger size:\n");
  for (const Pipeline& p : kPipelines) {
    if (large.count(p.name) == 0) continue;
    const Result& r = large[p.name];
    std::printf("%-4s read at most the stage chain: %s (%.2f of it)\n", p.name, r.read <= r.chain ? "yes" : "NO",
                r.chain > 0 ? r.read / r.chain : 0.0);
  }
  if (large.count("NaW") != 0 && large.count("WP") != 0) {
    const long naw = large["NaW"].peakKiB - large["NaW"].baseKiB;
    const long wp = large["WP"].peakKiB - large["WP"].baseKiB;
    std::printf("NaW peak memory at most WP's: %s (%ld KiB against %ld KiB)\n", naw <= wp ? "yes" : "NO", naw, wp);
  }
  for (const auto& [name, t] : totals) {
    if (t.size() != 2) continue;
    const double ratio = t[0] > 0 ? t[1] / t[0] : 0.0;
    std::printf("%-4s whole assembly, larger/smaller per line: %.2f%s\n", name.c_str(), ratio,
                ratio > 1.2 ? "  (above the goal of 1.2)" : "");
  }
  return ok ? 0 : 1;
}
