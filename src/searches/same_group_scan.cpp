#include "searches/same_group_scan.h"

#include <algorithm>
#include <unordered_map>

namespace nvk {

std::int32_t ScanStopPosition(std::int32_t n) {
  if (n <= kLongScan) return n;
  return static_cast<std::int32_t>((98 * static_cast<std::int64_t>(n) + 99) / 100);
}

namespace {

// Emits the groups of one run of equal size whose heads lie before stop.
void EmitRunGroups(std::int32_t lo, std::int32_t hi, std::int32_t stop, std::int32_t n,
                   const std::vector<int>& classes, const SameScanEvents& events) {
  std::unordered_map<int, std::vector<std::int32_t>> members;
  for (std::int32_t p = lo; p < hi; ++p) members[classes[p - lo]].push_back(p);
  for (std::int32_t h = lo; h < std::min(hi, stop); ++h) {
    const std::vector<std::int32_t>& group = members[classes[h - lo]];
    if (group.size() < 2 || group.front() != h) continue;
    events.Group(group);
    // The head moves on after its group unless it is the last but one record.
    if (h < n - 2) events.Separator();
  }
}

}  // namespace

bool ScanSameGroups(const std::vector<std::int64_t>& sortedSizes, const SameScanEvents& events) {
  const auto n = static_cast<std::int32_t>(sortedSizes.size());
  const std::int32_t stop = ScanStopPosition(n);
  std::int32_t lo = 0;
  while (lo < stop && lo < n - 1) {
    std::int32_t hi = lo + 1;
    while (hi < n && sortedSizes[hi] == sortedSizes[lo]) ++hi;
    for (std::int32_t h = lo + (10 - lo % 10) % 10; h < std::min(hi, stop); h += 10) {
      if (!events.Head(h)) return false;
    }
    if (sortedSizes[lo] > 0 && hi - lo >= 2) {
      const std::optional<std::vector<int>> classes = events.Classify(lo, hi);
      if (!classes) return false;
      EmitRunGroups(lo, hi, stop, n, *classes, events);
    }
    lo = hi;
  }
  return true;
}

}  // namespace nvk
