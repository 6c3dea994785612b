// The check of a destination folder before files are copied or moved into it.
#pragma once

#include <string_view>

namespace nvk {

// True when files may be written to path ("C:\BACKUP"): its drive exists, a removable
// medium is in, and the folder exists or the user had it created. Tells the user why not.
bool CheckDestFolder(std::string_view path);

}  // namespace nvk
