// SPDX-License-Identifier: GPL-3.0-or-later
// The high-density tests run on Qt's offscreen platform with four screens of
// device pixel ratios 1, 2, 1.5 and 1.25 side by side; a test puts its
// surface on the screen it needs, or moves it from one to another.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

int main(int argc, char** argv) {
    const std::filesystem::path config =
        std::filesystem::temp_directory_path() / ("zt-hidpi-screens-" + std::to_string(::getpid()) + ".json");
    {
        std::ofstream out(config);
        out << R"({"screens": [
  {"name": "r1", "x": 0, "y": 0, "width": 1024, "height": 768, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
  {"name": "r2", "x": 1024, "y": 0, "width": 2048, "height": 1536, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 2},
  {"name": "r1.5", "x": 3072, "y": 0, "width": 1536, "height": 1152, "logicalDpi": 96, "logicalBaseDpi": 96,
   "dpr": 1.5},
  {"name": "r1.25", "x": 4608, "y": 0, "width": 1280, "height": 960, "logicalDpi": 96, "logicalBaseDpi": 96,
   "dpr": 1.25}
]})";
    }
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config.string()).c_str());
    qunsetenv("QT_SCALE_FACTOR");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    int status = 0;
    {
        QApplication app(argc, argv);
        ::testing::InitGoogleTest(&argc, argv);
        status = RUN_ALL_TESTS();
    }
    std::error_code ignored;
    std::filesystem::remove(config, ignored);
    return status;
}
