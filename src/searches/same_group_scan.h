// The group scan of the duplicates-by-content search over records sorted by decreasing
// size: which records form which group, in which order, and where separators go.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace nvk {

// With more lists than this many records the scan gives up near the end.
inline constexpr std::int32_t kLongScan = 30000;

// The first head position that no longer looks for duplicates: n for lists up to 30,000
// records, else the first h with h * 100 / n >= 98.
std::int32_t ScanStopPosition(std::int32_t n);

struct SameScanEvents {
  // Content classes of the records at positions [lo, hi), all of one size above 0: equal
  // numbers for equal content. Nothing when the user aborted.
  std::function<std::optional<std::vector<int>>(std::int32_t lo, std::int32_t hi)> Classify;
  // A group, head first, as positions in sort order.
  std::function<void(const std::vector<std::int32_t>& positions)> Group;
  std::function<void()> Separator;
  // Each head position that is a multiple of 10; false stops the scan (the user aborted).
  std::function<bool(std::int32_t head)> Head;
};

// Runs the scan over the compared sizes in sort order. Every record is head once; a head
// gathers the later records of its size with the same content that no earlier head took.
// Records of size 0 never form a group. Each group is followed by a separator unless its
// head is the last but one record. Returns false when the user aborted.
bool ScanSameGroups(const std::vector<std::int64_t>& sortedSizes, const SameScanEvents& events);

}  // namespace nvk
