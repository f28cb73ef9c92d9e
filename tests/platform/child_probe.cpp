#include "child_probe.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "common/common_text.h"
#include "platform/console.h"
#include "test_env.h"

extern char** environ;

namespace probe {

std::string SelfPath() {
  char buffer[4096];
  ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  return n > 0 ? std::string(buffer, static_cast<size_t>(n)) : std::string();
}

std::string JoinWords(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& w : words) text += (text.empty() ? "" : " ") + w;
  return text;
}

namespace {
std::string LauncherPath() {
  char buffer[4096];
  const char* dir = getcwd(buffer, sizeof buffer);
  return std::string(dir ? dir : ".") + "/probe_launcher";
}
}  // namespace

std::string EditorPath() {
  if (test_env::Emulator().empty()) return SelfPath();
  const std::string path = LauncherPath();
  std::ofstream(path, std::ios::binary) << "#!" << test_env::Emulator() << " " << SelfPath() << "\n";
  chmod(path.c_str(), 0755);
  return path;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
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
  if (!args.empty() && !test_env::Emulator().empty() && args.front() == LauncherPath()) args.erase(args.begin());
  return args;
}

int RunCaptured(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                const std::string& outFile, const std::string& inFile) {
  std::vector<std::string> envText;
  for (char** e = environ; *e; ++e) {
    std::string entry = *e;
    bool replaced = false;
    for (const std::string& x : env) {
      std::string name = x.substr(0, x.find('=') + 1);
      if (entry.compare(0, name.size(), name) == 0) replaced = true;
    }
    if (!replaced) envText.push_back(entry);
  }
  for (const std::string& x : env) {
    if (x.back() != '=') envText.push_back(x);
  }
  std::vector<char*> envp;
  for (std::string& e : envText) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::vector<std::string> args = argv;
  std::vector<char*> argp;
  for (std::string& a : args) argp.push_back(a.data());
  argp.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (!inFile.empty()) posix_spawn_file_actions_addopen(&actions, 0, inFile.c_str(), O_RDONLY, 0);
  pid_t pid;
  int rc = posix_spawn(&pid, argp[0], &actions, nullptr, argp.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) < 0 || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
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
  std::string cmdline = ReadFile("/proc/self/cmdline");
  size_t first = cmdline.find('\0');  // skip the program name
  std::ofstream out(file, std::ios::binary);
  out << (first == std::string::npos ? std::string() : cmdline.substr(first + 1));
  const char* code = std::getenv("VELMORA_PROBE_EXIT");
  return code ? std::atoi(code) : 0;
}

int RunProbe(const char* mode) {
  if (std::strcmp(mode, "reports") == 0) return ReportsProbe();
  if (std::strcmp(mode, "echo") == 0) return EchoProbe();
  if (std::strncmp(mode, "args:", 5) == 0) return ArgsProbe(mode + 5);
  return 99;
}

const bool kProbeDone = [] {
  const char* mode = std::getenv("VELMORA_PROBE");
  if (mode == nullptr) return false;
  int code = RunProbe(mode);
  console::Flush();
  std::fflush(stdout);
  _exit(code);
}();

}  // namespace
}  // namespace probe
