// Byte-by-byte comparison of two files.
#pragma once

#include <cstddef>
#include <string>

namespace nvk {

// True when the second file holds the first file's bytes over the first file's length.
// Both paths are Linux paths; only regular files are opened (a FIFO or device is never
// read). An open or read error, or a short read, means not equal. buf1 and buf2 hold at
// least bufSize bytes each.
bool FilesEqual(const std::string& first, const std::string& second, char* buf1,
                std::size_t bufSize, char* buf2);

}  // namespace nvk
