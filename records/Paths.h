#pragma once
// The data files live beside the executable, wherever it was started from.
#include <string>

namespace zt::records {

// Directory of the running executable; "." when the system cannot tell.
std::string ProgramDir();
std::string SettingsPath();  // ProgramDir() + "/Quorvel.ini"
std::string RecordsPath();   // ProgramDir() + "/Quorvel.cnf"

}  // namespace zt::records
