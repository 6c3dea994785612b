// The temporary, Windows and data folders as the engine uses them.
#pragma once

#include <string>

namespace nvk {

// A new, empty file "NVK????.tmp" in the temporary folder, as a Linux path; the caller
// owns and deletes it. Empty when no file could be created.
std::string GetTempFile();
// The folder of the profile file WIN.INI; a Linux path ending in "/".
std::string GetWindowsFolder();
// Where the configuration file lives; a Linux path ending in "/".
std::string GetDataFolder();

}  // namespace nvk
