#include "records/Paths.h"

#include <filesystem>
#include <system_error>

namespace zt::records {

std::string ProgramDir() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec || !exe.has_parent_path()) return ".";
    return exe.parent_path().string();
}

std::string SettingsPath() { return ProgramDir() + "/Quorvel.ini"; }

std::string RecordsPath() { return ProgramDir() + "/Quorvel.cnf"; }

}  // namespace zt::records
