// The main of every test program: its tests run in a folder of their own (see RunInOwnFolder).
#include <gtest/gtest.h>

#include "support/test_sys.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  return test_sys::RunInOwnFolder([] { return RUN_ALL_TESTS(); });
}
