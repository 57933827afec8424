// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/Cp1251.h"

#include <gtest/gtest.h>

using namespace zt::text;

TEST(Cp1251, RoundTripsEveryByte) {
    std::string all;
    for (int b = 1; b < 256; ++b) all.push_back(static_cast<char>(b));
    EXPECT_EQ(Utf8ToCp1251(Cp1251ToUtf8(all)), all);
}

TEST(Cp1251, ConvertsRussianAndMarksUnmappable) {
    EXPECT_EQ(Utf8ToCp1251("Аноним"), "\xC0\xED\xEE\xED\xE8\xEC");
    EXPECT_EQ(Cp1251ToUtf8("\xA8\xB8"), "Ёё");
    EXPECT_EQ(Utf8ToCp1251("a€b日\xFFz"),
              "a\x88"
              "b??z");
}

TEST(Cp1251, FoldsLatinAndCyrillicCase) {
    EXPECT_TRUE(Cp1251EqualNoCase("Game LOGO", "game logo"));
    EXPECT_TRUE(Cp1251EqualNoCase(Utf8ToCp1251("ЁЖИК Ї"), Utf8ToCp1251("ёжик ї")));
    EXPECT_FALSE(Cp1251EqualNoCase("abc", "abd"));
    EXPECT_FALSE(Cp1251EqualNoCase("ab", "abc"));
}

TEST(Utf8, CountsAndCutsCodePoints) {
    EXPECT_EQ(Utf8Length("Аноним"), 6u);
    EXPECT_EQ(Utf8Prefix("Аноним", 3), "Ано");
    EXPECT_EQ(Utf8Prefix("ab", 5), "ab");
    EXPECT_EQ(Utf8Length("\xD0"), 1u);  // truncated sequence counts as one
}
