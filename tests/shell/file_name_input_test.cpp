#include "shell/file_name_input.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/text_utils.h"
#include "dialogue_fixture.h"
#include "platform/codec.h"

namespace {

using FileNameInput = DialogueTest;

// The name as typed is tried first, then with each extension in turn.
TEST_F(FileNameInput, NameWithOrWithoutItsExtension) {
  std::filesystem::create_directories("src");
  WriteFile("src/pn100.txt", "x");
  WriteFile("src/only.casl", "x");
  WriteFile("src/both", "x");
  WriteFile("src/both.txt", "x");
  std::filesystem::create_directories("src/dir.txt");
  WriteFile("src/dir.txt.asl", "x");
  struct Case {
    const char* typed;
    const char* found;
  } cases[] = {{"src/pn100\n", "src/pn100.txt"},     {"src/pn100.txt\n", "src/pn100.txt"},
               {"src/only\n", "src/only.casl"},      {"src/both\n", "src/both"},
               {"\n \n\t src/pn100 \n", "src/pn100.txt"},  // empty lines skipped, blanks trimmed
               {"src/dir.txt\n", "src/dir.txt.asl"}};      // a folder does not open
  for (const Case& c : cases) {
    pSessionData->LastAssembledSrcFilePath = "before";
    std::string found;
    EXPECT_EQ(Run(c.typed, [&] { found = InputSrcFilename(*pSessionData); }), "") << c.typed;
    EXPECT_EQ(found, c.found);
    EXPECT_EQ(pSessionData->LastAssembledSrcFilePath, c.found);
    EXPECT_EQ(pSessionData->LastAssembledSrcFilePathW, StrToWstr(c.found));
  }
}

// A Japanese name with blanks and shell characters, in a folder, opens and is kept as typed.
TEST_F(FileNameInput, NameIsOpenedAndStoredAsTyped) {
  std::filesystem::create_directories("my src");
  const std::string name = u8"my src/日本語 a;$(x) 'q' &　表.txt";
  WriteFile(name, "x");
  std::string found;
  EXPECT_EQ(Run(" " + name + " \n", [&] { found = InputSrcFilename(*pSessionData); }), "");
  EXPECT_EQ(codec::Cp932ToUtf8Lossy(found), name);
  EXPECT_EQ(codec::Cp932ToUtf8Lossy(pSessionData->LastAssembledSrcFilePath), name);
}

TEST_F(FileNameInput, NameNotFoundChangesNothing) {
  pSessionData->LastAssembledSrcFilePath = "before";
  std::string found = "x";
  EXPECT_EQ(Run("nothing\n", [&] { found = InputSrcFilename(*pSessionData); }), "The file is not found there. *\n");
  EXPECT_EQ(found, "");
  EXPECT_EQ(pSessionData->LastAssembledSrcFilePath, "before");
  Japanese();
  EXPECT_EQ(Run("", [&] { found = InputSrcFilename(*pSessionData); }), u8"ファイルが見つかりませんでした。\n");
  EXPECT_EQ(found, "");
}

// One pair of double quotes around a name (Windows gives them to a dragged or copied path) is
// dropped, and what they held is trimmed again; a lone quote stays part of the name.
TEST_F(FileNameInput, NameInDoubleQuotes) {
  std::filesystem::create_directories("my src");
  WriteFile("my src/my prog.txt", "x");
  WriteFile(u8"表 記.txt", "x");
  struct Case {
    const char* typed;
    const char* found;
  } cases[] = {{"\"my src/my prog.txt\"\n", "my src/my prog.txt"},
               {u8"  \" my src/my prog　\" \n", "my src/my prog.txt"},  // trimmed outside and in, extension added
               {u8"\"表 記\"\n", "表 記.txt"},
               {"\"my src/my prog.txt\n", ""},                       // a lone quote
               {"my src/my prog.txt\"\n", ""},
               {"\"\"\n", ""},
               {"\"\n", ""}};
  for (const Case& c : cases) {
    std::string found = "x";
    const std::string shown = Run(c.typed, [&] { found = InputSrcFilename(*pSessionData); });
    EXPECT_EQ(found, c.found) << c.typed;
    EXPECT_EQ(shown, *c.found ? "" : "The file is not found there. *\n") << c.typed;
  }
}

// A name typed into a pipe or a file in CP932 (the Windows command processor's echo and type
// write it so) is found like one in UTF-8.
TEST_F(FileNameInput, NameInCp932) {
  std::filesystem::create_directories(std::filesystem::u8path(u8"ソース"));
  WriteFile(u8"ソース/表示.txt", "x");
  for (const std::string& typed : {std::string("\x83\x5c\x81\x5b\x83\x58/\x95\x5c\x8e\xa6\n"), std::string(u8"ソース/表示\n")}) {
    std::string found;
    EXPECT_EQ(Run(typed, [&] { found = InputSrcFilename(*pSessionData); }), "");
    EXPECT_EQ(found, "ソース/表示.txt");
  }
}

// The input goes on where it stands: the next read gets the next line, and a long line is one
// name, nothing of it left for the next answer.
TEST_F(FileNameInput, InputIsNeverReadAgainFromItsStart) {
  WriteFile("a.txt", "x");
  WriteFile("b.txt", "x");
  const std::string longName = std::string(246, 'n');
  std::string first, second, third, rest;
  Run("a\nb\n" + longName + "tail\nnext\n", [&] {
    first = InputSrcFilename(*pSessionData);
    second = InputSrcFilename(*pSessionData);
    third = InputSrcFilename(*pSessionData);
    dialogue::ReadAnswer(rest, 40);
  });
  EXPECT_EQ(first, "a.txt");
  EXPECT_EQ(second, "b.txt");
  EXPECT_EQ(third, "");
  EXPECT_EQ(rest, "next");
}

// A name is taken whole whatever its length: every length opens its own file.
TEST_F(FileNameInput, LongNamesAreFoundWhole) {
  for (size_t length = 240; length <= 255; ++length) {
    const std::string name = std::string(length - 4, 'L') + ".txt";
    WriteFile(name, "x");
    if (!std::filesystem::exists(name)) continue;  // longer than this system's paths
    std::string found;
    const std::string shown = Run(name + "\n", [&] { found = InputSrcFilename(*pSessionData); });
    EXPECT_EQ(shown, "") << length;
    EXPECT_EQ(found, name) << length;
    std::filesystem::remove(name);
  }
  // A shorter name's file is not taken for a longer typed name.
  WriteFile(std::string(246, 'S'), "x");
  std::string found = "x";
  EXPECT_EQ(Run(std::string(248, 'S') + "\n", [&] { found = InputSrcFilename(*pSessionData); }),
            "The file is not found there. *\n");
  EXPECT_EQ(found, "");
}

TEST_F(FileNameInput, FolderName) {
  std::string folder = "x";
  EXPECT_EQ(Run("  my dir\\x;$(y) \n", [&] { folder = GetFilenameStrA_TPO(); }), "");
  EXPECT_EQ(folder, "my dir\\x;$(y)");
  EXPECT_EQ(Run(" \" my dir\\x \" \n", [&] { folder = GetFilenameStrA_TPO(); }), "");
  EXPECT_EQ(folder, "my dir\\x");
  EXPECT_EQ(Run("\"my dir\n", [&] { folder = GetFilenameStrA_TPO(); }), "");
  EXPECT_EQ(folder, "\"my dir");
  EXPECT_EQ(Run("\n", [&] { folder = GetFilenameStrA_TPO(); }), "");
  EXPECT_EQ(folder, "");
  folder = "x";
  EXPECT_EQ(Run("", [&] { folder = GetFilenameStrA_TPO(); }), "No Input Error!\n");
  EXPECT_EQ(folder, "");
}

TEST_F(FileNameInput, CanOpenSrcFile) {
  WriteFile("there.txt", "");
  std::filesystem::create_directories("folder");
  EXPECT_TRUE(CanOpenSrcFile("there.txt"));
  EXPECT_TRUE(CanOpenSrcFile(" there.txt "));
  EXPECT_FALSE(CanOpenSrcFile("\"there.txt\""));
  EXPECT_FALSE(CanOpenSrcFile("folder"));
  EXPECT_FALSE(CanOpenSrcFile(""));
  EXPECT_FALSE(CanOpenSrcFile("missing.txt"));
}

}  // namespace
