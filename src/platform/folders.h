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
// NVK_DATA_DIR, else DataFolderOf(the program's folder).
std::string DataFolder();
// programFolder (ending in "/") when a probe file can be made there and it is not an
// installed "bin" folder (/usr/bin, ~/.local/bin), else WindowsFolder().
std::string DataFolderOf(const std::string& programFolder);

// Erases one [section] of a profile (.ini) file; a missing file is left alone.
void EraseProfileSection(const std::string& linuxFile, const std::string& section);

}  // namespace nvk
