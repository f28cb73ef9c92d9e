// Where a test program finds its data and how it starts a child of its own build, wherever it
// is started from and whether or not the kernel runs its programs natively.
#pragma once
#include <string>
#include <vector>

#include "support/test_sys.h"

namespace test_env {

// Paths from the build are UTF-8 (u8 literals), as every path the tests hold, whatever the
// program's own narrow code page.

// The tests/ folder of the sources: from the environment when ctest sets it, else from the build.
inline std::string DataDir() {
  const std::string env = test_sys::GetEnv("VELMORA_TEST_DATA");
  return env.empty() ? std::string(VELMORA_TEST_DATA_DIR) : env;
}

// The emulator that runs this build's programs ("" when they run natively).
inline std::string Emulator() { return VELMORA_TEST_EMULATOR; }

// The command that starts `program` of this build: through the emulator when there is one.
inline std::vector<std::string> ChildArgv(const std::string& program) {
  std::vector<std::string> argv;
  if (!Emulator().empty()) argv.push_back(Emulator());
  argv.push_back(program);
  return argv;
}

}  // namespace test_env
