// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <stdexcept>
#include <string>

namespace zt::bytes {

// What went wrong, so that callers decide by kind and never by message text.
enum class ReadErrorKind {
    Truncated,   // the data ended before what its headers require
    Malformed,   // the data breaks its format's rules
    TooLarge,    // well formed, but beyond what we agree to hold
    CannotOpen,  // the file could not be opened or read at all
};

// Every failure of reading outside data; what() is the text the user is shown.
class ReadError : public std::runtime_error {
public:
    ReadError(ReadErrorKind kind, const std::string& message) : std::runtime_error(message), kind_(kind) {}
    explicit ReadError(const std::string& message) : ReadError(ReadErrorKind::Malformed, message) {}

    ReadErrorKind Kind() const { return kind_; }

private:
    ReadErrorKind kind_;
};

inline constexpr const char* kStreamReadError = "Stream read error";

}  // namespace zt::bytes
