// SPDX-License-Identifier: GPL-3.0-or-later
// The settings reader over arbitrary text: the initialization-file parser,
// the number reader, and a write that must read back what it wrote while
// leaving the other keys' values alone. Then the same text as a settings
// file: what loads is saved and must load back the same, and a second save
// of the same settings must not change a byte.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "files/FileSystem.h"
#include "files/SaveMerged.h"
#include "records/IniFile.h"
#include "records/Settings.h"

namespace {

using namespace zt::records;

// Nothing here needs to survive a power cut, and a flush per input would set
// the pace of the whole run.
class NoSync : public zt::files::FileSystem {
public:
    int Sync(int) override { return 0; }
};

// A folder of this process's own, removed when the process ends. In memory
// where there is such a file system: a save syncs its folder, which on a disk
// would set the pace of the whole run.
std::filesystem::path ScratchBase() {
    std::error_code ec;
    if (std::filesystem::is_directory("/dev/shm", ec)) return "/dev/shm";
    return std::filesystem::temp_directory_path();
}

struct ScratchFolder {
    std::filesystem::path dir = ScratchBase() / ("zt_settings_fuzz." + std::to_string(::getpid()));
    ScratchFolder() { std::filesystem::create_directories(dir); }
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

const std::string& SettingsPath() {
    static const ScratchFolder folder;
    static const std::string path = (folder.dir / "Quorvel.ini").string();
    return path;
}

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void CheckIniFile(std::string_view input) {
    // The first line, if any, serves as a value to store.
    const auto nl = input.find_first_of("\r\n");
    const std::string value(input.substr(0, nl == std::string_view::npos ? 0 : nl));

    IniFile ini{std::string(input)};
    if (ini.Text() != input) std::abort();  // read and written untouched, byte for byte
    const auto otherBefore = ini.ReadString("Other", "Key");
    ini.ReadString("Main", "LibName");
    ini.WriteString("Main", "LibName", value);
    ini.WriteString("Main", "Width", "8");

    const IniFile back(std::string(ini.Text()));
    if (back.ReadString("Main", "LibName") != value) std::abort();
    if (back.ReadString("mAIN", "width") != "8") std::abort();
    if (back.ReadString("Other", "Key") != otherBefore) std::abort();
}

void CheckSettingsFile(std::string_view input) {
    const std::string& path = SettingsPath();
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(input.data(), static_cast<std::streamsize>(input.size()));
    }
    const Settings loaded = LoadSettings(path);
    for (const std::int32_t side : {loaded.Width, loaded.Height}) {
        if (side < 0 || side > 16) std::abort();  // off the board's grid: the default instead
    }

    NoSync fs;
    SaveSettings(path, loaded, loaded, fs);
    const std::string saved = ReadAll(path);
    const Settings back = LoadSettings(path);
    // A library path with a line break cannot be stored; it is saved empty.
    const bool storable = loaded.LibName.find_first_of("\r\n") == std::string::npos;
    if (back.LibName != (storable ? loaded.LibName : std::string())) std::abort();
    if (back.Width != loaded.Width || back.Height != loaded.Height) std::abort();
    if (IniFile(saved).ReadString("Other", "Key") != IniFile(std::string(input)).ReadString("Other", "Key"))
        std::abort();

    // Zoom and FullScreen as found, never touched by a run that kept them.
    if (IniFile(saved).ReadString("Main", "Zoom") != IniFile(std::string(input)).ReadString("Main", "Zoom"))
        std::abort();
    if (IniFile(saved).ReadString("Main", "FullScreen") != IniFile(std::string(input)).ReadString("Main", "FullScreen"))
        std::abort();

    SaveSettings(path, back, back, fs);
    if (ReadAll(path) != saved) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    // A number read is one that reads back from its own decimal form.
    if (const auto number = ParseWholeNumber(input)) {
        if (ParseWholeNumber(std::to_string(*number)) != number) std::abort();
    }
    CheckIniFile(input);
    CheckSettingsFile(input);
    return 0;
}
