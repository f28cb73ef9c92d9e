// A test that runs in a folder of its own choosing and comes back to the scratch folder.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

class InFolder : public ::testing::Test {
 protected:
  void Enter(const std::string& utf8Name) {
    std::filesystem::create_directories(utf8Name);
    ASSERT_EQ(chdir(utf8Name.c_str()), 0);
  }
  void TearDown() override { std::filesystem::current_path(home_); }
  std::filesystem::path home_ = std::filesystem::current_path();
};
