// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Value tags of the component stream that picture libraries are written in;
// the reader, the writer and the tests' fixtures all spell them from here.
#include <cstdint>

namespace zt::pictures {

enum TFilerValue : std::uint8_t {
    fvEnd = 0,
    fvList = 1,
    fvInt8 = 2,
    fvInt16 = 3,
    fvInt32 = 4,
    fvExtended = 5,
    fvString = 6,
    fvIdent = 7,
    fvFalse = 8,
    fvTrue = 9,
    fvBinary = 10,
    fvSet = 11,
    fvLString = 12,
    fvNil = 13,
    fvCollection = 14,
    fvSingle = 15,
    fvCurrency = 16,
    fvDate = 17,
    fvWString = 18,
};

}  // namespace zt::pictures
