#include "platform/codec.h"

#include <gtest/gtest.h>

TEST(Codec, Cp932RoundTrip) {
  std::wstring w;
  ASSERT_TRUE(codec::Cp932ToUtf16("エラー： ", w));
  EXPECT_EQ(w, L"エラー： ");
}
