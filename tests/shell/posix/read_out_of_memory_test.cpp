// Running out of memory while a file is read: a session runs in a child process whose address
// space leaves little room above what it already uses, and every pipeline must report the file
// that could not be held, count one error and show the menu again, instead of ending.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>

#include "driver_fixture.h"

namespace {

constexpr uint64_t kMiB = 1024 * 1024;

// The address space the process uses, in bytes; 0 when it cannot be read.
uint64_t AddressSpaceInUse() {
  std::ifstream status("/proc/self/status");
  std::string key;
  uint64_t kib = 0;
  while (status >> key) {
    if (key == "VmSize:" && status >> kib) return kib * 1024;
  }
  return 0;
}

class ReadOutOfMemory : public DriverTest {
 protected:
  void SetUp() override {
    DriverTest::SetUp();
    if (!std::string(VELMORA_TEST_EMULATOR).empty()) GTEST_SKIP() << "an emulator does not apply the limit";
    const uint64_t inUse = AddressSpaceInUse();
    if (inUse == 0) GTEST_SKIP() << "the address space in use cannot be read here";
    // A sanitizer reserves terabytes of address space for itself: no limit can be set above it.
    if (inUse > 64 * 1024 * kMiB) GTEST_SKIP() << "the address space is reserved by a sanitizer";
  }

  // The session of Drive in a child whose address space is limited to `room` above what it uses:
  // what the console showed, and how the child ended.
  std::string DriveLimited(const std::string& fightFunc, const std::string& input, uint64_t room, int& status) {
    int fds[2];
    if (pipe(fds) != 0) return "";
    std::fflush(stdout);
    const pid_t pid = fork();
    if (pid == 0) {
      close(fds[0]);
      const uint64_t limit = AddressSpaceInUse() + room;
      const rlimit rl{static_cast<rlim_t>(limit), static_cast<rlim_t>(limit)};
      if (setrlimit(RLIMIT_AS, &rl) != 0) _exit(3);
      const std::string text = Drive(fightFunc, input);
      for (size_t at = 0; at < text.size();) {
        const ssize_t n = write(fds[1], text.data() + at, text.size() - at);
        if (n <= 0) _exit(4);
        at += static_cast<size_t>(n);
      }
      _exit(0);
    }
    close(fds[1]);
    std::string text;
    char buf[4096];
    for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) text.append(buf, static_cast<size_t>(n));
    close(fds[0]);
    waitpid(pid, &status, 0);
    return text;
  }
};

TEST_F(ReadOutOfMemory, EveryPipelineReportsTheFileAndTheMenuComesBack) {
  // Two million empty lines: their records need far more than the room the child has, and so do
  // the char-array reader's pieces.
  WriteFile("big.txt", std::string(2000000, '\n'));
  for (const char* fight : {"WP", "NWW", "NaW", "AP", "NA", "NH"}) {
    SCOPED_TRACE(fight);
    int status = -1;
    // After the report, Enter: the menu comes back (and the input ends there).
    const std::string text = DriveLimited(fight, Assemble("big") + "\n", 16 * kMiB, status);
    ASSERT_TRUE(WIFEXITED(status)) << "the child ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_TRUE(InOrder(text, {"Reading big.txt",
                               "Error : There is not enough memory to read big.txt (2000000 lines); "
                               "nothing of it is kept.\n",
                               "There is 1 error to be corrected.", "Menu:"}));
    EXPECT_EQ(Occurrences(text, "There is not enough memory"), 1);
  }
}

}  // namespace
