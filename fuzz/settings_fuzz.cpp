// The settings reader over arbitrary text: the initialization-file parser,
// the number reader, and a write that must read back what it wrote while
// leaving the other keys' values alone.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "records/IniFile.h"
#include "records/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    zt::records::ParseWholeNumber(input);

    // The first line, if any, serves as a value to store.
    const auto nl = input.find_first_of("\r\n");
    const std::string value(input.substr(0, nl == std::string_view::npos ? 0 : nl));

    zt::records::IniFile ini(input);
    const auto otherBefore = ini.ReadString("Other", "Key");
    ini.ReadString("Main", "LibName");
    ini.WriteString("Main", "LibName", value);
    ini.WriteString("Main", "Width", "8");

    const zt::records::IniFile back(ini.Text());
    if (back.ReadString("Main", "LibName") != value) std::abort();
    if (back.ReadString("mAIN", "width") != "8") std::abort();
    if (back.ReadString("Other", "Key") != otherBefore) std::abort();
    return 0;
}
