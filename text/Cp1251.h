// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Windows-1251 is the code page of every name and text stored in the game's
// files; the program itself works in UTF-8.
#include <cstddef>
#include <string>
#include <string_view>

namespace zt::text {

// Every byte maps to one character, so this never fails.
std::string Cp1251ToUtf8(std::string_view bytes);

// Latin letters with marks that Windows-1251 cannot hold lose their marks
// ("ü" becomes "u", "ß" "ss"); every other character it cannot hold, and
// malformed UTF-8, becomes '?'.
std::string Utf8ToCp1251(std::string_view utf8);

// Lower case of one Windows-1251 byte: Latin and Cyrillic letters, Ё and the
// other letters of the upper half included.
unsigned char Cp1251Lower(unsigned char c);

// Case-insensitive equality of two Windows-1251 strings.
bool Cp1251EqualNoCase(std::string_view a, std::string_view b);

// Number of code points in UTF-8 text (a malformed byte counts as one).
std::size_t Utf8Length(std::string_view utf8);

// The first n code points of UTF-8 text.
std::string Utf8Prefix(std::string_view utf8, std::size_t n);

}  // namespace zt::text
