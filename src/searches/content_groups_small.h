// Small files of one size, each read whole and once: their quick sums and their classes of
// equal content, compared in memory.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "searches/content_groups.h"

namespace nvk {

// The most bytes a size class may hold in all to be read into memory at once.
inline constexpr std::int64_t kSmallClassBytes = 32 << 20;

struct SmallClasses {
  std::vector<int> Classes;  // equal numbers for equal content; an unreadable file alone
  std::vector<std::uint32_t> QuickSums;
};

// Classes and quick sums of regular files that all should be size bytes long; the memory
// for the contents is kept in store between calls. Nothing when progress said stop.
std::optional<SmallClasses> SmallContentClasses(const std::vector<std::string>& paths,
                                                std::int64_t size, std::string& store,
                                                const ContentProgress& progress);

}  // namespace nvk
