#include "records/Paths.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace zt::records {
namespace {

TEST(PathsTest, DataFilesLieBesideTheRunningProgram) {
    const std::string dir = ProgramDir();
    // This test's own executable is the running program.
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(dir) / "records_tests")) << dir;
    EXPECT_TRUE(std::filesystem::path(dir).is_absolute());
    EXPECT_EQ(SettingsPath(), dir + "/Quorvel.ini");
    EXPECT_EQ(RecordsPath(), dir + "/Quorvel.cnf");
}

}  // namespace
}  // namespace zt::records
