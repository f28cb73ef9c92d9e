// Tests of starting programs: this test program itself is the started one (child_probe.h) and
// writes the arguments it got to a file. Blanks, quotes and shell syntax in a name reach it as
// part of one argument and run nothing.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "child_probe.h"
#include "platform/codec.h"
#include "platform/system.h"
#include "support/test_sys.h"
#include "test_env.h"

// The exit code of a program that ran; -1 when it did not start.
inline int ExitOf(const plat::RunResult& run) { return run.Ended() ? run.exitCode : -1; }

class Runner : public ::testing::Test {
 protected:
  void SetUp() override {
    std::remove(argsFile.c_str());
    std::remove("pwned");
    test_sys::SetEnv("VELMORA_PROBE", "args:" + std::filesystem::absolute(argsFile).u8string());
  }
  void TearDown() override {
    test_sys::UnsetEnv("VELMORA_PROBE");
    test_sys::UnsetEnv("VELMORA_PROBE_EXIT");
    EXPECT_FALSE(std::filesystem::exists("pwned"));
  }
  std::vector<std::string> Args() { return probe::ReadArgs(argsFile); }

  const std::string argsFile = "probe_args.bin";
  // This program as the program under test is handed it (CP932, as every narrow text there).
  const std::string self = codec::Utf8ToCp932Lossy(probe::SelfPath());
  // The probe as a command line in the environment (UTF-8, quoted as the shell quotes) and as a
  // program path that an editor setting can name (CP932).
  const std::string selfCommand = probe::QuoteWords(test_env::ChildArgv(probe::SelfPath()));
  const std::string selfEditor = codec::Utf8ToCp932Lossy(probe::EditorPath());
  const std::vector<std::string> nasty = {
      "a b.txt", "\"quoted\" name", "x;touch pwned", "$(touch pwned)", "`touch pwned`", "it's",
      "a|b&c>d", "*", "", "trail\\", "back\\\"slash", "%PATH%", "表 記.txt"};
};
