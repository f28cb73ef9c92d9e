// File names typed as Windows users type them: backslashes between folders.
#include <gtest/gtest.h>

#include <filesystem>

#include "dialogue_fixture.h"
#include "platform/codec.h"
#include "shell/file_name_input.h"

namespace {

using FileNameInput = DialogueTest;

TEST_F(FileNameInput, BackslashesSeparateFolders) {
  std::filesystem::create_directories(std::filesystem::u8path(u8"ソース"));
  WriteFile(u8"ソース/表 記.txt", "x");
  std::string found;
  EXPECT_EQ(Run(u8"ソース\\表 記\n", [&] { found = InputSrcFilename(*pSessionData); }), "");
  EXPECT_EQ(codec::Cp932ToUtf8Lossy(found), u8"ソース\\表 記.txt");
}

}  // namespace
