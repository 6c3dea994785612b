// Attribute bits and modification times applied to real files.
#pragma once

#include <cstdint>
#include <string>

namespace nvk {

// Applies the bits that Linux can hold: read-only clears or gives the owner's write bit.
bool SetFileAttributes(const std::string& linuxPath, std::uint16_t attr);
bool SetFileDate(const std::string& linuxPath, double dateTime);
// True when the two paths name the same file (same device and inode).
bool SameFile(const std::string& a, const std::string& b);

}  // namespace nvk
