// A test that runs in a folder of its own choosing and comes back to the tests' folder.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

class InFolder : public ::testing::Test {
 protected:
  void Enter(const std::string& utf8Name) {
    const std::filesystem::path folder = std::filesystem::u8path(utf8Name);
    std::filesystem::create_directories(folder);
    std::error_code ec;
    std::filesystem::current_path(folder, ec);
    ASSERT_FALSE(ec) << ec.message();
  }
  void TearDown() override { std::filesystem::current_path(home_); }
  std::filesystem::path home_ = std::filesystem::current_path();
};
