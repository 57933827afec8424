// SPDX-License-Identifier: GPL-3.0-or-later
// load_libraries LIBRARY...: loads each shared library, as the dynamic loader
// loads what a program links, and ends. Only ever timed, by start_bench.
#include <cstdio>
#include <dlfcn.h>

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (dlopen(argv[i], RTLD_NOW | RTLD_GLOBAL) == nullptr) {
            std::fprintf(stderr, "%s\n", dlerror());
            return 1;
        }
    }
    return 0;
}
