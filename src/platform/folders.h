// Temporary, data and "Windows" folders. All results are Linux paths ending in "/".
#pragma once

#include <string>

namespace nvk {

// $TMPDIR, else /tmp.
std::string TempFolder();
// Creates a new empty file "NVK" + 4 hex digits + ".tmp" in the temporary folder,
// exclusively; returns its Linux path, empty when none could be created.
std::string CreateTempFile();
// $HOME, else "/".
std::string HomeFolder();
// $XDG_CONFIG_HOME/norvalek/ (default ~/.config/norvalek/), created on demand.
std::string WindowsFolder();
// NVK_DATA_DIR, else the program's folder when a probe file can be made there, else
// WindowsFolder().
std::string DataFolder();

// Erases one [section] of a profile (.ini) file; a missing file is left alone.
void EraseProfileSection(const std::string& linuxFile, const std::string& section);

}  // namespace nvk
