// Files that POSIX systems have beside plain ones: symbolic links, named pipes and devices.
#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "child_probe.h"
#include "in_child.h"
#include "platform/codec.h"
#include "platform/files.h"
#include "replace_fixture.h"
#include "support/test_sys.h"

namespace fs = std::filesystem;

namespace {

bool IsLink(const std::string& name, const std::string& to) {
  std::error_code ec;
  return fs::is_symlink(fs::symlink_status(name, ec)) && fs::read_symlink(name, ec).string() == to;
}

// After a failed write: neither signal of a failed write waits or is held back, and neither is
// ignored.
bool WriteSignalsAsBefore() {
  sigset_t held, pending;
  if (sigprocmask(SIG_BLOCK, nullptr, &held) != 0 || sigpending(&pending) != 0) return false;
  for (const int s : {SIGPIPE, SIGXFSZ}) {
    struct sigaction action;
    if (sigismember(&held, s) || sigismember(&pending, s) || sigaction(s, nullptr, &action) != 0 ||
        action.sa_handler != SIG_DFL) {
      return false;
    }
  }
  return true;
}

using Links = ReplaceTest;

// A file planted under a name the replacement tries, as a link to a file or to none yet, is never
// written through: the file it points to stays as it was, or is not made.
TEST_F(Links, PlantedLinkIsNeverWrittenThrough) {
  Put("velmora_Win.ini", "old");
  Put("victim.txt", "victim's");
  fs::create_symlink("victim.txt", "velmora_Win.ini.tmp");
  fs::create_symlink("made.txt", "velmora_Win.ini.planted.tmp");
  files::TakeReplacementSuffixes({".tmp", ".planted.tmp"});
  ASSERT_TRUE(files::ReplaceFile("velmora_Win.ini", "[Mode]\nLang=ENU\n"));
  EXPECT_EQ(probe::ReadFile("velmora_Win.ini"), "[Mode]\nLang=ENU\n");
  EXPECT_EQ(probe::ReadFile("victim.txt"), "victim's");
  EXPECT_FALSE(fs::exists("made.txt"));
  EXPECT_TRUE(IsLink("velmora_Win.ini.tmp", "victim.txt"));
  EXPECT_TRUE(IsLink("velmora_Win.ini.planted.tmp", "made.txt"));
  EXPECT_EQ(Entries().size(), 4u);
}

// A settings file that is a link (shared by several folders) stays a link; the file at the end
// of its links gets the new content, replaced in its own folder. A link to a name that no file
// has yet makes that file.
TEST_F(Links, LinkedFileKeepsItsLink) {
  fs::create_directories("shared");
  fs::create_directories("sub");
  const std::string shared = (fs::current_path() / "shared").string();
  struct Case {
    std::string name;                               // what is replaced
    std::vector<std::pair<std::string, std::string>> links;  // link, what it holds
    std::string file;                               // the file at the end of the links
  } cases[] = {
      {"absolute.ini", {{"absolute.ini", shared + "/a.ini"}}, "shared/a.ini"},
      {"sub/relative.ini", {{"sub/relative.ini", "../shared/r.ini"}}, "shared/r.ini"},
      {"sub/chain.ini", {{"sub/chain.ini", "hop.ini"}, {"sub/hop.ini", "../shared/c.ini"}}, "shared/c.ini"},
      {"new.ini", {{"new.ini", "shared/new.ini"}}, "shared/new.ini"},
  };
  for (const Case& c : cases) {
    for (const auto& [link, to] : c.links) fs::create_symlink(to, link);
    if (c.file != "shared/new.ini") Put(c.file, "old");
  }
  const std::vector<std::string> sub = Entries("sub");
  for (const Case& c : cases) {
    ASSERT_TRUE(files::ReplaceFile(c.name, "new " + c.name)) << c.name;
    for (const auto& [link, to] : c.links) EXPECT_TRUE(IsLink(link, to)) << c.name << ": " << link;
    EXPECT_EQ(probe::ReadFile(c.file), "new " + c.name);
  }
  EXPECT_EQ(Entries(), (std::vector<std::string>{"absolute.ini", "new.ini", "shared", "sub"}));
  EXPECT_EQ(Entries("sub"), sub);
  EXPECT_EQ(Entries("shared"), (std::vector<std::string>{"a.ini", "c.ini", "new.ini", "r.ini"}));
}

// What may not be replaced through a link stays: a read-only file, a named pipe, a loop of
// links, a link into a folder that does not exist.
TEST_F(Links, LinkToWhatMayNotBeReplaced) {
  Put("protected.ini", "mine");
  chmod("protected.ini", 0444);
  ASSERT_EQ(mkfifo("pipe.ini", 0644), 0);
  const std::pair<const char*, const char*> links[] = {
      {"to_protected.ini", "protected.ini"}, {"to_pipe.ini", "pipe.ini"}, {"loop.ini", "loop.ini"},
      {"nowhere.ini", "no_folder/x.ini"}};
  for (const auto& [link, to] : links) fs::create_symlink(to, link);
  const std::vector<std::string> before = Entries();
  for (const auto& [link, to] : links) {
    EXPECT_FALSE(files::ReplaceFile(link, "new")) << link;
    EXPECT_TRUE(IsLink(link, to)) << link;
  }
  EXPECT_EQ(Entries(), before);
  EXPECT_EQ(probe::ReadFile("protected.ini"), "mine");
  EXPECT_TRUE(fs::is_fifo("pipe.ini"));
  chmod("protected.ini", 0644);
}

using Replacing = ReplaceTest;

// A file that the replacement cannot write whole (beyond the file size limit, which would end
// the program unless the signal is held back): the call fails with the system's reason, the old
// file and any file of another name stay, and the file this call made is gone.
TEST_F(Replacing, FailedWriteLeavesEverythingAsItWas) {
  Put("velmora_Win.ini", "old");
  Put("velmora_Win.ini.tmp", "someone's");
  const std::vector<std::string> before = Entries();
  EXPECT_TRUE(AnswersInTime([] {
    const rlimit limit = {4, 4};
    setrlimit(RLIMIT_FSIZE, &limit);
    return !files::ReplaceFile("velmora_Win.ini", "longer than four bytes") &&
           codec::Cp932ToUtf8Lossy(files::LastFailure("velmora_Win.ini").en) == "File too large" &&
           WriteSignalsAsBefore();
  }));
  EXPECT_EQ(Entries(), before);
  EXPECT_EQ(probe::ReadFile("velmora_Win.ini"), "old");
  EXPECT_EQ(probe::ReadFile("velmora_Win.ini.tmp"), "someone's");
}

// The replacement has the mode of the file it replaces, also at the end of a link.
TEST_F(Replacing, KeepsTheMode) {
  Put("velmora_Win.ini", "old");
  chmod("velmora_Win.ini", 0640);
  fs::create_symlink("velmora_Win.ini", "link.ini");
  for (const char* name : {"velmora_Win.ini", "link.ini"}) {
    ASSERT_TRUE(files::ReplaceFile(name, "new"));
    struct stat st;
    ASSERT_EQ(stat("velmora_Win.ini", &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u) << name;
  }
}

// A settings file in a folder that a teacher and learners share, writable through its group:
// whoever saves it, it keeps that group where the saver is a member, so that the next member can
// save it too; root keeps its owner as well. One who is no member gets a file of their group.
TEST(SharedFile, KeepsItsGroupWhoeverSaves) {
  if (geteuid() != 0) GTEST_SKIP() << "acting as several users needs root";
  const gid_t shared = 54400;
  struct User {
    uid_t uid;
    gid_t group;
    std::vector<gid_t> groups;
  };
  const User learner = {54321, 54401, {shared}}, teacher = {54322, 54402, {shared}}, outsider = {54323, 54403, {}};
  const fs::path folder = test_sys::MakeTempFolder("velmora-shared-");
  ASSERT_EQ(chmod(folder.c_str(), 0777), 0);
  const std::string file = (folder / "velmora_Win.ini").u8string();
  const std::string name = test_sys::Cp932Name(folder / "velmora_Win.ini");
  std::ofstream(file) << "[Mode]\n";
  ASSERT_EQ(chown(file.c_str(), 0, shared), 0);
  ASSERT_EQ(chmod(file.c_str(), 0664), 0);
  const auto saveAs = [&name](const User& user) {
    return AnswersInTime([&name, &user] {
      return setgroups(user.groups.size(), user.groups.data()) == 0 && setgid(user.group) == 0 &&
             setuid(user.uid) == 0 && files::ReplaceFile(name, "saved");
    });
  };
  const auto owner = [&file] {
    struct stat st = {};
    stat(file.c_str(), &st);
    return std::vector<unsigned>{st.st_uid, st.st_gid, st.st_mode & 07777u};
  };
  EXPECT_TRUE(saveAs(learner));
  EXPECT_EQ(owner(), (std::vector<unsigned>{learner.uid, shared, 0664}));
  EXPECT_TRUE(saveAs(teacher));
  EXPECT_EQ(owner(), (std::vector<unsigned>{teacher.uid, shared, 0664}));
  EXPECT_TRUE(files::ReplaceFile(name, "saved by root"));
  EXPECT_EQ(owner(), (std::vector<unsigned>{teacher.uid, shared, 0664}));
  ASSERT_EQ(chmod(file.c_str(), 0666), 0);
  EXPECT_TRUE(saveAs(outsider));
  EXPECT_EQ(owner(), (std::vector<unsigned>{outsider.uid, outsider.group, 0666}));
  std::error_code ec;
  fs::remove_all(folder, ec);
}

// A new file gets what the user's umask leaves of rw-rw-rw-, as the user's other tools make them.
TEST_F(Replacing, NewFileFollowsTheUmask) {
  for (const mode_t mask : {mode_t{002}, mode_t{022}, mode_t{077}}) {
    std::remove("velmora_Win.ini");
    const mode_t before = umask(mask);
    const bool replaced = files::ReplaceFile("velmora_Win.ini", "new");
    umask(before);
    ASSERT_TRUE(replaced);
    struct stat st;
    ASSERT_EQ(stat("velmora_Win.ini", &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0666u & ~mask) << std::oct << mask;
  }
}

// A name that exists but is no plain file is not replaced.
TEST_F(Replacing, PipeIsNotReplaced) {
  ASSERT_EQ(mkfifo("velmora_Win.ini", 0644), 0);
  EXPECT_FALSE(files::ReplaceFile("velmora_Win.ini", "new"));
  EXPECT_TRUE(fs::is_fifo("velmora_Win.ini"));
  EXPECT_EQ(Entries().size(), 1u);
}

using SpecialFiles = ReplaceTest;

// Only a plain file is read: a device that never ends and a named pipe (which nobody writes)
// are not, and answer at once.
TEST_F(SpecialFiles, OnlyPlainFilesAreRead) {
  ASSERT_EQ(mkfifo("prog.txt", 0644), 0);
  for (const char* name : {"/dev/zero", "/dev/urandom", "prog.txt", "/dev/null"}) {
    EXPECT_TRUE(AnswersInTime([name] {
      std::string bytes;
      return !files::ReadAllBytes(name, bytes) && bytes.empty();
    })) << name << ": read";
    EXPECT_TRUE(AnswersInTime([name] { return !files::CanRead(name); })) << name << ": can read";
  }
}

// A dump to a named pipe that nobody reads does not open, at once, with the system's reason;
// one that a slow reader reads (a pager, wc) reaches it whole, far beyond what the pipe holds.
TEST_F(SpecialFiles, DumpToAPipe) {
  ASSERT_EQ(mkfifo("aaAssembledRegMry.txt", 0644), 0);
  EXPECT_TRUE(AnswersInTime([] {
    files::TextWriter w;
    return !w.Open("aaAssembledRegMry.txt") && codec::Cp932ToUtf8Lossy(w.Failure().en) == "No such device or address";
  }));
  constexpr size_t kDumpBytes = 1 << 20;
  const int reader = open("aaAssembledRegMry.txt", O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  ASSERT_EQ(fcntl(reader, F_SETFL, 0), 0);
  const pid_t reading = StartInChild([reader] {
    usleep(200 * 1000);  // the writer fills the pipe first
    size_t got = 0;
    char buffer[4096];
    for (ssize_t n; (n = read(reader, buffer, sizeof buffer)) > 0;) got += static_cast<size_t>(n);
    return got == kDumpBytes;
  });
  close(reader);
  EXPECT_TRUE(AnswersInTime([] {
    files::TextWriter w;
    if (!w.Open("aaAssembledRegMry.txt")) return false;
    w.Write(std::string(kDumpBytes, 'x'));
    return w.Close();
  }));
  EXPECT_TRUE(Answered(reading)) << "the reader did not get the whole dump";
}

// A dump whose reader leaves, at once or after a part of it (a pager left with q): the dump is
// not written whole, for the system's reason, and the program goes on. The signal that the writes
// raised is gone, and the program's signals are as they were: a write to the console into a
// closed pipe still ends it.
TEST_F(SpecialFiles, DumpWhoseReaderLeaves) {
  ASSERT_EQ(mkfifo("aaAssembledRegMry.txt", 0644), 0);
  for (const size_t take : {size_t{0}, size_t{100}, size_t{70000}}) {
    EXPECT_TRUE(AnswersInTime([take] {
      const int reader = open("aaAssembledRegMry.txt", O_RDONLY | O_NONBLOCK);
      files::TextWriter w;
      if (reader < 0 || !w.Open("aaAssembledRegMry.txt")) return false;
      const pid_t reading = StartInChild([reader, take] {
        fcntl(reader, F_SETFL, 0);
        char buffer[4096];
        for (size_t got = 0; got < take;) {
          const ssize_t n = read(reader, buffer, std::min(sizeof buffer, take - got));
          if (n <= 0) return false;
          got += static_cast<size_t>(n);
        }
        return true;
      });
      close(reader);
      w.Write(std::string(1 << 20, 'x'));
      const bool closed = w.Close();
      return Answered(reading) && !closed && codec::Cp932ToUtf8Lossy(w.Failure().en) == "Broken pipe" &&
             WriteSignalsAsBefore();
    })) << take << " bytes read";
  }
}

}  // namespace
