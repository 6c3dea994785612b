// The quick sum of a small file: a cheap first test before two files are compared.
#pragma once

#include <cstdint>
#include <string>

namespace nvk {

// Files of at least this many bytes get no quick sum.
inline constexpr std::int64_t kQuickSumSizeLimit = 30000;
// How many leading bytes the sum covers.
inline constexpr std::size_t kQuickSumBytes = 5120;

// Sum of the first 5120 bytes (each 0..255) of a regular file, modulo 2^32; 0 when the
// file cannot be opened or is no regular file.
std::uint32_t QuickSum(const std::string& linuxPath);

}  // namespace nvk
