// Readiness, space and label of a drive's root folder.
#pragma once

#include <cstdint>
#include <string>

namespace nvk {

// 2: the root can be listed; 0: absent (no medium); 1: exists but cannot be read.
int RootReadiness(const std::string& linuxRoot);
// statvfs of the root; false when it fails (both stay 0).
bool RootSpace(const std::string& linuxRoot, std::int64_t& total, std::int64_t& freeForUser);
// The file-system label of the mount's device (/dev/disk/by-label), else empty.
std::string RootLabel(const std::string& linuxRoot);

}  // namespace nvk
