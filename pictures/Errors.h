// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <stdexcept>
#include <string>

#include "bytes/ReadError.h"

namespace zt::pictures {

// Every failure of the picture readers is a bytes::ReadError; what() is the
// text the user is shown, Kind() what went wrong.
using bytes::kStreamReadError;
using bytes::ReadError;
using bytes::ReadErrorKind;

// The library file could not be opened at all (missing, no access, empty path).
// The main window reports this one itself, so it is told apart from the rest.
class FileOpenError : public ReadError {
public:
    explicit FileOpenError(const std::string& message) : ReadError(ReadErrorKind::CannotOpen, message) {}
};

// Lookup of a name that no item of a picture list has.
class EPictureCollectionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace zt::pictures
