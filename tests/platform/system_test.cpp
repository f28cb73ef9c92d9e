#include "platform/system.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <regex>

#include "child_probe.h"
#include "platform/codec.h"
#include "folder_fixture.h"
#include "runner_fixture.h"
#include "support/test_sys.h"
#include "test_env.h"

namespace fs = std::filesystem;

namespace {

TEST_F(InFolder, CurrentDirectoryBufferLimits) {
  // A folder deeper than 250 characters (and within what every system takes).
  // The tests' folder may lie under one with a Japanese name: its forms differ in length.
  std::string deep = "deep";
  while (test_sys::Cp932Name(fs::absolute(deep)).size() < 254) deep += "/d";
  Enter(deep);
  const std::string cwd = test_sys::Cp932Name(fs::current_path());
  const std::wstring cwdW = codec::Utf8ToUtf16Lossy(fs::current_path().u8string());
  ASSERT_GT(cwd.size(), 250u);

  std::vector<char> buf(cwd.size() + 1, 'z');
  EXPECT_EQ(plat::CurrentDirectoryA(250, buf.data()), cwd.size() + 1);  // the size it needs
  EXPECT_EQ(buf[0], '\0');
  EXPECT_EQ(plat::CurrentDirectoryA(0, nullptr), cwd.size() + 1);
  EXPECT_EQ(plat::CurrentDirectoryA(static_cast<uint32_t>(cwd.size()), buf.data()), cwd.size() + 1);
  EXPECT_EQ(plat::CurrentDirectoryA(static_cast<uint32_t>(cwd.size() + 1), buf.data()), cwd.size());  // exact fit
  EXPECT_EQ(std::string(buf.data()), cwd);

  std::vector<wchar_t> wbuf(cwdW.size() + 1, L'z');
  EXPECT_EQ(plat::CurrentDirectoryW(10, wbuf.data()), cwdW.size() + 1);
  EXPECT_EQ(wbuf[0], L'\0');
  EXPECT_EQ(plat::CurrentDirectoryW(static_cast<uint32_t>(wbuf.size()), wbuf.data()), cwdW.size());
  EXPECT_EQ(std::wstring(wbuf.data()), cwdW);
}

TEST_F(InFolder, CurrentDirectoryInBothTextForms) {
  Enter(u8"日本語フォルダ");
  char buf[600];
  wchar_t wbuf[600];
  ASSERT_GT(plat::CurrentDirectoryA(sizeof buf, buf), 0u);
  ASSERT_GT(plat::CurrentDirectoryW(600, wbuf), 0u);
  const std::string narrow = buf;
  const std::wstring wide = wbuf;
  EXPECT_EQ(narrow.substr(narrow.rfind(plat::kPathSep) + 1), "日本語フォルダ");  // CP932
  EXPECT_EQ(wide.substr(wide.rfind(plat::kPathSepW) + 1), L"日本語フォルダ");
}

TEST_F(InFolder, FolderWithoutCp932FormIsNotReadNarrow) {
  Enter(u8"emoji\U0001F600");
  char buf[600] = "junk";
  wchar_t wbuf[600];
  EXPECT_EQ(plat::CurrentDirectoryA(sizeof buf, buf), 0u);
  EXPECT_GT(plat::CurrentDirectoryW(600, wbuf), 0u);
}

TEST(Clocks, CounterAndClockMove) {
  int64_t f = 0, t1 = 0, t2 = 0;
  ASSERT_TRUE(plat::PerfFrequency(f));
  EXPECT_GE(f, 1000);  // at least a tick per millisecond
  ASSERT_TRUE(plat::PerfCounter(t1));
  int32_t c1 = plat::ClockMs();
  test_sys::SleepMs(20);
  ASSERT_TRUE(plat::PerfCounter(t2));
  int32_t c2 = plat::ClockMs();
  EXPECT_GE(t2 - t1, f / 50 - f / 1000);  // 20 ms, give or take a tick of the sleep
  EXPECT_GE(c1, 0);
  EXPECT_GE(c2 - c1, 19);
}

TEST_F(Runner, RunProgramPassesEachArgumentWhole) {
  test_sys::SetEnv("VELMORA_PROBE_EXIT", "7");
  std::vector<std::string> argv = test_env::ChildArgv(self);
  argv.insert(argv.end(), nasty.begin(), nasty.end());
  const plat::RunResult run = plat::RunProgram(argv);
  EXPECT_EQ(ExitOf(run), 7);
  EXPECT_EQ(run.program, argv[0]);
  std::vector<std::string> expected(nasty.begin(), nasty.end() - 1);
  expected.push_back(u8"表 記.txt");  // CP932 inside, UTF-8 for the started program
  EXPECT_EQ(Args(), expected);
}

// A program that does not start is named as it was asked for, with the system's reason in one
// line; the reason is the same whatever way the name is not found.
TEST_F(Runner, RunProgramFailures) {
  EXPECT_EQ(plat::RunProgram({}).state, plat::RunState::NotStarted);
  const plat::RunResult missing = plat::RunProgram({"velmora-no-such-program", "x"});
  EXPECT_EQ(missing.state, plat::RunState::NotStarted);
  EXPECT_EQ(missing.program, "velmora-no-such-program");
  for (const std::string& reason : {missing.reasonJa, missing.reasonEn}) {
    ASSERT_FALSE(reason.empty());
    EXPECT_EQ(reason.find_first_of("\r\n"), std::string::npos) << reason;
    EXPECT_NE(reason.back(), ' ');
  }
  for (const char* name : {"./no_such_file", "bad\x81"}) {
    const plat::RunResult run = plat::RunProgram({name});
    EXPECT_EQ(run.state, plat::RunState::NotStarted) << name;
    EXPECT_EQ(run.program, name);
    EXPECT_EQ(run.reasonJa, missing.reasonJa) << name;
    EXPECT_EQ(run.reasonEn, missing.reasonEn) << name;
  }
}

TEST_F(Runner, ConfiguredEditorRunsAsGiven) {
  for (const std::string& name : nasty) {
    std::remove(argsFile.c_str());
    const plat::RunResult run = plat::OpenInEditor(selfEditor, name);
    EXPECT_EQ(ExitOf(run), 0);
    EXPECT_EQ(run.program, selfEditor);
    std::string expected = name == "表 記.txt" ? std::string(u8"表 記.txt") : name;
    // No name (a file not found at choice 5) starts the editor without a file, not with "".
    const std::vector<std::string> args = name.empty() ? std::vector<std::string>{} : std::vector<std::string>{expected};
    EXPECT_EQ(Args(), args) << name;
  }
  const plat::RunResult withFlag = plat::OpenInEditor(selfEditor + " --flag", "x");  // a path, not a command line
  EXPECT_EQ(withFlag.state, plat::RunState::NotStarted);
  EXPECT_EQ(withFlag.program, selfEditor + " --flag");
}

// The editor's own exit code comes back as it ended, 127 too (the code a failed start may end
// with where the system cannot report it otherwise).
TEST_F(Runner, EditorExitCodeComesBack) {
  for (const char* code : {"3", "127"}) {
    std::remove(argsFile.c_str());
    test_sys::SetEnv("VELMORA_PROBE_EXIT", code);
    const plat::RunResult run = plat::OpenInEditor(selfEditor, "x.txt");
    EXPECT_EQ(run.state, plat::RunState::Ended) << code;
    EXPECT_EQ(run.exitCode, std::atoi(code));
    EXPECT_EQ(Args(), std::vector<std::string>{"x.txt"}) << code;
  }
}

// Strips comments, keeps code and string literals.
std::string CodeOf(const std::string& text) {
  std::string code;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text.compare(i, 2, "//") == 0) {
      i = text.find('\n', i);
      if (i == std::string::npos) break;
      code += '\n';
    } else if (text.compare(i, 2, "/*") == 0) {
      i = text.find("*/", i + 2);
      if (i == std::string::npos) break;
      ++i;
      code += ' ';
    } else if (text[i] == '"' || text[i] == '\'') {
      char q = text[i];
      size_t j = i + 1;
      while (j < text.size() && text[j] != q && text[j] != '\n') j += (text[j] == '\\') ? 2 : 1;
      code += text.substr(i, j - i + 1);
      i = j;
    } else {
      code += text[i];
    }
  }
  return code;
}

TEST(NoShell, NoSourceStartsAShell) {
  const fs::path root = fs::u8path(test_env::DataDir()).parent_path();
  const std::regex call(R"((^|[^\w.>])(std::)?(system|_wsystem|popen|_popen|_wpopen|execl|execlp|execle|wordexp|ShellExecuteA?W?)\s*\()");
  const std::regex shellText(R"("(/bin/)?(ba|da|z)?sh"|"cmd(\.exe)?"|\bsh -c\b)");
  int scanned = 0;
  for (const char* folder : {"platform", "common", "shell", "source", "comet2", "encode", "data", "link", "lexcheck"}) {
    if (!fs::exists(root / folder)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
      const std::string ext = entry.path().extension().u8string();
      if (ext != ".cpp" && ext != ".h" && ext != ".cc") continue;
      const std::string code = CodeOf(probe::ReadFile(entry.path().u8string()));
      EXPECT_FALSE(std::regex_search(code, call)) << entry.path();
      EXPECT_FALSE(std::regex_search(code, shellText)) << entry.path();
      ++scanned;
    }
  }
  EXPECT_GT(scanned, 10);
  EXPECT_TRUE(std::regex_search(CodeOf("int x = system (\"ls\");"), call));
  EXPECT_FALSE(std::regex_search(CodeOf("// system(\"ls\")\nx.system(1); TheSystem(2);"), call));
  EXPECT_TRUE(std::regex_search(CodeOf("const char* s = \"sh -c\";"), shellText));
}

}  // namespace
