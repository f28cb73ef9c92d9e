#include "platform/system.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <regex>

#include "child_probe.h"
#include "folder_fixture.h"
#include "platform/console.h"
#include "test_env.h"

namespace fs = std::filesystem;

namespace {

TEST_F(InFolder, CurrentDirectoryBufferLimits) {
  // A folder deeper than 250 characters.
  std::string deep = "deep";
  while (deep.size() < 300) deep += "/" + std::string(40, 'd');
  Enter(deep);
  const std::string cwd = fs::current_path().string();
  ASSERT_GT(cwd.size(), 250u);

  std::vector<char> buf(cwd.size() + 1, 'z');
  EXPECT_EQ(plat::CurrentDirectoryA(250, buf.data()), cwd.size() + 1);  // the size it needs
  EXPECT_EQ(buf[0], '\0');
  EXPECT_EQ(plat::CurrentDirectoryA(0, nullptr), cwd.size() + 1);
  EXPECT_EQ(plat::CurrentDirectoryA(static_cast<uint32_t>(cwd.size()), buf.data()), cwd.size() + 1);
  EXPECT_EQ(plat::CurrentDirectoryA(static_cast<uint32_t>(cwd.size() + 1), buf.data()), cwd.size());  // exact fit
  EXPECT_EQ(std::string(buf.data()), cwd);

  std::vector<wchar_t> wbuf(cwd.size() + 1, L'z');
  EXPECT_EQ(plat::CurrentDirectoryW(10, wbuf.data()), cwd.size() + 1);
  EXPECT_EQ(wbuf[0], L'\0');
  EXPECT_EQ(plat::CurrentDirectoryW(static_cast<uint32_t>(wbuf.size()), wbuf.data()), cwd.size());
  EXPECT_EQ(std::wstring(wbuf.data()), std::wstring(cwd.begin(), cwd.end()));
}

TEST_F(InFolder, CurrentDirectoryInBothTextForms) {
  Enter(u8"日本語フォルダ");
  char buf[600];
  wchar_t wbuf[600];
  ASSERT_GT(plat::CurrentDirectoryA(sizeof buf, buf), 0u);
  ASSERT_GT(plat::CurrentDirectoryW(600, wbuf), 0u);
  const std::string narrow = buf;
  const std::wstring wide = wbuf;
  EXPECT_EQ(narrow.substr(narrow.rfind('/')), "/日本語フォルダ");  // CP932
  EXPECT_EQ(wide.substr(wide.rfind(L'/')), L"/日本語フォルダ");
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
  EXPECT_EQ(f, 1000000000);
  ASSERT_TRUE(plat::PerfCounter(t1));
  int32_t c1 = plat::ClockMs();
  usleep(20000);
  ASSERT_TRUE(plat::PerfCounter(t2));
  int32_t c2 = plat::ClockMs();
  EXPECT_GE(t2 - t1, 20000000);
  EXPECT_GE(c1, 0);
  EXPECT_GE(c2 - c1, 19);
}

// Every started program gets its arguments one by one: blanks, quotes and shell syntax in a
// name reach it as part of one argument and run nothing.
class Runner : public ::testing::Test {
 protected:
  void SetUp() override {
    std::remove(argsFile.c_str());
    std::remove("pwned");
    setenv("VELMORA_PROBE", ("args:" + fs::absolute(argsFile).string()).c_str(), 1);
  }
  void TearDown() override {
    unsetenv("VELMORA_PROBE");
    unsetenv("VELMORA_PROBE_EXIT");
    EXPECT_FALSE(fs::exists("pwned"));
  }
  std::vector<std::string> Args() { return probe::ReadArgs(argsFile); }

  const std::string argsFile = "probe_args.bin";
  const std::string self = probe::SelfPath();
  // The probe as a command line and as a program path that an editor setting can name.
  const std::string selfCommand = probe::JoinWords(test_env::ChildArgv(self));
  const std::string selfEditor = probe::EditorPath();
  const std::vector<std::string> nasty = {
      "a b.txt", "\"quoted\" name", "x;touch pwned", "$(touch pwned)", "`touch pwned`", "it's",
      "a|b&c>d", "*", "", "表 記.txt"};
};

TEST_F(Runner, RunProgramPassesEachArgumentWhole) {
  setenv("VELMORA_PROBE_EXIT", "7", 1);
  std::vector<std::string> argv = test_env::ChildArgv(self);
  argv.insert(argv.end(), nasty.begin(), nasty.end());
  EXPECT_EQ(plat::RunProgram(argv), 7);
  std::vector<std::string> expected(nasty.begin(), nasty.end() - 1);
  expected.push_back(u8"表 記.txt");  // CP932 inside, UTF-8 for the started program
  EXPECT_EQ(Args(), expected);
}

TEST_F(Runner, RunProgramFailures) {
  EXPECT_EQ(plat::RunProgram({}), -1);
  EXPECT_EQ(plat::RunProgram({"velmora-no-such-program"}), -1);
  EXPECT_EQ(plat::RunProgram({"./no_such_file"}), -1);
  EXPECT_EQ(plat::RunProgram({"bad\x81"}), -1);
}

TEST_F(Runner, SystemEditorIsVisualThenEditor) {
  setenv("VISUAL", selfCommand.c_str(), 1);
  EXPECT_EQ(plat::OpenInEditor("Notepad.EXE", "$(touch pwned) a;b"), 0);
  EXPECT_EQ(Args(), std::vector<std::string>{"$(touch pwned) a;b"});

  std::remove(argsFile.c_str());
  unsetenv("VISUAL");
  setenv("EDITOR", (selfCommand + " --flag").c_str(), 1);  // the variable may carry options
  EXPECT_EQ(plat::OpenInEditor("notepad.exe", "`touch pwned`"), 0);
  EXPECT_EQ(Args(), (std::vector<std::string>{"--flag", "`touch pwned`"}));
  unsetenv("EDITOR");
  EXPECT_TRUE(plat::IsSystemEditor("NOTEPAD.exe"));
  EXPECT_FALSE(plat::IsSystemEditor("notepad"));
}

TEST_F(Runner, ConfiguredEditorRunsAsGiven) {
  for (const std::string& name : nasty) {
    std::remove(argsFile.c_str());
    EXPECT_EQ(plat::OpenInEditor(selfEditor, name), 0);
    std::string expected = name == "表 記.txt" ? std::string(u8"表 記.txt") : name;
    EXPECT_EQ(Args(), std::vector<std::string>{expected}) << name;
  }
  EXPECT_EQ(plat::OpenInEditor(selfEditor + " --flag", "x"), -1);  // a path, not a command line
}

TEST_F(Runner, NameLikeAnOptionIsPassedAsAPath) {
  EXPECT_EQ(plat::OpenInEditor(selfEditor, "-c"), 0);
  EXPECT_EQ(Args(), std::vector<std::string>{"./-c"});
  std::remove(argsFile.c_str());
  EXPECT_EQ(plat::OpenInEditor(selfEditor, "+!touch pwned"), 0);
  EXPECT_EQ(Args(), std::vector<std::string>{"./+!touch pwned"});
}

TEST(ListFolder, ListsTheNamedFolder) {
  fs::create_directories("-list me");
  std::FILE* f = std::fopen("-list me/inside.txt", "w");
  ASSERT_NE(f, nullptr);
  std::fclose(f);
  console::Flush();
  std::fflush(stdout);
  int saved = dup(1);
  int out = open("listing.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
  dup2(out, 1);
  int rc = plat::ListFolder("-list me");
  std::fflush(stdout);
  dup2(saved, 1);
  close(out);
  close(saved);
  EXPECT_EQ(rc, 0);
  EXPECT_NE(probe::ReadFile("listing.txt").find("inside.txt"), std::string::npos);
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
  const fs::path root = fs::path(test_env::DataDir()).parent_path();
  const std::regex call(R"((^|[^\w.>])(std::)?(system|_wsystem|popen|_popen|_wpopen|execl|execlp|execle|wordexp|ShellExecuteA?W?)\s*\()");
  const std::regex shellText(R"("(/bin/)?(ba|da|z)?sh"|"cmd(\.exe)?"|\bsh -c\b)");
  int scanned = 0;
  for (const char* folder : {"platform", "common", "shell", "source", "comet2", "encode", "data", "link", "lexcheck"}) {
    if (!fs::exists(root / folder)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
      const std::string ext = entry.path().extension().string();
      if (ext != ".cpp" && ext != ".h" && ext != ".cc") continue;
      const std::string code = CodeOf(probe::ReadFile(entry.path().string()));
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
