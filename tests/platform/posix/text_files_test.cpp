// Text files that the program writes: UTF-8 with LF.
#include <gtest/gtest.h>

#include "child_probe.h"
#include "platform/files.h"

namespace {

TEST(TextFiles, WrittenAsUtf8WithLf) {
  files::TextWriter w;
  ASSERT_TRUE(w.Open("書込.txt"));
  w.Write("表\n");
  w.WriteW(L"行\n");
  EXPECT_TRUE(w.Close());
  EXPECT_EQ(probe::ReadFile(u8"書込.txt"), u8"表\n行\n");
  EXPECT_EQ(files::TextFileBytes("a\nb"), "a\nb");
}

}  // namespace
