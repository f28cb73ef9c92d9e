// Writes that the system answers by ending the program unless it holds the signal back: a dump
// into a named pipe whose reader leaves early (SIGPIPE), the dumps and the settings file beyond
// the file size limit (SIGXFSZ). Each is told as not written, with the system's reason, and the
// session goes on: the menu comes back and 123 saves. The session runs in a child, so that a
// signal that ends it fails the test.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "driver_fixture.h"
#include "drive_in_child.h"

namespace {

// A dump of some 200 KB, far more than a pipe holds: the writer still writes when its reader
// leaves.
const char kBig[] = "BIG START\n LAD GR1,1\n RET\nBUF DS 3000\n END\n";

const char* const kPipelines[] = {"WP", "NWW", "NaW", "AP", "NA", "NH"};

// A reader of the named pipe that is there before the program opens it, and leaves once it has
// taken `take` bytes of what the program writes (none: it leaves at the first).
bool StartReader(const char* fifo, size_t take) {
  const int fd = open(fifo, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  const pid_t pid = fork();
  if (pid == 0) {
    alarm(20);
    pollfd ready = {fd, POLLIN, 0};
    while (poll(&ready, 1, -1) < 0 && errno == EINTR) {
    }
    char buffer[64];
    for (size_t got = 0; got < take;) {
      const ssize_t n = read(fd, buffer, std::min(sizeof buffer, take - got));
      if (n <= 0) break;
      got += static_cast<size_t>(n);
    }
    _exit(0);
  }
  close(fd);
  return pid > 0;
}

class WriteSignals : public DriverTest {
 protected:
  void SetUp() override {
    DriverTest::SetUp();
    WriteFile("big.txt", kBig);
  }
};

TEST_F(WriteSignals, DumpWhoseReaderLeavesIsToldAndTheSessionGoesOn) {
  struct Case {
    const char* fifo;
    const char* written;  // the other dump
    size_t take;
  };
  const Case cases[] = {{"aaAssembledRegMry.txt", "aaResultantRegMry.txt", 100},
                        {"aaResultantRegMry.txt", "aaAssembledRegMry.txt", 0}};
  for (const char* fight : kPipelines) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(fight) + ", " + c.fifo);
      std::filesystem::remove_all("velmora_Win.ini");
      std::filesystem::remove_all(c.fifo);
      std::filesystem::remove_all(c.written);
      ASSERT_EQ(mkfifo(c.fifo, 0644), 0);
      int status = -1;
      const std::string text = InChild([&c] { return StartReader(c.fifo, c.take); },
                                       [&] { return Drive(fight, Assemble("big") + "\n123\n"); }, status);
      ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
      EXPECT_EQ(WEXITSTATUS(status), 0);
      EXPECT_TRUE(InOrder(text, {std::string("---> ") + c.fifo, std::string(c.fifo) + " was not written whole.\n",
                                 "Msg:: Broken pipe\n", "Menu:"}));
      EXPECT_EQ(Occurrences(text, "was not written whole"), 1);
      EXPECT_TRUE(std::filesystem::is_regular_file(c.written));
      // NH leaves without writing the settings file.
      EXPECT_EQ(Exists("velmora_Win.ini"), std::string(fight) != "NH");
    }
  }
}

// Beyond the file size limit (here none may grow at all), the two dumps and the settings file
// are told as not written, in both languages; the old settings file stays, and no new file is
// left beside it.
TEST_F(WriteSignals, FileSizeLimitIsToldAsAFailedWrite) {
  struct Case {
    bool japanese;
    std::vector<std::string> told;
  };
  const Case cases[] = {
      {false,
       {"aaAssembledRegMry.txt was not written whole.\nMsg:: File too large\n",
        "aaResultantRegMry.txt was not written whole.\nMsg:: File too large\n",
        "The settings file could not be written: " + cwdText + "/velmora_Win.ini\nMsg:: File too large\n"}},
      {true,
       {u8"aaAssembledRegMry.txt に書き込めなかったため、アセンブルされたメモリの全容は保存されていません。\n理由: File too large",
        u8"aaResultantRegMry.txt に書き込めなかったため、実行後のメモリの全容は保存されていません。\n理由: File too large",
        u8"設定ファイルを書き込めなかった: " + cwdText + u8"/velmora_Win.ini\n理由: File too large\n"}},
  };
  const std::string old = "[Mode]\nLang=ENU\n";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.japanese ? "Japanese" : "English");
    WriteFile("velmora_Win.ini", old);
    if (c.japanese) Japanese();
    else English();
    int status = -1;
    const auto limit = [] {
      const rlimit none = {0, 0};
      return setrlimit(RLIMIT_FSIZE, &none) == 0;
    };
    const std::string text = InChild(limit, [&] { return Drive("WP", Assemble("big") + "\n123\n"); }, status);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    for (const std::string& told : c.told) EXPECT_NE(text.find(told), std::string::npos) << told << "\nin\n" << text;
    EXPECT_EQ(ReadFile("velmora_Win.ini"), old);
    for (const auto& entry : std::filesystem::directory_iterator(".")) {
      EXPECT_NE(entry.path().extension(), ".tmp") << "left behind: " << entry.path();
    }
  }
}

}  // namespace
