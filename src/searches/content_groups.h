// Sorting files of one size into classes of equal content without comparing every pair.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "searches/content_groups_io.h"

namespace nvk {

// One file of a size class.
struct ContentSource {
  std::string LinuxPath;                  // empty: the bytes cannot be had
  std::optional<std::uint32_t> QuickSum;  // known for small plain files
};

// Bytes hashed in the first pass over every candidate.
inline constexpr std::int64_t kPrefixHashBytes = 4096;

// Called before a file is read, with its index; false stops the work (the user aborted).
using ContentProgress = std::function<bool(std::size_t index)>;

// Class numbers for files that all should be size bytes long: equal numbers mean equal
// bytes; a file that cannot be read has a class of its own. Files are told apart by their
// quick sums (when all are known), then a hash of their first 4 KiB, then a hash of the
// whole file; what still looks alike is confirmed byte by byte against the previous member
// of its class. Barring hash collisions each file is read at most four times. Nothing
// when progress said stop.
std::optional<std::vector<int>> ContentClasses(const std::vector<ContentSource>& files,
                                               std::int64_t size, const CompareBuffer& buffer,
                                               const ContentProgress& progress);

}  // namespace nvk
