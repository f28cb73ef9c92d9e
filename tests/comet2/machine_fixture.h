// A fresh global machine for each test, with a small program loaded from address 0, the
// console captured and the image end of TBasicData set.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>

#include "comet2/hex_text.h"
#include "comet2/reserved_end.h"
#include "comet2/tcomet2.h"
#include "common/basic_data.h"
#include "common/globals.h"
#include "platform/console.h"

class MachineTest : public ::testing::Test {
 public:
  void SetUp() override {
    ResetMemoryImage(M());
    M().EA = 0;
    M().LangIndex = 1;
    SetConsoleHexCase(true);
    SetReservedEnd(0);
    pBasicData->vecSrcW.clear();
    pBasicData->vecPrgW.clear();
    pBasicData->vecSrcA.clear();
    pBasicData->vecPrgA.clear();
  }

  static Tcomet2& M() { return *pComet2; }

  static void Load(std::initializer_list<uint32_t> words, uint32_t at = 0) {
    for (uint32_t w : words) M().Memory[at++] = static_cast<int32_t>(w);
  }

  // Runs a member and returns what it printed (UTF-8).
  template <class F>
  static std::string Captured(F run) {
    console::Capture cap;
    run();
    return cap.Text();
  }
  static std::string RunNW() { return Captured([] { M().Run3NW(); }); }
  static std::string RunNA() { return Captured([] { M().Run3NA(); }); }
  static std::string RunN() { return Captured([] { M().Run3(); }); }
};

// Words of the instructions used by the tests.
namespace op {
inline constexpr uint32_t kExit = 0x8800;
inline constexpr uint32_t kRet = 0x8100;
inline constexpr uint32_t Two(uint32_t code, uint32_t r, uint32_t x) { return (code << 8) | (r << 4) | x; }
}  // namespace op
