// The words of an editor variable, read as the POSIX shell reads its quotes and backslashes,
// with every other character kept as plain text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/posix/quoted_words.h"

namespace {

using Words = std::vector<std::string>;

TEST(SplitQuotedWords, ReadsQuotesAsTheShellDoes) {
  // Each text is read into the listed words; for example "a\\\nb \\\n c" gives "ab" and "c",
  // because a backslash before a newline removes both, and a backslash at the very end stays as a
  // plain character.
  struct Case {
    const char* text;
    Words words;
  } cases[] = {
      {"code --wait", {"code", "--wait"}},
      {" \ta\t\tb \n c\n", {"a", "b", "c"}},
      {"", {}},
      {" \t\n ", {}},
      {"'/home/me/my editors/ed' --wait", {"/home/me/my editors/ed", "--wait"}},
      {"'a\\b \"c\" $d\n'", {"a\\b \"c\" $d\n"}},
      {"'it'\\''s'", {"it's"}},
      {"\"/home/me/my editors/ed\" --wait", {"/home/me/my editors/ed", "--wait"}},
      {"\"\\$ \\` \\\" \\\\ a\\\nb\"", {"$ ` \" \\ ab"}},
      {"\"\\a \\' \\n \\ \\\\\n\"", {"\\a \\' \\n \\ \\\n"}},
      {"\"it's\"", {"it's"}},
      {"/home/me/my\\ editors/ed --wait", {"/home/me/my editors/ed", "--wait"}},
      {"\\'a\\\" \\\\ \\x \\\t", {"'a\"", "\\", "x", "\t"}},
      {"a\\\nb \\\n c", {"ab", "c"}},
      {"\\\n", {}},
      {"a\\", {"a\\"}},
      {"a \\", {"a", "\\"}},
      {"'' x \"\"", {"", "x", ""}},
      {"a''b\"\"c", {"abc"}},
      {"'a'\"b\"c\\ d", {"abc d"}},
      {"$(touch pwned) `id` $HOME ~ a;b|c&d *.txt ? >out <in",
       {"$(touch", "pwned)", "`id`", "$HOME", "~", "a;b|c&d", "*.txt", "?", ">out", "<in"}},
      {"\"$(id) `id` ${HOME} ~\"", {"$(id) `id` ${HOME} ~"}},
      {u8"'表 示'\\ ソ", {u8"表 示 ソ"}},
  };
  for (const Case& c : cases) {
    // The vector starts non-empty, so every case also proves that the call clears it before
    // filling it, rather than adding to it.
    Words words = {"left over"};
    EXPECT_TRUE(plat::posix::SplitQuotedWords(c.text, words)) << c.text;
    EXPECT_EQ(words, c.words) << c.text;
  }
}

TEST(SplitQuotedWords, QuoteNotClosed) {
  // Every text leaves a quote open; inside single quotes a backslash is plain, so "'it\\'s'"
  // closes after the backslash and then opens again at the last quote, and in "\"a\\\"" the
  // backslash takes away the closing double quote.
  for (const char* text :
       {"'a", "\"a", "ed 'my editor", "'a'\"b", "\"a\\\"", "\"a\\", "'it\\'s'", "a'b c", "\"a'b\" 'c"}) {
    Words words;
    EXPECT_FALSE(plat::posix::SplitQuotedWords(text, words)) << text;
  }
}

}  // namespace
