// A dump whose file opens but cannot take its bytes (a full disk) is not saved.
#include <gtest/gtest.h>

#include "comet2/dump.h"
#include "machine_fixture.h"
#include "platform/codec.h"

namespace {

TEST_F(MachineTest, DumpOnAFullDiskIsNotSaved) {
  DumpResult (*const writers[])(Tcomet2&, const char*) = {DspRegMry70NW, DspRegMry68NA, DspRegMry68NH};
  for (auto writer : writers) {
    DumpResult result;
    EXPECT_EQ(Captured([&] { result = writer(M(), "/dev/full"); }), "");
    EXPECT_TRUE(result.opened);
    EXPECT_FALSE(result.saved);
    EXPECT_EQ(codec::Cp932ToUtf8Lossy(result.reason.en), "No space left on device");
  }
}

}  // namespace
