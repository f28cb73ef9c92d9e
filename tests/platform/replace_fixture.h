// A test of replacing files, in an empty folder of its own, which says what the folder holds.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "folder_fixture.h"
#include "platform/files.h"

class ReplaceTest : public InFolder {
 protected:
  void SetUp() override {
    const std::string name = std::string("replace_") + ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::filesystem::remove_all(name);
    Enter(name);
    files::TakeReplacementSuffixes({});
  }
  void TearDown() override {
    files::TakeReplacementSuffixes({});
    InFolder::TearDown();
  }

  static void Put(const std::string& utf8Name, const std::string& bytes) {
    std::ofstream(std::filesystem::u8path(utf8Name), std::ios::binary) << bytes;
  }

  // The names in a folder, links not followed, sorted.
  static std::vector<std::string> Entries(const std::string& folder = ".") {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(std::filesystem::u8path(folder))) {
      names.push_back(e.path().filename().u8string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }
};
