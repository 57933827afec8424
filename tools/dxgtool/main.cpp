// SPDX-License-Identifier: GPL-3.0-or-later
#include <malloc.h>

#include <iostream>

#include "tools/dxgtool/Dxgtool.h"

int main(int argc, char** argv) {
    // Decoded photos are freed by one worker thread while another decodes;
    // glibc's sliding threshold would keep buffers of up to 32 MB in each
    // thread's arena after the first is freed (a pack of 55 wallpapers held
    // 245 MB instead of 160). A fixed one maps every large picture anew and
    // gives it back when freed.
    mallopt(M_MMAP_THRESHOLD, 4 << 20);
    std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    return zt::dxgtool::RunDxgtool(args, std::cout, std::cerr);
}
