#pragma once
#include <stdexcept>
#include <string>

namespace zt::pictures {

// Every failure of the picture readers; what() is the text the user is shown.
class ReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The library file could not be opened at all (missing, no access, empty path).
// The main window reports this one itself, so it is told apart from the rest.
class FileOpenError : public ReadError {
public:
    using ReadError::ReadError;
};

// Lookup of a name that no item of a picture list has.
class EPictureCollectionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr const char* kStreamReadError = "Stream read error";

}  // namespace zt::pictures
