// File names that only POSIX systems allow: double quotes and backslashes are characters.
#include <gtest/gtest.h>

#include "dialogue_fixture.h"
#include "platform/codec.h"
#include "shell/file_name_input.h"

namespace {

using FileNameInput = DialogueTest;

TEST_F(FileNameInput, QuotesAndBackslashesAreKeptAsTyped) {
  const std::string name = u8"my src\\a b;$(x) 'q' \"d\"　表.txt";
  WriteFile(name, "x");
  std::string found;
  EXPECT_EQ(Run(" " + name + " \n", [&] { found = InputSrcFilename(*pSessionData); }), "");
  EXPECT_EQ(codec::Cp932ToUtf8Lossy(found), name);
}

}  // namespace
