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
#include "drive_in_child.h"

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
    const auto limit = [room] {
      const uint64_t limit = AddressSpaceInUse() + room;
      const rlimit rl{static_cast<rlim_t>(limit), static_cast<rlim_t>(limit)};
      return setrlimit(RLIMIT_AS, &rl) == 0;
    };
    return InChild(limit, [&] { return Drive(fightFunc, input); }, status);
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
