// SPDX-License-Identifier: GPL-3.0-or-later
#include <iostream>

#include "tools/dxgtool/Dxgtool.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    return zt::dxgtool::RunDxgtool(args, std::cout, std::cerr);
}
