// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// dxgtool pack: a tile set from the pictures people have (the work itself is
// in photos/PhotoSet.h). The parts of the command that tests check on their
// own are declared beside it.
#include <QRgb>
#include <QString>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "tools/dxgtool/Dxgtool.h"

namespace zt::dxgtool {

// #RRGGBB or 0xRRGGBB.
std::optional<QRgb> ParseColor(std::string_view s);

// While it lives, SIGINT, SIGTERM and SIGHUP first remove the file at path
// (pack's temporary library), then end the program as they would have; the
// handlers before it come back when it goes. One at a time.
class RemoveOnSignal {
public:
    explicit RemoveOnSignal(const std::string& path);
    ~RemoveOnSignal();
    RemoveOnSignal(const RemoveOnSignal&) = delete;
    RemoveOnSignal& operator=(const RemoveOnSignal&) = delete;
};

// args after "pack". Returns the exit status; throws UsageError.
int Pack(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace zt::dxgtool
