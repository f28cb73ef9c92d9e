#include "common/text_utils.h"

#include <gtest/gtest.h>

TEST(TextUtils, Trim) { EXPECT_EQ(TrimBlankA("\t a b \t"), "a b"); }
