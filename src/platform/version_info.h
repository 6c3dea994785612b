// Reader of the version resource of Windows program files (EXE, DLL, OCX).
#pragma once

#include <string>

namespace nvk {

struct VersionInfo {
  std::string Translation;  // eight upper-case hex digits, language then code page ("040704E4")
  std::string FileVersion;  // the FileVersion string of that translation, when present
};

// False when the file is no program file or has no version resource. Never trusts the file.
bool ReadVersionInfo(const std::string& linuxPath, VersionInfo& out);

}  // namespace nvk
