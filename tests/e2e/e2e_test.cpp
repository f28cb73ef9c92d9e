// The real program, started once per case folder (case_folder.h) in an empty temporary folder,
// with the case's input on its standard input; its transcript and written files are compared
// with the case's expected files after masking (masks.h).
//
// Where the program legitimately differs on a system (run_side.h), the case holds that system's
// expected files in its own folder (on_windows/), and they are compared in place of the shared
// ones of the same name.
//
// VELMORA_E2E_UPDATE=1 writes the masked results into the case folder instead of comparing:
// expected.txt and every expected_<f> that already exists, each into the file it would have
// been compared with (create an empty one to start a new file or a system's own one). Review
// what it wrote before keeping it. The results of a failed case are left in e2e_actual/<case>/
// of the folder that the test runs in.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "case_folder.h"
#include "masks.h"
#include "platform/files.h"
#include "run_side.h"
#include "support/test_sys.h"
#include "test_env.h"
#include "written_text.h"

namespace fs = std::filesystem;

namespace e2e {
namespace {

fs::path CasesRoot() { return fs::u8path(test_env::DataDir()) / "e2e" / "cases"; }
fs::path SourceRoot() { return fs::u8path(test_env::DataDir()).parent_path(); }

std::string ProgramPath() {
  std::string path = test_sys::GetEnv("VELMORA_E2E_PROGRAM");
  return path.empty() ? std::string(VELMORA_E2E_PROGRAM_PATH) : path;
}

bool Updating() { return test_sys::GetEnv("VELMORA_E2E_UPDATE") == "1"; }

int TimeoutSeconds() {
  const std::string t = test_sys::GetEnv("VELMORA_E2E_TIMEOUT");
  if (!t.empty()) return std::atoi(t.c_str());
  return test_env::Emulator().empty() ? 60 : 300;
}

// Changes to the program's environment: a locale that promises nothing, what this system needs
// for the stand-ins, and the case's own settings last (NAME= removes NAME).
std::vector<std::string> ChildEnv(const std::vector<std::string>& side, const std::vector<std::string>& extra) {
  std::vector<std::string> env = {"LANGUAGE=", "LC_*=", "EDITOR=", "LANG=C"};
  env.insert(env.end(), side.begin(), side.end());
  env.insert(env.end(), extra.begin(), extra.end());
  return env;
}

// The expected texts are those of the 64-bit Linux program; the 32-bit one names its build
// "Win32" in its banner, and a system may say a word of its own (ThisSystemsWords).
const char kTag64[] = "x64  R_";
const char kTag32[] = "Win32  R_";
std::string ForThisBuild(std::string text, bool toThisBuild) {
  std::vector<std::pair<std::string, std::string>> words = ThisSystemsWords();
  if (sizeof(void*) != 8) words.emplace_back(kTag64, kTag32);
  for (const auto& [shared, own] : words) text = toThisBuild ? ReplaceAll(text, shared, own) : ReplaceAll(text, own, shared);
  return text;
}

// Where two texts part: the line number and both lines, with the lines before it.
std::string FirstDifference(const std::string& expected, const std::string& actual) {
  std::istringstream e(expected), a(actual);
  std::string le, la;
  std::vector<std::string> before;
  for (int n = 1;; ++n) {
    const bool he = static_cast<bool>(std::getline(e, le));
    const bool ha = static_cast<bool>(std::getline(a, la));
    if (!he && !ha) return "the texts differ only in their last line end";
    if (he != ha || le != la) {
      std::string out = "first difference at line " + std::to_string(n) + "\n";
      for (const std::string& b : before) out += "    " + b + "\n";
      out += "  - " + (he ? le : std::string("<end of text>")) + "\n";
      out += "  + " + (ha ? la : std::string("<end of text>")) + "\n";
      return out;
    }
    before.push_back(le);
    if (before.size() > 3) before.erase(before.begin());
  }
}

class EndToEnd : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    root_ = test_sys::MakeTempFolder("velmora-e2e-");
    ASSERT_FALSE(root_.empty());
    fs::create_directories(root_ / "bin");
    fs::create_directories(root_ / "work");
  }
  void TearDown() override {
    RemoveLinks();
    EXPECT_TRUE(test_sys::RemoveFolder(root_)) << root_.u8string();
  }

  // The case's files in the working folder, as the user left them there.
  void Place(const CaseFolder& c) {
    const fs::path work = root_ / "work";
    for (const fs::path& p : c.toPlace) {
      fs::copy(p, work / p.filename(), fs::copy_options::recursive);
    }
    for (const auto& [from, place] : c.repoFiles) {
      const fs::path to = work / fs::u8path(place);
      fs::create_directories(to.parent_path());
      fs::copy_file(SourceRoot() / fs::u8path(from), to, fs::copy_options::overwrite_existing);
    }
  }

  // Compares (or, when updating, writes) one masked result: with this system's own expected
  // file where the case has one, else with the shared one.
  void Check(const CaseFolder& c, const std::string& expectedName, const std::string& actual) {
    std::string shown = expectedName;
    const std::string own = OverrideFolder();
    if (!own.empty() && fs::exists(c.dir / own / fs::u8path(expectedName))) shown = own + "/" + expectedName;
    const fs::path expectedPath = c.dir / fs::u8path(shown);
    if (Updating()) {
      WriteFile(expectedPath, ForThisBuild(actual, false));
      return;
    }
    const std::string expected = ForThisBuild(ReadFile(expectedPath), true);
    if (expected == actual) return;
    const fs::path keep = fs::current_path() / "e2e_actual" / fs::u8path(c.name);
    fs::create_directories(keep);
    WriteFile(keep / fs::u8path(expectedName), actual);
    ADD_FAILURE() << c.name << "/" << shown << ": " << FirstDifference(expected, actual)
                  << "  (the whole result: " << (keep / fs::u8path(expectedName)).u8string() << ")";
  }

  fs::path root_;
};

TEST_P(EndToEnd, Case) {
  const CaseFolder c = LoadCase(CasesRoot(), GetParam());
  std::string cannot;
  if (!CanRunWith(c.env, cannot)) GTEST_SKIP() << c.name << " " << cannot;
  Place(c);
  const fs::path work = root_ / "work";
  for (const auto& [name, target] : c.links) {
    fs::create_directories((work / fs::u8path(name)).parent_path());
    if (!MakeLink(work / fs::u8path(name), target, cannot)) GTEST_SKIP() << c.name << " " << cannot;
  }
  for (const std::string& f : c.fifos) {
    if (!MakeFifo(work / fs::u8path(f), cannot)) GTEST_SKIP() << c.name << " " << cannot;
  }
  const fs::path input = fs::exists(c.dir / "input.txt") ? c.dir / "input.txt" : root_ / "no_input.txt";
  if (!fs::exists(input)) WriteFile(input, "");
  const fs::path transcript = root_ / "transcript.txt";

  const Launch launch = PrepareBin(root_ / "bin", ProgramPath());
  test_sys::ChildSpec spec;
  spec.argv = test_env::ChildArgv(launch.program);
  spec.env = ChildEnv(launch.env, c.env);
  spec.dir = work.u8string();
  spec.inFile = input.u8string();
  spec.outFile = transcript.u8string();
  spec.timeoutSeconds = TimeoutSeconds();
  const test_sys::ChildRun run = test_sys::RunChild(spec);
  const std::string raw = ReadFile(transcript);
  EXPECT_FALSE(run.timedOut) << "the program did not end; its last output:\n"
                             << raw.substr(raw.size() > 2000 ? raw.size() - 2000 : 0);
  EXPECT_EQ(run.signal, 0);
  EXPECT_EQ(run.exitCode, 0);

  const std::string workDir = work.u8string();
  Check(c, "expected.txt", Mask(raw, workDir));
  for (const std::string& f : c.expectedFiles) {
    const fs::path written = work / fs::u8path(f);
    if (!fs::exists(written)) {
      ADD_FAILURE() << c.name << ": the program did not write " << f;
      continue;
    }
    // A file that the case placed and the program left as it was is in the case's form; one it
    // wrote back keeps the placed file's line ends.
    const std::string bytes = ReadFile(written);
    const fs::path placedPath = c.dir / fs::u8path(f);
    const std::string placed = fs::is_regular_file(placedPath) ? ReadFile(placedPath) : std::string();
    const bool placedAsIs = fs::is_regular_file(placedPath) && placed == bytes;
    std::string own, text = bytes, why;
    if (!placedAsIs && !(PlacedLineEnds(placed, bytes, files::TextFileBytes("\n"), own, why) &&
                         WrittenText(own, text, why))) {
      ADD_FAILURE() << c.name << ": " << f << " is not in the form of the files the program writes: " << why;
      continue;
    }
    Check(c, "expected_" + f, Mask(text, workDir));
  }
  for (const std::string& f : c.absent) {
    EXPECT_FALSE(fs::exists(work / fs::u8path(f))) << c.name << ": " << f << " was written";
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, EndToEnd, ::testing::ValuesIn(CaseNames(CasesRoot())),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           std::string name = info.param;
                           for (char& ch : name) {
                             if (!((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9'))) ch = '_';
                           }
                           return name;
                         });

TEST(Masks, HideTimesDatesAndTheWorkingFolder) {
  const std::string in =
      "(0.3, 12.5, -1.2) msec =(ReadFile, Assemble, Link)Time \n"
      "(1, 0) msec =(ReadFile, Assemble)Time \n"
      "in 1.204 sec. and 35.2 msec, 0 msec \n"
      u8"1 micro second or less 実行時間\n"
      u8"作成日時：2024年3月7日 12時5分9秒\n"
      "x Thu Mar  7 09:05:01 2024\n"
      "2024/03/07  12:05    <DIR>          .\n"
      "2024/03/07  09:41             2,701 pn100.txt\n"
      "/tmp/w/src/pn100.txt and /tmp/w\n"
      "no line end 7 msec";
  const std::string out =
      "(<t>, <t>, <t>) msec =(ReadFile, Assemble, Link)Time \n"
      "(<t>, <t>) msec =(ReadFile, Assemble)Time \n"
      "in <time>. and <time>, <time>\n"
      u8"<time>実行時間\n"
      u8"作成日時：<date>\n"
      "x <date>\n"
      "<date>    <DIR>          .\n"
      "<date>             2,701 pn100.txt\n"
      "<workdir>/src/pn100.txt and <workdir>\n"
      "no line end <time>";
  EXPECT_EQ(Mask(in, "/tmp/w"), out);
  // Numbers that are no time figures stay.
  const std::string kept =
      "GR1 = 1000 and #0010 (1, x) msec =( 5 seconds Mon Jan 2024\n"
      " 2024/03/07  12:05 is no listing line, nor is 2024/03/07 12:05\n";
  EXPECT_EQ(Mask(kept, "/tmp/w"), kept);
}

}  // namespace
}  // namespace e2e
