/*
 * Lets the test program act as its own child process: a static initializer reads VELMORA_PROBE
 * before main, runs the chosen probe and exits with its code, while the same module gives tests
 * the helpers to start that child and read what it wrote. Under an emulator, EditorPath writes a
 * launcher script, and ReadArgs later drops that launcher's path from the recorded arguments.
 */
#include "child_probe.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/common_text.h"
#include "platform/console.h"
#include "support/test_sys.h"
#include "test_env.h"

namespace probe {

std::string SelfPath() { return test_sys::SelfPath(); }

std::string QuoteWords(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& w : words) {
    text += text.empty() ? "'" : " '";
    // Each single quote closes the quoted run, adds an escaped quote and reopens it, so it's
    // becomes 'it'\''s'.
    for (char c : w) text += c == '\'' ? std::string("'\\''") : std::string(1, c);
    text += "'";
  }
  return text;
}

namespace {
std::string LauncherPath() { return (std::filesystem::current_path() / "probe_launcher").string(); }
}  // namespace

std::string EditorPath() {
  if (test_env::Emulator().empty()) return SelfPath();
  const std::string path = LauncherPath();
  // The launcher's first line runs the emulator with this program's path; the file is rewritten on
  // every call.
  std::ofstream(path, std::ios::binary) << "#!" << test_env::Emulator() << " " << SelfPath() << "\n";
  test_sys::MakeRunnable(path);
  return path;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(std::filesystem::u8path(path), std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> ReadArgs(const std::string& path) {
  std::vector<std::string> args;
  std::string text = ReadFile(path);
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\0', start);
    args.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  // Under an emulator the launcher's own path arrives first, so removing it leaves only the
  // arguments the test passed.
  if (!args.empty() && !test_env::Emulator().empty() && args.front() == LauncherPath()) args.erase(args.begin());
  return args;
}

int RunCaptured(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                const std::string& outFile, const std::string& inFile) {
  test_sys::ChildSpec spec;
  spec.argv = argv;
  spec.env = env;
  spec.inFile = inFile;
  spec.outFile = outFile;
  return test_sys::RunChild(spec).exitCode;
}

namespace {

int ReportsProbe() {
  TCommonText jpn;  // language 0
  console::out << ReportHead<char>(jpn, Severity::Error, 4) << "ラベルが長すぎます。" << console::endl;
  console::wout << ReportHead<wchar_t>(jpn, Severity::Warning, 9) << L"コメント（注釈）" << console::endl;
  return 0;
}

int EchoProbe() {
  std::string line;
  while (console::ReadLine(line)) console::out << "[" << line << "]" << console::endl;
  console::out << "end" << console::endl;
  return 0;
}

int ArgsProbe(const char* file) {
  std::ofstream out(std::filesystem::u8path(file), std::ios::binary);
  for (const std::string& arg : test_sys::OwnArgs()) out << arg << '\0';
  const char* code = std::getenv("VELMORA_PROBE_EXIT");
  // std::atoi yields 0 for text that is not a number.
  return code ? std::atoi(code) : 0;
}

int RunProbe(const char* mode) {
  if (std::strcmp(mode, "reports") == 0) return ReportsProbe();
  if (std::strcmp(mode, "echo") == 0) return EchoProbe();
  // The file name is whatever follows the five characters of "args:".
  if (std::strncmp(mode, "args:", 5) == 0) return ArgsProbe(mode + 5);
  // 99 marks an unknown mode.
  return 99;
}

const bool kProbeDone = [] {
  // UTF-8 whatever the system's code page: the args file may lie in a folder of Japanese name.
  const std::string mode = test_sys::GetEnv("VELMORA_PROBE");
  // With no mode set, nothing runs here and the tests start as usual.
  if (mode.empty()) return false;
  int code = RunProbe(mode.c_str());
  // Both flushes come first because std::_Exit runs no destructors or exit handlers, so buffered
  // output would otherwise be lost.
  console::Flush();
  std::fflush(stdout);
  std::_Exit(code);
}();

}  // namespace
}  // namespace probe
