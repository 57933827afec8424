// SPDX-License-Identifier: GPL-3.0-or-later
// The records file reader over arbitrary bytes; every table read must also
// survive a write and read back unchanged in length.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "records/RecordsFile.h"
#include "text/Cp1251.h"

// Nothing is caught here, so an exception from the reader or writer ends the run as a failure,
// just as an abort does.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    const zt::records::BestTableSet tables = zt::records::ReadBestTables(in);
    std::size_t rows = 0;
    for (const auto& table : tables) {
        rows += table.size();
        for (const auto& rec : table) {
            if (zt::text::Utf8Length(rec.Name) > zt::records::kMaxNameLength) std::abort();
        }
    }
    // Each row has to be backed by kBestRowSize bytes of input, so the reader cannot invent rows;
    // an empty input allows none.
    if (rows * zt::records::kBestRowSize + 12 > size + 12) std::abort();

    const std::string bytes = zt::records::BestTablesBytes(tables);
    std::istringstream again(bytes);
    const zt::records::BestTableSet back = zt::records::ReadBestTables(again);
    for (std::size_t t = 0; t < tables.size(); ++t) {
        // Equal row counts are checked first, because the loop below indexes both tables with the
        // same r.
        if (back[t].size() != tables[t].size()) std::abort();
        for (std::size_t r = 0; r < back[t].size(); ++r) {
            if (back[t][r].Moves != tables[t][r].Moves) std::abort();
        }
    }
    return 0;
}
