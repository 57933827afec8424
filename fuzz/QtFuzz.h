// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the targets over the photo readers share: Qt Gui without a display,
// started once before the first input, and the input as a file the readers
// can open by name.
#include <QByteArray>
#include <QGuiApplication>
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace zt::fuzz {

// Qt's image plugins (WebP, TIFF, SVG) are found through the application.
// Its arguments are not libFuzzer's, which Qt would otherwise parse.
inline void StartQt() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
}

// One file in memory, rewritten for each input; its name reopens it.
class InputFile {
public:
    InputFile() : fd_(memfd_create("fuzz-input", 0)) {
        if (fd_ < 0) std::abort();
        path_ = "/proc/self/fd/" + std::to_string(fd_);
    }
    ~InputFile() { close(fd_); }
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    const std::string& Write(const void* data, std::size_t size) {
        if (ftruncate(fd_, 0) != 0) std::abort();
        if (size != 0 && pwrite(fd_, data, size, 0) != static_cast<ssize_t>(size)) std::abort();
        return path_;
    }

private:
    int fd_;
    std::string path_;
};

// The input itself, not a copy: libFuzzer's buffer is exactly as long as
// the input, so a read past its end is caught.
inline QByteArray Bytes(const std::uint8_t* data, std::size_t size) {
    return QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

}  // namespace zt::fuzz
