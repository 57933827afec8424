// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// dxgtool: inspect, extract and build picture libraries. Kept apart from
// main() so that tests can run it with captured output.
#include <ostream>
#include <string>
#include <vector>

namespace zt::dxgtool {

// A command line the tool does not take; RunDxgtool shows Message and the usage.
struct UsageError {
    std::string Message;
};

// args without the program name. Returns the exit status: 0 done, 1 a file
// could not be read or written, 2 a usage error.
int RunDxgtool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace zt::dxgtool
