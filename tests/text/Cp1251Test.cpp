// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/Cp1251.h"

#include <gtest/gtest.h>

using namespace zt::text;

// Checks the conversion between UTF-8 and the one-byte Cp1251 code page in both directions, along
// with the comparison that ignores case and the helpers that count and cut UTF-8 text by code
// points. The tests share no state, so they can run in any order.
TEST(Cp1251, RoundTripsEveryByte) {
    // Zero is left out; the 255 other bytes must come back unchanged, 0x98 included, though the
    // code page assigns it no character.
    std::string all;
    for (int b = 1; b < 256; ++b) all.push_back(static_cast<char>(b));
    EXPECT_EQ(Utf8ToCp1251(Cp1251ToUtf8(all)), all);
}

TEST(Cp1251, ConvertsRussianAndMarksUnmappable) {
    EXPECT_EQ(Utf8ToCp1251("Аноним"), "\xC0\xED\xEE\xED\xE8\xEC");
    EXPECT_EQ(Cp1251ToUtf8("\xA8\xB8"), "Ёё");
    // The expected literal is split because \x88b would read as one hex escape. The ideograph and
    // the stray 0xFF byte become one question mark each.
    EXPECT_EQ(Utf8ToCp1251("a€b日\xFFz"),
              "a\x88"
              "b??z");
}

// Names typed in the other languages the game speaks keep their letters,
// without the marks the code page lacks; Ukrainian letters it has.
TEST(Cp1251, LatinLettersWithMarksLoseOnlyTheirMarks) {
    const struct {
        const char* typed;
        const char* stored;
    } cases[] = {
        {"Jürgen Größe", "Jurgen Grosse"},
        {"Hélène Façade", "Helene Facade"},
        {"Peña Núñez", "Pena Nunez"},
        {"João Ação", "Joao Acao"},
        {"Łódź Żółć", "Lodz Zolc"},
        {"Œuvre Æsir", "OEuvre AEsir"},
        {"2×3÷4", "2?3?4"},
    };
    for (const auto& c : cases) EXPECT_EQ(Utf8ToCp1251(c.typed), c.stored) << c.typed;
    EXPECT_EQ(Cp1251ToUtf8(Utf8ToCp1251("Ґанна Їжак «є»")), "Ґанна Їжак «є»");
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
